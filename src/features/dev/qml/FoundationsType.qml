import QtQuick
import Zelvo

// The type section: the Latin set's specimens left to right and the Arabic set's right to left,
// side by side from 760 wide (the Latin first in reading order), else one above the other.
Grid {
    id: root

    readonly property bool sideBySide: width >= 760
    readonly property real blockWidth: sideBySide ? (width - 40) / 2 : width

    objectName: "typeBlocks"
    columns: sideBySide ? 2 : 1
    columnSpacing: ZvTheme.space15
    rowSpacing: ZvTheme.space14

    component Block: Column {
        id: block

        property var specs

        width: root.blockWidth

        Repeater {
            model: block.specs

            Item {
                id: spec

                required property var modelData

                width: block.width
                height: texts.height + 2 * 12

                Column {
                    id: texts

                    y: 12
                    width: parent.width
                    spacing: ZvTheme.space3

                    ZvLabel {
                        objectName: "specLabel"
                        width: parent.width
                        text: spec.modelData.label
                        style: ZvTheme.typographyEn.caption.withWeight(700)
                        wrapMode: Text.Wrap
                    }

                    ZvLabel {
                        width: parent.width
                        text: spec.modelData.sample
                        style: spec.modelData.sampleStyle
                        wrapMode: Text.Wrap
                    }
                }

                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Qt.alpha(ZvTheme.white, 0.051)
                }
            }
        }
    }

    Block {
        objectName: "latinSpecs"
        specs: DevFoundations.latinSpecs
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
    }

    Block {
        objectName: "arabicSpecs"
        specs: DevFoundations.arabicSpecs
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }
}
