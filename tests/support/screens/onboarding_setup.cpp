#include "support/screens/onboarding_setup.h"

#include <QObject>
#include <QQuickItem>
#include <chrono>
#include <vector>

#include "core/time/time_providers.h"
#include "features/onboarding/onboarding_view_model.h"
#include "support/screen_stage.h"

using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// Turns the loaded pages on with Next, as a user would, once per entry of `after` (virtual time
// from the stage's start), so that the picture shows a later page when the pager has settled.
class PageTurner : public QObject {
 public:
  PageTurner(ScreenStage& stage, const std::vector<std::chrono::milliseconds>& after) {
    Scheduler& scheduler = stage.providers().get(schedulerProvider);
    for (const auto moment : after) {
      turns_.push_back(scheduler.singleShot(moment, [&stage] {
        if (auto* onboarding = stage.root()->findChild<OnboardingViewModel*>()) {
          onboarding->next();
        }
      }));
    }
  }

 private:
  std::vector<TimerHandle> turns_;
};

}  // namespace

QVariantMap prepareOnboardingConnect(ScreenStage&) {
  return {};
}

QVariantMap prepareOnboardingLibrary(ScreenStage& stage) {
  stage.make<PageTurner>(stage, std::vector{16ms});
  return {};
}

QVariantMap prepareOnboardingResume(ScreenStage& stage) {
  stage.make<PageTurner>(stage, std::vector{16ms, 600ms});
  return {};
}

}  // namespace zelvo::testing
