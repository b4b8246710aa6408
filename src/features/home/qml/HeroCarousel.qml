import QtQuick
import Zelvo

// The hero: one film at a time over its slowly drifting picture, with its text and buttons; it
// moves on every 8 s while shown and follows horizontal swipes (a fast one moves one film and
// starts the 8 s anew). A new film fades in over the old one in 600 ms. Nothing shows without
// films. `layout` is "tablet", "phone" or "compact"; `topBar` is laid over the top on the phone.
// The picture and its scrims are cut to corners of `radius`, antialiased. The owner may hold the
// buttons and the pictures back (`buttonsMade`, `pictureMade`, `neighboursMade`) to make a new
// hero over several frames.
Item {
    id: root

    property var items: []
    property string layout: "phone"
    property Component topBar: null
    property FavoriteToggle favorites
    property real radius: 0
    // Whether the text's buttons may be made, the shown film's picture, and those of the films
    // either side of it.
    property bool buttonsMade: true
    property bool pictureMade: true
    property bool neighboursMade: true
    readonly property bool tablet: layout === "tablet"
    readonly property bool compact: layout === "compact"
    readonly property alias current: carousel.current
    readonly property alias model: carousel
    // Whether the box but for its corners is painted opaquely: the shown film's picture is there
    // in full, with no other fading over it, so what lies under the hero need not be drawn.
    readonly property bool opaque: {
        for (let index = 0; index < pictures.count; ++index) {
            const picture = pictures.itemAt(index);
            if (picture !== null && picture.covers)
                return true;
        }
        return false;
    }

    visible: items.length > 0

    HeroCarouselModel {
        id: carousel

        count: root.items.length
        shown: root.visible
    }

    Item {
        id: frame

        anchors.fill: parent
        clip: true

        // Turns a left-to-right gradient around in a mirrored layout.
        Scale {
            id: startEdgeFirst

            origin.x: frame.width / 2
            xScale: frame.LayoutMirroring.enabled ? -1 : 1
        }

        Repeater {
            id: pictures

            model: root.items

            // Made only while shown (the current film and the one fading out) or next to be shown
            // either way, so a film never fades in over a picture still being read: a new list
            // makes three pictures, not five.
            Loader {
                id: slide

                required property var modelData
                required property int index
                readonly property bool isCurrent: index === carousel.current
                readonly property int stepsFromCurrent: Math.abs(index - carousel.current)
                readonly property bool isNeighbour: stepsFromCurrent === 1
                    || stepsFromCurrent === carousel.count - 1
                readonly property bool covers: isCurrent && opacity === 1 && item !== null && item.opaque

                anchors.fill: parent
                active: root.pictureMade && (opacity > 0 || (isNeighbour && root.neighboursMade))
                opacity: isCurrent ? 1 : 0
                visible: opacity > 0
                onIsCurrentChanged: {
                    if (isCurrent && item !== null)
                        item.restart();
                }

                sourceComponent: PanZoomImage {
                    objectName: "heroImage"
                    source: slide.modelData.image
                    radius: root.radius
                }

                Behavior on opacity {
                    NumberAnimation {
                        duration: ZvTheme.durationSlower
                    }
                }
            }
        }

        // Scrims in the page's colour, darkest behind the text: from the start edge.
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            visible: root.tablet
            transform: startEdgeFirst
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: Qt.alpha(ZvTheme.canvas, 0.9)
                }
                GradientStop {
                    position: 0.45
                    color: Qt.alpha(ZvTheme.canvas, 0.4)
                }
                GradientStop {
                    position: 0.75
                    color: Qt.alpha(ZvTheme.canvas, 0)
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            visible: !root.tablet
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Qt.alpha(ZvTheme.canvas, 0.7)
                }
                GradientStop {
                    position: 0.22
                    color: Qt.alpha(ZvTheme.canvas, 0)
                }
                GradientStop {
                    position: root.compact ? 0.4 : 0.42
                    color: Qt.alpha(ZvTheme.canvas, 0)
                }
                GradientStop {
                    position: 0.72
                    color: Qt.alpha(ZvTheme.canvas, 0.75)
                }
                GradientStop {
                    position: 1
                    color: ZvTheme.canvas
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: root.radius
            visible: !root.tablet
            transform: startEdgeFirst
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: Qt.alpha(ZvTheme.canvas, 0.55)
                }
                GradientStop {
                    position: 0.6
                    color: Qt.alpha(ZvTheme.canvas, 0)
                }
            }
        }

        DragHandler {
            id: swipe

            property real lastVelocity: 0

            target: null
            yAxis.enabled: false
            onCentroidChanged: {
                if (active)
                    lastVelocity = centroid.velocity.x;
            }
            onActiveChanged: {
                if (!active)
                    carousel.swipeEnded(lastVelocity, frame.LayoutMirroring.enabled);
            }
        }

        Repeater {
            model: root.items

            // Made only while shown (the current film and the one fading out), so a new list
            // builds one overlay, not five.
            Loader {
                id: overlay

                required property var modelData
                required property int index

                active: opacity > 0
                opacity: index === carousel.current ? 1 : 0
                visible: opacity > 0
                anchors.left: parent.left
                anchors.leftMargin: root.tablet ? ZvTheme.heroTabletSideMargin : (root.compact ? ZvTheme.space8 : ZvTheme.space10)
                width: root.tablet ? 380 : root.width - 2 * anchors.leftMargin
                y: root.tablet ? (root.height - height) / 2 : root.height - height - (root.compact ? 20 : 26)

                sourceComponent: HeroContent {
                    objectName: "heroContent"
                    width: overlay.width
                    face: overlay.modelData
                    layout: root.layout
                    count: root.items.length
                    current: carousel.current
                    favorites: root.favorites
                    buttonsMade: root.buttonsMade
                }

                Behavior on opacity {
                    NumberAnimation {
                        duration: ZvTheme.durationSlower
                    }
                }
            }
        }

        HeroDots {
            objectName: "heroDotsOnImage"
            visible: root.tablet && root.items.length > 1
            count: root.items.length
            current: carousel.current
            onImage: true
            anchors.right: parent.right
            anchors.rightMargin: ZvTheme.space12
            anchors.bottom: parent.bottom
            anchors.bottomMargin: ZvTheme.space11
        }
    }

    Loader {
        objectName: "heroTopBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        sourceComponent: root.topBar
    }
}
