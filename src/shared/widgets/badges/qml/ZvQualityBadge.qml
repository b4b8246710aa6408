import QtQuick
import Zelvo

// A picture-quality badge showing `label` as given: blue for 4K, UHD, HDR and 2160 (in any case),
// the plain high-definition look for anything else.
ZvBadge {
    tone: ZvBadgeTone.ofQuality(label)
}
