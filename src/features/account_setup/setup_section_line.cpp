/*
 * Turns one section's progress into the figure, colours and bar of its row. The fraction is worked
 * out once and passed on in each phase, while fields a phase does not name keep the struct's
 * defaults, such as the plain tone.
 */
#include "features/account_setup/setup_section_line.h"

#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

double fractionOf(const SectionProgress& progress) {
  if (!progress.total || *progress.total <= 0) {
    return 0;
  }
  // Both numbers are converted before dividing, so 50 of 200 gives 0.25.
  return static_cast<double>(progress.done) / static_cast<double>(*progress.total);
}

}  // namespace

SetupSectionLine setupSectionLine(const SectionProgress& progress, const AppLocalizations& l10n) {
  const double fraction = fractionOf(progress);
  switch (progress.phase) {
    case SectionPhase::waiting:
      return {.figure = l10n.waiting(), .fraction = fraction};
    case SectionPhase::loading:
      // The count done so far is held back too until the total is known, which leaves the figure
      // empty.
      return {.figure = progress.total
                            ? Fmt::count(progress.done) + u" / "_s + Fmt::count(*progress.total)
                            : QString(),
              .titleBright = true,
              .fraction = fraction};
    case SectionPhase::ready:
      return {.figure = Fmt::count(progress.done) + u" ✓"_s,
              .tone = SectionTone::ready,
              .titleBright = true,
              .solidBar = true,
              .fraction = fraction};
    case SectionPhase::failed:
      return {.figure = l10n.unavailable(),
              .tone = SectionTone::failed,
              .titleBright = true,
              .fraction = fraction};
  }
  return {};
}

}  // namespace zelvo
