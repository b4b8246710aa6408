#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QString>

#include "shared/design/icons/zv_icon_values.h"

namespace zelvo {

// The icon set as QML reads it: every icon as a constant (ZvIcons.home, ZvIcons.chevR), what each
// is listed as and whether it mirrors, and the picture address ZvIcon shows.
class ZvIconSet : public ZvIconValues {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvIcons)
  QML_SINGLETON
  Q_PROPERTY(int count READ count CONSTANT)

 public:
  using ZvIconValues::ZvIconValues;

  int count() const { return kZvIconCount; }

  // "heart-fill" for ZvIcons.heartFill; empty for a number that is no icon.
  Q_INVOKABLE QString displayName(int icon) const;
  // Whether the icon is flipped in right-to-left layouts (back, the two side chevrons, backspace).
  Q_INVOKABLE bool mirrorInRtl(int icon) const;
  // The address of the icon's picture at `size` logical pixels in `color` for a screen of
  // `devicePixelRatio`; empty for a number that is no icon.
  Q_INVOKABLE QString source(int icon, qreal size, const QColor& color,
                             qreal devicePixelRatio) const;
};

}  // namespace zelvo
