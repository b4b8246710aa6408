import QtQuick
import Zelvo

// The text input of the Zv fields: one line in `style`, an accent cursor, "•" for each hidden
// character, and the text menu (Cut, Copy, Paste, Select all) on a right click or the Menu key.
//
// A `leftToRight` input (addresses, user names, passwords) stays left-aligned in a mirrored
// layout. Hidden text is never cut or copied, from the menu or by the keyboard. A writable input
// is in the Tab chain.
TextInput {
    id: textInput

    property zvTextStyle style: ZvTheme.text.titleSmall.withWeight(600)
    property bool leftToRight: false
    property bool hidden: false
    // The open text menu, or null.
    property QtObject menu: null

    readonly property bool textHidden: echoMode !== TextInput.Normal

    // Opens the text menu with its corner at (x, y) of the input: its start corner, so in a
    // mirrored layout the menu opens towards the left.
    function openMenu(x, y) {
        forceActiveFocus();
        if (menu === null)
            menu = menuComponent.createObject(textInput, {
                "input": textInput,
                "rightToLeft": Qt.binding(() => textInput.LayoutMirroring.enabled)
            });
        menu.x = LayoutMirroring.enabled ? x - menu.width : x;
        menu.y = y;
        menu.open();
    }

    activeFocusOnTab: !readOnly
    font: style.font
    color: style.color
    selectionColor: ZvTheme.selectionColor
    selectedTextColor: style.color
    selectByMouse: true
    persistentSelection: menu !== null
    clip: true
    verticalAlignment: TextInput.AlignVCenter
    // Given as in an unmirrored layout: the start, or the left where mirroring would move it.
    horizontalAlignment: leftToRight && LayoutMirroring.enabled ? TextInput.AlignRight : TextInput.AlignLeft
    echoMode: hidden ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u2022"

    // An input right-aligned by a mirrored layout places its text against its width, and on a new
    // width keeps the old scroll: text wider than the input, given before the input had its
    // width, would stay out of sight. On a new width the text is scrolled from its start to the
    // cursor, as typing it would have.
    onWidthChanged: {
        const cursor = cursorPosition;
        ensureVisible(0);
        ensureVisible(cursor);
    }

    cursorDelegate: Rectangle {
        width: 2
        color: ZvTheme.cursorColor
        visible: textInput.cursorVisible
    }

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Menu) {
            const corner = textInput.cursorRectangle;
            textInput.openMenu(corner.x, corner.y + corner.height);
            event.accepted = true;
        }
    }

    // Takes the secondary button's press before the input, which would move the cursor and lose
    // the selection; the primary button's presses pass on to the input.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onClicked: mouse => textInput.openMenu(mouse.x, mouse.y)
    }

    Component {
        id: menuComponent

        ZvTextMenu {
            onClosed: {
                textInput.menu = null;
                textInput.forceActiveFocus();
                destroy();
            }
        }
    }
}
