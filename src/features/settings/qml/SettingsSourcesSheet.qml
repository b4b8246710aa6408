import QtQuick
import Zelvo

// The account's guide sources, each by its redacted address, and the field for the user's own
// guide address; Save closes the sheet with the typed address, blanks around it removed.
Column {
    id: sheet

    // {title, subtitle, icon} for each source, or one row saying there is none.
    required property var rows
    // The user's own guide address, or the empty text.
    required property string mine

    spacing: ZvTheme.space5

    // The rows come and go with the sheet: they stand in a column of their own inside the group,
    // which lays its dividers between the children it was made with.
    ZvGroup {
        objectName: "sourcesGroup"
        width: parent.width

        Column {
            id: sources

            spacing: ZvTheme.dividerSpace

            Repeater {
                model: sheet.rows

                ZvListRow {
                    required property int index
                    required property var modelData

                    objectName: "sourceRow_" + index
                    width: sources.width
                    title: modelData.title
                    subtitle: modelData.subtitle
                    icon: modelData.icon

                    Rectangle {
                        y: -ZvTheme.dividerSpace
                        width: parent.width
                        height: ZvTheme.dividerThickness
                        visible: parent.index > 0
                        color: ZvTheme.dividerColor
                    }
                }
            }
        }
    }

    ZvTextField {
        id: address

        objectName: "sourcesAddress"
        width: parent.width
        label: L10n.epgUrlXmltv
        hint: "https://…/epg.xml"
        text: sheet.mine
        ltr: true
        inputHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        onSubmitted: ZvOverlays.pop(sheet, address.text.trim())
    }

    ZvButton {
        objectName: "sourcesSave"
        width: parent.width
        variant: ZvButtonVariant.Primary
        size: ZvButtonSize.Md
        expand: true
        label: L10n.save
        onTap: ZvOverlays.pop(this, address.text.trim())
    }
}
