import QtQuick
import Zelvo

// Follows an account's first sync at "/accounts/setup/<id>": the catalogue sections arriving one
// after the other with "Watch Live TV now" once the channels are in, a failed sync with Retry and
// Edit details, and the summary once the catalogue and the guide are done. Each view is centred,
// at most 420 wide, and scrolls when the window is short; a change of the view's key cross-fades
// over 240 ms (a fade, so it stays under reduced motion). The account's name is plain text.
Rectangle {
    id: root

    // The account whose sync the screen follows.
    property string accountId
    // Set once the first frame's view is in place: that one shows at once, later ones fade.
    property bool settled: false

    readonly property real sidePadding: ZvTheme.accountPagePadding
    readonly property real endPadding: ZvTheme.space12
    readonly property real contentWidth: 420

    objectName: "accountSetupScreen"
    color: ZvTheme.canvas

    Component.onCompleted: settled = true

    AccountSetupViewModel {
        id: setup

        accountId: root.accountId
    }

    // Holds the view of one fade key: fades in while the key is current, out when it is not, and
    // lets its view go once faded out.
    component FadeSlot: Loader {
        required property string key
        readonly property bool current: setup.fadeKey === key

        anchors.fill: parent
        opacity: current ? 1 : 0
        visible: opacity > 0
        active: current || opacity > 0
        enabled: current

        Behavior on opacity {
            enabled: root.settled

            NumberAnimation {
                duration: ZvTheme.durationMedium
            }
        }
    }

    // Scrolls a view's content, centred and at most 420 wide, with the paddings round it.
    component SetupPage: Flickable {
        id: page

        default property alias content: body.data
        readonly property real bodyWidth: Math.min(root.contentWidth, width - 2 * root.sidePadding)

        contentWidth: width
        contentHeight: Math.max(height, body.height + 2 * root.endPadding)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: body

            width: page.bodyWidth
            height: childrenRect.height
            x: (page.width - width) / 2
            y: (page.contentHeight - height) / 2
        }
    }

    // One catalogue section: its title and figure over its bar.
    component SectionRow: Column {
        id: section

        required property var row

        spacing: ZvTheme.space3

        Item {
            width: section.width
            height: Math.max(sectionTitle.height, sectionFigure.height)

            ZvLabel {
                id: sectionTitle

                objectName: "sectionTitle"
                anchors.left: parent.left
                anchors.right: sectionFigure.left
                anchors.rightMargin: ZvTheme.space6
                anchors.verticalCenter: parent.verticalCenter
                text: section.row.title
                style: ZvTheme.text.bodySmall
                color: section.row.titleBright ? ZvTheme.textPrimary : style.color
                elide: Text.ElideRight
            }

            // Figures read left to right in every language.
            ZvLabel {
                id: sectionFigure

                objectName: "sectionFigure"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: section.row.figure
                style: ZvTheme.text.bodySmall
                readingDirection: Qt.LeftToRight
                color: section.row.tone === AccountSetupViewModel.Ready
                       ? ZvTheme.success
                       : section.row.tone === AccountSetupViewModel.Unavailable ? ZvTheme.errorLight
                                                                                : style.color
            }
        }

        Rectangle {
            objectName: "sectionDoneBar"
            width: section.width
            height: 3
            radius: ZvTheme.radius2
            visible: section.row.solidBar
            color: ZvTheme.success
        }

        ZvProgressBar {
            objectName: "sectionBar"
            width: section.width
            visible: !section.row.solidBar
            value: section.row.fraction
        }
    }

    // A figure of the summary over its label, in a bordered box.
    component StatTile: Rectangle {
        id: tile

        required property var stat

        implicitHeight: statColumn.height + 2 * 14
        radius: ZvTheme.radius8
        color: ZvTheme.surfaceContainerLow
        border.width: 1
        border.color: ZvTheme.outlineVariant

        Column {
            id: statColumn

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: ZvTheme.space7
            anchors.verticalCenter: parent.verticalCenter
            spacing: ZvTheme.space2

            ZvLabel {
                objectName: "statValue"
                width: parent.width
                text: tile.stat.value
                style: ZvTheme.typographyEn.numeric.withSize(16)
                elide: Text.ElideRight
            }

            ZvLabel {
                objectName: "statLabel"
                width: parent.width
                text: tile.stat.label
                style: ZvTheme.text.caption
                elide: Text.ElideRight
            }
        }
    }

    Component {
        id: loadingView

        SetupPage {
            objectName: "setupLoading"

            Column {
                id: loadingColumn

                width: parent.width
                spacing: 0

                ZvOrbitLoader {
                    objectName: "setupLoader"
                    anchors.horizontalCenter: parent.horizontalCenter
                    size: 84
                }

                Item {
                    width: 1
                    height: 24
                }

                ZvLabel {
                    objectName: "loadingTitle"
                    width: parent.width
                    text: L10n.loadingYourPlaylist
                    style: ZvTheme.text.headlineSmall.withSize(20)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    Accessible.role: Accessible.Heading
                }

                Item {
                    width: 1
                    height: 8
                }

                ZvLabel {
                    objectName: "loadingLine"
                    width: parent.width
                    text: L10n.liveTvIsReadyFirst
                    style: ZvTheme.text.body.withSize(13)
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }

                Item {
                    width: 1
                    height: 28
                }

                Column {
                    width: parent.width
                    spacing: ZvTheme.space6

                    Repeater {
                        model: setup.sections

                        SectionRow {
                            required property var modelData
                            required property int index

                            objectName: ["sectionChannels", "sectionMovies", "sectionSeries"][index]
                            width: parent.width
                            row: modelData
                        }
                    }
                }

                Item {
                    width: 1
                    height: 28
                }

                ZvButton {
                    objectName: "watchLiveButton"
                    expand: true
                    label: L10n.watchLiveTvNow
                    icon: ZvIcons.live
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Lg
                    enabled: setup.liveReady
                    onTap: setup.watchLiveTv()
                }
            }
        }
    }

    Component {
        id: failedView

        SetupPage {
            objectName: "setupFailed"

            ZvStateView {
                width: parent.width
                titleSize: 20
                title: L10n.couldntConnect
                body: setup.failureBody
                detail: setup.failureDetail
                emblem: ZvStateEmblem {
                    objectName: "failedEmblem"
                    icon: ZvIcons.alert
                    iconColor: ZvTheme.errorLight
                    discColor: Qt.alpha(ZvTheme.error, 0.16)
                }
                actions: [
                    ZvButton {
                        objectName: "retryButton"
                        label: L10n.retry
                        variant: ZvButtonVariant.Primary
                        size: ZvButtonSize.Md
                        onTap: setup.retry()
                    },
                    ZvButton {
                        objectName: "editDetailsButton"
                        label: L10n.editDetails
                        variant: ZvButtonVariant.Tonal
                        size: ZvButtonSize.Md
                        onTap: setup.editDetails()
                    }
                ]
            }
        }
    }

    Component {
        id: summaryView

        Item {
            // Green at 14 % over the background at the centre, the background from 0.7 out.
            ZvRadialBackdrop {
                anchors.fill: parent
                centre: Qt.point(0, -0.3)
                reach: 0.62
                stops: [{
                        "position": 0,
                        "color": Qt.tint(ZvTheme.background, Qt.alpha(ZvTheme.success, 0.14))
                    }, {
                        "position": 0.7,
                        "color": ZvTheme.background
                    }]
            }

            SetupPage {
                objectName: "setupDone"
                anchors.fill: parent

                ZvStateView {
                    id: summaryState

                    width: parent.width
                    titleSize: 22
                    title: L10n.youreAllSet
                    body: setup.summaryBody
                    emblem: ZvStateEmblem {
                        objectName: "doneEmblem"
                        icon: ZvIcons.check
                        iconColor: ZvTheme.onSuccess
                        discColor: ZvTheme.success
                        glow: Qt.alpha(ZvTheme.success, 0.45)
                    }
                    extras: [
                        Grid {
                            objectName: "setupStats"
                            width: summaryState.width
                            columns: 2
                            columnSpacing: ZvTheme.space5
                            rowSpacing: ZvTheme.space5

                            Repeater {
                                model: setup.stats

                                StatTile {
                                    required property var modelData

                                    width: (parent.width - parent.columnSpacing) / 2
                                    stat: modelData
                                }
                            }
                        }
                    ]
                    actions: [
                        ZvButton {
                            objectName: "startWatchingButton"
                            label: L10n.startWatching
                            variant: ZvButtonVariant.Primary
                            size: ZvButtonSize.Md
                            onTap: setup.startWatching()
                        }
                    ]
                }
            }
        }
    }

    FadeSlot {
        objectName: "loadSlot"
        key: "load"
        sourceComponent: loadingView
    }

    FadeSlot {
        objectName: "failSlot"
        key: "fail"
        sourceComponent: setup.view === AccountSetupViewModel.Failed ? failedView : loadingView
    }

    FadeSlot {
        objectName: "doneSlot"
        key: "done"
        sourceComponent: summaryView
    }
}
