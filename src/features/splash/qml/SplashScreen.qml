import QtQuick
import Zelvo

// The first screen of every run, at "/": the mark turns in while the view-model decides where the
// user lands, the progress bar fills, and the splash replaces itself with that location. The
// entrance runs 1,800 ms: the logo over its first 1,200 ms, the wordmark and tagline from 500 to
// 1,400 ms and the progress block from 900 to 1,500 ms, each on the standard curve. Under reduced
// motion the logo only fades in and the text does not slide. The logo, the text and the progress
// block are made when their interval starts: the scene graph builds the nodes of hidden items too,
// and their pictures and glyphs would weigh on the window's first frame, which shows only the
// backdrop. The glows, the orbits and the notice are made once that frame is on screen, for the
// window is shown only when it is: they join the backdrop a frame later.
Item {
    id: root

    readonly property real centreX: width / 2
    readonly property real centreY: height * 0.47
    readonly property bool reduceMotion: ZvTheme.reduceMotion
    // The entrance intervals' values, 0 to 1.
    property real logoIn: 0
    property real textIn: 0
    property real progressIn: 0
    // The bar's value, animated to the view-model's target.
    property real progress: 0
    readonly property real logoSize: 112
    // The window has drawn its first frame, the backdrop alone.
    property bool backdropShown: false

    objectName: "splashScreen"

    function animateProgress() {
        progressAnimation.stop();
        progressAnimation.to = viewModel.progressTarget;
        progressAnimation.duration = viewModel.progressDuration;
        progressAnimation.easing.type = viewModel.progressCurved ? Easing.BezierSpline : Easing.Linear;
        progressAnimation.start();
    }

    Component.onCompleted: {
        intro.start();
        animateProgress();
    }

    SplashViewModel {
        id: viewModel

        onProgressChanged: root.animateProgress()
    }

    NumberAnimation {
        id: progressAnimation

        target: root
        property: "progress"
        easing.bezierCurve: ZvTheme.standardCurve
    }

    ParallelAnimation {
        id: intro

        NumberAnimation {
            target: root
            property: "logoIn"
            from: 0
            to: 1
            duration: ZvTheme.splashLogoInDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: ZvTheme.standardCurve
        }
        SequentialAnimation {
            PauseAnimation {
                duration: ZvTheme.splashTaglineDelay
            }
            NumberAnimation {
                target: root
                property: "textIn"
                from: 0
                to: 1
                duration: ZvTheme.durationSlowest
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
            }
        }
        SequentialAnimation {
            PauseAnimation {
                duration: ZvTheme.durationSlowest
            }
            NumberAnimation {
                target: root
                property: "progressIn"
                from: 0
                to: 1
                duration: ZvTheme.durationSlower
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
            }
        }
        PauseAnimation {
            duration: ZvTheme.splashHoldDuration
        }
    }

    ZvRadialBackdrop {
        anchors.fill: parent
        centre: Qt.point(0, -0.08)
        reach: 1
        stops: [{
                "position": 0,
                "color": ZvTheme.splashGlow
            }, {
                "position": 0.55,
                "color": ZvTheme.background
            }, {
                "position": 1,
                "color": ZvTheme.surfaceDim
            }]
        Accessible.ignored: true
    }

    Connections {
        target: root.Window.window
        enabled: !root.backdropShown

        function onFrameSwapped() {
            root.backdropShown = true;
        }
    }

    Loader {
        anchors.fill: parent
        active: root.backdropShown

        sourceComponent: Item {
            ZvAmbient {
                color: ZvTheme.accent
                size: Qt.size(360, 360)
                intensity: 0.22
                coreLeft: root.centreX - 180
                coreTop: root.centreY - 180
            }

            ZvAmbient {
                color: ZvTheme.info
                size: Qt.size(260, 260)
                intensity: 0.08
                coreLeft: root.centreX - 6
                coreTop: root.centreY + 90
            }

            SplashOrbits {
                x: root.centreX - width / 2
                y: root.centreY - height / 2
                width: implicitWidth
                height: implicitHeight
                Accessible.ignored: true
            }
        }
    }

    Column {
        width: root.width
        y: root.centreY - 100

        Loader {
            width: parent.width
            height: root.logoSize
            active: root.logoIn > 0

            sourceComponent: Item {
                ZvLogoMark {
                    objectName: "splashLogo"
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: root.logoSize
                    animate: true
                    period: 5000
                    glow: true
                    opacity: root.reduceMotion ? root.logoIn : Math.min(1, root.logoIn / 0.6)
                    visible: opacity > 0
                    scale: root.reduceMotion ? 1 : 0.6 + 0.4 * root.logoIn
                    rotation: root.reduceMotion ? 0 : -(1 - root.logoIn) * 90
                }
            }
        }

        Item {
            width: parent.width
            height: 30
        }

        Loader {
            width: parent.width
            active: root.textIn > 0

            sourceComponent: Column {
                objectName: "splashText"
                spacing: ZvTheme.space5
                opacity: root.textIn
                visible: opacity > 0
                transform: Translate {
                    y: root.reduceMotion ? 0 : (1 - root.textIn) * 14
                }

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: wordmark.width + 8.8
                    height: wordmark.height

                    ZvWordmark {
                        id: wordmark

                        objectName: "splashWordmark"
                        x: 8.8
                        size: 40
                        tracking: 0.22
                        color: ZvTheme.textPrimary
                    }
                }

                ZvLabel {
                    objectName: "splashTagline"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, parent.width - 64)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    style: SplashStyle.tagline(ZvTheme.text.titleSmall, ZvTheme.localeName)
                    text: L10n.everyStreamYouOwnInOneOrbit
                }
            }
        }
    }

    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: ZvTheme.splashSideMargin
        anchors.rightMargin: ZvTheme.splashSideMargin
        anchors.bottomMargin: ZvTheme.splashBottomMargin
        active: root.progressIn > 0

        sourceComponent: Column {
            objectName: "splashProgress"
            spacing: ZvTheme.space7
            opacity: root.progressIn
            visible: opacity > 0

            SplashGlowBar {
                objectName: "splashProgressBar"
                width: parent.width
                value: root.progress
            }

            ZvLabel {
                objectName: "splashCaption"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(implicitWidth, parent.width)
                horizontalAlignment: Text.AlignHCenter
                style: ZvTheme.text.caption
                text: L10n.loadingYourLibrary
            }
        }
    }

    Loader {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: ZvTheme.space14
        anchors.rightMargin: ZvTheme.space14
        anchors.bottomMargin: ZvTheme.space15
        active: root.backdropShown

        sourceComponent: ZvLabel {
            objectName: "splashNotice"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            style: SplashStyle.notice(ZvTheme.text.caption)
            text: L10n.zelvoIsAMediaPlayer
        }
    }
}
