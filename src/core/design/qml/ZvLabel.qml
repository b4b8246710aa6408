import QtQuick
import Zelvo

// Text in one of the theme's styles: font, colour and line height come from `style`. A line
// height multiplier sets the height of each line to that multiple of the size.
Text {
    property zvTextStyle style: ZvTheme.text.body

    font: style.font
    color: style.color
    lineHeightMode: style.lineHeight > 0 ? Text.FixedHeight : Text.ProportionalHeight
    lineHeight: style.lineHeight > 0 ? style.lineHeight * style.size : 1
}
