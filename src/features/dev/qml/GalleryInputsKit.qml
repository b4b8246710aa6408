import QtQuick
import Zelvo

// Kit C3: text fields in their states, the search field, two switches, a segmented control and
// tabs. What is typed stays in the fields; the switches, the segment and the tab are the kit's.
Column {
    id: root

    required property GalleryViewModel gallery

    spacing: ZvTheme.space9

    ZvTextField {
        width: parent.width
        label: "Default"
        hint: "http://server:port"
        icon: ZvIcons.link
        ltr: true
        inputHints: Qt.ImhUrlCharactersOnly
    }

    ZvTextField {
        width: parent.width
        label: "Focus me"
        text: "Living Room"
        icon: ZvIcons.user
    }

    Row {
        id: pair

        readonly property real fieldWidth: (width - spacing) / 2

        width: parent.width
        spacing: ZvTheme.space6

        ZvTextField {
            width: pair.fieldWidth
            label: "Valid"
            text: "living_room"
            status: ZvFieldStatus.Valid
            ltr: true
        }

        ZvTextField {
            width: pair.fieldWidth
            label: "Error"
            text: "wrongpass"
            status: ZvFieldStatus.Error
            message: "Incorrect password"
            obscure: true
            ltr: true
        }
    }

    ZvSearchField {
        width: parent.width
        hint: "Channels, movies, series"
        onVoice: root.gallery.toast("Voice search")
    }

    Flow {
        width: parent.width
        spacing: ZvTheme.space11

        Repeater {
            model: [{
                    "label": "Sample switch A",
                    "key": "switchA"
                }, {
                    "label": "Sample switch B",
                    "key": "switchB"
                }]

            Row {
                id: switchPair

                required property var modelData
                readonly property bool on: root.gallery[modelData.key]

                spacing: ZvTheme.space5

                ZvSwitch {
                    objectName: switchPair.modelData.key
                    anchors.verticalCenter: parent.verticalCenter
                    semanticLabel: switchPair.modelData.label
                    value: switchPair.on
                    onChanged: value => root.gallery[switchPair.modelData.key] = value
                }

                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: switchPair.on ? "On" : "Off"
                    style: ZvTheme.text.bodySmall
                }
            }
        }
    }

    ZvSegmented {
        objectName: "sourceKind"
        width: parent.width
        selected: root.gallery.sourceKind
        segments: [
            ZvSegment {
                value: "xtream"
                label: "Xtream"
            },
            ZvSegment {
                value: "m3u"
                label: "M3U"
            },
            ZvSegment {
                value: "file"
                label: "File"
            }
        ]
        onChanged: value => root.gallery.sourceKind = value
    }

    ZvTabs {
        objectName: "kitTabs"
        width: parent.width
        labels: ["Channels", "Movies", "Series"]
        selected: root.gallery.tabIndex
        onChanged: index => root.gallery.tabIndex = index
    }
}
