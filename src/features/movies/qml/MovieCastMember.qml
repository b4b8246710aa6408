import QtQuick
import Zelvo

// One member of a film's cast: a round badge of the name's colours with its initials, and the
// name below it in at most two lines.
Column {
    id: root

    required property string modelData
    readonly property var gradient: ZvChannelLogos.gradientFor(modelData)

    width: 76
    spacing: ZvTheme.space4
    Accessible.role: Accessible.StaticText
    Accessible.name: modelData

    DiagonalGradient {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 72
        radius: width / 2
        // From the top start to the bottom end, whichever way the layout runs.
        from: LayoutMirroring.enabled ? root.gradient.dark : Qt.alpha(root.gradient.light, 0.7)
        to: LayoutMirroring.enabled ? Qt.alpha(root.gradient.light, 0.7) : root.gradient.dark

        ZvLabel {
            anchors.centerIn: parent
            text: ZvChannelLogos.initialsOf(root.modelData)
            style: ZvTheme.typographyEn.titleSmall.withSize(18).withColor(ZvTheme.white)
            Accessible.ignored: true
        }
    }

    ZvLabel {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.modelData
        style: ZvTheme.text.caption.withSize(12).withWeight(800).withColor(ZvTheme.textPrimary)
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
