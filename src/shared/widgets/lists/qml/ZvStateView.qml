import QtQuick
import Zelvo

// What a screen shows when it has nothing to list or something went wrong: the emblem, the title
// (a heading), the body, a technical detail, extra controls and the actions, centred one under
// another 16 apart:
//
//   ZvStateView {
//       width: Math.min(parent.width - 48, 420)
//       emblem: ZvStateEmblem { icon: ZvIcons.wifiOff }
//       title: L10n.youAreOffline
//       body: L10n.checkYourConnection
//       detail: Fmt.failureDetail(failure)
//       actions: [ZvButton { label: L10n.retry; ... }]
//   }
//
// The texts wrap to the view's width; the detail always reads left to right. The actions stand in
// a column as wide as the view, 10 apart; without actions there is no column and no gap for it.
Item {
    id: view

    property real titleSize: 20
    // At most this many lines of the title, the last one elided; 0 for any number.
    property int titleLines: 0
    property Item emblem
    property string title
    property string body
    property string detail
    property list<Item> extras
    property list<Item> actions

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    Column {
        id: column

        width: view.width
        spacing: ZvTheme.space8

        Item {
            objectName: "stateEmblem"
            anchors.horizontalCenter: parent.horizontalCenter
            width: view.emblem !== null ? view.emblem.width : 0
            height: view.emblem !== null ? view.emblem.height : 0
            visible: view.emblem !== null
            children: view.emblem !== null ? [view.emblem] : []
        }

        ZvLabel {
            objectName: "stateTitle"
            width: parent.width
            text: view.title
            style: ZvTheme.text.headlineSmall.withSize(view.titleSize)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: view.titleLines > 0 ? view.titleLines : undefined
            elide: view.titleLines > 0 ? Text.ElideRight : Text.ElideNone
            Accessible.role: Accessible.Heading
        }

        ZvLabel {
            objectName: "stateBody"
            width: parent.width
            visible: view.body.length > 0
            text: view.body
            style: ZvTheme.text.body.withSize(13)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        ZvLabel {
            objectName: "stateDetail"
            width: parent.width
            visible: view.detail.length > 0
            text: view.detail
            style: ZvTheme.text.caption
            readingDirection: Qt.LeftToRight
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        Column {
            id: extrasColumn

            objectName: "stateExtras"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: view.extras.length > 0
            spacing: ZvTheme.space8
            children: view.extras

            // Each extra centred under the texts.
            Instantiator {
                model: view.extras

                delegate: Binding {
                    required property Item modelData

                    target: modelData
                    property: "x"
                    value: (extrasColumn.width - modelData.width) / 2
                }
            }
        }

        Loader {
            objectName: "stateActionsSlot"
            width: parent.width
            active: view.actions.length > 0
            visible: active

            sourceComponent: Column {
                objectName: "stateActions"
                width: view.width
                spacing: ZvTheme.space5
                children: view.actions

                // Each action as wide as the view.
                Instantiator {
                    model: view.actions

                    delegate: Binding {
                        required property Item modelData

                        target: modelData
                        property: "width"
                        value: view.width
                    }
                }
            }
        }
    }
}
