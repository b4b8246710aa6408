import QtQuick
import Zelvo

// The dialog gallery: a neutral dialog open over a sample page, on the scrim the overlays use
// (blurred where the scene is drawn by a graphics API, tinted everywhere), and a danger dialog
// with a field, whose two long actions do not fit side by side and stack at the end, shown as a
// card. Side by side in wide windows, one above the other otherwise; the page is scaled down to
// fit small windows whole. Rendered by the visual lane in English and Arabic.
Rectangle {
    id: gallery

    readonly property bool arabic: ZvTheme.localeName.startsWith("ar")
    readonly property real margin: 20
    readonly property bool wide: width >= 840
    readonly property real panelWidth: 390
    readonly property real layoutWidth: wide ? 2 * panelWidth + 24 : panelWidth
    readonly property real fit: Math.min(1, (width - 2 * margin) / layoutWidth,
                                         (height - 2 * margin) / layout.height)

    function text(english, arabicText) {
        return arabic ? arabicText : english;
    }

    objectName: "dialogGallery"
    color: ZvTheme.background

    component Caption: ZvLabel {
        style: ZvTheme.text.overline
        color: ZvTheme.textMuted
    }

    // A stand-in page: a heading and rows of channels, for the scrim to cover.
    component SamplePage: Rectangle {
        color: ZvTheme.background
        clip: true

        Column {
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10

            ZvLabel {
                width: parent.width
                text: gallery.text("Profiles", "الملفات الشخصية")
                style: ZvTheme.text.headlineSmall
            }

            Repeater {
                model: 9

                Rectangle {
                    required property int index

                    width: parent.width
                    height: 52
                    radius: 14
                    color: index % 3 === 0 ? "#2F7DFF" : index % 3 === 1 ? "#20202A" : "#FF7A3D"

                    ZvLabel {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 16
                        width: parent.width - 32
                        text: gallery.text("Channel ", "قناة ") + (index + 1)
                        style: ZvTheme.text.titleSmall
                    }
                }
            }
        }
    }

    Flow {
        id: layout

        x: (gallery.width - width * gallery.fit) / 2
        y: gallery.margin
        width: gallery.layoutWidth
        spacing: 24
        scale: gallery.fit
        transformOrigin: Item.TopLeft

        Column {
            width: gallery.panelWidth
            spacing: 8

            Caption {
                width: parent.width
                text: gallery.text("Neutral, open over a page", "محايد، مفتوح فوق صفحة")
            }

            Item {
                width: parent.width
                height: 500

                SamplePage {
                    id: samplePage

                    anchors.fill: parent
                }

                ZvBlurScrim {
                    anchors.fill: parent
                    t: 1
                    backdrop: samplePage
                }

                ZvDialog {
                    objectName: "neutralDialog"
                    anchors.centerIn: parent
                    width: parent.width - 48
                    icon: ZvIcons.info
                    title: gallery.text("Sign out of this profile?", "تسجيل الخروج من هذا الملف؟")
                    message: gallery.text("Your favourites and history stay on this device.",
                                          "تبقى المفضلة والسجل على هذا الجهاز.")
                    actions: [
                        ZvButton {
                            label: gallery.text("Cancel", "إلغاء")
                            variant: ZvButtonVariant.Ghost
                            size: ZvButtonSize.Md
                            onTap: {}
                        },
                        ZvButton {
                            label: gallery.text("Sign out", "خروج")
                            variant: ZvButtonVariant.Primary
                            size: ZvButtonSize.Md
                            onTap: {}
                        }
                    ]
                }
            }
        }

        Column {
            width: gallery.panelWidth
            spacing: 8

            Caption {
                width: parent.width
                text: gallery.text("Danger, with a field; actions stacked",
                                   "خطر، مع حقل؛ الأزرار مكدسة")
            }

            ZvDialog {
                objectName: "dangerDialog"
                width: parent.width
                icon: ZvIcons.trash
                tone: ZvDialogTone.Danger
                title: gallery.text("Delete this profile for good?", "حذف هذا الملف نهائيًا؟")
                message: gallery.text("Type its name to confirm. Its favourites and history go with it.",
                                      "اكتب اسمه للتأكيد. تُحذف معه المفضلة والسجل.")
                field: ZvTextField {
                    label: gallery.text("Profile name", "اسم الملف")
                    hint: gallery.text("Family", "العائلة")
                }
                actions: [
                    ZvButton {
                        label: gallery.text("Keep the profile", "الاحتفاظ بالملف")
                        variant: ZvButtonVariant.Ghost
                        size: ZvButtonSize.Md
                        onTap: {}
                    },
                    ZvButton {
                        label: gallery.text("Delete everything", "حذف كل شيء")
                        variant: ZvButtonVariant.Destructive
                        size: ZvButtonSize.Md
                        onTap: {}
                    }
                ]
            }
        }
    }
}
