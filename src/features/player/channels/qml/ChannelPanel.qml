import QtQuick
import Zelvo

// The player's zapping list: the channels of the playing channel's category (all channels when it
// has none) in a frosted panel, each with its current programme, the playing one highlighted and
// locked ones marked. The header names the category and counts its channels beside a close
// button. It opens with the playing channel as the third row, once; later lists and zaps keep the
// scroll where it is while the highlight follows the playing channel.
//
//   ChannelPanel {
//       channelId: player.channelId; categoryId: player.categoryId
//       categoryName: player.categoryName
//       onZap: channelId => player.zap(channelId)
//       onClose: player.closePanel()
//   }
Item {
    id: root

    property string channelId
    // Empty for a channel without a category.
    property string categoryId
    // Empty when the category's name is not known.
    property string categoryName
    readonly property alias model: panel
    // Asked once here for every row's logo.
    readonly property real devicePixelRatio: Screen.devicePixelRatio

    signal zap(string channelId)
    signal close

    implicitWidth: 300

    ChannelPanelModel {
        id: panel

        channelId: root.channelId
        categoryId: root.categoryId
        categoryName: root.categoryName
        onZapRequested: channelId => root.zap(channelId)
        onCloseRequested: root.close()
        // Before the next frame, so that the first rows drawn are those of the opening position.
        onInitialScrollArrangedChanged: list.scrollToStart()
    }

    VideoGlass {
        objectName: "channelPanelGlass"
        anchors.fill: parent
        radius: ZvTheme.radius13

        Item {
            id: header

            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space8
            anchors.right: parent.right
            anchors.rightMargin: ZvTheme.space5
            anchors.top: parent.top
            anchors.topMargin: ZvTheme.space7
            height: Math.max(heading.height, closeButton.height)

            Column {
                id: heading

                anchors.left: parent.left
                anchors.right: closeButton.left
                anchors.rightMargin: ZvTheme.space4
                anchors.verticalCenter: parent.verticalCenter

                ZvContentText {
                    objectName: "channelPanelTitle"
                    width: heading.width
                    text: panel.title
                    style: ZvTheme.text.titleSmall.withSize(14)
                    maxLines: 1
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }

                ZvLabel {
                    objectName: "channelPanelCount"
                    width: heading.width
                    text: panel.countText
                    style: ZvTheme.text.caption
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }

            ZvIconButton {
                id: closeButton

                objectName: "channelPanelClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                boxSize: 36
                iconSize: 18
                icon: ZvIcons.close
                semanticLabel: L10n.closeChannelList
                onTap: panel.close()
            }
        }

        ListView {
            id: list

            // Whether the opening position has been set; it is set once.
            property bool startPlaced: false

            // The opening position, clamped to the list's extent, once the model has arranged it
            // and the list has its height. The list first takes in the rows it has been given: one
            // that has not yet would make every row from the first one down to the new position.
            function scrollToStart() {
                if (startPlaced || !panel.initialScrollArranged || height <= 0) {
                    return;
                }
                startPlaced = true;
                forceLayout();
                const extent = panel.count * panel.rowHeight + bottomMargin - height;
                contentY = originY + Math.max(0, Math.min(panel.initialScroll, extent));
            }

            objectName: "channelPanelList"
            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space3
            anchors.right: parent.right
            anchors.rightMargin: ZvTheme.space3
            anchors.top: header.bottom
            anchors.topMargin: ZvTheme.space4
            anchors.bottom: parent.bottom
            bottomMargin: ZvTheme.space4
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: panel.rows
            reuseItems: true
            Accessible.role: Accessible.List
            Accessible.name: panel.title

            // The guide is read for the rows around those shown.
            function reportViewport() {
                panel.setViewport(contentY - originY, height);
            }

            onContentYChanged: reportViewport()
            onOriginYChanged: reportViewport()
            onHeightChanged: {
                reportViewport();
                Qt.callLater(scrollToStart);
            }
            Component.onCompleted: {
                reportViewport();
                Qt.callLater(scrollToStart);
            }

            delegate: ChannelPanelRow {
                required property int index
                required property string channelId

                objectName: "channelRow_" + channelId
                width: ListView.view.width
                height: panel.rowHeight
                devicePixelRatio: root.devicePixelRatio
                onTap: panel.choose(index)
            }
        }
    }
}
