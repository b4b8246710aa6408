import QtQuick
import Zelvo

// The live screen in windows from 840 wide, one row of three parts filling the height: the
// category column (224), the list column (380) with the filter field and the sort button above
// the channels, and the selected channel's pane in the rest.
Item {
    id: root

    required property LiveScreenViewModel live
    required property FavoriteToggle favorites

    // The three columns line up: the heading on the filter row, the category rows with the
    // channel rows.
    readonly property real toolsTop: 20
    readonly property real toolsHeight: 44
    readonly property real rowsTop: toolsTop + toolsHeight + 14

    objectName: "liveWide"

    Item {
        id: categoryColumn

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 224

        ZvLabel {
            id: heading

            objectName: "liveTitle"
            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space10
            anchors.right: parent.right
            anchors.rightMargin: ZvTheme.space6
            y: root.toolsTop + (root.toolsHeight - height) / 2
            text: L10n.liveTvTitle
            style: ZvTheme.text.headlineSmall
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        ListView {
            objectName: "categoryColumn"
            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space4
            anchors.right: parent.right
            anchors.rightMargin: ZvTheme.space2
            anchors.top: parent.top
            anchors.topMargin: root.rowsTop
            anchors.bottom: parent.bottom
            clip: true
            spacing: ZvTheme.space1
            bottomMargin: ZvChromeInsets.bottom + ZvTheme.space8
            boundsBehavior: Flickable.StopAtBounds
            model: root.live.categories
            Accessible.role: Accessible.List
            Accessible.name: L10n.liveTvTitle

            delegate: LiveCategoryRow {
                required property var model

                objectName: "category_" + model.key
                width: ListView.view.width
                label: model.label
                icon: model.icon
                countText: model.countText
                current: model.current
                warning: model.warning
                onTap: root.live.categoryKey = model.key
            }
        }
    }

    Item {
        id: listColumn

        anchors.left: categoryColumn.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 380

        Item {
            id: tools

            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space4
            anchors.right: parent.right
            anchors.rightMargin: ZvTheme.space4
            y: root.toolsTop
            height: root.toolsHeight

            ZvSearchField {
                objectName: "liveFilter"
                anchors.left: parent.left
                anchors.right: sortButton.left
                anchors.rightMargin: ZvTheme.space4
                height: root.toolsHeight
                hint: root.live.filterHint
                // The kept filter, when the field is made anew after the window was narrow.
                text: root.live.query
                onChanged: text => root.live.query = text
            }

            ZvIconButton {
                id: sortButton

                objectName: "liveSort"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                icon: ZvIcons.filter
                variant: ZvIconButtonVariant.Tonal
                size: ZvIconButtonSize.Md
                boxSize: root.toolsHeight
                iconSize: 20
                semanticLabel: L10n.sortChannels
                onTap: root.live.pickSort()
            }
        }

        LiveChannelListView {
            objectName: "channelList"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: root.rowsTop
            anchors.bottom: parent.bottom
            clip: true
            sideInset: 8
            bottomMargin: ZvChromeInsets.bottom + ZvTheme.space8
            live: root.live
            favorites: root.favorites
            visible: root.live.count > 0
        }

        LiveNoChannels {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: root.rowsTop
            visible: root.live.count === 0
        }
    }

    LiveChannelPane {
        topInset: root.toolsTop
        anchors.left: listColumn.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        live: root.live
        favorites: root.favorites
    }
}
