import QtQuick
import Zelvo

// The optional guide address of an Xtream account: a bordered card whose header opens and closes
// it, with the address field inside while it is open. The chevron turns and the height follows
// over 240 ms on the standard curve; under reduce motion the chevron turns at once.
Rectangle {
    id: root

    property bool open: false
    property string text
    property int status: ZvFieldStatus.None
    property string message

    // The header was tapped.
    signal toggled
    // The address field's text changed.
    signal edited(string text)

    readonly property real openHeight: header.height + field.height + 16

    implicitHeight: open ? openHeight : header.height
    radius: ZvTheme.radius9
    color: ZvTheme.cardFill
    border.width: 1
    border.color: root.status === ZvFieldStatus.Error ? ZvTheme.errorLight : Qt.alpha(ZvTheme.white, 0.10)
    clip: true

    Behavior on implicitHeight  {
        NumberAnimation {
            duration: ZvTheme.durationMedium
            easing.type: Easing.BezierSpline
            easing.bezierCurve: ZvTheme.standardCurve
        }
    }

    ZvPressable {
        id: header

        objectName: "guideCardHeader"
        width: parent.width
        height: Math.max(64, titles.implicitHeight + 28)
        pressedScale: 0.985
        button: true
        dimWhenDisabled: false
        semanticLabel: L10n.epgUrl + " " + L10n.optional
        toggled: root.open
        onTap: root.toggled()

        ZvFocusRing {
            radius: ZvTheme.radius9
            shown: header.interaction.focused
        }

        ZvIcon {
            id: glyph

            anchors.left: parent.left
            anchors.leftMargin: ZvTheme.space8
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.epg
            size: 20
            color: ZvTheme.info
        }

        Column {
            id: titles

            anchors.left: glyph.right
            anchors.leftMargin: ZvTheme.space6
            anchors.right: chevron.left
            anchors.rightMargin: ZvTheme.space6
            anchors.verticalCenter: parent.verticalCenter
            spacing: ZvTheme.space1

            ZvLabel {
                width: parent.width
                text: L10n.epgUrl + " <font color=\"" + ZvTheme.textMuted + "\">" + L10n.optional + "</font>"
                textFormat: Text.StyledText
                style: ZvTheme.text.titleSmall
                elide: Text.ElideRight
                Accessible.ignored: true
            }

            ZvLabel {
                width: parent.width
                text: L10n.usesYourProvidersGuideWhenEmpty
                style: ZvTheme.text.bodySmall.withColor(ZvTheme.textMuted)
                wrapMode: Text.WordWrap
                Accessible.ignored: true
            }
        }

        ZvIcon {
            id: chevron

            objectName: "guideCardChevron"
            anchors.right: parent.right
            anchors.rightMargin: ZvTheme.space8
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.chevD
            size: 18
            color: ZvTheme.textMuted
            rotation: root.open ? 180 : 0

            Behavior on rotation  {
                enabled: !ZvTheme.reduceMotion

                NumberAnimation {
                    duration: ZvTheme.durationMedium
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: ZvTheme.standardCurve
                }
            }
        }
    }

    ZvTextField {
        id: field

        objectName: "guideField"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: ZvTheme.space6
        y: header.height
        visible: root.open || root.height > header.height
        hint: "https://guide.example-tv.com/guide.xml"
        icon: ZvIcons.epg
        ltr: true
        inputHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
        status: root.status
        message: root.message
        text: root.text
        onTextChanged: root.edited(text)
    }

    // The field shows no label of its own; assistive technology still reads it by the card's.
    Binding {
        target: field.input
        property: "Accessible.name"
        value: L10n.epgUrl
    }
}
