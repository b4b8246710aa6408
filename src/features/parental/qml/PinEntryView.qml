import QtQuick
import Zelvo

// The full-screen PIN entry: Cancel at the start, the emblem, the title and the optional pill (a
// lock message or a locked channel), four dots, the message line, the keypad and, in verify mode,
// "Forgot PIN?". A window wider than high and lower than 640 shows the entry and the keypad side by
// side; any other, one column. The dots and the keypad read left to right in both languages. The
// view-model owns every state and rule; this file lays them out and animates them.
Item {
    id: root

    // "verify", "create" or "change".
    property string mode: "verify"
    // The pill's text, and the locked channel that replaces it.
    property string title
    property bool hasChannel: false
    property string channelName
    property string channelLogo

    readonly property bool twoHalves: width > height && height < 640
    readonly property color glow: Qt.tint(ZvTheme.surfaceDim, Qt.alpha(ZvTheme.accent, 0.12))
    // Where the parts go: two halves side by side, or one column with flexible space (2, 1, 1, 1
    // units) between them.
    readonly property real paneWidth: twoHalves ? width / 2 : width
    // The entry's half is at the start side, the keypad's at the end.
    readonly property real entryPaneX: twoHalves && LayoutMirroring.enabled ? width / 2 : 0
    readonly property real keypadPaneX: twoHalves && !LayoutMirroring.enabled ? width / 2 : 0
    readonly property real entryTop: (height - (heading.height + 20 + dots.height + 20 + messageLine.height + 20 + forgotLink.height)) / 2
    readonly property real unit: Math.max(0, height - 56 - 12 - (heading.height + dots.height + 10 + messageLine.height + keypad.height + forgotLink.height + 24)) / 5

    // True when the PIN was verified, stored or turned off; false when cancelled.
    signal done(bool ok)

    objectName: "pinEntry"
    focus: true

    Keys.onPressed: event => event.accepted = entry.keyPressed(event.key, event.text, event.isAutoRepeat)
    Component.onCompleted: forceActiveFocus()

    PinEntryModel {
        id: entry

        objectName: "pinEntryModel"
        mode: root.mode
        resetDialog: resetDialog
        onDone: ok => root.done(ok)
        onShake: shakeAnimation.restart()
    }

    Rectangle {
        anchors.fill: parent
        color: ZvTheme.surfaceDim
    }

    ZvRadialBackdrop {
        anchors.fill: parent
        centre: Qt.point(0, -0.4)
        reach: 0.9
        stops: [{
                "position": 0,
                "color": root.glow
            }, {
                "position": 0.7,
                "color": Qt.tint(ZvTheme.surfaceDim, Qt.alpha(ZvTheme.background, 0.6))
            }]
    }

    // Taps on the background stay here and give the keyboard back to the entry.
    MouseArea {
        anchors.fill: parent
        onPressed: root.forceActiveFocus()
    }

    ZvIconButton {
        objectName: "pinCancel"
        anchors.left: parent.left
        anchors.leftMargin: ZvTheme.space5
        y: 8
        z: 1
        icon: ZvIcons.close
        variant: ZvIconButtonVariant.Plain
        size: ZvIconButtonSize.Md
        semanticLabel: L10n.cancel
        onTap: entry.cancel()
    }

    // The emblem, the title and the pill.
    Column {
        id: heading

        x: root.entryPaneX + (root.paneWidth - width) / 2
        y: root.twoHalves ? root.entryTop : 56 + 2 * root.unit
        spacing: ZvTheme.space8
        width: Math.min(parent.width - 48, 420)

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 84
            height: 84

            Rectangle {
                id: ring

                property real phase: 0

                objectName: "pinEmblemRing"
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: ZvTheme.accent
                scale: 1 + 0.35 * phase
                opacity: 0.9 * (1 - phase)

                NumberAnimation on phase  {
                    from: 0
                    to: 1
                    duration: ZvTheme.pinPulseDuration
                    loops: Animation.Infinite
                    running: !ZvTheme.reduceMotion && root.visible
                }
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: Qt.alpha(ZvTheme.accent, 0.16)
                border.width: 1.5
                border.color: Qt.alpha(ZvTheme.accent, 0.55)
            }

            ZvIcon {
                anchors.centerIn: parent
                icon: ZvIcons.lock
                size: 36
                color: ZvTheme.accent
            }
        }

        Item {
            width: parent.width
            height: title.height + 6

            ZvLabel {
                id: title

                objectName: "pinTitle"
                y: 6
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: entry.title
                style: ZvTheme.text.headline.withSize(24)
                wrapMode: Text.Wrap
                Accessible.role: Accessible.Heading
            }
        }

        ZvGlass {
            objectName: "pinPill"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.hasChannel || root.title.length > 0
            width: pillRow.width + 28
            height: 40
            radius: ZvTheme.radius11
            light: true

            Row {
                id: pillRow

                anchors.centerIn: parent
                spacing: ZvTheme.space4

                ZvChannelLogo {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: root.hasChannel
                    name: root.channelName
                    logo: root.channelLogo
                    size: 24
                }

                ZvLabel {
                    objectName: "pinPillText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, heading.width - 28 - (root.hasChannel ? 32 : 0))
                    text: root.hasChannel ? L10n.channelIsLocked(root.channelName) : root.title
                    style: ZvTheme.text.body.withSize(13).withWeight(Font.Bold)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    // The four dots: filled as digits come in, red while a failure shows; they shake on a failure.
    Item {
        id: dots

        property real shake: 0

        objectName: "pinDots"
        x: root.entryPaneX + (root.paneWidth - width) / 2
        y: heading.y + heading.height + (root.twoHalves ? 20 : root.unit)
        width: 4 * 16 + 3 * 22
        height: 16
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true
        transform: Translate {
            x: Math.sin(6 * Math.PI * dots.shake) * 10 * (1 - dots.shake)
        }
        Accessible.role: Accessible.StaticText
        Accessible.name: L10n.pinDigitsEntered(entry.enteredCount)

        NumberAnimation {
            id: shakeAnimation

            target: dots
            property: "shake"
            from: 0
            to: 1
            duration: ZvTheme.durationSlow
        }

        Repeater {
            model: 4

            Rectangle {
                required property int index

                readonly property bool filled: index < entry.enteredCount
                readonly property bool next: index === entry.enteredCount

                objectName: "pinDot_" + index
                x: index * 38
                width: 16
                height: 16
                radius: ZvTheme.radius5
                color: filled ? (entry.failing ? ZvTheme.error : ZvTheme.accent) : "transparent"
                border.width: filled ? 0 : 2
                border.color: next ? ZvTheme.textPrimary : Qt.alpha(ZvTheme.white, 0.3)

                Behavior on color  {
                    ColorAnimation {
                        duration: ZvTheme.durationFast
                    }
                }
            }
        }
    }

    ZvLabel {
        id: messageLine

        objectName: "pinMessage"
        x: root.entryPaneX + (root.paneWidth - width) / 2
        y: dots.y + dots.height + (root.twoHalves ? 20 : 10)
        width: Math.min(root.width - 48, 420)
        height: Math.max(22, implicitHeight)
        horizontalAlignment: Text.AlignHCenter
        text: entry.message
        style: ZvTheme.text.body.withWeight(Font.Bold)
        color: ZvTheme.errorLight
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
        // A file that cannot be used takes a few lines to name and explain.
        maximumLineCount: 5
        Accessible.role: Accessible.AlertMessage

        Behavior on text  {
            enabled: !ZvTheme.reduceMotion

            SequentialAnimation {
                NumberAnimation {
                    target: messageLine
                    property: "opacity"
                    to: 0
                    duration: ZvTheme.durationInstant
                }
                PropertyAction {
                }
                NumberAnimation {
                    target: messageLine
                    property: "opacity"
                    to: 1
                    duration: ZvTheme.durationInstant
                }
            }
        }
    }

    Grid {
        id: keypad

        readonly property real keyWidth: (width - 2 * columnSpacing) / 3

        objectName: "pinKeypad"
        x: root.keypadPaneX + (root.paneWidth - width) / 2
        y: root.twoHalves ? (root.height - height) / 2 : messageLine.y + messageLine.height + root.unit
        width: Math.min(340, (root.twoHalves ? root.width / 2 - 48 : root.width - 48 - 72))
        columns: 3
        columnSpacing: ZvTheme.space9
        rowSpacing: ZvTheme.space7
        LayoutMirroring.enabled: false
        LayoutMirroring.childrenInherit: true

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]

            PinKey {
                required property string modelData

                objectName: "pinKey_" + modelData
                width: keypad.keyWidth
                label: modelData
                enabled: !entry.blocked
                onTap: entry.type(Number(modelData))
            }
        }

        Item {
            width: keypad.keyWidth
            height: 66
        }

        PinKey {
            objectName: "pinKey_0"
            width: keypad.keyWidth
            label: "0"
            enabled: !entry.blocked
            onTap: entry.type(0)
        }

        PinKey {
            objectName: "pinDelete"
            width: keypad.keyWidth
            icon: ZvIcons.backspace
            plain: true
            semanticLabel: L10n.deleteAction
            enabled: entry.canDelete
            onTap: entry.deleteDigit()
        }
    }

    Column {
        id: forgotLink

        x: root.entryPaneX + (root.paneWidth - width) / 2
        y: root.twoHalves ? messageLine.y + messageLine.height + 20 : keypad.y + keypad.height + root.unit
        width: Math.min(root.width - 48, 420)
        spacing: ZvTheme.space1
        opacity: entry.offersReset ? 1 : 0
        visible: entry.offersReset

        ZvPressable {
            objectName: "pinForgot"
            anchors.horizontalCenter: parent.horizontalCenter
            width: forgotLabel.implicitWidth + 16
            height: forgotLabel.height + 8
            button: true
            pressedScale: 0.97
            semanticLabel: L10n.forgotPin
            onTap: entry.forgot()

            ZvLabel {
                id: forgotLabel

                anchors.centerIn: parent
                text: L10n.forgotPin
                style: ZvTheme.text.body.withWeight(800)
                color: ZvTheme.accent
            }
        }

        ZvLabel {
            objectName: "pinForgotHint"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.forgotPinHint
            style: ZvTheme.text.bodySmall
            color: ZvTheme.textMuted
            wrapMode: Text.Wrap
        }
    }

    Component {
        id: resetDialog

        ResetPinDialog {
        }
    }
}
