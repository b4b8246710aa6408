import QtQuick
import Zelvo

// The list controls for review: a settings group of live rows (icon and subtitle, value, switch,
// chevron, a leading control and a long value cut at half the row), the row look in each state
// (rest, hover, keyboard focus, press, disabled), state views (with actions and a detail line,
// without actions, with the orbit loader as emblem), favourite buttons on and off and a play glow
// behind a play button. Narrow windows stack the sections; wide ones set them in two columns. Like
// every screen it mirrors in Arabic; the captions stay English.
Rectangle {
    id: gallery

    readonly property bool wide: ZvTheme.windowSizeOf(width) === ZvWindowSize.Expanded
    readonly property real columnWidth: wide ? (width - 3 * 24) / 2 : width - 2 * 16
    readonly property bool arabic: ZvTheme.localeName.startsWith("ar")
    readonly property var states: [
        { caption: "rest", interaction: ZvButtonStyle.interaction(false, false, false, true) },
        { caption: "hover", interaction: ZvButtonStyle.interaction(false, true, false, true) },
        { caption: "focus", interaction: ZvButtonStyle.interaction(false, false, true, true) },
        { caption: "press", interaction: ZvButtonStyle.interaction(true, true, false, true) },
        { caption: "disabled", interaction: ZvButtonStyle.interaction(false, false, false, false) }
    ]

    objectName: "listGallery"
    color: ZvTheme.background

    component Heading: ZvLabel {
        width: parent ? parent.width : implicitWidth
        style: ZvTheme.text.overline.withColor(ZvTheme.accent)
    }

    component Caption: ZvLabel {
        style: ZvTheme.typographyEn.caption.withSize(10).withColor(ZvTheme.textMuted)
    }

    component Section: Column {
        width: gallery.columnWidth
        spacing: 8
    }

    // A control with its caption under it.
    component Specimen: Column {
        id: specimen

        required property string caption
        default property alias control: holder.data

        spacing: 6

        Item {
            id: holder

            anchors.horizontalCenter: parent.horizontalCenter
            width: childrenRect.width
            height: childrenRect.height
        }

        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            text: specimen.caption
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: columns.height + 32
        boundsBehavior: Flickable.StopAtBounds

        Flow {
            id: columns

            x: gallery.wide ? 24 : 16
            y: 16
            width: gallery.width - 2 * x
            spacing: gallery.wide ? 24 : 20
            flow: Flow.TopToBottom
            height: gallery.wide ? Math.max(left.height, right.height) : left.height + right.height + spacing

            Column {
                id: left

                spacing: gallery.wide ? 24 : 20

                Section {
                    Heading {
                        text: "GROUP"
                    }

                    ZvGroup {
                        id: group

                        property bool autoplay: true
                        property bool favorite: true

                        width: parent.width

                        ZvListRow {
                            title: gallery.arabic ? "اللغة" : "Language"
                            subtitle: gallery.arabic ? "لغة الواجهة" : "Interface language"
                            icon: ZvIcons.globe
                            iconColor: ZvTheme.info
                            iconBackground: Qt.rgba(ZvTheme.info.r, ZvTheme.info.g, ZvTheme.info.b, 0.14)
                            value: gallery.arabic ? "العربية" : "English"
                            chevron: true
                            onTap: {}
                        }

                        ZvListRow {
                            title: gallery.arabic ? "التشغيل التلقائي" : "Autoplay"
                            icon: ZvIcons.autoplay
                            trailing: ZvSwitch {
                                value: group.autoplay
                                semanticLabel: "Autoplay"
                                onChanged: value => group.autoplay = value
                            }
                        }

                        ZvListRow {
                            title: gallery.arabic ? "الخادم" : "Server"
                            icon: ZvIcons.server
                            value: "http://provider.example.com:8080/player_api.php?username=nova"
                            chevron: true
                            onTap: {}
                        }

                        ZvListRow {
                            title: "Nova Sports"
                            subtitle: gallery.arabic ? "أُضيفت إلى المفضلة" : "In your favorites"
                            leading: ZvFavoriteButton {
                                isFavorite: group.favorite
                                size: 38
                                iconSize: 20
                                onChanged: favorite => group.favorite = favorite
                            }
                            chevron: true
                            onTap: {}
                        }

                        ZvListRow {
                            title: gallery.arabic ? "الإصدار" : "Version"
                            icon: ZvIcons.info
                            value: "1.0.0"
                        }
                    }
                }

                Section {
                    Heading {
                        text: "ROW STATES"
                    }

                    ZvGroup {
                        width: parent.width

                        Repeater {
                            model: gallery.states

                            ZvListRowLook {
                                required property var modelData

                                title: modelData.caption
                                icon: ZvIcons.settings
                                value: gallery.arabic ? "تشغيل" : "On"
                                chevron: true
                                interaction: modelData.interaction
                                opacity: modelData.interaction.enabled ? 1 : ZvTheme.disabledOpacity
                            }
                        }
                    }
                }
            }

            Column {
                id: right

                spacing: gallery.wide ? 24 : 20

                Section {
                    Heading {
                        text: "STATE VIEWS"
                    }

                    Flow {
                        width: parent.width
                        spacing: 16

                        ZvStateView {
                            width: gallery.wide ? (parent.width - 16) / 2 : parent.width
                            emblem: ZvStateEmblem {
                                icon: ZvIcons.wifiOff
                                pulse: true
                                discColor: ZvTheme.errorContainer
                                iconColor: ZvTheme.errorLight
                                glow: Qt.rgba(ZvTheme.error.r, ZvTheme.error.g, ZvTheme.error.b, 0.35)
                            }
                            title: gallery.arabic ? "أنت غير متصل" : "You are offline"
                            body: gallery.arabic ? "تحقق من اتصالك ثم حاول مرة أخرى." : "Check your connection and try again."
                            detail: "HTTP 503 · provider.example.com"
                            actions: [
                                ZvButton {
                                    label: gallery.arabic ? "إعادة المحاولة" : "Try again"
                                    variant: ZvButtonVariant.Primary
                                    size: ZvButtonSize.Md
                                    icon: ZvIcons.refresh
                                    onTap: {}
                                },
                                ZvButton {
                                    label: gallery.arabic ? "الإعدادات" : "Settings"
                                    variant: ZvButtonVariant.Tonal
                                    size: ZvButtonSize.Md
                                    onTap: {}
                                }
                            ]
                        }

                        Column {
                            width: gallery.wide ? (parent.width - 16) / 2 : parent.width
                            spacing: 24

                            ZvStateView {
                                width: parent.width
                                emblem: ZvStateEmblem {
                                    icon: ZvIcons.heart
                                    iconColor: ZvTheme.accent
                                }
                                title: gallery.arabic ? "لا مفضلات بعد" : "No favorites yet"
                                body: gallery.arabic ? "اضغط على القلب لإضافة قناة." : "Tap the heart to add a channel."
                            }

                            ZvStateView {
                                width: parent.width
                                emblem: ZvOrbitLoader {
                                    size: 56
                                }
                                title: gallery.arabic ? "جارٍ التحميل" : "Loading channels"
                            }
                        }
                    }
                }

                Section {
                    Heading {
                        text: "FAVORITE AND PLAY GLOW"
                    }

                    Flow {
                        width: parent.width
                        spacing: 20

                        Specimen {
                            caption: "off"

                            ZvFavoriteButton {
                                id: offFavorite

                                onChanged: favorite => offFavorite.isFavorite = favorite
                            }
                        }

                        Specimen {
                            caption: "on"

                            ZvFavoriteButton {
                                id: onFavorite

                                isFavorite: true
                                onChanged: favorite => onFavorite.isFavorite = favorite
                            }
                        }

                        Specimen {
                            caption: "large on"

                            ZvFavoriteButton {
                                id: largeFavorite

                                isFavorite: true
                                size: 52
                                iconSize: 28
                                onChanged: favorite => largeFavorite.isFavorite = favorite
                            }
                        }

                        Specimen {
                            caption: "disabled"

                            ZvFavoriteButton {}
                        }

                        Specimen {
                            caption: "play glow"

                            Item {
                                width: 84
                                height: 84

                                ZvPlayGlow {
                                    anchors.centerIn: parent

                                    ZvIconButton {
                                        icon: ZvIcons.play
                                        semanticLabel: "Play"
                                        variant: ZvIconButtonVariant.Accent
                                        size: ZvIconButtonSize.Lg
                                        circular: true
                                        onTap: {}
                                    }
                                }
                            }
                        }

                        Specimen {
                            caption: "rounded glow"

                            Item {
                                width: 140
                                height: 84

                                ZvPlayGlow {
                                    anchors.centerIn: parent
                                    borderRadius: 16

                                    ZvButton {
                                        label: gallery.arabic ? "شاهد" : "Watch"
                                        icon: ZvIcons.play
                                        variant: ZvButtonVariant.Primary
                                        size: ZvButtonSize.Md
                                        onTap: {}
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
