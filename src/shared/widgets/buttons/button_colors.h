#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>

#include "shared/widgets/buttons/button_kinds.h"
#include "shared/widgets/interaction.h"

namespace zelvo {

// What a text button paints for one interaction: its box, its label and icons, and whether the
// primary glow shows behind it.
struct ZvButtonColors {
  Q_GADGET
  QML_VALUE_TYPE(zvButtonColors)
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
  Q_PROPERTY(bool glow MEMBER glow CONSTANT)

 public:
  QColor background;
  QColor foreground;
  bool glow = false;

  friend bool operator==(const ZvButtonColors&, const ZvButtonColors&) = default;
};

// What an icon button paints for one interaction: its box, its glyph, and a 1-pixel border where
// the variant has one.
struct ZvIconButtonColors {
  Q_GADGET
  QML_VALUE_TYPE(zvIconButtonColors)
  Q_PROPERTY(QColor background MEMBER background CONSTANT)
  Q_PROPERTY(QColor foreground MEMBER foreground CONSTANT)
  Q_PROPERTY(QColor border MEMBER border CONSTANT)
  Q_PROPERTY(bool bordered MEMBER bordered CONSTANT)

 public:
  QColor background;
  QColor foreground;
  QColor border = Qt::transparent;
  bool bordered = false;

  friend bool operator==(const ZvIconButtonColors&, const ZvIconButtonColors&) = default;
};

// The colours of a variant for an interaction. A press shows the variant's pressed colour where it
// has one, winning over hover and focus; hover and focus show the hovered colour; otherwise the
// resting one. The glow shows for an enabled primary button only.
ZvButtonColors zvButtonColors(ZvButtonVariant variant, const ZvInteraction& interaction);
ZvIconButtonColors zvIconButtonColors(ZvIconButtonVariant variant,
                                      const ZvInteraction& interaction);

}  // namespace zelvo
