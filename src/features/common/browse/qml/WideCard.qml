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
    spacing: ZvTheme.space5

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
            radius: ZvTheme.radius10
            shown: card.interaction.focused
        }

        Rectangle {
            anchors.fill: parent
            radius: ZvTheme.radius10
            color: ZvTheme.fieldFill
        }

        ZvImage {
            objectName: "wideImage"
            anchors.fill: parent
            source: root.source
            radius: ZvTheme.radius10
        }

        Rectangle {
            anchors.fill: parent
            radius: ZvTheme.radius10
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
            anchors.leftMargin: ZvTheme.space7
            anchors.rightMargin: ZvTheme.space7
            anchors.bottomMargin: ZvTheme.space6
            text: ZvTheme.text.upperCaseOverlines ? ZvTheme.text.overlineText(root.title) : root.title
            style: ZvTheme.text.upperCaseOverlines ? ZvTheme.typographyEn.headlineSmall.withSize(17).withLetterSpacing(-0.17) : ZvTheme.text.titleSmall.withSize(17)
            maxLines: 1
            Accessible.ignored: true
        }
    }

    Row {
        objectName: "wideReason"
        width: root.width
        spacing: ZvTheme.space3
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
