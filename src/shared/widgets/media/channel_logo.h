#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringView>
#include <array>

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

// The eight pairs a channel without a logo picture is drawn on, chosen by its name.
inline const std::array<LogoGradient, 8> kLogoPalette = {{
    {QColor(0x2F, 0x7D, 0xFF), QColor(0x13, 0x30, 0x6B)},
    {QColor(0x2F, 0xBF, 0x71), QColor(0x0E, 0x4A, 0x2B)},
    {QColor(0x1F, 0xA8, 0x8A), QColor(0x0B, 0x3A, 0x33)},
    {QColor(0xFF, 0x7A, 0x3D), QColor(0x6B, 0x1E, 0x05)},
    {QColor(0x4F, 0xD1, 0xC5), QColor(0x0F, 0x4C, 0x4A)},
    {QColor(0xFF, 0xB5, 0x47), QColor(0x7A, 0x4A, 0x0B)},
    {QColor(0xE2, 0x50, 0x8F), QColor(0x4E, 0x12, 0x35)},
    {QColor(0x8B, 0x6C, 0xFF), QColor(0x2B, 0x1A, 0x6B)},
}};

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
