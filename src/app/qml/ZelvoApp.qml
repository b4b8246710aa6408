import QtQuick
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
// view, before the first frame. For the same reason a start at the splash shows it alone: the page
// stack (the control templates' module) is made, by its file, at the router's first change, and
// takes the splash in before it moves; the styled controls load with the first screen that shows
// one.
//
// The back inputs (Alt+Left, the platform's back key and the mouse's back button) pop the top page
// through the router, which asks the page's guard first; they do nothing on the last page. While a
// dialog or a sheet is open the keys do nothing, and the mouse's back button meets its scrim.
Item {
    id: root

    objectName: "zelvoApp"
    implicitWidth: 1280
    implicitHeight: 800

    // The splash shown alone, until the router's first change.
    property Item firstPage: null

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

    // The page stack, made now if it is not yet.
    function pageStack() {
        if (pages.item === null)
            pages.setSource(Qt.resolvedUrl("ZvPageStack.qml"), {
                "objectName": "pageStack"
            });
        return pages.item;
    }

    function follow(change, top) {
        const stack = root.pageStack();
        if (firstPage !== null) {
            stack.adopt(firstPage);
            firstPage = null;
        }
        if (change === Router.Pop) {
            stack.popTo(ZelvoRouter.entries.length - 1);
            return;
        }
        const page = pageOf(top);
        if (change === Router.Push)
            stack.push(page.component, page.properties);
        else if (change === Router.Replace)
            stack.replace(page.component, page.properties);
        else
            stack.replace(null, page.component, page.properties);
    }

    Component.onCompleted: {
        const entries = ZelvoRouter.entries;
        if (entries.length === 1 && entries[0].route === "splash") {
            firstPage = splashPage.createObject(pageArea);
            return;
        }
        const stack = root.pageStack();
        for (const entry of entries) {
            const page = pageOf(entry);
            stack.pushAtOnce(page.component, page.properties);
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

        SplashScreen {
            width: pageArea.width
            height: pageArea.height
        }
    }

    Connections {
        target: root.Window.window
        enabled: overlayLayer.status === Loader.Null

        function onFrameSwapped() {
            overlayLayer.setSource(Qt.resolvedUrl("ZvOverlayLayer.qml"), {
                "objectName": "overlayLayer",
                "backdrop": pageArea
            });
        }
    }

    // One shimmer clock for every skeleton of the application.
    ZvShimmerScope {
        anchors.fill: parent

        ZvLocaleFrame {
            anchors.fill: parent

            // The pages: the splash alone at first, then the page stack.
            Item {
                id: pageArea

                objectName: "pageArea"
                anchors.fill: parent

                Loader {
                    id: pages

                    anchors.fill: parent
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
