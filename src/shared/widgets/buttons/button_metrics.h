#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <optional>

#include "shared/design/icons/icon_table.h"
#include "shared/design/text_style.h"
#include "shared/design/typography.h"
#include "shared/widgets/buttons/button_kinds.h"

namespace zelvo {

// The measures of a text button of one size.
struct ZvButtonMetrics {
  Q_GADGET
  QML_VALUE_TYPE(zvButtonMetrics)
  Q_PROPERTY(qreal fontSize MEMBER fontSize CONSTANT)
  Q_PROPERTY(qreal gap MEMBER gap CONSTANT)
  Q_PROPERTY(qreal height MEMBER height CONSTANT)
  Q_PROPERTY(qreal iconSize MEMBER iconSize CONSTANT)
  Q_PROPERTY(qreal paddingHorizontal MEMBER paddingHorizontal CONSTANT)
  Q_PROPERTY(qreal radius MEMBER radius CONSTANT)

 public:
  qreal fontSize = 0;
  qreal gap = 0;  // between an icon and the label
  qreal height = 0;
  qreal iconSize = 0;
  qreal paddingHorizontal = 0;
  qreal radius = 0;

  friend bool operator==(const ZvButtonMetrics&, const ZvButtonMetrics&) = default;
};

ZvButtonMetrics zvButtonMetrics(ZvButtonSize size);

// The label of a text button: the type set's small title at the size's font size, extra bold, in
// line boxes of 1.2 × the size, spaced by 0.005 × the size where the set upper-cases overlines
// (the Latin set) and not at all otherwise (Arabic).
ZvTextStyle zvButtonLabelStyle(const ZvTypography& typography, ZvButtonSize size,
                               const QColor& color);

// Where an icon button draws: the side of its square box, its corner radius, the glyph's size, and
// the padding left of the glyph inside the centred glyph area (never mirrored).
struct ZvIconButtonGeometry {
  Q_GADGET
  QML_VALUE_TYPE(zvIconButtonGeometry)
  Q_PROPERTY(qreal box MEMBER box CONSTANT)
  Q_PROPERTY(qreal radius MEMBER radius CONSTANT)
  Q_PROPERTY(qreal iconSize MEMBER iconSize CONSTANT)
  Q_PROPERTY(qreal iconLeftPadding MEMBER iconLeftPadding CONSTANT)

 public:
  qreal box = 0;
  qreal radius = 0;
  qreal iconSize = 0;
  qreal iconLeftPadding = 0;

  friend bool operator==(const ZvIconButtonGeometry&, const ZvIconButtonGeometry&) = default;
};

// An icon button as its caller configures it; boxSize and iconSize override the size's values.
struct ZvIconButtonOptions {
  ZvIconButtonSize size = ZvIconButtonSize::Md;
  ZvIconButtonVariant variant = ZvIconButtonVariant::Plain;
  ZvIcons icon = ZvIcons::home;
  bool circular = false;
  std::optional<qreal> boxSize;
  std::optional<qreal> iconSize;
};

// The box is boxSize or the size's side. The glyph is iconSize; else 20 in a box given smaller
// than the size's; else the size's. Circular buttons and the round size take half the side as
// radius. The play triangle looks centred only when pushed right by 3/28 of its size, except on a
// plain button.
ZvIconButtonGeometry zvIconButtonGeometry(const ZvIconButtonOptions& options);

}  // namespace zelvo
