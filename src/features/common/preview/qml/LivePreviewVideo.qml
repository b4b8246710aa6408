import QtQuick
import Zelvo

// One live channel playing muted or with sound inside another screen, over whatever lies below
// it: nothing until a picture arrives, then the picture fades in over 420 ms, filling the whole
// box and cropped; an error fades it out again. `channel` holds a Channel row; `active` false (its
// place is not shown) pauses the channel and true plays it again.
//
//   LivePreviewVideo { channel: selected; muted: true; active: tab.shown }
Item {
    id: root

    property var channel
    property bool muted: true
    property bool active: true
    // How far the picture has faded in, 0 to 1: what a host drawing over its edges follows.
    readonly property real pictureOpacity: picture.opacity

    Accessible.ignored: true

    LivePreviewModel {
        id: model

        objectName: "livePreviewModel"
        channel: root.channel
        muted: root.muted
        active: root.active
    }

    VideoView {
        id: picture

        objectName: "livePreviewPicture"
        anchors.fill: parent
        visible: model.engine !== null && opacity > 0
        engine: model.engine
        fit: VideoView.Cover
        enabled: false
        opacity: model.pictureOpacity

        Behavior on opacity {
            NumberAnimation {
                duration: ZvTheme.durationSlow
            }
        }
    }
}
