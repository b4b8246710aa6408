/*
 * Registers the bundled font files with Qt and names the family that ZvTextStyle::font() puts
 * first for tabular figures.
 */
#include "core/design/fonts.h"

#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

bool registerZelvoFonts() {
  const QString files[] = {
      u"Unbounded-Medium.ttf"_s,  u"Unbounded-SemiBold.ttf"_s, u"UnboundedNumeric-Medium.ttf"_s,
      u"Manrope-Medium.ttf"_s,    u"Manrope-SemiBold.ttf"_s,   u"Manrope-Bold.ttf"_s,
      u"Manrope-ExtraBold.ttf"_s, u"ReadexPro-Medium.ttf"_s,   u"ReadexPro-SemiBold.ttf"_s,
      u"ReadexPro-Bold.ttf"_s,
  };
  bool allRegistered = true;
  for (const QString& file : files) {
    // addApplicationFont returns -1 on failure; &= records that and still lets the remaining files
    // register.
    allRegistered &= QFontDatabase::addApplicationFont(u":/zelvo/fonts/"_s + file) >= 0;
  }
  return allRegistered;
}

QString tabularFamilyOf(const QString& family) {
  return family == u"Unbounded"_s ? u"Unbounded Numeric"_s : family;
}

}  // namespace zelvo
