import QtQuick
import QtQuick.Controls.Basic
import Zelvo

// The text menu of a field's input: Cut, Copy, Paste and Select all, each acting only where it
// can (ZvTextMenuRules), reachable with the arrow keys and read to assistive technology as menu
// items. Made by ZvFieldInput when it opens and destroyed when it closes.
Menu {
    id: menu

    required property TextInput input
    property bool rightToLeft: false

    readonly property zvTextMenuActions actions: ZvTextMenuRules.actionsFor(input.text.length > 0, input.selectionEnd > input.selectionStart, input.selectionStart === 0 && input.selectionEnd === input.text.length, input.echoMode !== TextInput.Normal, input.readOnly, input.canPaste)

    component Entry: MenuItem {
        id: entry

        implicitWidth: Math.max(168, caption.implicitWidth + 2 * 14)
        implicitHeight: 40
        padding: 0
        indicator: null
        arrow: null
        Accessible.role: Accessible.MenuItem
        Accessible.name: text
        LayoutMirroring.enabled: entry.menu !== null && entry.menu.rightToLeft
        LayoutMirroring.childrenInherit: true

        contentItem: Item {
            opacity: entry.enabled ? 1 : ZvTheme.disabledOpacity

            ZvLabel {
                id: caption

                objectName: "caption"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: ZvTheme.space7
                anchors.rightMargin: ZvTheme.space7
                text: entry.text
                style: ZvTheme.text.titleSmall.withWeight(600)
                elide: Text.ElideRight
            }
        }

        background: Rectangle {
            radius: ZvTheme.radius6
            color: entry.highlighted ? ZvTheme.hoverColor : "transparent"
        }
    }

    objectName: "textMenu"
    padding: ZvTheme.space3
    margins: ZvTheme.space4

    background: Item {
        implicitWidth: 180

        ZvShadow {
            anchors.fill: panel
            radius: panel.radius
            color: ZvTheme.textMenuShadow
            offsetY: 4
            blur: 12
        }

        Rectangle {
            id: panel

            anchors.fill: parent
            radius: ZvTheme.radius8
            color: ZvTheme.surfaceContainerHigh
            border.width: 1
            border.color: ZvTheme.outline
        }
    }

    Entry {
        objectName: "textMenuCut"
        text: L10n.cut
        enabled: menu.actions.cut
        onTriggered: menu.input.cut()
    }

    Entry {
        objectName: "textMenuCopy"
        text: L10n.copy
        enabled: menu.actions.copy
        onTriggered: menu.input.copy()
    }

    Entry {
        objectName: "textMenuPaste"
        text: L10n.paste
        enabled: menu.actions.paste
        onTriggered: menu.input.paste()
    }

    Entry {
        objectName: "textMenuSelectAll"
        text: L10n.selectAll
        enabled: menu.actions.selectAll
        onTriggered: menu.input.selectAll()
    }
}
