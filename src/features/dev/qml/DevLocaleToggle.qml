import QtQuick
import Zelvo

// The developer pages' language switch for their app bars: the translate glyph and "EN" while the
// interface speaks Arabic, "عربي" otherwise; a tap switches to the other language.
ZvPressable {
    id: root

    property real padding: ZvTheme.space6

    objectName: "devLocaleToggle"
    implicitWidth: row.implicitWidth + 2 * padding
    implicitHeight: 44
    button: true
    pressedScale: ZvTheme.buttonPressedScale
    Accessible.name: toggle.label
    onTap: toggle.toggle()

    DevLocaleToggleModel {
        id: toggle
    }

    Rectangle {
        anchors.fill: parent
        radius: ZvTheme.radius8
        color: root.interaction.hovered || root.interaction.pressed ? ZvTheme.hoverColor : "transparent"
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: ZvTheme.space3

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.translate
            size: 20
            color: ZvTheme.accentLight
        }

        ZvLabel {
            objectName: "devLocaleToggleLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: toggle.label
            style: ZvTheme.text.titleSmall.withColor(ZvTheme.accentLight)
        }
    }

    ZvFocusRing {
        radius: ZvTheme.radius8
        shown: root.interaction.focused
    }
}
