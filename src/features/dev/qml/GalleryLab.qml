import QtQuick
import Zelvo

// A small label over a group of samples, at the start edge of the kit's column: upper-cased, in
// the Latin overline style whatever the language.
ZvLabel {
    property string label

    objectName: "galleryLab"
    anchors.left: parent ? parent.left : undefined
    text: label.toUpperCase()
    style: ZvTheme.typographyEn.overline.withSize(10.5).withLetterSpacing(1.47)
}
