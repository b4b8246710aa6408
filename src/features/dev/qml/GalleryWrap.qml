import QtQuick
import Zelvo

// A flowing group of samples: in reading order, `gap` between samples and between runs.
ZvWrapRow {
    property real gap: ZvTheme.space5

    spacing: gap
    runSpacing: gap
    mirrored: LayoutMirroring.enabled
}
