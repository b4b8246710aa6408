#include "shared/widgets/buttons/button_colors.h"

#include <cstddef>

#include "shared/design/design_tokens.h"

namespace zelvo {
namespace {

static_assert(tokens::buttonColors.size() == 7 &&
              tokens::buttonColorsKeys[std::size_t(ZvButtonVariant::Destructive)] == "destructive");
static_assert(tokens::iconButtonColors.size() == 6 &&
              tokens::iconButtonColorsKeys[std::size_t(ZvIconButtonVariant::Soft)] == "soft");

template <typename Row>
QColor backgroundOf(const Row& row, const ZvInteraction& interaction) {
  if (interaction.pressed && row.backgroundPressed) {
    return QColor::fromRgba(*row.backgroundPressed);
  }
  if (interaction.hovered || interaction.focused) {
    return QColor::fromRgba(row.backgroundHovered);
  }
  return QColor::fromRgba(row.background);
}

}  // namespace

ZvButtonColors zvButtonColors(ZvButtonVariant variant, const ZvInteraction& interaction) {
  const auto& row = tokens::buttonColors.at(std::size_t(variant));
  return ZvButtonColors{
      .background = backgroundOf(row, interaction),
      .foreground = QColor::fromRgba(row.foreground),
      .glow = variant == ZvButtonVariant::Primary && interaction.enabled,
  };
}

ZvIconButtonColors zvIconButtonColors(ZvIconButtonVariant variant,
                                      const ZvInteraction& interaction) {
  const auto& row = tokens::iconButtonColors.at(std::size_t(variant));
  return ZvIconButtonColors{
      .background = backgroundOf(row, interaction),
      .foreground = QColor::fromRgba(row.foreground),
      .border = row.border ? QColor::fromRgba(*row.border) : QColor(Qt::transparent),
      .bordered = row.border.has_value(),
  };
}

}  // namespace zelvo
