import QtQuick
import Zelvo

// The account chooser at "/accounts": the brand bar with Edit / Done, the heading, the grid of
// account tiles and the add tile, and the bottom panel with the open-default switch and the
// continue button. At most 640 wide, centred, over a warm radial background. The view-model owns
// what is shown and what each control does; this file lays it out.
Item {
    id: root

    // Whether the screen opens in edit mode (edit mode otherwise starts off).
    property bool editingAtStart: false

    readonly property real sidePadding: ZvTheme.space10

    ProfilesViewModel {
        id: profiles

        editing: root.editingAtStart
        menuSheet: menuSheet
        deleteDialog: deleteDialog
    }

    ZvRadialBackdrop {
        anchors.fill: parent
        centre: Qt.point(0, -1)
        reach: 1.1
        stops: [{
                "position": 0,
                "color": ZvTheme.profilesGlow
            }, {
                "position": 0.7,
                "color": ZvTheme.background
            }]
    }

    Item {
        id: page

        width: Math.min(640, root.width)
        height: root.height
        anchors.horizontalCenter: parent.horizontalCenter

        Item {
            id: bar

            x: root.sidePadding
            width: page.width - 2 * root.sidePadding
            height: 44

            ZvBrandLockup {
                objectName: "profilesBrand"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                markSize: 26
                wordSize: 15
            }

            ZvButton {
                objectName: "profilesEditButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                label: profiles.editing ? L10n.done : L10n.edit
                icon: profiles.editing ? ZvIcons.check : ZvIcons.edit
                onTap: profiles.toggleEditing()
            }
        }

        Flickable {
            id: scroller

            objectName: "profilesScroller"
            anchors.top: bar.bottom
            anchors.bottom: panel.top
            anchors.bottomMargin: ZvTheme.space7
            width: page.width
            contentWidth: width
            contentHeight: content.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: content

                x: root.sidePadding
                width: scroller.width - 2 * root.sidePadding
                topPadding: ZvTheme.space12
                bottomPadding: ZvTheme.space12

                ZvLabel {
                    objectName: "profilesHeading"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.chooseAnAccount
                    style: ZvTheme.text.headline
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }

                Item {
                    width: 1
                    height: 8
                }

                ZvLabel {
                    objectName: "profilesSubtitle"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.yourIptvProfilesOnThisDevice
                    style: ZvTheme.text.body
                    wrapMode: Text.Wrap
                }

                Item {
                    width: 1
                    height: 40
                }

                Item {
                    id: grid

                    readonly property int cellCount: tiles.count + 1
                    readonly property int columns: profiles.columnsFor(root.width)
                    readonly property real cellWidth: profiles.cellWidthFor(width, root.width)
                    // As tall as the tallest cell: an account's line may take two lines.
                    readonly property real rowHeight: {
                        let tallest = addTile.implicitHeight;
                        for (let index = 0; index < tiles.count; ++index) {
                            const tile = tiles.itemAt(index);
                            if (tile)
                                tallest = Math.max(tallest, tile.implicitHeight);
                        }
                        return tallest;
                    }

                    // The place of a cell, its rows centred and its order mirrored right to left.
                    function cellX(index) {
                        const fromLeft = profiles.cellXFor(index, cellCount, width, root.width);
                        return LayoutMirroring.enabled ? width - fromLeft - cellWidth : fromLeft;
                    }
                    function cellY(index) {
                        return Math.floor(index / columns) * (rowHeight + 26);
                    }

                    objectName: "profilesGrid"
                    width: parent.width
                    height: Math.ceil(cellCount / columns) * (rowHeight + 26) - 26

                    Repeater {
                        id: tiles

                        model: profiles.tiles

                        ProfileAccountTile {
                            required property int index

                            objectName: "profileTile_" + accountId
                            x: grid.cellX(index)
                            y: grid.cellY(index)
                            width: grid.cellWidth
                            editing: profiles.editing
                            onTap: profiles.tapTile(accountId)
                            onLongPress: profiles.longPressTile(accountId)
                        }
                    }

                    ProfileAddTile {
                        id: addTile

                        objectName: "profilesAddTile"
                        x: grid.cellX(tiles.count)
                        y: grid.cellY(tiles.count)
                        width: grid.cellWidth
                        onTap: profiles.addAccount()
                    }
                }
            }
        }

        Column {
            id: panel

            objectName: "profilesPanel"
            x: root.sidePadding
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ZvTheme.space10
            width: page.width - 2 * root.sidePadding
            spacing: ZvTheme.space7

            Rectangle {
                objectName: "openDefaultBox"
                width: parent.width
                height: switchRow.implicitHeight + 28
                radius: ZvTheme.radius10
                color: ZvTheme.surfaceContainerLow
                border.width: 1
                border.color: Qt.alpha(ZvTheme.white, 0.06)

                Row {
                    id: switchRow

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: ZvTheme.space8
                    anchors.rightMargin: ZvTheme.space8
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: ZvTheme.space6

                    ZvIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.autoplay
                        size: 20
                        color: ZvTheme.accent
                    }

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: switchRow.width - 20 - openDefault.width - 2 * switchRow.spacing

                        ZvLabel {
                            objectName: "openDefaultTitle"
                            width: parent.width
                            text: L10n.openDefaultAccountOnLaunch
                            style: ZvTheme.text.titleSmall.withSize(14)
                            wrapMode: Text.Wrap
                        }

                        ZvLabel {
                            objectName: "openDefaultCaption"
                            width: parent.width
                            text: L10n.skipThisScreenNextTime
                            style: ZvTheme.text.caption
                            wrapMode: Text.Wrap
                        }
                    }

                    ZvSwitch {
                        id: openDefault

                        objectName: "openDefaultSwitch"
                        anchors.verticalCenter: parent.verticalCenter
                        value: profiles.openDefaultOnLaunch
                        semanticLabel: L10n.openDefaultAccountOnLaunch
                        onChanged: value => profiles.setOpenDefaultOnLaunch(value)
                    }
                }
            }

            ZvButton {
                objectName: "profilesContinue"
                width: parent.width
                visible: profiles.canContinue
                expand: true
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Lg
                icon: ZvIcons.play
                label: profiles.continueLabel
                onTap: profiles.continueWithHighlighted()
            }
        }
    }

    Component {
        id: menuSheet

        Column {
            id: menu

            required property var choices

            ZvSheetOption {
                objectName: "menuEdit"
                width: parent.width
                label: L10n.editAccount
                icon: ZvIcons.edit
                visible: menu.choices.indexOf("edit") >= 0
                onTap: ZvOverlays.pop(this, "edit")
            }

            ZvSheetOption {
                objectName: "menuSetDefault"
                width: parent.width
                label: L10n.setAsDefault
                icon: ZvIcons.star
                visible: menu.choices.indexOf("default") >= 0
                onTap: ZvOverlays.pop(this, "default")
            }

            ProfileDangerOption {
                objectName: "menuDelete"
                width: parent.width
                label: L10n.deleteAction
                visible: menu.choices.indexOf("delete") >= 0
                onTap: ZvOverlays.pop(this, "delete")
            }
        }
    }

    Component {
        id: deleteDialog

        ZvDialog {
            id: dialog

            objectName: "deleteDialog"
            icon: ZvIcons.trash
            tone: ZvDialogTone.Danger
            message: L10n.thisRemovesTheAccount
            actions: [
                ZvButton {
                    objectName: "deleteCancel"
                    label: L10n.cancel
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    onTap: ZvOverlays.pop(dialog, false)
                },
                ZvButton {
                    objectName: "deleteConfirm"
                    label: L10n.deleteAction
                    variant: ZvButtonVariant.Destructive
                    size: ZvButtonSize.Sm
                    onTap: ZvOverlays.pop(dialog, true)
                }
            ]
        }
    }
}
