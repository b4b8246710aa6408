#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QVariant>

#include "shared/design/text_style.h"
#include "shared/design/typography.h"
#include "shared/widgets/buttons/button_colors.h"
#include "shared/widgets/buttons/button_metrics.h"
#include "shared/widgets/interaction.h"

namespace zelvo {

// The button tables and rules as the button looks in QML read them. Variants and sizes are the
// values of ZvButtonVariant, ZvButtonSize, ZvIconButtonVariant and ZvIconButtonSize; a number
// outside them reads as the first.
class ZvButtonStyle : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(ZvButtonStyle)
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE zelvo::ZvButtonColors colors(int variant,
                                           const zelvo::ZvInteraction& interaction) const;
  Q_INVOKABLE zelvo::ZvButtonMetrics metrics(int size) const;
  Q_INVOKABLE zelvo::ZvTextStyle labelStyle(const zelvo::ZvTypography& typography, int size,
                                            const QColor& color) const;

  Q_INVOKABLE zelvo::ZvIconButtonColors iconColors(int variant,
                                                   const zelvo::ZvInteraction& interaction) const;
  // boxSize and iconSize are numbers, or undefined where the caller gives none.
  Q_INVOKABLE zelvo::ZvIconButtonGeometry iconGeometry(int size, int variant, int icon,
                                                       bool circular, const QVariant& boxSize,
                                                       const QVariant& iconSize) const;

  // An interaction to show a look in outside a pressable, as the design galleries do.
  Q_INVOKABLE zelvo::ZvInteraction interaction(bool pressed, bool hovered, bool focused,
                                               bool enabled) const;
};

}  // namespace zelvo
