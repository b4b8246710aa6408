import QtQuick
import Zelvo

// Buttons as screens place them: a primary that acts, one without a handler, a tonal one, and
// icon buttons with the play glyph and with boxes smaller than their size's, one switched on and
// off through `enabled`, and a button as wide as its column.
Rectangle {
    id: root

    property int taps: 0
    property bool connectAllowed: false

    color: "black"

    Column {
        x: 20
        y: 20
        spacing: 24

        Row {
            spacing: 24

            ZvButton {
                objectName: "save"
                label: "Save"
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Md
                icon: ZvIcons.check
                onTap: root.taps += 1
            }

            ZvButton {
                objectName: "saveDisabled"
                label: "Save"
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Md
            }

            ZvButton {
                objectName: "tonal"
                label: "Later"
                variant: ZvButtonVariant.Tonal
                size: ZvButtonSize.Sm
                onTap: root.taps += 1
            }
        }

        Row {
            spacing: 24

            ZvIconButton {
                objectName: "playAccent"
                icon: ZvIcons.play
                semanticLabel: "Play"
                variant: ZvIconButtonVariant.Accent
                size: ZvIconButtonSize.Lg
                onTap: root.taps += 1
            }

            ZvIconButton {
                objectName: "playPlain"
                icon: ZvIcons.play
                semanticLabel: "Play"
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Lg
                onTap: root.taps += 1
            }

            ZvIconButton {
                objectName: "compact"
                icon: ZvIcons.search
                semanticLabel: "Search"
                variant: ZvIconButtonVariant.Tonal
                size: ZvIconButtonSize.Md
                boxSize: 36
                onTap: root.taps += 1
            }

            ZvIconButton {
                objectName: "compactSmallGlyph"
                icon: ZvIcons.search
                semanticLabel: "Search"
                variant: ZvIconButtonVariant.Tonal
                size: ZvIconButtonSize.Md
                boxSize: 40
                iconSize: 18
                onTap: root.taps += 1
            }
        }

        Column {
            width: 300
            spacing: 24

            ZvButton {
                objectName: "connect"
                label: "Connect"
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Md
                enabled: root.connectAllowed
                onTap: root.taps += 1
            }

            ZvButton {
                objectName: "wide"
                label: "Continue"
                variant: ZvButtonVariant.Light
                size: ZvButtonSize.Lg
                trailingIcon: ZvIcons.chevR
                expand: true
                onTap: root.taps += 1
            }
        }
    }
}
