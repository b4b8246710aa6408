#pragma once

#include <QString>

#include "data/repositories/catalog_sync.h"

namespace zelvo {

class AppLocalizations;

// The colour of a section's figure.
enum class SectionTone {
  plain,  // the text style's own colour
  ready,  // green
  failed  // red
};

// What one section row of the setup screen shows for its section's progress.
struct SetupSectionLine {
  // Always read left to right: "Waiting", "d / t" (empty while the total is unknown), "d ✓" or
  // "Unavailable".
  QString figure;
  SectionTone tone = SectionTone::plain;
  // The title shows in the bright text colour, except while the section waits.
  bool titleBright = false;
  // A ready section shows a solid green bar in place of the progress bar.
  bool solidBar = false;
  // The progress bar's fraction: done over total, 0 without a total or with a total of 0.
  double fraction = 0;

  bool operator==(const SetupSectionLine&) const = default;
};

SetupSectionLine setupSectionLine(const SectionProgress& progress, const AppLocalizations& l10n);

}  // namespace zelvo
