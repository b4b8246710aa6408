import QtQuick
import QtQuick.Controls
import Zelvo

// The frame around the seven destinations: one page per destination (a branch), each made on its
// first visit and kept, so that a branch shows as it was left whatever happens around it. Compact
// windows (below 600 wide) float the bottom bar over the pages; wider ones stand the rail at the
// start side. Both are siblings of the pages, so crossing 600 never makes a page again. Choosing
// the current destination again sends its page back to its root screen: the shell calls the
// page's resetToRoot() when it has one. While the active account has a problem, the
// account-problem view covers every branch but settings (the branches stay made underneath). The
// offline strip tops it all. The shell paints no fill of its own: the rail and the pages lie on the
// window's canvas.
//
// Pages keep their scrolling content clear of the floating bar with ZvChromeInsets.bottom, which
// the shell sets to the bar's occupied height (0 beside the rail).
//
//   AppShell {
//       // Per destination in AppDestination order: a component, or the address of a page's file,
//       // loaded on the branch's first visit; a missing one shows the placeholder page.
//       pages: [homePage, Qt.resolvedUrl("LiveScreen.qml")]
//   }
Item {
    id: root

    // The branch pages by destination: components or page files; none or null gives the
    // placeholder page.
    property var pages: []

    readonly property bool compact: ZvTheme.windowSizeOf(width) === ZvWindowSize.Compact

    objectName: "appShell"

    ShellViewModel {
        id: shell

        onBranchReset: index => {
            const page = branchLoaders.itemAt(index)?.item;
            if (page && typeof page.resetToRoot === "function")
                page.resetToRoot();
        }
    }

    // The bar's room, only while the shell is the page on top: a page pushed over it has the whole
    // height. Outside a page stack the shell is always on top.
    Binding {
        readonly property bool shellOnTop: root.StackView.view === null
                                           || root.StackView.status === StackView.Active

        target: ZvChromeInsets
        property: "bottom"
        value: shellOnTop && root.compact ? ZvNav.occupiedHeight(root.width, 0) : 0
    }

    Component {
        id: placeholderPage

        PlaceholderPage {
            // The branch's loader.
            title: parent ? parent.title : ""
            location: parent ? parent.location : ""
        }
    }

    OfflineBanner {
        anchors.fill: parent

        Item {
            anchors.fill: parent

            ZvNavRail {
                id: rail

                objectName: "navRail"
                anchors.left: parent.left
                height: parent.height
                visible: !root.compact
                items: shell.railItems
                trailing: shell.railTrailing
                selectedIndex: shell.railIndex
                logo: Component {
                    ZvLogoMark {
                        size: 34
                        animate: false
                        glow: false
                        period: 6000
                    }
                }
                onSelected: index => shell.selectOnRail(index)
            }

            Item {
                id: content

                anchors.left: rail.visible ? rail.right : parent.left
                anchors.right: parent.right
                height: parent.height

                Item {
                    id: branches

                    objectName: "branches"
                    anchors.fill: parent
                    // Hidden under the problem view, still made.
                    visible: !shell.problemShown

                    Repeater {
                        id: branchLoaders

                        model: shell.branchPaths.length

                        Loader {
                            required property int index
                            readonly property string title: shell.branchTitles[index] ?? ""
                            readonly property string location: shell.branchPaths[index]

                            objectName: "branch_" + index
                            anchors.fill: parent
                            active: shell.visited[index] ?? false
                            visible: index === shell.branchIndex
                            readonly property var page: root.pages[index] ?? placeholderPage

                            sourceComponent: page instanceof Component ? page : null
                            source: page instanceof Component ? "" : page
                        }
                    }
                }

                Loader {
                    objectName: "accountProblemCover"
                    anchors.fill: parent
                    active: shell.problemShown
                    sourceComponent: Component {
                        AccountProblemView {
                        }
                    }
                }
            }

            ZvBottomNav {
                id: bar

                readonly property var margins: ZvNav.marginOf(root.width, 0)

                objectName: "bottomNav"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: margins.start
                anchors.rightMargin: margins.end
                anchors.bottomMargin: margins.bottom
                visible: root.compact
                items: shell.phoneItems
                selectedIndex: shell.phoneIndex
                // The pages, or the problem view over them.
                backdrop: content
                onSelected: index => shell.selectOnBar(index)
            }
        }
    }
}
