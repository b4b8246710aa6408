/*
 * Looks up a language by its code in a small fixed table and gives its translated or its own name.
 * Both functions share find() and fall back to the code itself when it finds nothing.
 */
#include "features/common/browse/language_names.h"

#include <array>

#include "shared/l10n/app_localizations.h"

namespace zelvo {

namespace {

struct Language {
  QStringView code;
  // A member pointer rather than a text, so one table serves whichever interface language the
  // caller passes.
  QString (AppLocalizations::*name)() const;
  QStringView endonym;
};

const std::array<Language, 6> kLanguages = {{
    {u"ar", &AppLocalizations::arabic, u"العربية"},
    {u"en", &AppLocalizations::english, u"English"},
    {u"fr", &AppLocalizations::french, u"Français"},
    {u"es", &AppLocalizations::spanish, u"Español"},
    {u"de", &AppLocalizations::german, u"Deutsch"},
    {u"tr", &AppLocalizations::turkish, u"Türkçe"},
}};

const Language* find(QStringView code) {
  for (const Language& language : kLanguages) {
    // The match is exact: "EN" or "en-US" is not found and comes back unchanged.
    if (language.code == code) {
      return &language;
    }
  }
  return nullptr;
}

}  // namespace

QString languageName(const AppLocalizations& l10n, QStringView code) {
  const Language* language = find(code);
  return language ? (l10n.*language->name)() : code.toString();
}

QString languageEndonym(QStringView code) {
  const Language* language = find(code);
  return (language ? language->endonym : code).toString();
}

}  // namespace zelvo
