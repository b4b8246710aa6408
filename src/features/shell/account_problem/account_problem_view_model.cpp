/*
 * Connects the current account problem to the view: each new problem or language rebuilds the
 * content, and the content decides whether the countdown timer runs. Button taps and the timer
 * both end in actions on the shared services. Content exists only while there is a problem, and
 * the actions rely on that when they read the account from it.
 */
#include "features/shell/account_problem/account_problem_view_model.h"

#include <chrono>
#include <utility>

#include "core/async/detached_task.h"
#include "core/network/network_providers.h"
#include "core/network/network_settings.h"
#include "core/platform/message_channels_provider.h"
#include "core/platform/window_channel_client.h"
#include "core/time/time_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

AccountProblemViewModel::AccountProblemViewModel(QObject* parent) : ViewModel(parent) {}

AccountProblemViewModel::~AccountProblemViewModel() = default;

QString AccountProblemViewModel::statusLabel() const {
  // Empty while no language is available.
  return l10n() ? l10n()->status() : QString();
}

QString AccountProblemViewModel::retryingLabel() const {
  return l10n() ? l10n()->retryingAutomatically() : QString();
}

int AccountProblemViewModel::primaryIcon() const {
  return content_ && content_->primary.icon ? int(*content_->primary.icon) : -1;
}

void AccountProblemViewModel::setActive(bool active) {
  if (active_ == active) {
    return;
  }
  active_ = active;
  Q_EMIT activeChanged();
  updateCountdown();
}

void AccountProblemViewModel::onAttached(Providers& providers) {
  problems_ = providers.share(accountProblemProvider);
  sync_ = providers.share(syncControllerProvider);
  online_ = providers.share(onlineProvider);
  router_ = providers.share(appRouterProvider);
  channels_ = providers.share(messageChannelsProvider);
  scheduler_ = providers.share(schedulerProvider);
  followLanguage(providers);
  // Watched last, because follow() can reach the scheduler and the language, which must be set by
  // then.
  problems_->watch(this, [this](const std::optional<AccountProblem>& problem) { follow(problem); });
}

void AccountProblemViewModel::follow(const std::optional<AccountProblem>& problem) {
  problem_ = problem;
  refresh();
}

void AccountProblemViewModel::onLanguageChanged() {
  refresh();
}

void AccountProblemViewModel::refresh() {
  // Needs both a problem and a language, so present content implies a present problem.
  content_ =
      problem_ && l10n() ? std::optional(accountProblemContent(*problem_, *l10n())) : std::nullopt;
  Q_EMIT contentChanged();
  updateCountdown();
}

void AccountProblemViewModel::updateCountdown() {
  const bool runs = active_ && countsDown();
  // A running countdown is left alone: new content that still counts down does not throw 0:07 back
  // to 0:10.
  if (runs == tick_.isActive()) {
    return;
  }
  if (runs) {
    // Reset before the timer starts, so no seconds remain from an earlier run.
    countdown_.restart();
    tick_ = scheduler_->repeating(1s, [this] { tick(); });
  } else {
    tick_.cancel();
  }
  Q_EMIT countdownChanged();
}

void AccountProblemViewModel::tick() {
  // The countdown has already gone back to its start when this returns true.
  if (countdown_.tick()) {
    retry();
  }
  Q_EMIT countdownChanged();
}

void AccountProblemViewModel::primary() {
  // A tap without content is ignored, which also keeps perform() from reading an absent problem.
  if (content_) {
    perform(content_->primary.action);
  }
}

void AccountProblemViewModel::secondary() {
  if (content_) {
    perform(content_->secondary.action);
  }
}

void AccountProblemViewModel::perform(ProblemAction action) {
  switch (action) {
    case ProblemAction::retry:
      // A tap at 0:03 goes back to 0:10, so the automatic retry does not follow three seconds
      // later. The one-second timer itself keeps its rhythm.
      countdown_.restart();
      Q_EMIT countdownChanged();
      retry();
      return;
    case ProblemAction::checkOnlineAndRetry:
      online_->restart();
      retry();
      return;
    case ProblemAction::openNetworkSettings: {
      runDetached(openNetworkSettings(WindowChannelClient(*channels_)), "network settings");
      return;
    }
    case ProblemAction::switchAccount:
      router_->go(u"/accounts"_s);
      return;
    case ProblemAction::editAccount:
      router_->go(Routes::editAccount(problem_->account.id));
      return;
  }
}

void AccountProblemViewModel::retry() {
  // Requires a problem. Buttons check the content first, and the timer is cancelled once the
  // content no longer counts down.
  runDetached(sync_->start(problem_->account), "sync retry");
}

}  // namespace zelvo
