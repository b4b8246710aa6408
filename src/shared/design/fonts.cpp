#include "shared/design/fonts.h"

#include <QDirIterator>
#include <QFontDatabase>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

bool registerZelvoFonts() {
  QDirIterator files(u":/zelvo/fonts"_s, QDir::Files);
  bool anyFound = false;
  bool allRegistered = true;
  while (files.hasNext()) {
    anyFound = true;
    allRegistered &= QFontDatabase::addApplicationFont(files.next()) >= 0;
  }
  return anyFound && allRegistered;
}

QString tabularFamilyOf(const QString& family) {
  return family == u"Unbounded"_s ? u"Unbounded Numeric"_s : family;
}

}  // namespace zelvo
