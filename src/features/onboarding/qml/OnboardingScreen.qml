import QtQuick
import Zelvo

// The first-run introduction at "/welcome": three swipeable pages telling what the program is,
// what it shows and what it keeps, each with its illustration above its text. Skip (every page)
// and Get started (the last) store that the walk through is done and open the add-account screen.
// The glows behind follow the current page, placed in a 412 wide column centred in the window.
Item {
    id: root

    // The window's safe-area insets (the system's reserved areas): 0 on the desktop.
    property real insetTop: 0
    property real insetBottom: 0

    readonly property real columnLeft: (width - OnboardingArt.canvasWidth) / 2

    objectName: "onboardingScreen"

    OnboardingViewModel {
        id: viewModel

        reduceMotion: ZvTheme.reduceMotion
        onTurnRequested: page => pager.turnTo(page)
    }

    component SkipButton: ZvPressable {
        id: skip

        property string label

        width: skipLabel.implicitWidth + 32
        height: 38
        pressedScale: 0.97
        button: true
        semanticLabel: label

        ZvLabel {
            id: skipLabel

            anchors.centerIn: parent
            text: skip.label
            style: ZvTheme.text.titleSmall.withSize(13.5).withWeight(800).withColor(ZvTheme.textSecondary)
            Accessible.ignored: true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: ZvTheme.canvas
    }

    Item {
        id: glows

        anchors.fill: parent
        Accessible.ignored: true

        Repeater {
            model: viewModel.glows

            ZvAmbient {
                required property var modelData

                color: modelData.color
                size: Qt.size(modelData.width, modelData.height)
                intensity: modelData.strength
                coreLeft: root.columnLeft + modelData.x
                coreTop: modelData.y
            }
        }
    }

    Item {
        id: column

        width: Math.min(560, root.width)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.topMargin: root.insetTop
        anchors.bottomMargin: root.insetBottom

        Item {
            id: topBar

            objectName: "onboardingTopBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: ZvTheme.space10
            anchors.rightMargin: ZvTheme.space7
            height: 44

            ZvBrandLockup {
                objectName: "onboardingBrand"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: !viewModel.showsBack
                markSize: 26
                wordSize: 15
            }

            ZvIconButton {
                objectName: "onboardingBack"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: viewModel.showsBack
                transform: Translate {
                    x: -10
                }
                icon: ZvIcons.back
                variant: ZvIconButtonVariant.Plain
                size: ZvIconButtonSize.Md
                semanticLabel: L10n.back
                onTap: viewModel.back()
            }

            SkipButton {
                objectName: "onboardingSkip"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                label: L10n.skip
                onTap: viewModel.finish()
            }
        }

        ListView {
            id: pager

            // Animates to a page over the view-model's turn duration on the standard curve; the
            // page becomes current when the pager comes to rest on it.
            function turnTo(page) {
                turn.stop();
                turn.from = contentX;
                turn.to = contentXOf(page);
                turn.duration = viewModel.turnDuration;
                turn.start();
            }

            // Pages run along the reading direction: from the right in a mirrored layout.
            function contentXOf(page) {
                return effectiveLayoutDirection === Qt.RightToLeft ? -(page + 1) * width : page * width;
            }

            function pageAtRest() {
                return indexAt(contentX + width / 2, height / 2);
            }

            // A swipe turns at most one page: on when dragged past half a page or flung that
            // way, else back to where it was.
            function turnAfterDrag() {
                const mirrored = effectiveLayoutDirection === Qt.RightToLeft;
                const forward = (contentX - contentXOf(viewModel.page)) * (mirrored ? -1 : 1);
                const flung = Math.abs(horizontalVelocity) > 300;
                let page = viewModel.page;
                if (forward > width / 2 || (flung && forward > 0))
                    page += 1;
                else if (forward < -width / 2 || (flung && forward < 0))
                    page -= 1;
                cancelFlick();
                turnTo(Math.max(0, Math.min(viewModel.pageCount - 1, page)));
            }

            objectName: "onboardingPager"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: topBar.bottom
            anchors.bottom: bottomBar.top
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.StopAtBounds
            cacheBuffer: 0
            clip: true
            model: viewModel.pageCount

            onDragEnded: turnAfterDrag()
            // Keeps the current page in view when the size or the reading direction changes.
            function showCurrentPage() {
                turn.stop();
                contentX = contentXOf(viewModel.page);
            }

            // After the view's own reaction to the change, which moves a mirrored view's content.
            Component.onCompleted: Qt.callLater(showCurrentPage)
            onWidthChanged: Qt.callLater(showCurrentPage)
            onEffectiveLayoutDirectionChanged: Qt.callLater(showCurrentPage)

            NumberAnimation {
                id: turn

                target: pager
                property: "contentX"
                easing.type: Easing.BezierSpline
                easing.bezierCurve: ZvTheme.standardCurve
                onFinished: viewModel.settle(pager.pageAtRest())
            }

            delegate: Item {
                id: page

                required property int index

                objectName: "onboardingPage" + index
                width: pager.width
                height: pager.height
                // The art may reach past its page: never into the page beside it.
                clip: true

                Item {
                    id: artArea

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: textBlock.top

                    // Scaled so that all it draws fits, the orbits reaching past the canvas too.
                    Loader {
                        anchors.centerIn: parent
                        scale: OnboardingArt.fitScale(artArea.width, artArea.height)
                        sourceComponent: [connectArt, libraryArt, resumeArt][page.index]
                    }
                }

                Column {
                    id: textBlock

                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: ZvTheme.space13
                    anchors.rightMargin: ZvTheme.space13
                    spacing: ZvTheme.space7

                    ZvLabel {
                        objectName: "onboardingStep" + page.index
                        width: parent.width
                        text: viewModel.stepLabels[page.index] ?? ""
                        style: ZvTheme.text.overline.withColor(ZvTheme.accentLight)
                    }

                    ZvLabel {
                        objectName: "onboardingTitle" + page.index
                        width: parent.width
                        text: [L10n.connectYourOwnIptvService, L10n.liveTvMoviesAndSeriesTogether, L10n.keepFavoritesResumeToTheSecond][page.index]
                        style: ZvTheme.text.headline.withSize(30)
                        wrapMode: Text.Wrap
                        Accessible.role: Accessible.Heading
                    }

                    ZvLabel {
                        objectName: "onboardingBody" + page.index
                        width: parent.width
                        text: [L10n.signInWithXtreamCodes, L10n.flipChannelsWithAFullTvGuide, L10n.heartAnyChannelMovieOrSeries][page.index]
                        style: ZvTheme.text.body.withSize(15)
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Item {
            id: bottomBar

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.leftMargin: ZvTheme.space13
            anchors.rightMargin: ZvTheme.space13
            anchors.bottomMargin: ZvTheme.space13
            height: (viewModel.lastPage ? finishColumn.height : nextButton.height) + 24

            OnboardingDots {
                objectName: "onboardingDots"
                anchors.left: viewModel.lastPage ? undefined : parent.left
                anchors.horizontalCenter: viewModel.lastPage ? parent.horizontalCenter : undefined
                y: viewModel.lastPage ? 24 : 24 + (nextButton.height - height) / 2
                current: viewModel.page
                count: viewModel.pageCount
            }

            ZvButton {
                id: nextButton

                objectName: "onboardingNext"
                anchors.right: parent.right
                y: 24
                visible: !viewModel.lastPage
                label: L10n.next
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Md
                trailingIcon: ZvIcons.chevR
                onTap: viewModel.next()
            }

            Column {
                id: finishColumn

                anchors.left: parent.left
                anchors.right: parent.right
                y: 24
                visible: viewModel.lastPage
                spacing: ZvTheme.space9

                // Holds the place of the dots above the button.
                Item {
                    width: 1
                    height: 6
                }

                ZvButton {
                    objectName: "onboardingGetStarted"
                    width: parent.width
                    expand: true
                    label: L10n.getStarted
                    variant: ZvButtonVariant.Primary
                    size: ZvButtonSize.Lg
                    onTap: viewModel.finish()
                }
            }
        }
    }

    Component {
        id: connectArt

        OnboardingArtConnect {}
    }

    Component {
        id: libraryArt

        OnboardingArtLibrary {}
    }

    Component {
        id: resumeArt

        OnboardingArtResume {}
    }
}
