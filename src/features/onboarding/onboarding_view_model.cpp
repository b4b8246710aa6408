/*
 * Keeps the welcome walk's current page, labels and motion setting, and ends the walk. A turn is a
 * round trip: next and back only emit a request, and page_ changes in settle once the view reports
 * where the pager rests. Glows and the two button flags are derived from page_, so pageChanged
 * covers them all. Finishing runs as a detached coroutine that may outlive this object.
 */
#include "features/onboarding/onboarding_view_model.h"

#include <QPointer>
#include <QVariantMap>
#include <algorithm>
#include <exception>

#include "core/async/detached_task.h"
#include "data/settings/settings_providers.h"
#include "features/common/log_categories.h"
#include "features/onboarding/onboarding_pages.h"
#include "shared/design/typography.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

const auto kAddAccountLocation = u"/accounts/add"_s;

}  // namespace

OnboardingViewModel::OnboardingViewModel(QObject* parent) : ViewModel(parent) {}

OnboardingViewModel::~OnboardingViewModel() = default;

void OnboardingViewModel::onAttached(Providers& providers) {
  settings_ = providers.share(appSettingsProvider);
  router_ = providers.share(appRouterProvider);
  followLanguage(providers);
}

int OnboardingViewModel::pageCount() const {
  return kOnboardingPageCount;
}

// Built anew on each read. QML finds the values by these key names, so a renamed key fails only at
// run time.
QVariantList OnboardingViewModel::glows() const {
  QVariantList list;
  for (const OnboardingGlow& glow : onboardingGlows(page_)) {
    list.append(QVariantMap{{u"color"_s, glow.color},
                            {u"width"_s, glow.width},
                            {u"height"_s, glow.height},
                            {u"strength"_s, glow.strength},
                            {u"x"_s, glow.x},
                            {u"y"_s, glow.y}});
  }
  return list;
}

void OnboardingViewModel::setReduceMotion(bool reduceMotion) {
  if (reduceMotion == reduceMotion_) {
    return;
  }
  reduceMotion_ = reduceMotion;
  Q_EMIT reduceMotionChanged();
}

int OnboardingViewModel::turnDuration() const {
  return int(pageTurnDuration(reduceMotion_).count());
}

void OnboardingViewModel::next() {
  // page_ stays put until settle, so two quick calls on page 0 both ask for page 1 rather than
  // skipping one.
  if (!lastPage()) {
    Q_EMIT turnRequested(page_ + 1);
  }
}

void OnboardingViewModel::back() {
  if (showsBack()) {
    Q_EMIT turnRequested(page_ - 1);
  }
}

void OnboardingViewModel::settle(int page) {
  // A position past either end counts as the nearest page, which keeps page_ a valid index.
  const int settled = std::clamp(page, 0, pageCount() - 1);
  // A swipe that falls back to the same page sends no signal.
  if (settled == page_) {
    return;
  }
  page_ = settled;
  Q_EMIT pageChanged();
}

void OnboardingViewModel::finish() {
  // Its continuation checks that the screen is there.
  runDetached(storeAndLeave(), "onboarding finish");
}

void OnboardingViewModel::onLanguageChanged() {
  // The type set follows the locale because it decides how an overline is written, so text and
  // style are renewed together.
  const ZvTypography& typeSet = ZvTypography::forLocale(l10n()->localeName());
  QStringList labels;
  for (int page = 0; page < kOnboardingPageCount; ++page) {
    labels.append(onboardingStepLabel(*l10n(), typeSet, page));
  }
  // Bindings are told only when a label really differs.
  if (labels != stepLabels_) {
    stepLabels_ = labels;
    Q_EMIT stepLabelsChanged();
  }
}

QCoro::Task<> OnboardingViewModel::storeAndLeave() {
  // Becomes null when the view model is destroyed. After the co_await no member may be touched
  // before this is checked.
  const QPointer<OnboardingViewModel> self(this);
  // Both stay alive for the whole save, whatever happens to the screen meanwhile.
  const std::shared_ptr<AppSettingsController> settings = settings_;
  const std::shared_ptr<Router> router = router_;
  try {
    // The change is made on the settings handed to the function, not on a copy read here earlier,
    // and sets one field.
    auto update = settings->update(
        [](const AppSettings& now) { return now.copyWith({.onboardingDone = true}); });
    co_await update;
  } catch (const std::exception&) {
    logStepFailed("storing that onboarding is done", std::current_exception());
    co_return;  // not stored: the user stays on the pages
  }
  // If the screen went away during the save, the preference is stored all the same, but the user
  // is not pulled to another page.
  if (self) {
    router->go(kAddAccountLocation);
  }
}

}  // namespace zelvo
