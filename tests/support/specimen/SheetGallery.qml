import QtQuick
import Zelvo

// The sheet gallery: a sheet open over a sample page, opened as screens open it, titled, with
// options with and without icons: one selected, one with keyboard focus, one at rest and one
// disabled (no handler). Rendered by the visual lane in English and Arabic.
Rectangle {
    id: gallery

    readonly property bool arabic: ZvTheme.localeName.startsWith("ar")

    function text(english, arabicText) {
        return arabic ? arabicText : english;
    }

    objectName: "sheetGallery"
    color: ZvTheme.background

    Component.onCompleted: ZvOverlays.showSheet(options, {}, text("Audio track", "المسار الصوتي"))

    // A stand-in page for the sheet to cover: a heading and rows of channels.
    Column {
        x: 20
        y: 20
        width: parent.width - 40
        spacing: 10

        ZvLabel {
            width: parent.width
            text: gallery.text("Now playing", "يُعرض الآن")
            style: ZvTheme.text.headlineSmall
        }

        Repeater {
            model: 12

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

    Component {
        id: options

        Column {
            ZvSheetOption {
                width: parent.width
                label: gallery.text("English — selected", "الإنجليزية — محدد")
                icon: ZvIcons.globe
                selected: true
                onTap: {}
            }

            ZvSheetOption {
                objectName: "focusedOption"
                width: parent.width
                label: gallery.text("Arabic — focused", "العربية — مركَّز")
                icon: ZvIcons.globe
                onTap: {}
                Component.onCompleted: forceActiveFocus(Qt.TabFocusReason)
            }

            ZvSheetOption {
                width: parent.width
                label: gallery.text("French — at rest, no icon", "الفرنسية — في الراحة، بلا أيقونة")
                onTap: {}
            }

            ZvSheetOption {
                width: parent.width
                label: gallery.text("Commentary — disabled", "التعليق — معطّل")
                icon: ZvIcons.info
            }
        }
    }
}
