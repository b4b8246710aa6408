import QtQuick
import Zelvo

// The active account's avatar in a 44 × 44 target, named "Switch account": a tap opens the
// account list. Shown only while the account is known.
ZvPressable {
    id: root

    property HomeViewModel home
    property real avatarSize: 30

    objectName: "homeAccount"
    visible: home && home.hasAccount
    width: 44
    height: 44
    pressedScale: 0.97
    button: true
    dimWhenDisabled: false
    semanticLabel: L10n.switchAccount
    onTap: ZelvoRouter.go("/accounts")

    ZvFocusRing {
        radius: ZvTheme.radius8
        shown: root.interaction.focused
    }

    AccountAvatar {
        anchors.centerIn: parent
        size: root.avatarSize
        accountId: root.home ? root.home.accountId : ""
        name: root.home ? root.home.accountName : ""
    }
}
