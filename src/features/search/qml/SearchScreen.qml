import QtQuick
import QtQuick.Window
import Zelvo

// Search over the active account: back, the query field (with voice search while empty), the
// type, genre and year chips, then the landing without a query, the hits, or the no-matches view.
Rectangle {
    id: root

    readonly property alias model: screenModel

    objectName: "searchScreen"
    color: ZvTheme.canvas

    SearchViewModel {
        id: screenModel

        genreSheet: optionSheet
        yearSheet: optionSheet
        onQueryPut: text => {
            field.text = text;
            field.input.cursorPosition = text.length;
        }
    }

    Column {
        id: top

        width: parent.width

        Row {
            objectName: "searchHeader"
            x: 8
            width: parent.width - 8 - 16
            topPadding: 8
            spacing: 6

            ZvIconButton {
                objectName: "searchBack"
                anchors.verticalCenter: field.verticalCenter
                icon: ZvIcons.back
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                semanticLabel: L10n.back
                onTap: screenModel.back()
            }

            ZvSearchField {
                id: field

                objectName: "searchField"
                width: parent.width - x
                hint: L10n.channelsMoviesSeries
                autofocus: true
                Accessible.name: L10n.channelsMoviesSeries
                onChanged: text => screenModel.query = text
                onSubmitted: screenModel.submit()
                onVoice: screenModel.listen()
            }
        }

        Flickable {
            objectName: "searchChips"
            width: parent.width
            height: 52 + 14 + 2
            contentWidth: chips.width
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: chips

                leftPadding: 20
                rightPadding: 12
                topPadding: 14
                bottomPadding: 2
                height: parent.height
                spacing: 8

                Repeater {
                    model: screenModel.typeChips

                    ZvChip {
                        required property var modelData

                        objectName: "typeChip" + modelData.type
                        anchors.verticalCenter: parent.verticalCenter
                        label: modelData.label
                        icon: modelData.icon
                        selected: screenModel.type === modelData.type
                        onTap: screenModel.type = modelData.type
                    }
                }

                ZvChip {
                    objectName: "genreChip"
                    anchors.verticalCenter: parent.verticalCenter
                    label: screenModel.genreChipLabel
                    tone: screenModel.genre.length > 0 ? ZvChipTone.Ember : ZvChipTone.Neutral
                    trailingIcon: screenModel.genre.length > 0 ? ZvIcons.close : ZvIcons.chevD
                    onTap: screenModel.genre.length > 0 ? screenModel.clearGenre() : screenModel.pickGenre()
                }

                ZvChip {
                    objectName: "yearChip"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: screenModel.yearEnabled
                    opacity: enabled ? 1 : ZvTheme.disabledOpacity
                    label: screenModel.yearChipLabel
                    tone: screenModel.year > 0 ? ZvChipTone.Ember : ZvChipTone.Neutral
                    trailingIcon: screenModel.year > 0 ? ZvIcons.close : ZvIcons.chevD
                    onTap: screenModel.year > 0 ? screenModel.clearYear() : screenModel.pickYear()
                }
            }
        }
    }

    Loader {
        objectName: "searchBody"
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        sourceComponent: {
            switch (screenModel.body) {
            case SearchViewModel.Landing:
                return landingBody;
            case SearchViewModel.Results:
                return resultsBody;
            case SearchViewModel.NoMatches:
                return noMatchesBody;
            default:
                return null;
            }
        }
    }

    Component {
        id: landingBody

        SearchLanding {
            screen: screenModel
        }
    }

    Component {
        id: resultsBody

        SearchResults {
            screen: screenModel
        }
    }

    Component {
        id: noMatchesBody

        Flickable {
            contentHeight: Math.max(height, noMatches.height + 68)
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: noMatches

                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.max(34, (parent.height - height) / 2)
                width: Math.min(parent.width - 68, 400)
                spacing: 18

                ZvStateView {
                    objectName: "noMatches"
                    width: parent.width
                    emblem: ZvStateEmblem {
                        icon: ZvIcons.search
                        discColor: ZvTheme.fieldFill
                        iconColor: ZvTheme.textMuted
                    }
                    title: screenModel.noMatchesTitle
                    body: screenModel.noMatchesBody
                    actions: screenModel.filtered ? [clearButton] : []

                    ZvButton {
                        id: clearButton

                        objectName: "clearFilters"
                        label: L10n.clearFilters
                        variant: ZvButtonVariant.Tonal
                        size: ZvButtonSize.Sm
                        onTap: screenModel.clearFilters()
                    }
                }

                Flow {
                    objectName: "suggestions"
                    x: Math.max(0, (parent.width - childrenRect.width) / 2)
                    width: parent.width
                    spacing: 8
                    visible: screenModel.suggestions.length > 0

                    Repeater {
                        model: screenModel.suggestions

                        ZvChip {
                            required property string modelData

                            objectName: "suggestion_" + modelData
                            small: true
                            label: modelData
                            onTap: screenModel.pick(modelData)
                        }
                    }
                }
            }
        }
    }

    // The genre and the year sheets: the options, the chosen one marked.
    Component {
        id: optionSheet

        Flickable {
            id: sheet

            required property var options
            required property var current

            implicitHeight: Math.min(options.length * 56, 420)
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column

                width: sheet.width

                Repeater {
                    model: sheet.options

                    ZvSheetOption {
                        required property var modelData
                        required property int index

                        objectName: "sheetOption_" + modelData.label
                        width: column.width
                        label: modelData.label
                        selected: modelData.value === sheet.current
                        onTap: ZvOverlays.pop(this, modelData.value)
                    }
                }
            }
        }
    }
}
