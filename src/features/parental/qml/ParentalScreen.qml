import QtQuick
import Zelvo

// The parental controls: the header with Back, the status card, the settings group (PIN
// protection, Change PIN, adult content, re-lock delay), the locked categories with their count
// and the locked channels with Add. At most 640 wide, centred, in a view that always scrolls, over
// a soft gold glow. The view-model owns every value and action; this file lays them out.
Item {
    id: root

    objectName: "parentalScreen"

    ParentalViewModel {
        id: parental

        objectName: "parentalModel"
        relockSheet: relockSheet
        channelSheet: channelSheet
    }

    Rectangle {
        anchors.fill: parent
        color: ZvTheme.background
    }

    ZvRadialBackdrop {
        anchors.left: parent.left
        anchors.right: parent.right
        height: Math.min(parent.height, 520)
        centre: Qt.point(0, -1)
        radius: 1.1
        stops: [{
                "position": 0,
                "color": Qt.tint(ZvTheme.background, Qt.alpha(ZvTheme.warning, 0.1))
            }, {
                "position": 0.7,
                "color": ZvTheme.background
            }]
    }

    Item {
        id: header

        width: parent.width
        height: 56

        ZvIconButton {
            id: backButton

            objectName: "parentalBack"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.back
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            semanticLabel: L10n.back
            onTap: parental.back()
        }

        ZvLabel {
            anchors.left: backButton.right
            anchors.leftMargin: 4
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.parentalControls
            style: ZvTheme.text.title.withSize(22)
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
    }

    Flickable {
        id: scroller

        objectName: "parentalScroller"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: content.height + 18 + 40
        boundsBehavior: Flickable.DragOverBounds
        clip: true

        Column {
            id: content

            y: 18
            x: (scroller.width - width) / 2
            width: Math.min(640, scroller.width - 32)
            spacing: 22

            // The status card: gold while a PIN is set.
            Rectangle {
                objectName: "parentalStatus"
                width: parent.width
                height: statusRow.height + 40
                radius: 24
                color: parental.hasPin ? Qt.tint(ZvTheme.surfaceContainerLow, Qt.alpha(ZvTheme.warning, 0.1)) : ZvTheme.surfaceContainerLow
                border.width: 1
                border.color: parental.hasPin ? Qt.alpha(ZvTheme.warning, 0.35) : Qt.alpha(ZvTheme.white, 0.08)

                Row {
                    id: statusRow

                    x: 20
                    y: 20
                    width: parent.width - 40
                    spacing: 16

                    Rectangle {
                        width: 60
                        height: 60
                        radius: 18
                        color: parental.hasPin ? Qt.alpha(ZvTheme.warning, 0.16) : Qt.alpha(ZvTheme.white, 0.06)
                        border.width: 1
                        border.color: parental.hasPin ? Qt.alpha(ZvTheme.warning, 0.5) : Qt.alpha(ZvTheme.white, 0.1)

                        ZvIcon {
                            anchors.centerIn: parent
                            icon: ZvIcons.shield
                            size: 28
                            color: parental.hasPin ? ZvTheme.warning : ZvTheme.textMuted
                        }
                    }

                    Column {
                        width: parent.width - 76
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4

                        ZvLabel {
                            objectName: "parentalStatusTitle"
                            width: parent.width
                            text: parental.hasPin ? L10n.protectionIsOn : L10n.protectionIsOff
                            style: ZvTheme.text.titleSmall
                            wrapMode: Text.Wrap
                        }

                        ZvLabel {
                            width: parent.width
                            text: parental.hasPin ? L10n.pinNeededForLocked : L10n.turnOnPinProtection
                            style: ZvTheme.text.bodySmall
                            color: ZvTheme.textSecondary
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }

            ZvGroup {
                width: parent.width

                ZvListRow {
                    objectName: "pinProtectionRow"
                    title: L10n.pinProtection
                    icon: ZvIcons.key
                    subtitle: parental.pinSubtitle
                    trailing: ZvSwitch {
                        objectName: "pinProtectionSwitch"
                        value: parental.hasPin
                        semanticLabel: L10n.pinProtection
                        enabled: parental.pinKnown
                        onChanged: on => parental.setPinProtection(on)
                    }
                }

                ZvListRow {
                    objectName: "changePinRow"
                    visible: parental.hasPin
                    title: L10n.changePin
                    icon: ZvIcons.edit
                    chevron: true
                    onTap: parental.changePin()
                }

                ZvListRow {
                    objectName: "adultFilterRow"
                    title: L10n.adultContentProtection
                    icon: ZvIcons.eyeOff
                    subtitle: L10n.hideAdultEverywhere
                    trailing: ZvSwitch {
                        objectName: "adultFilterSwitch"
                        value: parental.adultFilter
                        semanticLabel: L10n.adultContentProtection
                        onChanged: on => parental.setAdultFilter(on)
                    }
                }

                ZvListRow {
                    objectName: "relockRow"
                    title: L10n.relockAfter
                    icon: ZvIcons.clock
                    value: parental.relockText
                    chevron: true
                    onTap: parental.chooseRelock()
                }
            }

            Column {
                objectName: "lockedCategoriesSection"
                width: parent.width
                spacing: 8
                visible: parental.categories.length > 0

                Item {
                    width: parent.width
                    height: 20

                    ZvLabel {
                        anchors.left: parent.left
                        anchors.leftMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: ZvTheme.text.overlineText(L10n.lockedCategories)
                        style: ZvTheme.text.overline
                        Accessible.role: Accessible.Heading
                    }

                    ZvLabel {
                        objectName: "lockedOfTotal"
                        anchors.right: parent.right
                        anchors.rightMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: parental.lockedOfTotal
                        style: ZvTheme.text.bodySmall.withSize(12).withWeight(800)
                        color: ZvTheme.warning
                    }
                }

                ZvGroup {
                    width: parent.width

                    Repeater {
                        model: parental.categories

                        CategoryLockRow {
                            required property int index
                            required property var modelData

                            objectName: "categoryRow_" + index
                            width: parent ? parent.width : 0
                            name: modelData.name
                            subtitle: modelData.subtitle
                            locked: modelData.locked
                            onToggle: parental.toggleCategory(index)
                        }
                    }
                }
            }

            Column {
                objectName: "lockedChannelsSection"
                width: parent.width
                spacing: 8

                Item {
                    width: parent.width
                    height: 28

                    ZvLabel {
                        anchors.left: parent.left
                        anchors.leftMargin: 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: ZvTheme.text.overlineText(L10n.lockedChannels)
                        style: ZvTheme.text.overline
                        Accessible.role: Accessible.Heading
                    }

                    ZvPressable {
                        objectName: "addLockedChannel"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: addLabel.implicitWidth + 12
                        height: 28
                        button: true
                        pressedScale: 0.97
                        semanticLabel: L10n.add
                        onTap: parental.addChannel()

                        ZvLabel {
                            id: addLabel

                            anchors.centerIn: parent
                            text: L10n.add
                            style: ZvTheme.text.bodySmall.withSize(12).withWeight(800)
                            color: ZvTheme.accent
                        }
                    }
                }

                ZvGroup {
                    width: parent.width

                    ZvListRow {
                        objectName: "noLockedChannels"
                        visible: parental.lockedChannels.length === 0
                        title: L10n.noLockedChannelsYet
                        icon: ZvIcons.lock
                        iconColor: ZvTheme.textMuted
                    }

                    Repeater {
                        model: parental.lockedChannels

                        ZvListRow {
                            required property var modelData

                            objectName: "lockedChannel_" + modelData.channelId
                            title: modelData.name
                            subtitle: modelData.subtitle
                            leading: LockedChannelLogo {
                                name: modelData.name
                                logo: modelData.logo
                            }
                            trailing: ZvIconButton {
                                objectName: "unlockChannel_" + modelData.channelId
                                icon: ZvIcons.close
                                variant: ZvIconButtonVariant.Plain
                                size: ZvIconButtonSize.Md
                                iconColor: ZvTheme.textMuted
                                semanticLabel: L10n.unlockChannel
                                onTap: parental.unlockChannel(modelData.channelId)
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: relockSheet

        Column {
            id: relockOptions

            property var options: []

            width: parent ? parent.width : 0
            spacing: 6

            Repeater {
                model: relockOptions.options

                ZvSheetOption {
                    required property var modelData

                    objectName: "relockOption_" + modelData.value
                    width: relockOptions.width
                    label: modelData.label
                    icon: ZvIcons.clock
                    selected: modelData.selected
                    onTap: ZvOverlays.pop(this, modelData.value)
                }
            }
        }
    }

    Component {
        id: channelSheet

        ChannelPicker {
        }
    }
}
