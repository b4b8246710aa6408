#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QVariantList>

#include "shared/design/text_style.h"

namespace zelvo {

namespace chip_tone {
Q_NAMESPACE
QML_NAMED_ELEMENT(ZvChipTone)

// A chip's colours while not selected: quiet grey, or the warm accent for what stands out.
enum class ZvChipTone { Neutral, Ember };
Q_ENUM_NS(ZvChipTone)
}  // namespace chip_tone

using chip_tone::ZvChipTone;

// How long a selection control takes to change its look, in milliseconds.
inline constexpr int kSelectionChangeDuration = 240;

// A segmented control's height: its 38-pixel cells inside 4 pixels of padding and a 1-pixel border.
inline constexpr qreal kSegmentedHeight = 48;
// A switch's track is as wide as the switch; the switch is a target this high.
inline constexpr qreal kSwitchWidth = 46;
inline constexpr qreal kSwitchHeight = 44;

// A switch's track and thumb colours.
struct SwitchLook {
  QColor track;
  QColor thumb;

  friend bool operator==(const SwitchLook&, const SwitchLook&) = default;
};
SwitchLook switchLook(bool on);

// Where the thumb's left edge lies inside the 46-pixel track when it has travelled `travel` of the
// way from off (0, the start side) to on (1, the end side); beyond 1 while it overshoots.
qreal switchThumbX(qreal travel, bool mirrored);

// The thumb's travel: a springy curve that overshoots its end, or the standard one when motion
// is reduced. Control points then the end point, as easing.bezierCurve takes them.
QVariantList switchThumbCurve(bool reduceMotion);

// A cell of a segmented control: its fill, its text and icon colour, and the colour of the shadow
// that lifts it (transparent when not selected).
struct SegmentLook {
  QColor background;
  QColor foreground;
  QColor shadow;

  friend bool operator==(const SegmentLook&, const SegmentLook&) = default;
};
SegmentLook segmentLook(bool selected);

// A tab's label colour: bright when it is selected or the pointer or keyboard is on it.
QColor tabLabelColor(bool selected, bool hovered, bool focused);

// A chip: its colours (a selected chip looks the same in either tone) and its size.
struct ChipLook {
  QColor background;
  QColor foreground;
  QColor border;
  qreal height = 0;
  qreal padding = 0;  // at each side

  friend bool operator==(const ChipLook&, const ChipLook&) = default;
};
ChipLook chipLook(ZvChipTone tone, bool selected, bool small);

// The label styles, derived from the type set's titleSmall.
ZvTextStyle segmentLabelStyle(const ZvTextStyle& titleSmall);
ZvTextStyle tabLabelStyle(const ZvTextStyle& titleSmall);
ZvTextStyle chipLabelStyle(const ZvTextStyle& titleSmall, bool small);

// Where an arrow key, Home or End moves the keyboard within a row of `count` cells from `index`:
// the index of the cell to focus, or -1 when the key does not move (another key, or the row's
// end). Left and right follow the screen, so they swap in a mirrored row.
int rowKeyTarget(int index, int count, int key, bool mirrored);

// The scroll position of a strip that shows the item at [itemX, itemX + itemWidth] of its content:
// `contentX` when the item is in view already, else the nearest position that shows it whole (its
// start when it is wider than the view), within the content.
qreal revealScroll(qreal contentX, qreal viewWidth, qreal contentWidth, qreal itemX,
                   qreal itemWidth);

// The selection looks for QML: ZvSelectionLooks.chipBackground(ZvChipTone.Ember, selected).
class ZvSelectionLooks : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvSelectionLooks)
  QML_SINGLETON
  Q_PROPERTY(int changeDuration READ changeDuration CONSTANT)
  Q_PROPERTY(qreal segmentedHeight READ segmentedHeight CONSTANT)
  Q_PROPERTY(qreal switchWidth READ switchWidth CONSTANT)
  Q_PROPERTY(qreal switchHeight READ switchHeight CONSTANT)

 public:
  using QObject::QObject;

  int changeDuration() const { return kSelectionChangeDuration; }
  qreal segmentedHeight() const { return kSegmentedHeight; }
  qreal switchWidth() const { return kSwitchWidth; }
  qreal switchHeight() const { return kSwitchHeight; }

  Q_INVOKABLE QColor switchTrack(bool on) const { return switchLook(on).track; }
  Q_INVOKABLE QColor switchThumb(bool on) const { return switchLook(on).thumb; }
  Q_INVOKABLE qreal switchThumbX(qreal travel, bool mirrored) const {
    return zelvo::switchThumbX(travel, mirrored);
  }
  Q_INVOKABLE QVariantList switchThumbCurve(bool reduceMotion) const {
    return zelvo::switchThumbCurve(reduceMotion);
  }

  Q_INVOKABLE QColor segmentBackground(bool selected) const {
    return segmentLook(selected).background;
  }
  Q_INVOKABLE QColor segmentForeground(bool selected) const {
    return segmentLook(selected).foreground;
  }
  Q_INVOKABLE QColor segmentShadow(bool selected) const { return segmentLook(selected).shadow; }
  Q_INVOKABLE zelvo::ZvTextStyle segmentLabelStyle(const zelvo::ZvTextStyle& titleSmall) const {
    return zelvo::segmentLabelStyle(titleSmall);
  }

  Q_INVOKABLE QColor tabLabelColor(bool selected, bool hovered, bool focused) const {
    return zelvo::tabLabelColor(selected, hovered, focused);
  }
  Q_INVOKABLE zelvo::ZvTextStyle tabLabelStyle(const zelvo::ZvTextStyle& titleSmall) const {
    return zelvo::tabLabelStyle(titleSmall);
  }

  // `tone` is a ZvChipTone.
  Q_INVOKABLE QColor chipBackground(int tone, bool selected) const {
    return chipLook(static_cast<ZvChipTone>(tone), selected, false).background;
  }
  Q_INVOKABLE QColor chipForeground(int tone, bool selected) const {
    return chipLook(static_cast<ZvChipTone>(tone), selected, false).foreground;
  }
  Q_INVOKABLE QColor chipBorder(int tone, bool selected) const {
    return chipLook(static_cast<ZvChipTone>(tone), selected, false).border;
  }
  Q_INVOKABLE qreal chipHeight(bool small) const {
    return chipLook(ZvChipTone::Neutral, false, small).height;
  }
  Q_INVOKABLE qreal chipPadding(bool small) const {
    return chipLook(ZvChipTone::Neutral, false, small).padding;
  }
  Q_INVOKABLE zelvo::ZvTextStyle chipLabelStyle(const zelvo::ZvTextStyle& titleSmall,
                                                bool small) const {
    return zelvo::chipLabelStyle(titleSmall, small);
  }

  Q_INVOKABLE int rowKeyTarget(int index, int count, int key, bool mirrored) const {
    return zelvo::rowKeyTarget(index, count, key, mirrored);
  }
  Q_INVOKABLE qreal revealScroll(qreal contentX, qreal viewWidth, qreal contentWidth, qreal itemX,
                                 qreal itemWidth) const {
    return zelvo::revealScroll(contentX, viewWidth, contentWidth, itemX, itemWidth);
  }
};

}  // namespace zelvo
