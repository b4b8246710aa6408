/*
 * Gives QML access to the free functions for poster grid geometry, rating text and language names.
 * The object holds no state, and each method passes its arguments on, converting first where QML's
 * types differ from those the function takes.
 */
#include "features/common/browse/browse_text.h"

#include "features/common/browse/language_names.h"
#include "features/common/browse/media_tiles.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

int Browse::posterColumns(double width) const {
  // The qualification matters: inside the class the bare name finds this method, which would then
  // call itself without end.
  return zelvo::posterColumns(width);
}

PosterGridLayout Browse::gridLayout(double width, bool compactWindow, double extraHeight) const {
  return posterGridLayout(width, compactWindow, extraHeight);
}

int Browse::gridKeyTarget(int cell, int count, int columns, int key, int modifiers,
                          bool mirrored) const {
  return posterGridKeyTarget(cell, count, columns, key, Qt::KeyboardModifiers::fromInt(modifiers),
                             mirrored);
}

QString Browse::rating(const QVariant& rating) const {
  bool isNumber = false;
  // Text that reads as a number converts too, so "7" gives "7.0", while undefined arrives as an
  // invalid variant and gives the empty text.
  const double value = rating.toDouble(&isNumber);
  return isNumber && rating.isValid() ? ratingText(value) : QString();
}

QString Browse::languageName(const QString& localeName, const QString& code) const {
  return zelvo::languageName(*lookupAppLocalizations(localeName), code);
}

QString Browse::languageEndonym(const QString& code) const {
  return zelvo::languageEndonym(code);
}

}  // namespace zelvo
