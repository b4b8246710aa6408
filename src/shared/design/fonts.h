#pragma once

#include <QString>

namespace zelvo {

// Registers the bundled families (Unbounded, Manrope, Readex Pro and the tabular-figure
// "Unbounded Numeric") with Qt's font database: every file the build bundles under
// ":/zelvo/fonts". Call once, after the GUI application exists. Returns false when a font file
// could not be registered or none is bundled.
bool registerZelvoFonts();

// The family that draws `family` with tabular figures: Qt 6.4 cannot switch on the "tnum"
// feature, so the bundled fonts carry a copy with the tabular figures made the default ones.
// A family without tabular alternates (Readex Pro) is its own answer.
QString tabularFamilyOf(const QString& family);

}  // namespace zelvo
