import QtQuick
import Zelvo

// The product's name as a logotype: "ZELVO" in Unbounded, always left to right, read as "Zelvo".
Item {
    id: root

    property real size: 15
    // Letter spacing as a fraction of the size.
    property real tracking: 0.14
    property color color: ZvTheme.textPrimary

    implicitWidth: word.implicitWidth
    implicitHeight: word.implicitHeight

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    Accessible.role: Accessible.StaticText
    Accessible.name: "Zelvo"

    ZvLabel {
        id: word

        readingDirection: Qt.LeftToRight
        text: "ZELVO"
        style: ZvBrand.wordmarkStyle(root.size, root.tracking, root.color)
        Accessible.ignored: true
    }
}
