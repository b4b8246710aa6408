import QtQuick
import Zelvo

// The subtitle size and style with a sample of how the player draws them; each change is saved
// at once. Done closes the sheet.
Column {
    id: sheet

    required property SettingsViewModel model

    spacing: ZvTheme.space6

    DiagonalGradient {
        objectName: "subtitlePreview"
        width: parent.width
        height: 120
        radius: ZvTheme.radius9
        from: sheet.model.sampleStart
        to: sheet.model.sampleEnd

        Item {
            id: sample

            readonly property int style: sheet.model.subtitleStyle

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ZvTheme.space7
            width: sampleText.width + (style === 2 ? 16 : 0)
            height: sampleText.height + (style === 2 ? 4 : 0)

            Rectangle {
                anchors.fill: parent
                visible: sample.style === 2
                radius: ZvTheme.radius3
                color: Qt.alpha(ZvTheme.black, 0.7)
            }

            Text {
                id: sampleText

                objectName: "subtitleSample"
                anchors.centerIn: parent
                text: sheet.model.subtitleSample
                textFormat: Text.PlainText
                color: ZvTheme.white
                font.family: ZvTheme.text.body.font.family
                font.pixelSize: [15, 19, 24][sheet.model.subtitleSize]
                lineHeight: 1.3
                style: sample.style === 0 ? Text.Outline : sample.style === 1 ? Text.Raised : Text.Normal
                styleColor: sample.style === 1 ? Qt.alpha(ZvTheme.black, 0.9) : ZvTheme.black
            }
        }
    }

    // Texts begin where the title does; the boxes fill the sheet.
    ZvLabel {
        objectName: "subtitleSizeHeading"
        x: 16
        width: parent.width - 32
        text: L10n.size
        style: ZvTheme.text.titleSmall
    }

    ZvSegmented {
        objectName: "subtitleSizes"
        width: parent.width
        selected: sheet.model.subtitleSize
        segments: [
            ZvSegment {
                value: 0
                label: L10n.sizeSmall
            },
            ZvSegment {
                value: 1
                label: L10n.sizeMedium
            },
            ZvSegment {
                value: 2
                label: L10n.sizeLarge
            }
        ]
        onChanged: value => sheet.model.setSubtitleSize(value)
    }

    ZvLabel {
        objectName: "subtitleStyleHeading"
        x: 16
        width: parent.width - 32
        text: L10n.style
        style: ZvTheme.text.titleSmall
    }

    ZvSegmented {
        objectName: "subtitleStyles"
        width: parent.width
        selected: sheet.model.subtitleStyle
        segments: [
            ZvSegment {
                value: 0
                label: sheet.model.capitalised(L10n.styleOutline)
            },
            ZvSegment {
                value: 1
                label: sheet.model.capitalised(L10n.styleShadow)
            },
            ZvSegment {
                value: 2
                label: sheet.model.capitalised(L10n.styleBox)
            }
        ]
        onChanged: value => sheet.model.setSubtitleStyle(value)
    }

    Item {
        width: 1
        height: 4
    }

    ZvButton {
        objectName: "subtitleDone"
        width: parent.width
        variant: ZvButtonVariant.Primary
        size: ZvButtonSize.Md
        expand: true
        label: L10n.done
        onTap: ZvOverlays.pop(this, true)
    }
}
