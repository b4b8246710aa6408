#include "shared/widgets/buttons/button_metrics.h"

#include <cstddef>

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

static_assert(tokens::buttonSizes.size() == 3 &&
              tokens::buttonSizesKeys[std::size_t(ZvButtonSize::Lg)] == "lg");
static_assert(tokens::iconButtonSizes.size() == 3 &&
              tokens::iconButtonSizesKeys[std::size_t(ZvIconButtonSize::Xl)] == "xl");

// The play triangle's optical centre lies left of its box's centre; a left padding of 3/28 of the
// glyph moves it to the middle.
qreal playPadding(qreal iconSize) {
  return iconSize * 3 / 28;
}

}  // namespace

ZvButtonMetrics zvButtonMetrics(ZvButtonSize size) {
  const auto& row = tokens::buttonSizes.at(std::size_t(size));
  return ZvButtonMetrics{.fontSize = row.fontSize,
                         .gap = row.gap,
                         .height = row.height,
                         .iconSize = row.iconSize,
                         .paddingHorizontal = row.paddingHorizontal,
                         .radius = row.radius};
}

ZvTextStyle zvButtonLabelStyle(const ZvTypography& typography, ZvButtonSize size,
                               const QColor& color) {
  const qreal fontSize = zvButtonMetrics(size).fontSize;
  ZvTextStyle style = typography.titleSmall.withSize(fontSize)
                          .withWeight(tokens::buttonLabelWeight)
                          .withColor(color)
                          .withLetterSpacing(typography.upperCaseOverlines
                                                 ? tokens::buttonLetterSpacingFactor * fontSize
                                                 : 0);
  style.height = tokens::buttonLabelLineHeight;
  return style;
}

ZvIconButtonGeometry zvIconButtonGeometry(const ZvIconButtonOptions& options) {
  const auto& row = tokens::iconButtonSizes.at(std::size_t(options.size));
  const qreal box = options.boxSize.value_or(row.box);
  qreal iconSize = row.iconSize;
  if (options.iconSize) {
    iconSize = *options.iconSize;
  } else if (options.boxSize && *options.boxSize < row.box) {
    iconSize = tokens::iconButtonCompactIconSize;
  }
  const bool nudged =
      options.icon == ZvIcons::play && options.variant != ZvIconButtonVariant::Plain;
  return ZvIconButtonGeometry{.box = box,
                              .radius = options.circular || row.round ? box / 2 : row.radius,
                              .iconSize = iconSize,
                              .iconLeftPadding = nudged ? playPadding(iconSize) : 0};
}

}  // namespace zelvo
