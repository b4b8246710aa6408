import QtQuick
import Zelvo

// The design foundations page: the palette, both type sets side by side, spacing, radii and
// elevation, the icon set and the motion tokens with a readout of this window, on one scrolling
// page under an app bar with the way back and the language switch. Its texts are English but for
// the title, the product's Arabic name and the Arabic specimens.
Rectangle {
    id: page

    readonly property bool compact: ZvTheme.windowSizeOf(width) === ZvWindowSize.Compact

    objectName: "foundationsPreviewScreen"
    color: ZvTheme.surfaceDim

    DevPageModel {
        id: model
    }

    DevAppBar {
        id: bar

        width: parent.width
        title: L10n.designFoundations
        onBack: model.leave()
    }

    DevScroll {
        id: scroll

        objectName: "foundationsScroll"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: body.height + 16 + 56

        Column {
            id: body

            x: page.compact ? 20 : 32
            y: 16
            width: scroll.width - 2 * x
            spacing: ZvTheme.space15

            FoundationsHeader {
                width: parent.width
            }

            FoundationsSection {
                objectName: "colorSection"
                width: parent.width
                number: "01"
                title: "Color"
                subtitle: "Dark-only ground · one warm accent · one cool signal"

                FoundationsColors {
                    width: parent.width
                }
            }

            FoundationsSection {
                objectName: "typeSection"
                width: parent.width
                number: "02"
                title: "Typography"
                subtitle: "Unbounded · Manrope · Readex Pro (Arabic)"

                FoundationsType {
                    width: parent.width
                }
            }

            FoundationsSection {
                objectName: "shapeSection"
                width: parent.width
                number: "03"
                title: "Space, shape & depth"
                subtitle: "4-pt grid · 20 phone gutter · 32 tablet gutter"

                FoundationsShape {
                    width: parent.width
                }
            }

            FoundationsSection {
                objectName: "iconSection"
                width: parent.width
                number: "04"
                title: "Iconography"
                subtitle: "24 grid · 1.8 rounded stroke · media glyphs never mirror"

                FoundationsIcons {
                    width: parent.width
                }
            }

            FoundationsSection {
                objectName: "motionSection"
                width: parent.width
                number: "05"
                title: "Motion & layout"
                subtitle: "Respect “Remove animations” — fade-only fallback"

                FoundationsMotion {
                    width: parent.width
                    windowWidth: page.Window.window ? page.Window.width : page.width
                    windowHeight: page.Window.window ? page.Window.height : page.height
                }
            }
        }
    }
}
