/*
 * Registers the bundled font files with Qt's font database, either all of them or those of one
 * script. Both ways run through one walk over the resource directory and differ only in the test
 * that picks files; a file's script is read from the start of its name.
 */
#include "shared/design/fonts.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QFontDatabase>
#include <QResource>
#include <functional>

#include "shared/l10n/language_code.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

FontScript scriptOfFile(const QString& path) {
  return QFileInfo(path).fileName().startsWith(u"ReadexPro-"_s) ? FontScript::Arabic
                                                                : FontScript::Latin;
}

// The bytes of the bundled font at `path`: where the resource is stored uncompressed, the
// library's own pages rather than a copy of them, which would hold every font twice.
QByteArray fontBytes(const QString& path) {
  const QResource resource(path);
  if (resource.compressionAlgorithm() != QResource::NoCompression)
    return resource.uncompressedData();
  // Nothing is copied here, so the resource has to stay registered for as long as the font data is
  // in use.
  return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                 qsizetype(resource.size()));
}

bool registerFontFiles(const std::function<bool(const QString&)>& wanted) {
  QDirIterator files(u":/zelvo/fonts"_s, QDir::Files);
  bool anyFound = false;
  bool allRegistered = true;
  while (files.hasNext()) {
    const QString path = files.next();
    if (!wanted(path))
      continue;
    // Kept apart from the result of registering, so that a walk in which no file was wanted
    // reports failure too.
    anyFound = true;
    // A failed registration gives -1. The loop goes on after one, so the remaining fonts still get
    // registered.
    allRegistered &= QFontDatabase::addApplicationFontFromData(fontBytes(path)) >= 0;
  }
  return anyFound && allRegistered;
}

}  // namespace

FontScript fontScriptOf(QStringView localeName) {
  return languageCodeOf(localeName) == u"ar" ? FontScript::Arabic : FontScript::Latin;
}

void readSystemFonts() {
  // Called for its side effect of filling the database; the list itself is dropped.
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
