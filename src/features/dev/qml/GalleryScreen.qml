import QtQuick
import Zelvo

// The component gallery: the controls of the design system as ten numbered kits of live samples,
// in one, two or three columns by the window's width, under an app bar that leads to the data
// layer check and the design foundations and switches the language. Its texts are English but for
// the title, the foundations button's label and the navigation samples.
Rectangle {
    id: page

    readonly property bool compact: ZvTheme.windowSizeOf(width) === ZvWindowSize.Compact
    // The kits by column, from the window's width.
    readonly property var columns: width >= 1200 ? [["C1", "C2", "C3"], ["C4", "C5", "C6"], ["C7", "C8", "C9", "C10"]]
                                                 : width >= 600 ? [["C1", "C2", "C3", "C7"], ["C4", "C5", "C6", "C8", "C9", "C10"]]
                                                                : [["C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10"]]
    readonly property var kits: ({
            "C1": buttons,
            "C2": chips,
            "C3": inputs,
            "C4": media,
            "C5": loaders,
            "C6": micro,
            "C7": navigation,
            "C8": dialogs,
            "C9": sheets,
            "C10": snacks
        })

    objectName: "galleryScreen"
    color: ZvTheme.surfaceDim

    GalleryViewModel {
        id: model
    }

    DevAppBar {
        id: bar

        width: parent.width
        title: L10n.componentGallery
        onBack: model.leave()

        ZvIconButton {
            objectName: "openDataCheck"
            boxSize: bar.narrow ? 40 : 44
            icon: ZvIcons.database
            semanticLabel: "Data layer check"
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            onTap: model.open("/dev/data")
        }

        ZvIconButton {
            objectName: "openFoundations"
            boxSize: bar.narrow ? 40 : 44
            icon: ZvIcons.palette
            semanticLabel: L10n.designFoundations
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            onTap: model.open("/dev/foundations")
        }
    }

    DevScroll {
        id: scroll

        objectName: "galleryScroll"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.height + 16 + ZvSnackHost.bottomSafePadding + 56

        Row {
            id: body

            readonly property real columnWidth: (width - (page.columns.length - 1) * spacing) / page.columns.length

            x: page.compact ? 20 : 32
            y: 16
            width: scroll.width - 2 * x
            spacing: ZvTheme.space12

            Repeater {
                model: page.columns

                Column {
                    id: column

                    required property var modelData

                    width: body.columnWidth
                    spacing: ZvTheme.space12

                    Repeater {
                        model: column.modelData

                        Loader {
                            required property string modelData

                            objectName: "kit_" + modelData
                            width: column.width
                            sourceComponent: page.kits[modelData]
                        }
                    }
                }
            }
        }
    }

    Component {
        id: buttons

        GalleryKit {
            code: "C1"
            title: "Buttons"
            note: "50 / 38 / 56 dp"

            GalleryButtonsKit {
                width: parent.width
                gallery: model
            }
        }
    }

    Component {
        id: chips

        GalleryKit {
            code: "C2"
            title: "Chips, badges & meta"

            GalleryChipsKit {
                width: parent.width
                gallery: model
            }
        }
    }

    Component {
        id: inputs

        GalleryKit {
            code: "C3"
            title: "Inputs & selection"

            GalleryInputsKit {
                width: parent.width
                gallery: model
            }
        }
    }

    Component {
        id: media

        GalleryKit {
            code: "C4"
            title: "Posters & media cards"
            note: "2:3 · 16:9"

            GalleryMediaKit {
                width: parent.width
                gallery: model
            }
        }
    }

    Component {
        id: loaders

        GalleryKit {
            code: "C5"
            title: "Progress & loaders"

            GalleryLoadersKit {
                width: parent.width
            }
        }
    }

    Component {
        id: micro

        GalleryKit {
            code: "C6"
            title: "Micro-interactions"
            note: "Tap them"

            GalleryMicroKit {
                width: parent.width
                gallery: model
            }
        }
    }

    Component {
        id: navigation

        GalleryKit {
            code: "C7"
            title: "Navigation"
            note: "Phone · tablet"

            GalleryNavigationKit {
                width: parent.width
                gallery: model
            }
        }
    }

    Component {
        id: dialogs

        GalleryKit {
            code: "C8"
            title: "Dialog"

            GalleryDialogKit {
                width: parent.width
                gallery: model
            }
        }
    }

    Component {
        id: sheets

        GalleryKit {
            code: "C9"
            title: "Bottom sheet"

            GallerySheetKit {
                width: parent.width
                gallery: model
            }
        }
    }

    Component {
        id: snacks

        GalleryKit {
            code: "C10"
            title: "Snackbars"
            note: "4 s · above nav"

            GallerySnackKit {
                width: parent.width
            }
        }
    }
}
