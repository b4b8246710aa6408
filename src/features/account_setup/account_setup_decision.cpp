/*
 * Reduces a sync record to the view to show and the key that fades it; the key asks the view
 * first, so both agree on when the setup is done.
 */
#include "features/account_setup/account_setup_decision.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

SetupView setupViewOf(const AccountSync& sync) {
  const bool failed = sync.catalog.failure().has_value();
  if (failed && sync.catalog.live.phase != SectionPhase::ready) {
    return SetupView::failed;
  }
  // A finished catalogue with a pending guide fails this test and stays loading.
  if (!failed && sync.catalogDone() && sync.guideDone()) {
    return SetupView::allSet;
  }
  return SetupView::loading;
}

QString setupFadeKeyOf(const AccountSync& sync) {
  if (setupViewOf(sync) == SetupView::allSet) {
    return u"done"_s;
  }
  return sync.catalog.failure() ? u"fail"_s : u"load"_s;
}

}  // namespace zelvo
