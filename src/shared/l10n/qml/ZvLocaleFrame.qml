import QtQuick
import Zelvo

// Holds views in the interface's language: mirrors everything below it for a right-to-left
// language and gives the theme the interface's locale. The root view's content sits in one, and so
// does each screen on the screen tests' stage.
Item {
    LayoutMirroring.enabled: L10n.rightToLeft
    LayoutMirroring.childrenInherit: true

    Binding {
        target: ZvTheme
        property: "localeName"
        value: L10n.localeName
    }
}
