#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QSizeF>

#include "shared/design/text_style.h"
#include "shared/design/typography.h"

namespace zelvo {

// How long the navigation buttons take to change their look, in milliseconds, on the standard
// curve.
inline constexpr int kNavChangeDuration = 240;

// The look of one bottom-bar button: the indicator pill around the icon and the label below it.
struct ZvBottomNavLook {
  Q_GADGET
  QML_VALUE_TYPE(zvBottomNavLook)
  Q_PROPERTY(QSizeF pillSize MEMBER pillSize CONSTANT)
  Q_PROPERTY(QColor pillFill MEMBER pillFill CONSTANT)
  Q_PROPERTY(qreal iconSize MEMBER iconSize CONSTANT)
  Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
  Q_PROPERTY(bool showsLabel MEMBER showsLabel CONSTANT)
  Q_PROPERTY(QColor labelColor MEMBER labelColor CONSTANT)
  Q_PROPERTY(qreal labelGap MEMBER labelGap CONSTANT)
  Q_PROPERTY(qreal topSpacer MEMBER topSpacer CONSTANT)

 public:
  QSizeF pillSize;
  QColor pillFill;
  qreal iconSize = 0;
  QColor iconColor;
  // A compact bar labels only its selected button.
  bool showsLabel = false;
  QColor labelColor;
  // Between the pill and the label.
  qreal labelGap = 0;
  // Above the pill.
  qreal topSpacer = 0;

  friend bool operator==(const ZvBottomNavLook&, const ZvBottomNavLook&) = default;
};

ZvBottomNavLook bottomNavLook(bool compact, bool selected, bool hovered, bool focused);

// The look of one rail button: the block behind it, the pill around the icon, and the icon and
// label colours.
struct ZvRailLook {
  Q_GADGET
  QML_VALUE_TYPE(zvRailLook)
  Q_PROPERTY(QColor blockFill MEMBER blockFill CONSTANT)
  Q_PROPERTY(QColor pillFill MEMBER pillFill CONSTANT)
  Q_PROPERTY(QColor iconColor MEMBER iconColor CONSTANT)
  Q_PROPERTY(QColor labelColor MEMBER labelColor CONSTANT)

 public:
  QColor blockFill;
  QColor pillFill;
  QColor iconColor;
  QColor labelColor;

  friend bool operator==(const ZvRailLook&, const ZvRailLook&) = default;
};

// Keyboard focus fills the block and rings it; the pill lights up for the pointer only.
ZvRailLook railLook(bool selected, bool hovered, bool focused);

// The labels: the type set's caption, bold, in line boxes of 1.2 × the size. On the bottom bar 10
// when compact, else 10.5 in the Latin set and 11 in the Arabic one; on the rail 11.
ZvTextStyle bottomNavLabelStyle(const ZvTypography& typography, bool compact);
ZvTextStyle railLabelStyle(const ZvTypography& typography);

}  // namespace zelvo
