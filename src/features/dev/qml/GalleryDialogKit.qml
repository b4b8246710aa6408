import QtQuick
import Zelvo

// Kit C8: the sample dialog drawn in place, and the button that opens it for real; deleting shows
// a snack with an Undo.
Column {
    id: root

    required property GalleryViewModel gallery

    spacing: ZvTheme.space7

    component Sample: ZvDialog {
        id: dialog

        property bool answers: false

        // Isolated left to right, so that the punctuation stays in place in an Arabic layout.
        title: "\u2066Delete “Sports Pack”?\u2069"
        message: "\u2066This removes the account, its favorites and watch progress from this device. Your subscription with the provider isn’t affected.\u2069"
        icon: ZvIcons.trash
        tone: ZvDialogTone.Danger
        actions: [
            ZvButton {
                objectName: dialog.answers ? "dialogCancel" : ""
                label: "Cancel"
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                onTap: {
                    if (dialog.answers)
                        ZvOverlays.pop(dialog, false);
                }
            },
            ZvButton {
                objectName: dialog.answers ? "dialogDelete" : ""
                label: "Delete"
                variant: ZvButtonVariant.Destructive
                size: ZvButtonSize.Sm
                onTap: {
                    if (dialog.answers)
                        ZvOverlays.pop(dialog, true);
                }
            }
        ]
    }

    Sample {
        width: parent.width
    }

    ZvButton {
        objectName: "openDialog"
        label: "Open dialog"
        variant: ZvButtonVariant.Tonal
        size: ZvButtonSize.Md
        onTap: {
            const handle = ZvOverlays.showDialog(opened, {});
            handle.finished.connect(root.gallery, root.gallery.deleteAnswered);
        }
    }

    Component {
        id: opened

        Sample {
            objectName: "openedDialog"
            answers: true
        }
    }
}
