import QtQuick
import Zelvo

// The voice search sheet's content: the locale chip and the close button, the listening emblem,
// the heading, the words heard (or what went wrong), a hint and the button that stops. Opened by
// VoiceSearch.show() or showVoiceSearch(); it closes with the trimmed words, or with null.
Item {
    id: sheet

    objectName: "voiceSheet"
    implicitHeight: column.implicitHeight + 12

    VoiceSheetModel {
        id: model

        onCloseRequested: value => ZvOverlays.pop(sheet, value)
    }

    Column {
        id: column

        x: 20
        width: parent.width - 40

        Item {
            width: parent.width
            height: Math.max(localeChip.height, dismissButton.height)

            ZvChip {
                id: localeChip

                objectName: "voiceLocale"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: model.localeName.length > 0
                small: true
                icon: ZvIcons.globe
                label: model.localeName
            }

            ZvIconButton {
                id: dismissButton

                objectName: "voiceDismiss"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                icon: ZvIcons.close
                semanticLabel: L10n.dismiss
                onTap: ZvOverlays.pop(sheet)
            }
        }

        Item {
            width: parent.width
            height: 30
        }

        VoiceOrbView {
            objectName: "voiceOrb"
            anchors.horizontalCenter: parent.horizontalCenter
            active: model.active
        }

        Item {
            width: parent.width
            height: 34
        }

        ZvLabel {
            objectName: "voiceHeading"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            style: ZvTheme.text.overline.withColor(ZvTheme.accentLight)
            text: ZvTheme.text.overlineText(model.problem === VoiceSheetModel.None ? L10n.listening : L10n.voiceSearchUnavailable)
        }

        Item {
            width: parent.width
            height: 12
        }

        ZvLabel {
            id: wordsLine

            objectName: "voiceWords"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            // The words read in their own direction, so the quotation marks stay around them.
            readingDirection: L10n.directionOf(model.words) ?? (LayoutMirroring.enabled ? Qt.RightToLeft : Qt.LeftToRight)
            style: model.problem === VoiceSheetModel.None ? ZvTheme.text.headlineSmall.withSize(24) : ZvTheme.text.headlineSmall.withSize(16).withColor(ZvTheme.textMuted)
            text: model.problem === VoiceSheetModel.NotAvailable ? L10n.microphoneAccessNeeded : model.problem === VoiceSheetModel.Failed ? L10n.voiceSearchUnavailable : model.wordsLine
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            // Qt Quick has no live regions: each change is announced as an alert, the
            // placeholder while nothing has been heard excepted.
            onTextChanged: {
                if (model.words.length > 0 || model.problem !== VoiceSheetModel.None)
                    ZvAccessibleAlert.raise(wordsLine);
            }
        }

        Item {
            width: parent.width
            height: 12
            visible: hint.visible
        }

        ZvLabel {
            id: hint

            objectName: "voiceHint"
            width: parent.width
            visible: model.problem === VoiceSheetModel.None
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            style: ZvTheme.text.body
            text: L10n.voiceSearchTry
        }

        Item {
            width: parent.width
            height: 32
        }

        ZvButton {
            objectName: "voiceStop"
            width: parent.width
            variant: ZvButtonVariant.Tonal
            size: ZvButtonSize.Md
            expand: true
            label: L10n.tapToStop
            onTap: model.finish()
        }
    }
}
