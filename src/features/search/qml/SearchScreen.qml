import QtQuick
import QtQuick.Window
import Zelvo

// Search over the active account: back, the query field (with voice search while empty), the
// type, genre and year chips, then the landing without a query, the hits, or the no-matches view.
Rectangle {
    id: root

    readonly property alias model: screenModel
    // A query to start with, as if typed.
    property string initialQuery
    property alias type: screenModel.type
    property alias genre: screenModel.genre

    objectName: "searchScreen"
    color: ZvTheme.canvas

    Component.onCompleted: {
        if (initialQuery.length > 0) {
            field.text = initialQuery;
            screenModel.query = initialQuery;
        }
    }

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

        Item {
            objectName: "searchHeader"
            width: parent.width
            height: field.height + 8

            ZvIconButton {
                id: backButton

                objectName: "searchBack"
                anchors.left: parent.left
                anchors.leftMargin: ZvTheme.space4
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
                anchors.left: backButton.right
                anchors.leftMargin: ZvTheme.space3
                anchors.right: parent.right
                anchors.rightMargin: ZvTheme.space8
                y: 8
                hint: L10n.channelsMoviesSeries
                autofocus: true
                Accessible.name: L10n.channelsMoviesSeries
                onChanged: text => screenModel.query = text
                onSubmitted: screenModel.submit()
                onVoice: screenModel.listen()
            }
        }

        // The chips scroll sideways and start at the reading start: at the right in Arabic.
        Flickable {
            id: chipRow

            objectName: "searchChips"
            width: parent.width
            height: 52 + 14 + 2
            contentWidth: Math.max(chips.width, width)
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            onContentWidthChanged: {
                if (LayoutMirroring.enabled)
                    contentX = contentWidth - width;
            }

            Row {
                id: chips

                x: LayoutMirroring.enabled ? chipRow.contentWidth - width : 0
                leftPadding: ZvTheme.space10
                rightPadding: ZvTheme.space10
                topPadding: ZvTheme.space7
                bottomPadding: ZvTheme.space1
                height: parent.height
                spacing: ZvTheme.space4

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
                    onTap: screenModel.genre.length > 0 ? screenModel.genre = "" : screenModel.pickGenre()
                }

                ZvChip {
                    objectName: "yearChip"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: screenModel.yearEnabled
                    opacity: enabled ? 1 : ZvTheme.disabledOpacity
                    label: screenModel.yearChipLabel
                    tone: screenModel.year > 0 ? ZvChipTone.Ember : ZvChipTone.Neutral
                    trailingIcon: screenModel.year > 0 ? ZvIcons.close : ZvIcons.chevD
                    onTap: screenModel.year > 0 ? screenModel.year = 0 : screenModel.pickYear()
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
                spacing: ZvTheme.space9

                ZvStateView {
                    objectName: "noMatches"
                    width: parent.width
                    emblem: ZvStateEmblem {
                        icon: ZvIcons.search
                        discColor: ZvTheme.fieldFill
                        iconColor: ZvTheme.textMuted
                    }
                    title: screenModel.noMatchesTitle
                    // A query pasted at any length never fills the screen.
                    titleLines: 3
                    body: screenModel.noMatchesBody
                    actions: [
                        ZvButton {
                            objectName: "clearFilters"
                            visible: screenModel.filtered
                            label: L10n.clearFilters
                            variant: ZvButtonVariant.Tonal
                            size: ZvButtonSize.Sm
                            onTap: screenModel.clearFilters()
                        }
                    ]
                }

                Flow {
                    objectName: "suggestions"
                    x: Math.max(0, (parent.width - childrenRect.width) / 2)
                    width: parent.width
                    spacing: ZvTheme.space4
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
