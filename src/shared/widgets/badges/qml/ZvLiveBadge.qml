import QtQuick
import Zelvo

// The badge of live content: "LIVE" in the live tone, led by the pulsing dot.
ZvBadge {
    label: L10n.liveBadge
    tone: ZvBadgeTone.live
}
