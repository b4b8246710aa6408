import QtQuick
import Zelvo

// The mark and the wordmark side by side, 9 apart, as the shell and the splash show the brand.
Row {
    id: root

    property real markSize: 26
    property real wordSize: 15

    spacing: ZvTheme.brandLockupSpacing

    ZvLogoMark {
        anchors.verticalCenter: parent.verticalCenter
        size: root.markSize
    }

    ZvWordmark {
        anchors.verticalCenter: parent.verticalCenter
        size: root.wordSize
        tracking: 0.14
        color: ZvTheme.textPrimary
    }
}
