import QtQuick
import Zelvo

// The badge of newly added content: "NEW" in the accent tone, always at full height.
ZvBadge {
    label: L10n.newBadge
    tone: ZvBadgeTone.fresh
}
