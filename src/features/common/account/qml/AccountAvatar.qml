import QtQuick
import Zelvo

// An account's rounded-square initials badge, `size` by `size` (the home header and the settings
// account card show it at 28 to 56): its colour pair along the diagonal, corner radius size / 3,
// and the name's initials in white at 0.36 × size, always left to right. Silent to assistive
// technology: the control around it names the account.
//   AccountAvatar { accountId: account.id; name: account.name; size: 40 }
Item {
    id: avatar

    property string accountId
    property string name
    property real size: 40

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    AccountSquare {
        objectName: "avatarSquare"
        anchors.fill: parent
        radius: avatar.size / 3
        startColor: AccountLooks.startOf(avatar.accountId)
        endColor: AccountLooks.endOf(avatar.accountId)
    }

    ZvLabel {
        objectName: "avatarInitials"
        anchors.centerIn: parent
        text: ZvChannelLogos.initialsOf(avatar.name)
        style: AccountLooks.avatarInitials(avatar.size)
        readingDirection: Qt.LeftToRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
}
