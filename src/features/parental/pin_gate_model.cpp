/*
 * Decides whether a guarded target is locked and holds the state that the view follows. Attaching
 * starts the decision, which waits on the repositories and then moves the state from Deciding to
 * Open or Locked. From Locked, a successful PIN entry opens the gate and a cancelled one pops the
 * route.
 */
#include "features/parental/pin_gate_model.h"

#include <utility>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/lock_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

PinGateModel::PinGateModel(QObject* parent) : ViewModel(parent) {}

PinGateModel::~PinGateModel() = default;

// An empty or unknown kind is treated as the settings, and the id is then not used.
GateTarget PinGateModel::gateTarget() const {
  if (targetKind_ == u"series") {
    return GateTarget::series(targetId_);
  }
  if (targetKind_ == u"movie") {
    return GateTarget::movie(targetId_);
  }
  if (targetKind_ == u"channel") {
    return GateTarget::channel(targetId_);
  }
  return GateTarget::settings();
}

QString PinGateModel::lockTitle() const {
  if (!l10n()) {
    return {};
  }
  return gateTarget().kind == GateTarget::Kind::settings ? l10n()->parentalSettingsLocked()
                                                         : l10n()->contentLocked();
}

// Reports count only while locked, so a second success after opening changes nothing.
void PinGateModel::entered(bool ok) {
  if (state_ != Locked) {
    return;
  }
  if (!ok) {
    router_->pop();
    return;
  }
  state_ = Open;
  Q_EMIT stateChanged();
}

void PinGateModel::onAttached(Providers& providers) {
  router_ = providers.share(appRouterProvider);
  followLanguage(providers);
  // The target is read as the decision starts, so it has to be set before attaching; a later
  // change does not decide again.
  runDetached(decide(QPointer<PinGateModel>(this), providers), "PIN gate decision");
}

void PinGateModel::onLanguageChanged() {
  // The lock title is translated text that shares this signal; the state itself does not change.
  Q_EMIT stateChanged();
}

// Everything needed from providers and self is taken before the wait. The shares live in the
// coroutine, because decideLock() works on references to them and the gate may go meanwhile.
QCoro::Task<> PinGateModel::decide(QPointer<PinGateModel> self, Providers& providers) {
  const std::shared_ptr<ParentalService> parental = providers.share(parentalProvider);
  const std::shared_ptr<LockRepository> locks = providers.share(lockRepositoryProvider);
  const std::shared_ptr<CatalogRepository> catalog = providers.share(catalogRepositoryProvider);
  const QString accountId = providers.get(activeAccountIdProvider).value().value_or(QString());
  auto deciding = decideLock(*parental, *locks, *catalog, accountId, self->gateTarget());
  const LockDecision decision = co_await std::move(deciding);
  if (self) {
    self->show(decision);
  }
}

void PinGateModel::show(const LockDecision& decision) {
  state_ = decision.locked ? Locked : Open;
  channel_ = decision.channel;
  Q_EMIT stateChanged();
}

}  // namespace zelvo
