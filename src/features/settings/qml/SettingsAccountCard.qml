import QtQuick
import Zelvo

// The active account in brief: its avatar, name and ACTIVE badge, its kind (and expiry), its
// counts, what keeps its password from being read when it is the secrets file, then "Switch
// account" and "Refresh lists" side by side. While the account's lists are refreshing, the second
// button says so and cannot be pressed.
Item {
    id: card

    required property SettingsAccountCardModel account

    implicitHeight: glass.height

    ZvShadow {
        anchors.fill: glass
        radius: ZvTheme.radius13
        color: ZvTheme.shadow
        offsetY: 8
        blur: 24
    }

    ZvGlass {
        id: glass

        objectName: "accountCardGlass"
        width: parent.width
        height: column.height + 32
        radius: ZvTheme.radius13
        padding: ZvTheme.space8

        Column {
            id: column

            width: glass.width - 32
            spacing: ZvTheme.space7

            Row {
                width: parent.width
                spacing: ZvTheme.space7

                AccountAvatar {
                    accountId: card.account.accountId
                    name: card.account.name
                    size: 56
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 56 - parent.spacing
                    spacing: ZvTheme.accountCardTextSpacing

                    Row {
                        width: parent.width
                        spacing: ZvTheme.space4

                        ZvContentText {
                            id: accountName

                            objectName: "accountCardName"
                            width: Math.min(implicitWidth, parent.width - badge.width - parent.spacing)
                            text: card.account.name
                            style: ZvTheme.text.titleSmall.withSize(16)
                            maxLines: 1
                        }

                        Rectangle {
                            id: badge

                            anchors.verticalCenter: accountName.verticalCenter
                            width: badgeText.width + 12
                            height: badgeText.height + 4
                            radius: height / 2
                            color: Qt.alpha(ZvTheme.success, 0.14)

                            ZvLabel {
                                id: badgeText

                                objectName: "accountCardActive"
                                anchors.centerIn: parent
                                text: L10n.settingsActive
                                style: ZvTheme.text.caption.withSize(10).withWeight(800)
                                color: ZvTheme.success
                            }
                        }
                    }

                    ZvLabel {
                        objectName: "accountCardKind"
                        width: parent.width
                        text: card.account.kindLine
                        style: ZvTheme.text.caption
                        color: ZvTheme.textSecondary
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }

                    ZvLabel {
                        objectName: "accountCardCounts"
                        width: parent.width
                        text: card.account.countsLine
                        style: ZvTheme.text.caption
                        color: ZvTheme.textMuted
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }

            ZvLabel {
                objectName: "accountCardSecretsProblem"
                width: parent.width
                visible: text !== ""
                text: card.account.secretsProblem
                style: ZvTheme.text.bodySmall
                color: ZvTheme.errorLight
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.AlertMessage
            }

            // Side by side, or one above the other where a label would not fit half the width.
            Grid {
                id: actions

                readonly property real half: (width - columnSpacing) / 2
                readonly property bool stacked: Math.max(switchButton.implicitWidth, refreshButton.implicitWidth) > half

                width: parent.width
                columns: stacked ? 1 : 2
                columnSpacing: ZvTheme.space5
                rowSpacing: ZvTheme.space5

                ZvButton {
                    id: switchButton

                    objectName: "switchAccountButton"
                    width: actions.stacked ? actions.width : actions.half
                    variant: ZvButtonVariant.Tonal
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.user
                    label: L10n.switchAccount
                    onTap: card.account.manageAccounts()
                }

                ZvButton {
                    id: refreshButton

                    objectName: "refreshListsButton"
                    width: actions.stacked ? actions.width : actions.half
                    variant: ZvButtonVariant.Tonal
                    size: ZvButtonSize.Sm
                    icon: ZvIcons.refresh
                    label: card.account.refreshing ? L10n.refreshingLists : L10n.refreshLists
                    enabled: !card.account.refreshing
                    onTap: card.account.refreshLists()
                }
            }
        }
    }
}
