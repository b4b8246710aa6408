import QtQuick
import Zelvo

// A wide backdrop card, 272 wide: the 16:9 picture with the title over a dark gradient, and below
// it the reason line after a trending icon. The card reads its title as a button.
//
//   WideCard { source: show.backdrop; title: show.name; subtitle: L10n.becauseYouWatched(...); onTap: open(show.id) }
Column {
    id: root

    property string source
    property string title
    property string subtitle

    signal tap

    width: 272
    spacing: 10

    ZvPressable {
        id: card

        objectName: "wideCard"
        width: root.width
        height: width * 9 / 16
        pressedScale: 0.97
        button: true
        dimWhenDisabled: false
        semanticLabel: root.title
        onTap: root.tap()

        ZvFocusRing {
            radius: 18
            shown: card.interaction.focused
        }

        Rectangle {
            anchors.fill: parent
            radius: 18
            color: ZvTheme.fieldFill
        }

        ZvImage {
            objectName: "wideImage"
            anchors.fill: parent
            source: root.source
            radius: 18
        }

        Rectangle {
            anchors.fill: parent
            radius: 18
            gradient: Gradient {
                GradientStop {
                    position: 0.4
                    color: "transparent"
                }
                GradientStop {
                    position: 1
                    color: Qt.alpha(ZvTheme.black, 0.8)
                }
            }
        }

        ZvContentText {
            objectName: "wideTitle"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            anchors.bottomMargin: 12
            text: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(root.title) : root.title
            style: ZvTheme.text.upperCaseOverlines ? ZvTheme.typographyEn.headlineSmall.withSize(17).withLetterSpacing(-0.17) : ZvTheme.text.titleSmall.withSize(17)
            maxLines: 1
            Accessible.ignored: true
        }
    }

    Row {
        objectName: "wideReason"
        width: root.width
        spacing: 6
        Accessible.ignored: true

        ZvIcon {
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.trending
            size: 14
            color: ZvTheme.accentLight
        }

        ZvLabel {
            objectName: "wideSubtitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 20
            text: root.subtitle
            style: ZvTheme.text.caption
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
    }
}
