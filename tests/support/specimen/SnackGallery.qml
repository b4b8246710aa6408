import QtQuick
import Zelvo

// The snack gallery: the four tones as cards with an action; cards without an action, with an
// action label but no action (dimmed and inert) and with a message that wraps; the action's look
// at rest, with keyboard focus, pressed and disabled on each tone (on two in compact windows); and
// one live snack shown by the host, which the overlay layer sets at the bottom of the window. Wide
// windows set the sections in two columns; the page is scaled down to fit above the live snack.
// Rendered by the visual lane in English and Arabic; the captions stay English.
Rectangle {
    id: gallery

    readonly property bool arabic: ZvTheme.localeName.startsWith("ar")
    readonly property bool wide: ZvTheme.windowSizeOf(width) === ZvWindowSize.Expanded
    readonly property bool compact: ZvTheme.windowSizeOf(width) === ZvWindowSize.Compact
    readonly property real margin: wide ? 24 : 16
    readonly property real columnWidth: Math.min(560, wide ? (width - 3 * margin) / 2 : width - 2 * margin)
    // Room at the bottom for the live snack: its 12-pixel offset, the card and a gap.
    readonly property real snackRoom: 12 + 64 + 12
    readonly property var tones: [
        { caption: "neutral", tone: ZvSnackTone.neutral, icon: ZvIcons.heartFill,
          message: arabic ? "أُضيفت إلى المفضلة" : "Added to favorites" },
        { caption: "info", tone: ZvSnackTone.info, icon: ZvIcons.info,
          message: arabic ? "سيبدأ البث بعد قليل" : "The stream starts in a moment" },
        { caption: "success", tone: ZvSnackTone.success, icon: ZvIcons.check,
          message: arabic ? "تم حفظ الحساب" : "Account saved" },
        { caption: "error", tone: ZvSnackTone.error, icon: ZvIcons.alert,
          message: arabic ? "تعذّر الاتصال بالخادم" : "Could not reach the server" }
    ]
    readonly property var stateTones: compact ? tones.slice(0, 2) : tones
    readonly property var states: [
        { caption: "Rest", interaction: ZvButtonStyle.interaction(false, false, false, true) },
        { caption: "Focus", interaction: ZvButtonStyle.interaction(false, false, true, true) },
        { caption: "Press", interaction: ZvButtonStyle.interaction(true, true, false, true) },
        { caption: "Disabled", interaction: ZvButtonStyle.interaction(false, false, false, false) }
    ]
    readonly property string undo: arabic ? "تراجع" : "Undo"

    objectName: "snackGallery"
    color: ZvTheme.background

    Component.onCompleted: ZvSnackHost.showZvSnack(ZvIcons.heart,
        arabic ? "أُزيلت من المفضلة" : "Removed from favorites",
        { actionLabel: undo, onAction: () => {}, tone: ZvSnackTone.info })

    component Heading: ZvLabel {
        width: parent ? parent.width : implicitWidth
        style: ZvTheme.text.overline.withColor(ZvTheme.accent)
    }

    component Caption: ZvLabel {
        style: ZvTheme.typographyEn.caption.withSize(10).withColor(ZvTheme.textMuted)
    }

    component Section: Column {
        width: gallery.columnWidth
        spacing: 10
    }

    Item {
        id: page

        width: content.width
        height: content.height
        x: (gallery.width - width * scale) / 2
        y: gallery.margin
        transformOrigin: Item.TopLeft
        scale: Math.min(1, (gallery.height - gallery.margin - gallery.snackRoom) / Math.max(1, height))

        Flow {
            id: content

            width: gallery.wide ? 2 * gallery.columnWidth + gallery.margin : gallery.columnWidth
            spacing: gallery.margin

            Section {
                Heading {
                    text: "\u2066Tones\u2069"
                }

                Repeater {
                    model: gallery.tones

                    ZvSnack {
                        required property var modelData

                        width: parent.width
                        icon: modelData.icon
                        message: modelData.message
                        tone: modelData.tone
                        actionLabel: gallery.undo
                        actionEnabled: true
                    }
                }
            }

            Section {
                Heading {
                    text: "\u2066Without an action · label only · long message\u2069"
                }

                ZvSnack {
                    width: parent.width
                    icon: ZvIcons.check
                    message: gallery.arabic ? "تم نسخ الرابط" : "Link copied"
                    tone: ZvSnackTone.success
                }

                ZvSnack {
                    width: parent.width
                    icon: ZvIcons.heart
                    message: gallery.arabic ? "أُزيلت من المفضلة" : "Removed from favorites"
                    actionLabel: gallery.undo
                }

                ZvSnack {
                    width: parent.width
                    icon: ZvIcons.info
                    iconColor: ZvTheme.warning
                    message: gallery.arabic
                             ? "تنتهي صلاحية الاشتراك خلال ثلاثة أيام. جدّد الاشتراك لتواصل المشاهدة دون انقطاع."
                             : "Your subscription ends in three days. Renew it to keep watching without a break."
                    tone: ZvSnackTone.info
                    actionLabel: gallery.arabic ? "تجديد" : "Renew"
                    actionEnabled: true
                }
            }

            Section {
                Heading {
                    text: "\u2066Action states\u2069"
                }

                Grid {
                    columns: gallery.states.length
                    columnSpacing: 8
                    rowSpacing: 8

                    Repeater {
                        model: gallery.stateTones.length * gallery.states.length

                        Column {
                            id: cell

                            required property int index
                            readonly property var toneRow: gallery.stateTones[Math.floor(index / gallery.states.length)]
                            readonly property var state: gallery.states[index % gallery.states.length]

                            spacing: 4

                            Rectangle {
                                width: (gallery.columnWidth - 3 * 8) / 4
                                height: 56
                                radius: 16
                                color: ZvSnackTone.background(cell.toneRow.tone)
                                border.width: ZvSnackTone.hasBorder(cell.toneRow.tone) ? 1 : 0
                                border.color: ZvSnackTone.borderColor(cell.toneRow.tone)

                                // As the pressable shows it: shrunk while pressed, dimmed while disabled.
                                ZvSnackActionLook {
                                    anchors.centerIn: parent
                                    width: implicitWidth
                                    height: implicitHeight
                                    label: gallery.undo
                                    tone: cell.toneRow.tone
                                    interaction: cell.state.interaction
                                    scale: interaction.pressed ? ZvTheme.buttonPressedScale : 1
                                    opacity: interaction.enabled ? 1 : ZvTheme.disabledOpacity
                                }
                            }

                            Caption {
                                text: cell.state.caption + " · " + cell.toneRow.caption
                            }
                        }
                    }
                }
            }
        }
    }
}
