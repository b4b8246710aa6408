/*
 * Carries a zap from a channel, a channel id or a step direction to the controller's load. The id
 * and the step become lookups that zapToFound awaits, and all paths meet in zapTo, which waits in
 * turn for the lock set, the PIN state and the PIN entry before it loads. attach must run first,
 * since it fills the shared services that these coroutines use. The entry points for QML start the
 * same tasks detached.
 */
#include "features/player/screen/player_zapping.h"

#include <QPointer>

#include "core/async/detached_task.h"
#include "core/failure/failure.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/live/channel_locks.h"
#include "features/common/live/live_providers.h"
#include "features/common/log_categories.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/screen/player_chrome_timing.h"
#include "features/player/screen/player_screen_model.h"
#include "qcoro/qcorosignal.h"
#include "shared/routing/router.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

namespace {

using Locks = AccountQuery<QSet<LockKey>>;

// What the tasks left to run on by themselves are, for the log.
constexpr char kZap[] = "channel zap";

// The active account's lock set, once the query has one; none when its first run failed.
QCoro::Task<std::optional<QSet<LockKey>>> firstLocksOf(std::shared_ptr<Locks> locks) {
  // A value or an error ends the loop, so a failed first run returns none instead of waiting on. A
  // value that is already there is returned without a wait.
  while (!locks->value() && !locks->error()) {
    co_await qCoro(locks.get(), &ObservableBase::changed);
  }
  std::optional<QSet<LockKey>> set = locks->value();
  co_return set;
}

// Only a real bool counts: an empty QVariant, or a string or number that toBool would convert,
// reads as not verified.
bool isTrue(const QVariant& value) {
  return value.typeId() == QMetaType::Bool && value.toBool();
}

}  // namespace

PlayerZapping::PlayerZapping(PlayerScreenModel& screen) : QObject(&screen), screen_(screen) {}

PlayerZapping::~PlayerZapping() = default;

void PlayerZapping::attach(Providers& providers) {
  router_ = providers.share(appRouterProvider);
  locks_ = providers.share(locksProvider);
  parental_ = providers.share(parentalProvider);
  catalog_ = providers.share(catalogRepositoryProvider);
  activeAccountId_ = providers.share(activeAccountIdProvider);
}

bool PlayerZapping::screenOpen() const {
  return screen_.isOpen();
}

QCoro::Task<> PlayerZapping::zapTo(Channel channel) {
  if (!screenOpen()) {
    co_return;
  }
  // Each wait may outlast the screen, whose controller is disposed when it closes: every step
  // after a wait first checks that the screen is still open.
  const QPointer<PlayerZapping> self(this);
  const auto stillOpen = [&self] { return self && self->screenOpen(); };
  // Copies held in the coroutine's frame stay usable after a wait, even when this object and its
  // members are gone.
  const std::shared_ptr<ParentalService> parental = parental_;
  const std::shared_ptr<Router> router = router_;
  const std::shared_ptr<PlaybackController> controller = screen_.controller();
  auto reading = firstLocksOf(locks_);
  const std::optional<QSet<LockKey>> locks = co_await reading;
  if (!locks || !stillOpen()) {
    co_return;  // without the lock set nothing locked may play
  }
  if (isChannelLocked(channel, *locks)) {
    bool pinSet = false;
    try {
      auto asking = parental->hasPin();
      pinSet = co_await asking;
    } catch (const ZelvoFailure& failure) {
      logStepFailed("reading whether a PIN is set", failure);
      co_return;  // the PIN cannot be read: the current channel goes on
    }
    if (!stillOpen()) {
      co_return;
    }
    // The unlocked state is read after the wait for hasPin, so an unlock made in the meantime
    // spares the PIN entry.
    if (pinSet && !parental->isUnlocked()) {
      auto entry = router->pushForResult(u"/pin"_s);
      const QVariant verified = co_await entry;
      if (!isTrue(verified) || !stillOpen()) {
        co_return;
      }
    }
  }
  auto loading = controller->load(PlayTarget::live(channel.id));
  co_await loading;
  // Loading is a wait too, so the chrome is reached through self and only after the check.
  if (stillOpen()) {
    self->screen_.chrome()->bump();
  }
}

QCoro::Task<> PlayerZapping::zapToAdjacent(bool forward) {
  // An open screen has been attached to a target and so has a controller, which the lookup below
  // dereferences.
  if (!screenOpen()) {
    co_return;
  }
  const std::shared_ptr<PlaybackController> controller = screen_.controller();
  auto zapping = zapToFound(controller->adjacentChannel(forward));
  co_await zapping;
}

QCoro::Task<> PlayerZapping::zapToId(QString channelId) {
  if (!screenOpen()) {
    co_return;
  }
  const std::shared_ptr<CatalogRepository> catalog = catalog_;
  const QString accountId = activeAccountId_->value().value_or(QString());
  auto zapping = zapToFound(catalog->channel(accountId, channelId));
  co_await zapping;
}

// Takes the lookup by value, so that its task lives in this coroutine's frame until it has
// finished.
QCoro::Task<> PlayerZapping::zapToFound(QCoro::Task<std::optional<Channel>> lookup) {
  const QPointer<PlayerZapping> self(this);
  std::optional<Channel> channel;
  try {
    channel = co_await lookup;
  } catch (const ZelvoFailure& failure) {
    logStepFailed("finding the channel to zap to", failure);
    co_return;  // the catalogue cannot be read: the current channel goes on
  }
  if (!channel || !self || !self->screenOpen()) {
    co_return;
  }
  auto zapping = self->zapTo(*channel);
  co_await zapping;
}

// The type is matched exactly, without conversion: a value that is neither a Channel nor a QString
// starts nothing.
void PlayerZapping::zap(const QVariant& channel) {
  if (channel.metaType() == QMetaType::fromType<Channel>()) {
    runDetached(zapTo(channel.value<Channel>()), kZap);
  } else if (channel.typeId() == QMetaType::QString) {
    runDetached(zapToId(channel.toString()), kZap);
  }
}

void PlayerZapping::zapAdjacent(bool forward) {
  runDetached(zapToAdjacent(forward), kZap);
}

}  // namespace zelvo
