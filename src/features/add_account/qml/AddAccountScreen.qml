import QtQuick
import QtQuick.Dialogs
import Zelvo

// Adds an IPTV account, or edits one (`editId`): the source chosen with the segments, its fields,
// the guide card, the file button and the save-as-profile switch, with Test and Connect pinned
// below the scrolling form. While a test is shown its panel floats over the bottom instead. The
// form's state and every decision live in AddAccountViewModel; account names and addresses are
// plain text.
Rectangle {
    id: root

    property string editId

    // The window's bottom safe-area inset: 0 on the desktop.
    property real insetBottom: 0

    readonly property real formWidth: Math.min(520, width - 40)
    readonly property bool xtream: model.mode === 0
    readonly property bool testShown: model.panel.shown
    // After refused credentials the fields to fix are kept clear of the panel, until the form is
    // scrolled by hand.
    property bool revealingCredentials: false

    function statusOf(key) {
        return model.errors[key] !== undefined ? ZvFieldStatus.Error : ZvFieldStatus.None;
    }

    function messageOf(key) {
        return model.errors[key] !== undefined ? model.errors[key] : "";
    }

    // Scrolls as little as brings the user name and password, with their notes, above the panel
    // and the fade over it.
    function revealCredentials() {
        const view = fade.y;
        const top = Math.floor(credentialsRow.mapToItem(form, 0, 0).y);
        const bottom = Math.ceil(credentialsRow.mapToItem(form, 0, credentialsRow.height).y);
        scroll.contentY = ZvSelectionLooks.revealScroll(scroll.contentY, view, scroll.contentHeight - (scroll.height - view), top, bottom - top);
    }

    objectName: "addAccountScreen"
    color: ZvTheme.canvas

    AddAccountViewModel {
        id: model

        editId: root.editId
        onTestChanged: {
            root.revealingCredentials = model.credentialsRejected;
            if (root.revealingCredentials)
                root.revealCredentials();
        }
        onConnectFailed: (description, detail) => {
            const sheet = ZvOverlays.showSheet(failureSheet, {
                    "description": description,
                    "detail": detail
                }, "");
            sheet.finished.connect(retry => {
                    if (retry === true && root.visible)
                        model.connect();
                });
        }
    }

    FileDialog {
        id: picker

        fileMode: FileDialog.OpenFile
        onAccepted: model.pickFile(selectedFile)
    }

    Component {
        id: failureSheet

        ConnectFailureSheet {
        }
    }

    ZvAmbient {
        anchors.fill: parent
        color: root.xtream ? ZvTheme.accent : ZvTheme.info
        intensity: root.xtream ? 0.16 : 0.10
        size: Qt.size(300, 220)
        coreLeft: (root.width - 300) / 2
        coreTop: 40
    }

    Flickable {
        id: scroll

        objectName: "addAccountScroll"
        anchors.fill: parent
        anchors.bottomMargin: root.testShown ? 0 : actions.height
        contentWidth: width
        // While the panel floats over the bottom, the form can still scroll clear of it.
        contentHeight: form.height + 32 + (root.testShown ? panel.height + 16 + 56 : 0)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        onMovementStarted: root.revealingCredentials = false

        Column {
            id: form

            x: (scroll.width - width) / 2
            width: root.formWidth
            spacing: 0

            Item {
                objectName: "addAccountTopBar"
                width: parent.width
                height: 56

                ZvIconButton {
                    objectName: "addAccountBack"
                    anchors.left: parent.left
                    anchors.leftMargin: -ZvTheme.space4
                    anchors.verticalCenter: parent.verticalCenter
                    icon: ZvIcons.back
                    semanticLabel: L10n.back
                    variant: ZvIconButtonVariant.Plain
                    size: ZvIconButtonSize.Md
                    onTap: model.back()
                }

                ZvBadge {
                    objectName: "savedProfilesBadge"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: model.savedAccounts > 0
                    tone: ZvBadgeTone.soft
                    label: L10n.savedProfiles(Math.max(model.savedAccounts, 0))
                }
            }

            Item {
                width: 1
                height: 8
            }

            ZvLabel {
                objectName: "addAccountHeading"
                width: parent.width
                text: L10n.addIptvAccount
                style: ZvTheme.text.headlineSmall.withSize(26)
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Item {
                width: 1
                height: 8
            }

            ZvLabel {
                objectName: "addAccountIntro"
                width: parent.width
                text: L10n.useAServiceYouAreAuthorizedToAccess
                style: ZvTheme.text.body.withColor(ZvTheme.textSecondary)
                wrapMode: Text.WordWrap
            }

            Item {
                width: 1
                height: 22
            }

            ZvSegmented {
                objectName: "sourceSegments"
                width: parent.width
                selected: model.mode
                segments: [
                    ZvSegment {
                        value: 0
                        label: "Xtream"
                        icon: ZvIcons.server
                    },
                    ZvSegment {
                        value: 1
                        label: "M3U"
                        icon: ZvIcons.playlist
                    },
                    ZvSegment {
                        value: 2
                        label: L10n.file
                        icon: ZvIcons.file
                    }
                ]
                onChanged: value => model.setMode(value)
            }

            Item {
                width: 1
                height: 20
            }

            Rectangle {
                objectName: "credentialsCallout"
                width: parent.width
                height: visible ? callout.implicitHeight + 28 : 0
                visible: model.credentialsRejected
                radius: ZvTheme.radius8
                color: Qt.alpha(ZvTheme.errorLight, 0.10)
                border.width: 1
                border.color: Qt.alpha(ZvTheme.errorLight, 0.30)
                Accessible.role: Accessible.AlertMessage
                Accessible.name: L10n.usernameOrPasswordIsIncorrect

                ZvIcon {
                    id: calloutIcon

                    anchors.left: parent.left
                    anchors.leftMargin: ZvTheme.space7
                    anchors.top: parent.top
                    anchors.topMargin: ZvTheme.space7
                    icon: ZvIcons.alert
                    size: 18
                    color: ZvTheme.errorLight
                }

                ZvLabel {
                    id: callout

                    anchors.left: calloutIcon.right
                    anchors.leftMargin: ZvTheme.space5
                    anchors.right: parent.right
                    anchors.rightMargin: ZvTheme.space7
                    anchors.top: parent.top
                    anchors.topMargin: ZvTheme.space7
                    text: L10n.usernameOrPasswordIsIncorrect
                    style: ZvTheme.text.bodySmall.withColor(ZvTheme.errorMessage)
                    wrapMode: Text.WordWrap
                    Accessible.ignored: true
                }
            }

            Item {
                width: 1
                height: model.credentialsRejected ? 16 : 0
            }

            Column {
                objectName: "xtreamFields"
                width: parent.width
                visible: root.xtream
                spacing: ZvTheme.space8

                ZvTextField {
                    objectName: "nameField"
                    width: parent.width
                    label: L10n.accountName
                    hint: "Living Room"
                    icon: ZvIcons.user
                    enterKeyType: Qt.EnterKeyNext
                    text: model.name
                    onTextChanged: model.name = text
                    onSubmitted: serverField.input.forceActiveFocus()
                }

                ZvTextField {
                    id: serverField

                    objectName: "serverField"
                    width: parent.width
                    label: L10n.serverUrl
                    hint: "http://line.example-tv.com:8080"
                    icon: ZvIcons.link
                    ltr: true
                    inputHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    enterKeyType: Qt.EnterKeyNext
                    status: model.errors.server !== undefined ? ZvFieldStatus.Error : model.credentialsRejected ? ZvFieldStatus.Valid : ZvFieldStatus.None
                    message: root.messageOf("server")
                    text: model.server
                    onTextChanged: model.server = text
                    onSubmitted: userField.input.forceActiveFocus()
                }

                Row {
                    id: credentialsRow

                    width: parent.width
                    spacing: ZvTheme.space6

                    ZvTextField {
                        id: userField

                        objectName: "userField"
                        width: (parent.width - parent.spacing) / 2
                        label: L10n.username
                        ltr: true
                        inputHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                        enterKeyType: Qt.EnterKeyNext
                        status: root.statusOf("user")
                        message: root.messageOf("user")
                        text: model.username
                        onTextChanged: model.username = text
                        onSubmitted: passwordField.input.forceActiveFocus()
                    }

                    ZvTextField {
                        id: passwordField

                        objectName: "passwordField"
                        width: (parent.width - parent.spacing) / 2
                        label: L10n.password
                        obscure: true
                        ltr: true
                        enterKeyType: Qt.EnterKeyDone
                        status: root.statusOf("pass")
                        message: root.messageOf("pass")
                        text: model.password
                        onTextChanged: model.password = text
                        onSubmitted: model.connect()
                    }
                }

                AddAccountGuideCard {
                    objectName: "guideCard"
                    width: parent.width
                    open: model.guideCardOpen
                    text: model.xtreamGuide
                    status: root.statusOf("epg")
                    message: root.messageOf("epg")
                    onToggled: model.toggleGuideCard()
                    onEdited: text => model.xtreamGuide = text
                }
            }

            Column {
                objectName: "playlistFields"
                width: parent.width
                visible: !root.xtream
                spacing: ZvTheme.space8

                ZvTextField {
                    objectName: "playlistNameField"
                    width: parent.width
                    label: L10n.playlistName
                    hint: "Travel Pack"
                    enterKeyType: Qt.EnterKeyNext
                    text: model.playlistName
                    onTextChanged: model.playlistName = text
                    onSubmitted: (model.mode === 1 ? playlistUrlField : playlistGuideField).input.forceActiveFocus()
                }

                ZvTextField {
                    id: playlistUrlField

                    objectName: "playlistUrlField"
                    width: parent.width
                    visible: model.mode === 1
                    label: L10n.m3uPlaylistUrl
                    hint: "https://lists.example-tv.com/get.php?type=m3u_plus"
                    icon: ZvIcons.link
                    ltr: true
                    inputHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    enterKeyType: Qt.EnterKeyNext
                    status: root.statusOf("url")
                    message: root.messageOf("url")
                    text: model.playlistUrl
                    onTextChanged: model.playlistUrl = text
                    onSubmitted: playlistGuideField.input.forceActiveFocus()
                }

                ZvTextField {
                    id: playlistGuideField

                    objectName: "playlistGuideField"
                    width: parent.width
                    label: L10n.epgUrlXmltv
                    hint: "https://guide.example-tv.com/guide.xml"
                    icon: ZvIcons.epg
                    ltr: true
                    inputHints: Qt.ImhUrlCharactersOnly | Qt.ImhNoAutoUppercase
                    status: root.statusOf("m3uEpg")
                    message: root.messageOf("m3uEpg")
                    text: model.playlistGuide
                    onTextChanged: model.playlistGuide = text
                    onSubmitted: model.connect()
                }

                Row {
                    objectName: "orDivider"
                    width: parent.width
                    visible: model.mode === 1
                    spacing: ZvTheme.space6

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: (parent.width - orLabel.width - 2 * parent.spacing) / 2
                        height: 1
                        color: Qt.alpha(ZvTheme.white, 0.10)
                    }

                    ZvLabel {
                        id: orLabel

                        text: L10n.orSeparator
                        style: ZvTheme.text.caption.withColor(ZvTheme.textMuted)
                    }

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: (parent.width - orLabel.width - 2 * parent.spacing) / 2
                        height: 1
                        color: Qt.alpha(ZvTheme.white, 0.10)
                    }
                }

                AddAccountFileButton {
                    objectName: "fileButton"
                    width: parent.width
                    fileName: model.fileName
                    error: root.messageOf("file")
                    marked: model.errors.file !== undefined
                    onTap: picker.open()
                }
            }

            Item {
                width: 1
                height: model.editing ? 0 : 20
            }

            Item {
                objectName: "saveAsProfileRow"
                width: parent.width
                height: visible ? Math.max(saveLabel.height, saveSwitch.height) : 0
                visible: !model.editing

                // Keeps its place but says nothing of where passwords go until the secret
                // store knows.
                Item {
                    anchors.fill: parent
                    visible: model.secretPlaceKnown

                    ZvIcon {
                        id: shield

                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        icon: ZvIcons.shield
                        size: 18
                        color: model.secretsInFile ? ZvTheme.warning : ZvTheme.success
                    }

                    ZvLabel {
                        id: saveLabel

                        anchors.left: shield.right
                        anchors.leftMargin: ZvTheme.space5
                        anchors.right: saveSwitch.left
                        anchors.rightMargin: ZvTheme.space6
                        anchors.verticalCenter: parent.verticalCenter
                        text: saveSwitch.semanticLabel
                        style: ZvTheme.text.bodySmall.withColor(ZvTheme.textSecondary)
                        wrapMode: Text.WordWrap
                        Accessible.ignored: true
                    }

                    ZvSwitch {
                        id: saveSwitch

                        objectName: "saveAsProfileSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        value: model.saveAsProfile
                        semanticLabel: model.secretsInFile
                                       ? L10n.saveAsProfileKeptInAFileOnlyYouCanOpen
                                       : L10n.saveAsProfileStoredEncryptedOnThisDevice
                        onChanged: value => model.saveAsProfile = value
                    }
                }
            }
        }
    }

    Item {
        id: actions

        objectName: "addAccountActions"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 56 + 16 + 16 + root.insetBottom
        visible: !root.testShown

        Row {
            x: (parent.width - width) / 2
            y: 16
            width: root.formWidth
            spacing: ZvTheme.space6

            ZvButton {
                objectName: "testButton"
                width: (parent.width - parent.spacing) / 2
                label: L10n.test
                icon: ZvIcons.signal
                variant: ZvButtonVariant.Tonal
                size: ZvButtonSize.Lg
                expand: false
                onTap: model.test()
            }

            ZvButton {
                objectName: "connectButton"
                width: (parent.width - parent.spacing) / 2
                label: L10n.connectAction
                variant: ZvButtonVariant.Primary
                size: ZvButtonSize.Lg
                enabled: !model.connecting
                onTap: model.connect()
            }
        }
    }

    // Under the floating panel the form fades into the canvas, so the panel's texts never sit on
    // the fields' texts.
    Rectangle {
        id: fade

        objectName: "testPanelFade"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: panel.height + 16 + root.insetBottom + 56
        visible: root.testShown
        // The panel settles its height after the test's last state: the fields follow.
        onYChanged: {
            if (root.revealingCredentials)
                root.revealCredentials();
        }
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.alpha(ZvTheme.canvas, 0)
            }
            GradientStop {
                position: 56 / Math.max(56, fade.height)
                color: ZvTheme.canvas
            }
        }
    }

    ConnectionTestPanel {
        id: panel

        objectName: "testPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ZvTheme.space8 + root.insetBottom
        width: Math.min(520, parent.width - 32)
        visible: root.testShown
        panelModel: model.panel
        // Refused credentials are told by the callout over the fields, once.
        lineShown: !model.credentialsRejected
        connecting: model.connecting
        onCloseRequested: model.closeTest()
        onRetryRequested: model.test()
        onConnectRequested: model.connect()
    }
}
