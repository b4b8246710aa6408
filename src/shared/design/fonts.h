#pragma once

#include <QString>
#include <QStringView>

namespace zelvo {

// The bundled families by the script of the interface they set: Latin (Unbounded, Manrope and the
// tabular-figure "Unbounded Numeric") and Arabic (Readex Pro).
enum class FontScript { Latin, Arabic };

// The script of the interface in the locale `localeName` ("ar", "en-US", …).
FontScript fontScriptOf(QStringView localeName);

// Reads the system's families into Qt's font database, which the first registration or the first
// text would otherwise do on its own thread (Qt's font database is safe on any thread).
void readSystemFonts();

// Registers every bundled family with Qt's font database: every file the build bundles under
// ":/zelvo/fonts". Call once, after the GUI application exists. Returns false when a font file
// could not be registered or none is bundled.
bool registerZelvoFonts();
// Registers the bundled families of one script alone, so that a start can register the others
// once its first frame is on screen. Returns false as registerZelvoFonts() does.
bool registerZelvoFonts(FontScript script);

// The family that draws `family` with tabular figures: Qt 6.4 cannot switch on the "tnum"
// feature, so the bundled fonts carry a copy with the tabular figures made the default ones.
// A family without tabular alternates (Readex Pro) is its own answer.
QString tabularFamilyOf(const QString& family);

}  // namespace zelvo
