#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

namespace zelvo {

// The language code of a locale name or tag ("en-US", "ar_EG.UTF-8", "sr@latin", "iw"): the part
// before the first "-", "_", "." or "@", in lower case, with deprecated codes replaced as QLocale
// replaces them ("iw" is "he", "in" is "id", "ji" is "yi").
inline QString languageCodeOf(QStringView locale) {
  qsizetype end = 0;
  while (end < locale.size() && locale[end] != u'-' && locale[end] != u'_' && locale[end] != u'.' &&
         locale[end] != u'@') {
    ++end;
  }
  const QString code = locale.first(end).toString().toLower();
  const QLocale::Language language = QLocale::codeToLanguage(code);
  return language == QLocale::AnyLanguage ? code : QLocale::languageToCode(language);
}

}  // namespace zelvo
