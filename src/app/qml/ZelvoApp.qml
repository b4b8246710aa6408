import QtQuick
import QtQuick.Templates as T
import QtQuick.Window
import Zelvo

// The root view: the theme's application-wide defaults, the canvas (pure black while the theme
// setting is amoled), the shared shimmer clock, the interface language and mirroring, one page
// stack that mirrors the router's stack of pages, and the overlay layer above the pages.
//
// Each page is made from its router entry once, when it comes onto the stack: the splash at "/",
// the shell for the seven destinations (one page whatever branch it shows), each screen over it,
// and our own page for a location that matches no route.
// Screens other than the splash, our page for an unknown location and the overlay layer are named
// by their file, so that their types load when they are first shown rather than with the root
// view, before the first frame; for the same reason the root view and its page stack use the
// control templates alone, and the styled controls load with the first screen that shows one.
//
// The back inputs (Alt+Left, the platform's back key and the mouse's back button) pop the top page
// through the router, which asks the page's guard first; they do nothing on the last page. While a
// dialog or a sheet is open the keys do nothing, and the mouse's back button meets its scrim.
Item {
    id: root

    objectName: "zelvoApp"
    implicitWidth: 1280
    implicitHeight: 800

    // The page made for a router entry: its component and its properties.
    function pageOf(entry) {
        switch (entry.route) {
        case "splash":
            return {
                "component": splashPage,
                "properties": {}
            };
        case "shell":
            return {
                "component": Qt.resolvedUrl("AppShell.qml"),
                "properties": {
                    // By destination: home, live, guide, movies, series, favourites, settings.
                    "pages": [Qt.resolvedUrl("HomeScreen.qml"), Qt.resolvedUrl("LiveScreen.qml"), Qt.resolvedUrl("GuideScreen.qml"), Qt.resolvedUrl("MoviesScreen.qml"), Qt.resolvedUrl("SeriesScreen.qml"), Qt.resolvedUrl("FavoritesScreen.qml"), Qt.resolvedUrl("SettingsScreen.qml")]
                }
            };
        case "welcome":
            return {
                "component": Qt.resolvedUrl("OnboardingScreen.qml"),
                "properties": {}
            };
        case "accounts":
            return {
                "component": Qt.resolvedUrl("ProfilesScreen.qml"),
                "properties": {}
            };
        case "addAccount":
            return {
                "component": Qt.resolvedUrl("AddAccountScreen.qml"),
                "properties": {
                    "editId": entry.query.edit ?? ""
                }
            };
        case "accountSetup":
            return {
                "component": Qt.resolvedUrl("AccountSetupScreen.qml"),
                "properties": {
                    "accountId": entry.parameters.id
                }
            };
        case "search":
            return {
                "component": Qt.resolvedUrl("SearchScreen.qml"),
                "properties": {}
            };
        case "movieDetails":
            return {
                "component": Qt.resolvedUrl("MovieDetailsScreen.qml"),
                "properties": {
                    "movieId": entry.parameters.id
                }
            };
        case "seriesDetails":
            return {
                "component": Qt.resolvedUrl("SeriesDetailsScreen.qml"),
                "properties": {
                    "seriesId": entry.parameters.id
                }
            };
        case "play":
        case "playEpisode":
            return {
                "component": Qt.resolvedUrl("PinGate.qml"),
                "properties": {
                    "target": entry.route === "playEpisode" ? "series" : entry.parameters.kind === "live" ? "channel" : "movie",
                    "targetId": entry.route === "playEpisode" ? entry.parameters.series : entry.parameters.id,
                    "screen": Qt.resolvedUrl("PlayerScreen.qml"),
                    "screenProperties": {
                        "entry": entry,
                        "parameters": entry.parameters
                    }
                }
            };
        case "parentalSettings":
            return {
                "component": Qt.resolvedUrl("PinGate.qml"),
                "properties": {
                    "target": "settings",
                    "screen": Qt.resolvedUrl("ParentalScreen.qml")
                }
            };
        case "pin":
            return {
                "component": Qt.resolvedUrl("PinEntryScreen.qml"),
                "properties": {
                    "mode": entry.query.mode ?? "",
                    "next": entry.query.next ?? ""
                }
            };
        case "devFoundations":
            return {
                "component": Qt.resolvedUrl("FoundationsPreviewScreen.qml"),
                "properties": {}
            };
        case "devGallery":
            return {
                "component": Qt.resolvedUrl("GalleryScreen.qml"),
                "properties": {}
            };
        case "devData":
            return {
                "component": Qt.resolvedUrl("DataCheckScreen.qml"),
                "properties": {}
            };
        default:
            return {
                "component": Qt.resolvedUrl("PageNotFoundPage.qml"),
                "properties": {
                    "location": entry.location
                }
            };
        }
    }

    function follow(change, top) {
        if (change === Router.Pop) {
            pages.pop(pages.get(ZelvoRouter.entries.length - 1, T.StackView.DontLoad));
            return;
        }
        const page = pageOf(top);
        if (change === Router.Push)
            pages.push(page.component, page.properties);
        else if (change === Router.Replace)
            pages.replace(page.component, page.properties);
        else
            pages.replace(null, page.component, page.properties);
    }

    Component.onCompleted: {
        for (const entry of ZelvoRouter.entries) {
            const page = pageOf(entry);
            pages.push(page.component, page.properties, T.StackView.Immediate);
        }
    }

    RootViewModel {
        id: model
    }

    // First, so that every text and control below is made with the theme's font and palette. It
    // also makes the window's colour the canvas, where a full-window layer below every page would
    // be drawn over at each frame.
    ZvApplicationTheme {
        objectName: "applicationTheme"
    }

    Binding {
        target: ZvTheme
        property: "pureBlack"
        value: model.pureBlack
    }

    Binding {
        target: root.Window.window
        when: root.Window.window !== null
        property: "title"
        value: L10n.zelvo
    }

    Connections {
        target: ZelvoRouter

        function onStackChanged(change, top) {
            root.follow(change, top);
        }
    }

    Shortcut {
        sequences: ["Alt+Left", "Back"]
        enabled: !overlayLayer.showing
        onActivated: ZelvoRouter.pop()
    }

    // Below every page: a page's control that takes the back button keeps it.
    TapHandler {
        acceptedButtons: Qt.BackButton
        onTapped: ZelvoRouter.pop()
    }

    Component {
        id: splashPage

        SplashScreen {}
    }

    Connections {
        target: root.Window.window
        enabled: overlayLayer.status === Loader.Null

        function onFrameSwapped() {
            overlayLayer.setSource(Qt.resolvedUrl("ZvOverlayLayer.qml"), {
                "objectName": "overlayLayer",
                "backdrop": pages
            });
        }
    }

    // One shimmer clock for every skeleton of the application.
    ZvShimmerScope {
        anchors.fill: parent

        ZvLocaleFrame {
            anchors.fill: parent

            ZvPageStack {
                id: pages

                objectName: "pageStack"
                anchors.fill: parent

                // The transition's fill shows only while pages move. At rest the canvas shows
                // instead: a layer fewer for every frame to draw under the page.
                background: Rectangle {
                    visible: pages.busy
                    color: ZvTheme.pageTransitionFill
                }
            }

            // Dialogs, sheets and snacks, above the pages. None opens before the window's first
            // frame, so the layer is made once that frame is on screen, named by its file so
            // that its types load then rather than with the root view.
            Loader {
                id: overlayLayer

                readonly property bool showing: item?.showing ?? false

                anchors.fill: parent
                asynchronous: true
            }
        }
    }
}
