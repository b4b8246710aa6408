import QtQuick
import Zelvo

// The badge of content behind the parental PIN: "PIN" in every language, with the lock icon.
ZvBadge {
    label: "PIN"
    tone: ZvBadgeTone.lock
    icon: ZvIcons.lock
}
