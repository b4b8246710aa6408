#pragma once

#include <QColor>

#include "shared/design/text_style.h"
#include "shared/design/typography.h"

namespace zelvo {

// The four looks of a snack message, in this order.
enum class SnackTone { neutral, info, success, error };

inline constexpr int kSnackToneCount = 4;

// The tone of a number from QML: a number that is no tone is `neutral`.
SnackTone snackToneOf(int tone);

// What a tone draws. `border` is transparent for the tone drawn without one (neutral).
struct SnackColors {
  QColor background;
  QColor text;
  QColor border;
  QColor glyph;
  QColor action;

  bool hasBorder() const { return border.alpha() > 0; }
  bool operator==(const SnackColors&) const = default;
};

SnackColors snackColorsOf(SnackTone tone);

// The icon's colour: the caller's when it gave a valid one, else the tone's glyph colour.
QColor snackGlyphColor(SnackTone tone, const QColor& iconColor);

// The message: the type set's small title at 13.5 on lines of 1.35, in the tone's text colour.
ZvTextStyle snackMessageStyle(const ZvTypography& typography, SnackTone tone);
// The action label: as the message, but extra bold (800) and in the tone's action colour.
ZvTextStyle snackActionStyle(const ZvTypography& typography, SnackTone tone);

}  // namespace zelvo
