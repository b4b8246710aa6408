import QtQuick
import Zelvo

// A page for the overlay tests: a button that opens what `opens` names, a target that counts
// clicks and hover below the overlays, and the dialogs and sheets the tests open, each handle's
// result kept in `results`.
Rectangle {
    id: page

    // "dialog", "bare", "guarded", "danger", "named", "sheet", "guardedSheet" or "namedSheet": what
    // the opener opens. The named ones need a `name` and cannot be made without it.
    property string opens: "dialog"
    // How high the sheet's content would like to be.
    property real sheetContentHeight: 368
    property var results: []
    property int pageClicks: 0
    readonly property bool pageHovered: pageTarget.containsMouse
    readonly property var components: ({
        dialog: neutralDialog,
        bare: bareDialog,
        guarded: guardedDialog,
        danger: dangerDialog,
        named: namedDialog,
        sheet: sheet,
        guardedSheet: guardedSheet,
        namedSheet: namedSheet
    })

    function open(name) {
        const handle = name.endsWith("heet")
                     ? ZvOverlays.showSheet(components[name], {}, name === "sheet" ? "Audio" : "")
                     : ZvOverlays.showDialog(components[name], {});
        handle.finished.connect(result => {
            // Overlays still open when the test ends close after the page has gone.
            if (page)
                page.results = page.results.concat([result]);
        });
        return handle;
    }

    color: ZvTheme.background

    MouseArea {
        id: pageTarget

        objectName: "pageTarget"
        anchors.fill: parent
        hoverEnabled: true
        onClicked: page.pageClicks += 1
    }

    ZvButton {
        objectName: "opener"
        x: 20
        y: 20
        label: "Open"
        variant: ZvButtonVariant.Tonal
        size: ZvButtonSize.Md
        onTap: page.open(page.opens)
    }

    Component {
        id: neutralDialog

        ZvDialog {
            id: dialog

            icon: ZvIcons.info
            title: "Sign out?"
            message: "You can sign in again at any time."
            actions: [
                ZvButton {
                    objectName: "cancelAction"
                    label: "Cancel"
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Md
                    onTap: ZvOverlays.pop(dialog, "cancel")
                },
                ZvButton {
                    objectName: "confirmAction"
                    label: "Sign out"
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Md
                    onTap: ZvOverlays.pop(dialog, "confirm")
                }
            ]
        }
    }

    Component {
        id: bareDialog

        ZvDialog {
            icon: ZvIcons.info
            title: "Nothing to do"
            message: "This dialog has no actions."
        }
    }

    Component {
        id: guardedDialog

        ZvDialog {
            id: guarded

            property bool canPop: false

            icon: ZvIcons.lock
            title: "Saving"
            message: "Wait until the profile is saved."
            actions: [
                ZvButton {
                    objectName: "doneAction"
                    label: "Done"
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Md
                    onTap: ZvOverlays.pop(guarded, "done")
                }
            ]
        }
    }

    Component {
        id: dangerDialog

        ZvDialog {
            id: danger

            icon: ZvIcons.trash
            tone: ZvDialogTone.Danger
            title: "Delete this profile for good?"
            message: "Its favourites, history and settings go with it."
            field: ZvTextField {
                objectName: "confirmField"
                label: "Profile name"
            }
            actions: [
                ZvButton {
                    objectName: "keepAction"
                    label: "Keep the profile"
                    variant: ZvButtonVariant.Ghost
                    size: ZvButtonSize.Md
                    onTap: ZvOverlays.pop(danger, false)
                },
                ZvButton {
                    objectName: "deleteAction"
                    label: "Delete everything"
                    variant: ZvButtonVariant.Destructive
                    size: ZvButtonSize.Md
                    onTap: ZvOverlays.pop(danger, true)
                }
            ]
        }
    }

    Component {
        id: sheet

        Item {
            id: sheetContent

            implicitHeight: page.sheetContentHeight

            Column {
                width: parent.width

                ZvSheetOption {
                    objectName: "englishOption"
                    width: parent.width
                    label: "English"
                    icon: ZvIcons.globe
                    selected: true
                    onTap: ZvOverlays.pop(sheetContent, "en")
                }

                ZvSheetOption {
                    objectName: "arabicOption"
                    width: parent.width
                    label: "العربية"
                    icon: ZvIcons.globe
                    onTap: ZvOverlays.pop(sheetContent, "ar")
                }
            }
        }
    }

    Component {
        id: guardedSheet

        Item {
            property bool canPop: false

            implicitHeight: page.sheetContentHeight
        }
    }

    Component {
        id: namedDialog

        ZvDialog {
            id: named

            required property string name

            icon: ZvIcons.user
            title: name
            message: "Switch to this profile?"
            actions: [
                ZvButton {
                    objectName: "switchAction"
                    label: "Switch"
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Md
                    onTap: ZvOverlays.pop(named, named.name)
                }
            ]
        }
    }

    Component {
        id: namedSheet

        Item {
            required property string name

            implicitHeight: page.sheetContentHeight
        }
    }
}
