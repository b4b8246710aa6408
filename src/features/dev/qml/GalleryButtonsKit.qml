import QtQuick
import Zelvo

// Kit C1: the button variants (each naming itself when tapped), the sizes and states, a block
// button and the icon buttons. Samples that do nothing still act, so that they show hover, press
// and focus; only "Disabled" has no action.
Column {
    id: root

    required property GalleryViewModel gallery

    spacing: ZvTheme.space9

    GalleryLab {
        label: "Variants"
    }

    GalleryWrap {
        width: parent.width

        Repeater {
            model: [{
                    "label": "Play",
                    "variant": ZvButtonVariant.Primary,
                    "icon": ZvIcons.play
                }, {
                    "label": "Continue",
                    "variant": ZvButtonVariant.Light,
                    "icon": -1
                }, {
                    "label": "More info",
                    "variant": ZvButtonVariant.Glass,
                    "icon": ZvIcons.info
                }, {
                    "label": "Test",
                    "variant": ZvButtonVariant.Tonal,
                    "icon": ZvIcons.signal
                }, {
                    "label": "Skip",
                    "variant": ZvButtonVariant.Ghost,
                    "icon": -1
                }, {
                    "label": "Delete",
                    "variant": ZvButtonVariant.Danger,
                    "icon": ZvIcons.trash
                }]

            ZvButton {
                required property var modelData

                objectName: "variant_" + modelData.label
                label: modelData.label
                variant: modelData.variant
                size: ZvButtonSize.Md
                icon: modelData.icon
                onTap: root.gallery.toast(modelData.label + " pressed")
            }
        }
    }

    GalleryLab {
        label: "Sizes & states"
    }

    GalleryWrap {
        width: parent.width

        Repeater {
            model: [{
                    "label": "Small",
                    "size": ZvButtonSize.Sm
                }, {
                    "label": "Medium",
                    "size": ZvButtonSize.Md
                }, {
                    "label": "Large",
                    "size": ZvButtonSize.Lg
                }]

            ZvButton {
                required property var modelData

                objectName: "size_" + modelData.label
                label: modelData.label
                variant: ZvButtonVariant.Primary
                size: modelData.size
                onTap: {}
            }
        }
    }

    GalleryWrap {
        width: parent.width

        ZvButton {
            objectName: "pressMe"
            label: "Press me"
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Md
            onTap: {}
        }

        ZvButton {
            label: "Tab to focus"
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Md
            onTap: {}
        }

        ZvButton {
            objectName: "disabledButton"
            label: "Disabled"
            variant: ZvButtonVariant.Primary
            size: ZvButtonSize.Md
        }
    }

    ZvButton {
        width: parent.width
        label: "Block button"
        variant: ZvButtonVariant.Primary
        size: ZvButtonSize.Md
        expand: true
        onTap: {}
    }

    GalleryLab {
        label: "Icon buttons"
    }

    GalleryWrap {
        width: parent.width

        ZvIconButton {
            icon: ZvIcons.search
            semanticLabel: "Search"
            variant: ZvIconButtonVariant.Plain
            size: ZvIconButtonSize.Md
            onTap: {}
        }

        ZvIconButton {
            icon: ZvIcons.filter
            semanticLabel: "Filter"
            variant: ZvIconButtonVariant.Tonal
            size: ZvIconButtonSize.Md
            onTap: {}
        }

        ZvIconButton {
            icon: ZvIcons.back
            semanticLabel: "Back"
            variant: ZvIconButtonVariant.Glass
            size: ZvIconButtonSize.Md
            onTap: {}
        }

        ZvIconButton {
            icon: ZvIcons.heartFill
            semanticLabel: "Favorite"
            variant: ZvIconButtonVariant.Tonal
            size: ZvIconButtonSize.Md
            circular: true
            iconColor: ZvTheme.accent
            onTap: {}
        }

        ZvIconButton {
            icon: ZvIcons.play
            semanticLabel: "Play"
            variant: ZvIconButtonVariant.Accent
            size: ZvIconButtonSize.Lg
            circular: true
            onTap: {}
        }

        ZvIconButton {
            icon: ZvIcons.pause
            semanticLabel: "Pause"
            variant: ZvIconButtonVariant.Scrim
            size: ZvIconButtonSize.Xl
            onTap: {}
        }
    }
}
