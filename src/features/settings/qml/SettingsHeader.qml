import QtQuick
import Zelvo

// The settings header, 48 high: the title and the search button, or, with the search open, the
// search field (focused as it appears) and the cancel button. The two cross-fade over 240 ms.
Item {
    id: header

    required property SettingsSearch search

    implicitHeight: 48

    Item {
        id: titleState

        anchors.fill: parent
        anchors.leftMargin: ZvTheme.space10
        anchors.rightMargin: ZvTheme.space6
        opacity: header.search.active ? 0 : 1
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: ZvTheme.reduceMotion ? 0 : ZvTheme.durationMedium
            }
        }

        ZvLabel {
            objectName: "settingsTitle"
            anchors.left: parent.left
            anchors.right: searchButton.left
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.settings
            style: ZvTheme.text.headline.withSize(28)
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.Heading
        }

        ZvIconButton {
            id: searchButton

            objectName: "settingsSearchButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.search
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            semanticLabel: L10n.searchSettings
            onTap: header.search.open()
        }
    }

    Loader {
        id: searchState

        anchors.fill: parent
        anchors.leftMargin: ZvTheme.space10
        anchors.rightMargin: ZvTheme.space6
        active: header.search.active
        opacity: header.search.active ? 1 : 0
        visible: opacity > 0

        Behavior on opacity {
            NumberAnimation {
                duration: ZvTheme.reduceMotion ? 0 : ZvTheme.durationMedium
            }
        }

        sourceComponent: Item {
            ZvSearchField {
                objectName: "settingsSearchField"
                anchors.left: parent.left
                anchors.right: cancelButton.left
                anchors.rightMargin: ZvTheme.space4
                anchors.verticalCenter: parent.verticalCenter
                height: 44
                hint: L10n.searchSettings
                text: header.search.query
                autofocus: true
                onChanged: text => header.search.query = text
            }

            ZvIconButton {
                id: cancelButton

                objectName: "settingsSearchCancel"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.close
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                semanticLabel: L10n.cancel
                onTap: header.search.close()
            }
        }
    }
}
