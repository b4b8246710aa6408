import QtQuick
import Zelvo

// Why a connect failed, as a bottom sheet: the red emblem, the title, the failure's sentence and,
// when it has one, its technical detail (always left to right), over Edit details (closes with
// false) and Retry (closes with true).
Column {
    id: sheet

    property string description
    property string detail

    objectName: "connectFailureSheet"
    width: parent ? parent.width : implicitWidth
    spacing: 0
    topPadding: ZvTheme.space4
    bottomPadding: ZvTheme.space4

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 64
        height: 64
        radius: width / 2
        color: Qt.alpha(ZvTheme.errorLight, 0.14)

        ZvIcon {
            anchors.centerIn: parent
            icon: ZvIcons.close
            size: 36
            color: ZvTheme.errorLight
        }
    }

    Item {
        width: 1
        height: 16
    }

    ZvLabel {
        objectName: "connectFailureTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: L10n.couldntConnect
        style: ZvTheme.text.title.withSize(20)
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }

    Item {
        width: 1
        height: 8
    }

    ZvLabel {
        objectName: "connectFailureDescription"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: sheet.description
        textFormat: Text.PlainText
        style: ZvTheme.text.body.withSize(13).withColor(ZvTheme.textSecondary)
        wrapMode: Text.WordWrap
    }

    Item {
        width: 1
        height: sheet.detail.length > 0 ? 14 : 0
    }

    Rectangle {
        objectName: "connectFailureDetail"
        width: parent.width
        height: visible ? detailText.height + 24 : 0
        visible: sheet.detail.length > 0
        radius: ZvTheme.radius7
        color: Qt.alpha(ZvTheme.black, 0.35)

        ZvLabel {
            id: detailText

            x: 12
            y: 12
            width: parent.width - 24
            text: sheet.detail
            textFormat: Text.PlainText
            readingDirection: Qt.LeftToRight
            horizontalAlignment: LayoutMirroring.enabled ? Text.AlignRight : Text.AlignLeft
            style: ZvTheme.typographyEn.numeric.withSize(11.5).withColor(ZvTheme.textSecondary)
            wrapMode: Text.WrapAnywhere
        }
    }

    Item {
        width: 1
        height: 20
    }

    Row {
        width: parent.width
        spacing: ZvTheme.space6

        ZvButton {
            objectName: "editDetailsButton"
            width: (parent.width - parent.spacing) / 2
            label: L10n.editDetails
            variant: ZvButtonVariant.Tonal
            size: ZvButtonSize.Lg
            onTap: ZvOverlays.pop(sheet, false)
        }

        ZvButton {
            objectName: "retryButton"
            width: (parent.width - parent.spacing) / 2
            label: L10n.retry
            icon: ZvIcons.refresh
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Lg
            onTap: ZvOverlays.pop(sheet, true)
        }
    }
}
