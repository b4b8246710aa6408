#include "shared/widgets/buttons/button_style.h"

#include <optional>

#include "shared/design/icons/icon_table.h"

namespace zelvo {
namespace {

template <typename Enum, int count>
Enum valueOf(int number) {
  return number >= 0 && number < count ? Enum(number) : Enum(0);
}

std::optional<qreal> numberOf(const QVariant& value) {
  bool isNumber = false;
  const qreal number = value.toReal(&isNumber);
  return isNumber ? std::optional(number) : std::nullopt;
}

}  // namespace

ZvButtonColors ZvButtonStyle::colors(int variant, const ZvInteraction& interaction) const {
  return zvButtonColors(valueOf<ZvButtonVariant, 7>(variant), interaction);
}

ZvButtonMetrics ZvButtonStyle::metrics(int size) const {
  return zvButtonMetrics(valueOf<ZvButtonSize, 3>(size));
}

ZvTextStyle ZvButtonStyle::labelStyle(const ZvTypography& typography, int size,
                                      const QColor& color) const {
  return zvButtonLabelStyle(typography, valueOf<ZvButtonSize, 3>(size), color);
}

ZvIconButtonColors ZvButtonStyle::iconColors(int variant, const ZvInteraction& interaction) const {
  return zvIconButtonColors(valueOf<ZvIconButtonVariant, 6>(variant), interaction);
}

ZvIconButtonGeometry ZvButtonStyle::iconGeometry(int size, int variant, int icon, bool circular,
                                                 const QVariant& boxSize,
                                                 const QVariant& iconSize) const {
  return zvIconButtonGeometry(
      ZvIconButtonOptions{.size = valueOf<ZvIconButtonSize, 3>(size),
                          .variant = valueOf<ZvIconButtonVariant, 6>(variant),
                          .icon = valueOf<ZvIcons, kZvIconCount>(icon),
                          .circular = circular,
                          .boxSize = numberOf(boxSize),
                          .iconSize = numberOf(iconSize)});
}

ZvInteraction ZvButtonStyle::interaction(bool pressed, bool hovered, bool focused,
                                         bool enabled) const {
  return ZvInteraction{.pressed = pressed && enabled,
                       .hovered = hovered && enabled,
                       .focused = focused && enabled,
                       .enabled = enabled};
}

}  // namespace zelvo
