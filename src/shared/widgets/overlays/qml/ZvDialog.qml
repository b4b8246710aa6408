import QtQuick
import Zelvo

// The standard dialog card, shown with ZvOverlays.showDialog:
//
//   Component {
//       id: confirmDelete
//
//       ZvDialog {
//           id: dialog
//
//           icon: ZvIcons.trash
//           tone: ZvDialogTone.Danger
//           title: L10n.deleteAccountQuestion
//           message: L10n.deleteAccountMessage
//           actions: [
//               ZvButton { label: L10n.cancel; variant: ZvButtonVariant.Ghost; size: ZvButtonSize.Md; onTap: ZvOverlays.pop(dialog, false) },
//               ZvButton { label: L10n.deleteAction; variant: ZvButtonVariant.Destructive; size: ZvButtonSize.Md; onTap: ZvOverlays.pop(dialog, true) }
//           ]
//       }
//   }
//
// At most 400 wide, padded 24, with the icon tile in the tone's colours, the title (a heading for
// assistive technology), the message, the `field` when given and, when there are `actions`, their
// row at the end, 8 apart, stacked one above the other at the end when they do not fit side by
// side. Without actions there is no row.
Item {
    id: dialog

    property string title
    property string message
    required property int icon
    property int tone: ZvDialogTone.Neutral
    // Buttons along the bottom, in reading order; none for no row.
    property list<Item> actions
    // An input between the message and the actions.
    property Item field: null

    readonly property real padding: ZvTheme.space12

    width: Math.min(400, parent ? parent.width : 400)
    implicitWidth: 400
    implicitHeight: column.height + 2 * padding

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    onActionsChanged: actionRow.adopt()
    onFieldChanged: fieldHolder.adopt()
    Component.onCompleted: {
        actionRow.adopt();
        fieldHolder.adopt();
    }

    ZvShadow {
        anchors.fill: card
        radius: card.radius
        color: ZvTheme.dialogShadow
        offsetY: 30
        blur: 80
    }

    Rectangle {
        id: card

        objectName: "dialogCard"
        anchors.fill: parent
        radius: ZvTheme.dialogRadius
        color: ZvTheme.dialogBackground
        border.width: ZvTheme.dialogBorderWidth
        border.color: ZvTheme.dialogBorder
    }

    // Taps and hover on the card stay on it, never reaching the scrim. The wheel goes on to what
    // lies beneath: the scrim of an open dialog, which holds it, or the page a card drawn in place
    // scrolls with.
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
    }

    Column {
        id: column

        x: dialog.padding
        y: dialog.padding
        width: dialog.width - 2 * dialog.padding
        spacing: ZvTheme.space7

        Rectangle {
            objectName: "dialogIconTile"
            // A column places its children at the left whatever the direction: the tile stands at
            // the start side, where the title begins.
            x: LayoutMirroring.enabled ? column.width - width : 0
            width: 48
            height: 48
            radius: ZvTheme.radius9
            color: ZvOverlays.dialogTile(dialog.tone)

            ZvIcon {
                anchors.centerIn: parent
                icon: dialog.icon
                color: ZvOverlays.dialogGlyph(dialog.tone)
            }
        }

        ZvLabel {
            objectName: "dialogTitle"
            width: parent.width
            text: dialog.title
            style: ZvTheme.dialogTitleStyle
            wrapMode: Text.Wrap
            Accessible.role: Accessible.Heading
        }

        ZvLabel {
            objectName: "dialogMessage"
            width: parent.width
            visible: dialog.message.length > 0
            text: dialog.message
            style: ZvTheme.dialogContentStyle.withSize(13.5)
            wrapMode: Text.Wrap
        }

        Item {
            id: fieldHolder

            // Takes the field in and stretches it to the card's width.
            function adopt() {
                if (!dialog.field)
                    return;
                dialog.field.parent = fieldHolder;
                dialog.field.width = Qt.binding(() => fieldHolder.width);
            }

            objectName: "dialogField"
            width: parent.width
            height: dialog.field ? dialog.field.height : 0
            visible: dialog.field !== null
        }

        Item {
            id: actionRow

            readonly property var sizes: {
                const sizes = [];
                for (let index = 0; index < dialog.actions.length; ++index) {
                    const action = dialog.actions[index];
                    sizes.push(Qt.size(action.width, action.height));
                }
                return sizes;
            }
            readonly property var layout: ZvOverlays.actionRow(sizes, width, 8, LayoutMirroring.enabled)

            // Where the action at `index` goes; the list may be growing while it is declared.
            function placeOf(index) {
                return layout.places[index] ?? Qt.rect(0, 0, 0, 0);
            }

            // Takes the actions in, each placed by the row's layout.
            function adopt() {
                for (let index = 0; index < dialog.actions.length; ++index) {
                    const action = dialog.actions[index];
                    const place = index;
                    action.parent = actionRow;
                    action.x = Qt.binding(() => actionRow.placeOf(place).x);
                    action.y = Qt.binding(() => actionRow.placeOf(place).y);
                }
            }

            objectName: "dialogActions"
            width: parent.width
            height: layout.height
            visible: dialog.actions.length > 0
        }
    }
}
