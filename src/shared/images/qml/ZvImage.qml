import QtQuick
import QtQuick.Window
import Zelvo

// A picture: one of the program's own ("assets/…") or one from the network through the image
// cache, decoded at the size it is laid out at.
//   source: a network address (http or https) or "assets/…" (the program's own pictures)
//   fillMode: Image.PreserveAspectCrop (cover, the default) or Image.PreserveAspectFit (contain)
//   horizontalAlignment / verticalAlignment: as Image's
//   fallback: a Component shown when there is no source or the picture fails (else a #17171E box)
//   radius: corners cut from the decoded picture (for cards; Qt Quick clips only to rectangles)
//   blurred: the locked look, blurred with sigma 5
//   status: Image.Null, Image.Loading, Image.Ready or Image.Error
//   devicePixelRatio: the screen's unless given (a long list gives it once to all its rows)
// Any other source (a file, a resource, inline data, a share, a relative address) is never opened:
// it shows the fallback. A hidden image asks for nothing, and a picture not waiting in memory is
// asked for once the image has stayed in view for a frame. A network picture shows a skeleton
// while it loads; a picture that was not waiting in memory fades in over 600 ms (240 ms under
// reduce motion).
Item {
    id: image

    property string source
    property int fillMode: Image.PreserveAspectCrop
    property int horizontalAlignment: Image.AlignHCenter
    property int verticalAlignment: Image.AlignVCenter
    property Component fallback: null
    property real radius: 0
    property bool blurred: false
    property real devicePixelRatio: Screen.devicePixelRatio
    readonly property int status: {
        if (kind === ZvImageCache.None)
            return Image.Null;
        if (kind === ZvImageCache.Refused || picture.status === Image.Error || (picture.status === Image.Ready && !arrived))
            return Image.Error;
        return arrived ? Image.Ready : Image.Loading;
    }

    readonly property int kind: ZvImageCache.kindOf(source)
    // Only a shown picture is wanted: a hidden one (in a list's pool of rows kept for reuse, on a
    // page not on top) lets its request go, and asks again once shown, at once from memory when
    // the picture waits there.
    readonly property string wantedAddress: !visible ? "" : ZvImageCache.address(ZvImageCache.generation, source, width, height, devicePixelRatio, radius, blurred, fillMode, horizontalAlignment, verticalAlignment, LayoutMirroring.enabled)
    // What is asked for: a picture not in memory only once it has stayed in view a frame, so that
    // the cells a fast scroll carries past ask for nothing.
    readonly property alias address: gate.address
    // Read once per address: a picture waiting in memory shows at once, without skeleton or fade.
    readonly property bool readyAtOnce: ZvImageCache.isReady(wantedAddress)
    // An empty picture is how the cache reports one it could not have.
    readonly property bool arrived: picture.status === Image.Ready && picture.sourceSize.width > 0
    readonly property bool failed: status === Image.Null || status === Image.Error
    // Whether the box, but for its rounded corners, is painted opaquely: by the skeleton while it
    // shimmers, by the empty box, or by a finished picture that covers the box and has no
    // see-through part. What lies under the image then need not be drawn.
    readonly property bool opaque: (skeleton.visible && !ZvTheme.reduceMotion) || (failed && fallback === null) || (arrived && picture.opacity === 1 && fillMode === Image.PreserveAspectCrop && ZvImageCache.isOpaque(address))

    // Hides the picture until it arrives, then shows it at once or fades it in.
    function reveal() {
        fadeIn.stop();
        if (!arrived)
            picture.opacity = 0;
        else if (readyAtOnce)
            picture.opacity = 1;
        else
            fadeIn.start();
    }

    onArrivedChanged: reveal()
    Component.onCompleted: reveal()

    // Made the first time a picture loads (most pictures of a page come from memory or have none),
    // then kept hidden: an image reused by a list's rows loads picture after picture, and making
    // the skeleton again for each costs more than keeping it.
    Loader {
        id: skeleton

        readonly property bool shown: image.kind === ZvImageCache.Network && image.status === Image.Loading && !image.readyAtOnce

        objectName: "imageSkeleton"
        anchors.fill: parent
        visible: shown
        active: shown || item !== null

        sourceComponent: ZvSkeleton {
            // The skeleton's corners follow the picture's, as no clip would round them.
            radius: image.radius
        }
    }

    ZvPictureGate {
        id: gate

        anchors.fill: parent
        cache: ZvImageCache
        wanted: image.wantedAddress
    }

    Image {
        id: picture

        objectName: "imagePicture"
        anchors.fill: parent
        source: image.address
        asynchronous: true
        fillMode: image.fillMode
        horizontalAlignment: image.horizontalAlignment
        verticalAlignment: image.verticalAlignment
        opacity: 0
        visible: image.arrived
        Accessible.ignored: true
    }

    NumberAnimation {
        id: fadeIn

        target: picture
        property: "opacity"
        from: 0
        to: 1
        duration: ZvTheme.reduceMotion ? ZvTheme.durationMedium : ZvTheme.durationSlower
        easing.type: Easing.BezierSpline
        easing.bezierCurve: ZvTheme.standardCurve
    }

    // What a failed image shows: its fallback, else the empty box.
    Loader {
        objectName: "imageFallback"
        anchors.fill: parent
        active: image.failed
        sourceComponent: image.fallback !== null ? image.fallback : emptyBox
    }

    Component {
        id: emptyBox

        Rectangle {
            objectName: "imageEmptyBox"
            color: ZvTheme.surfaceContainer
            radius: image.radius
        }
    }
}
