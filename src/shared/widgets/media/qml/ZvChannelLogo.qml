import QtQuick
import QtQuick.Window
import Zelvo

// A channel's logo in a rounded square of side `size`: the picture at `logo`, contained and inset
// by 0.14 × size, on white fading from 14 % to 2 %; or, without a picture, the name's initials on
// the palette pair chosen by its name (or on `gradient`, a zvLogoGradient from
// ZvChannelLogos.gradient, when given). A picture that fails shows the initials on the neutral
// white. The backgrounds are pictures drawn once per pair and size. Silent to assistive
// technology: the row or tile around it speaks for it. A long list gives every logo its screen's
// `devicePixelRatio` once, sparing each logo asking the screen itself.
//
//   ZvChannelLogo { name: "News One"; logo: channel.logo; size: 42 }
Item {
    id: root

    property string name
    property string logo
    property real size: 42
    // A zvLogoGradient, or undefined for the one chosen by name.
    property var gradient
    property real devicePixelRatio: Screen.devicePixelRatio
    readonly property bool hasLogo: logo.length > 0
    readonly property zvLogoGradient background: hasLogo ? ZvChannelLogos.neutral
                                               : gradient !== undefined ? gradient
                                               : ZvChannelLogos.gradientFor(name)
    readonly property real radius: ZvChannelLogos.radius(size)
    readonly property alias pictureStatus: picture.status

    implicitWidth: size
    implicitHeight: size

    Accessible.ignored: true

    Image {
        objectName: "logoBackground"
        anchors.fill: parent
        source: ZvChannelLogos.backgroundSource(root.background, root.size, root.devicePixelRatio)
        Accessible.ignored: true
    }

    ZvImage {
        id: picture

        objectName: "logoPicture"
        anchors.fill: parent
        anchors.margins: 0.14 * root.size
        source: root.logo
        fillMode: Image.PreserveAspectFit
        devicePixelRatio: root.devicePixelRatio
        fallback: initials
    }

    Component {
        id: initials

        Item {
            // Centred on the whole square, whatever the picture's inset.
            ZvLabel {
                objectName: "logoInitials"
                anchors.centerIn: parent
                text: ZvChannelLogos.initialsOf(root.name)
                style: ZvMediaStyle.initials(root.size)
                readingDirection: Qt.LeftToRight
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
    }
}
