import QtQuick
import Zelvo

// A locked channel's logo: the logo in a warm, faded tint, with a small gold lock badge at its
// bottom end corner.
Item {
    id: root

    property string name
    property string logo

    implicitWidth: 40
    implicitHeight: 40

    ZvChannelLogo {
        id: picture

        anchors.fill: parent
        name: root.name
        logo: root.logo
        size: 40
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
        layer.effect: ShaderEffect {
            fragmentShader: "qrc:/qt/qml/Zelvo/shaders/locked_tint.frag.qsb"
        }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: -ZvTheme.lockBadgeOverhang
        anchors.bottomMargin: -ZvTheme.lockBadgeOverhang
        width: 18
        height: 18
        radius: ZvTheme.radius4
        color: ZvTheme.warning

        ZvIcon {
            anchors.centerIn: parent
            icon: ZvIcons.lock
            size: 11
            color: ZvTheme.surfaceDim
        }
    }
}
