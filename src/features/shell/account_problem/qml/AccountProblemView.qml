import QtQuick
import QtQuick.Layouts
import Zelvo

// Laid over a destination when the active account cannot be used: what is wrong (offline, server
// down, expired or disabled, sign-in refused) and the way out, centred on the scaffold's
// background and scrollable when the window is short. It reads the problem itself; the shell only
// decides where it lies. Account names and hosts inside its texts stay plain text.
Rectangle {
    id: root

    // The window's bottom safe-area inset (the system's reserved area): 0 on the desktop.
    property real insetBottom: 0

    readonly property real padding: ZvTheme.accountPagePadding

    color: ZvTheme.canvas

    AccountProblemViewModel {
        id: model

        active: root.visible
    }

    // A box of the view's extras: the status row and the countdown.
    component ExtraBox: Rectangle {
        default property alias content: box.data
        property real verticalPadding: ZvTheme.space6

        implicitHeight: box.implicitHeight + 2 * verticalPadding
        radius: ZvTheme.radius8
        color: ZvTheme.surfaceContainerLow
        border.width: 1
        border.color: ZvTheme.outlineVariant

        RowLayout {
            id: box

            anchors.fill: parent
            anchors.leftMargin: ZvTheme.space7
            anchors.rightMargin: ZvTheme.space7
            anchors.topMargin: parent.verticalPadding
            anchors.bottomMargin: parent.verticalPadding
            spacing: ZvTheme.space5
        }
    }

    ExtraBox {
        id: statusBox

        objectName: "problemStatus"
        width: stateView.width
        visible: model.hasStatus

        ZvLabel {
            objectName: "problemStatusLabel"
            Layout.fillWidth: true
            text: model.statusLabel
            style: ZvTheme.text.bodySmall
        }

        ZvLabel {
            objectName: "problemStatusValue"
            text: model.statusValue
            style: ZvTheme.text.bodySmall.withWeight(800).withColor(ZvTheme.warning)
        }
    }

    ExtraBox {
        id: countdownBox

        objectName: "problemCountdownBox"
        width: stateView.width
        visible: model.countsDown
        verticalPadding: ZvTheme.space5

        ZvOrbitLoader {
            size: 22
            Accessible.ignored: true
        }

        ZvLabel {
            objectName: "problemRetrying"
            Layout.fillWidth: true
            text: model.retryingLabel
            style: ZvTheme.text.bodySmall
        }

        // Reads left to right in every language, in the Latin figures.
        ZvLabel {
            objectName: "problemCountdown"
            text: model.countdown
            style: ZvTheme.typographyEn.numeric.withSize(12).withColor(ZvTheme.accentLight)
            readingDirection: Qt.LeftToRight
        }
    }

    Flickable {
        id: scroller

        objectName: "problemScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, stateView.height + 2 * root.padding + root.insetBottom)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: model.shown

        ZvStateView {
            id: stateView

            objectName: "problemState"
            width: Math.min(400, scroller.width - 2 * root.padding)
            x: (scroller.width - width) / 2
            y: root.padding + (scroller.contentHeight - 2 * root.padding - root.insetBottom - height) / 2
            titleSize: 20
            title: model.title
            body: model.body
            emblem: ZvStateEmblem {
                objectName: "problemEmblem"
                icon: model.emblemIcon
                iconColor: model.emblemColor
                discColor: model.discColor
            }
            extras: model.hasStatus ? [statusBox] : model.countsDown ? [countdownBox] : []
            actions: [
                ZvButton {
                    objectName: "problemPrimary"
                    label: model.primaryLabel
                    icon: model.primaryIcon
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Md
                    onTap: model.primary()
                },
                ZvButton {
                    objectName: "problemSecondary"
                    label: model.secondaryLabel
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Sm
                    onTap: model.secondary()
                }
            ]
        }
    }
}
