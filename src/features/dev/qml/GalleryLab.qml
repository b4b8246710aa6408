import QtQuick
import Zelvo

// A small label over a group of samples: upper-cased, in the Latin overline style whatever the
// language.
ZvLabel {
    property string label

    text: label.toUpperCase()
    style: ZvTheme.typographyEn.overline.withSize(10.5).withLetterSpacing(1.47)
}
