#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringView>
#include <algorithm>
#include <array>

#include "shared/design/design_tokens.h"

namespace zelvo {

// The two colours of a logo's background, from the light top start to the dark bottom end.
struct LogoGradient {
  Q_GADGET
  QML_VALUE_TYPE(zvLogoGradient)
  Q_PROPERTY(QColor light MEMBER light CONSTANT)
  Q_PROPERTY(QColor dark MEMBER dark CONSTANT)

 public:
  QColor light;
  QColor dark;

  friend bool operator==(const LogoGradient&, const LogoGradient&) = default;
};

// A row of the logo gradients of the design tokens.
inline LogoGradient logoGradientOf(const tokens::LogoGradientsRow& row) {
  return {QColor::fromRgba(row.light), QColor::fromRgba(row.dark)};
}

// The eight pairs a channel without a logo picture is drawn on, chosen by its name.
inline const std::array<LogoGradient, 8> kLogoPalette = [] {
  std::array<LogoGradient, 8> palette;
  static_assert(tokens::logoGradients.size() == palette.size());
  std::transform(tokens::logoGradients.begin(), tokens::logoGradients.end(), palette.begin(),
                 logoGradientOf);
  return palette;
}();

// What a logo picture sits on: white from 14 % down to 2 %, so that a failed picture's initials
// stay on the same neutral ground.
inline const LogoGradient kNeutralLogoGradient = {QColor::fromRgbF(1, 1, 1, 0.14f),
                                                  QColor::fromRgbF(1, 1, 1, 0.02f)};

// The palette pair of a name: a 31-bit hash of its UTF-16 code units (h × 31 + c), modulo 8. The
// hash is case-sensitive; the empty name gets the first pair.
const LogoGradient& gradientFor(QStringView name);

// One or two upper-cased characters for a name: the first characters of its first two words, or
// the first character and a one- or two-digit last word ("Sport 2" gives "S2"), or the first two
// characters of a single word. Characters are code points; a blank name gives "".
QString initialsOf(QStringView name);

// The corner radius of a logo square of side `size`: 12 from 40 up, else 0.27 × size.
qreal channelLogoRadius(qreal size);

}  // namespace zelvo
