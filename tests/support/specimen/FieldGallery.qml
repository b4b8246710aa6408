import QtQuick
import Zelvo

// The field gallery: text, password and search fields at rest, with Latin and Arabic content, in
// error, good and disabled, and one field focused with its text selected and its text menu open.
// Rendered by the visual lane in English and Arabic: two columns up to medium windows, three in
// expanded ones; the page is scaled down where a window is too short for it.
Rectangle {
    id: gallery

    readonly property real margin: width < 600 ? 12 : 24
    readonly property int columns: ZvTheme.windowSizeOf(width) === ZvWindowSize.Expanded ? 3 : 2
    readonly property real cellWidth: (width - 2 * margin - (columns - 1) * grid.columnSpacing) / columns

    objectName: "fieldGallery"
    color: ZvTheme.background

    // Names each sample in English, in the Latin face, whatever the language.
    component Sample: Column {
        property string caption

        width: gallery.cellWidth
        spacing: 6

        ZvLabel {
            width: parent.width
            text: parent.caption
            style: ZvTheme.typographyEn.caption.withColor(ZvTheme.textMuted)
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: gallery.margin

        Grid {
            id: grid

            // Scaled down from the page's start corner where the window is too short.
            scale: Math.min(1, parent.height / implicitHeight)
            transformOrigin: LayoutMirroring.enabled ? Item.TopRight : Item.TopLeft
            anchors.left: parent.left
            anchors.top: parent.top
            columns: gallery.columns
            columnSpacing: 16
            rowSpacing: gallery.width < 600 ? 14 : 22

            Sample {
                caption: "Text · rest"

                ZvTextField {
                    width: parent.width
                    label: L10n.accountName
                    hint: "My TV"
                }
            }

            Sample {
                caption: "Text · Arabic content"

                ZvTextField {
                    width: parent.width
                    label: L10n.accountName
                    icon: ZvIcons.user
                    text: "تلفزيون المنزل"
                }
            }

            Sample {
                caption: "Text · focus, text menu"

                ZvTextField {
                    id: focused

                    width: parent.width
                    label: L10n.serverUrl
                    icon: ZvIcons.globe
                    ltr: true
                    text: "http://tv.example.com:8080"

                    // The menu opens in the window's overlay, so once the page is shown.
                    readonly property bool shown: Window.window !== null

                    onShownChanged: Qt.callLater(() => {
                        input.selectAll();
                        input.openMenu(input.width * 0.4, input.height * 0.75);
                    })
                }
            }

            Sample {
                caption: "Text · error"

                ZvTextField {
                    width: parent.width
                    label: L10n.serverUrl
                    ltr: true
                    text: "tv.example"
                    status: ZvFieldStatus.Error
                    message: L10n.enterAValidUrl
                }
            }

            Sample {
                caption: "Text · valid"

                ZvTextField {
                    width: parent.width
                    label: L10n.username
                    ltr: true
                    text: "ada.lovelace"
                    status: ZvFieldStatus.Valid
                }
            }

            Sample {
                caption: "Text · disabled"

                ZvTextField {
                    width: parent.width
                    label: L10n.username
                    text: "ليلى حداد"
                    enabled: false
                }
            }

            Sample {
                caption: "Password · hidden"

                ZvTextField {
                    width: parent.width
                    label: L10n.password
                    obscure: true
                    ltr: true
                    text: "s3cret-pass"
                }
            }

            Sample {
                caption: "Password · rest, note"

                ZvTextField {
                    width: parent.width
                    label: L10n.password
                    hint: "••••••••"
                    obscure: true
                    ltr: true
                    message: L10n.passwordsAreCaseSensitive
                }
            }

            Sample {
                caption: "Password · error"

                ZvTextField {
                    width: parent.width
                    label: L10n.password
                    obscure: true
                    ltr: true
                    text: "1234"
                    status: ZvFieldStatus.Error
                    message: L10n.passwordMismatch
                }
            }

            Sample {
                caption: "Search · rest, voice"

                ZvSearchField {
                    width: parent.width
                    hint: L10n.channelsMoviesSeries
                    onVoice: {}
                }
            }

            Sample {
                caption: "Search · Latin text"

                ZvSearchField {
                    width: parent.width
                    hint: L10n.channelsMoviesSeries
                    text: "BBC News"
                }
            }

            Sample {
                caption: "Search · Arabic text"

                ZvSearchField {
                    width: parent.width
                    hint: L10n.channelsMoviesSeries
                    text: "أخبار الرياضة"
                }
            }

            Sample {
                caption: "Search · read only"

                ZvSearchField {
                    width: parent.width
                    hint: L10n.channelsMoviesSeries
                    readOnly: true
                    text: "Comedy series"
                }
            }

            Sample {
                caption: "Search · disabled"

                ZvSearchField {
                    width: parent.width
                    hint: L10n.channelsMoviesSeries
                    enabled: false
                }
            }
        }
    }
}
