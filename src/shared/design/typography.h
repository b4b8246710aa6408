#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QString>
#include <QStringView>

#include "shared/design/text_style.h"

namespace zelvo {

// A type set: the ten text styles every screen reads, and whether overlines are upper-cased.
// There are two constant sets, Latin (`en`) and Arabic (`ar`), each made once on first use.
struct ZvTypography {
  Q_GADGET
  QML_VALUE_TYPE(zvTypography)
  Q_PROPERTY(zelvo::ZvTextStyle display MEMBER display CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle headline MEMBER headline CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle headlineSmall MEMBER headlineSmall CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle title MEMBER title CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle titleSmall MEMBER titleSmall CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle body MEMBER body CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle bodySmall MEMBER bodySmall CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle caption MEMBER caption CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle overline MEMBER overline CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle numeric MEMBER numeric CONSTANT)
  Q_PROPERTY(bool upperCaseOverlines MEMBER upperCaseOverlines CONSTANT)

 public:
  ZvTextStyle display;
  ZvTextStyle headline;
  ZvTextStyle headlineSmall;
  ZvTextStyle title;
  ZvTextStyle titleSmall;
  ZvTextStyle body;
  ZvTextStyle bodySmall;
  ZvTextStyle caption;
  ZvTextStyle overline;
  ZvTextStyle numeric;
  bool upperCaseOverlines = false;

  static const ZvTypography& en();
  static const ZvTypography& ar();
  // The Arabic set for a locale whose language is Arabic ("ar", "ar_EG", "ar-SA"), else Latin.
  static const ZvTypography& forLocale(QStringView localeName);

  // Every overline label goes through this: upper-cased in the Latin set, unchanged in Arabic.
  Q_INVOKABLE QString overlineText(const QString& text) const;

  friend bool operator==(const ZvTypography&, const ZvTypography&) = default;
};

// What an Arabic style may set on top of the Latin one it is derived from.
struct ArabicStyleOverrides {
  std::optional<qreal> size;
  std::optional<qreal> height;
};

// The Arabic derivation: "Readex Pro" without fallback, no letter spacing, weights above 700
// capped at 700, size and line height kept unless given.
ZvTextStyle arabicStyle(const ZvTextStyle& latin, const ArabicStyleOverrides& overrides = {});

// Headings: the Arabic derivation at line height 1.3, in weight 700.
ZvTextStyle arabicHeadingStyle(const ZvTextStyle& latin);

// The Material text roles that stock controls read, built from a type set.
struct ZvTextTheme {
  Q_GADGET
  QML_VALUE_TYPE(zvTextTheme)
  Q_PROPERTY(zelvo::ZvTextStyle displayLarge MEMBER displayLarge CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle displayMedium MEMBER displayMedium CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle headlineSmall MEMBER headlineSmall CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle titleLarge MEMBER titleLarge CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle titleMedium MEMBER titleMedium CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle titleSmall MEMBER titleSmall CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle bodyLarge MEMBER bodyLarge CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle bodyMedium MEMBER bodyMedium CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle bodySmall MEMBER bodySmall CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle labelLarge MEMBER labelLarge CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle labelMedium MEMBER labelMedium CONSTANT)
  Q_PROPERTY(zelvo::ZvTextStyle labelSmall MEMBER labelSmall CONSTANT)

 public:
  ZvTextStyle displayLarge;
  ZvTextStyle displayMedium;
  ZvTextStyle headlineSmall;
  ZvTextStyle titleLarge;
  ZvTextStyle titleMedium;
  ZvTextStyle titleSmall;
  ZvTextStyle bodyLarge;
  ZvTextStyle bodyMedium;
  ZvTextStyle bodySmall;
  ZvTextStyle labelLarge;
  ZvTextStyle labelMedium;
  ZvTextStyle labelSmall;

  static ZvTextTheme of(const ZvTypography& typography);

  friend bool operator==(const ZvTextTheme&, const ZvTextTheme&) = default;
};

}  // namespace zelvo
