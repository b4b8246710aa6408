#include "shared/design/fonts.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <functional>

#include "shared/l10n/language_code.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

FontScript scriptOfFile(const QString& path) {
  return QFileInfo(path).fileName().startsWith(u"ReadexPro-"_s) ? FontScript::Arabic
                                                                : FontScript::Latin;
}

bool registerFontFiles(const std::function<bool(const QString&)>& wanted) {
  QDirIterator files(u":/zelvo/fonts"_s, QDir::Files);
  bool anyFound = false;
  bool allRegistered = true;
  while (files.hasNext()) {
    const QString path = files.next();
    if (!wanted(path))
      continue;
    anyFound = true;
    allRegistered &= QFontDatabase::addApplicationFont(path) >= 0;
  }
  return anyFound && allRegistered;
}

}  // namespace

FontScript fontScriptOf(QStringView localeName) {
  return languageCodeOf(localeName) == u"ar" ? FontScript::Arabic : FontScript::Latin;
}

void readSystemFonts() {
  QFontDatabase::families();
}

bool registerZelvoFonts() {
  return registerFontFiles([](const QString&) { return true; });
}

bool registerZelvoFonts(FontScript script) {
  return registerFontFiles([script](const QString& path) { return scriptOfFile(path) == script; });
}

QString tabularFamilyOf(const QString& family) {
  return family == u"Unbounded"_s ? u"Unbounded Numeric"_s : family;
}

}  // namespace zelvo
