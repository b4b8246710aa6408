#pragma once

#include <QString>
#include <QStringView>

namespace zelvo {

class AppLocalizations;

// The name of the language with the code `code` ("ar", "en", "fr", "es", "de" or "tr", compared
// exactly) in the interface language of `l10n`; any other code is shown as it is.
QString languageName(const AppLocalizations& l10n, QStringView code);

// The language's own name ("Français" for "fr") in every interface language; any other code is
// shown as it is.
QString languageEndonym(QStringView code);

}  // namespace zelvo
