/*
 * Turns changes of channel, mute, activity and locks into work on a single player engine. open()
 * numbers an attempt and either parks it until the first lock set arrives or starts resume(),
 * which settles the PIN question and hands on to play(), which finds the stream and opens it in a
 * new or kept engine. Both coroutines run detached, so after waiting for a result they check a
 * QPointer and the token before they touch the model. The engine's states come back through
 * onEngine(), which drives the picture's fade and the failure snack.
 */
#include "features/common/preview/live_preview_model.h"

#include <utility>

#include "core/async/detached_task.h"
#include "core/logging/exception_text.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "features/common/live/channel_locks.h"
#include "features/common/live/live_providers.h"
#include "features/player/engine/log_categories.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/widgets/snacks/snack_host.h"

namespace zelvo {
namespace {

// What the tasks left to run on by themselves are, for the log.
constexpr char kPreviewResume[] = "live preview resume";

StreamHeaders headersOf(const HeaderList& headers) {
  StreamHeaders fields;
  for (const auto& [name, value] : headers) {
    // When a name comes twice, the later value wins.
    fields.insert_or_assign(name, value);
  }
  return fields;
}

double volumeFor(bool muted) {
  return muted ? 0.0 : 100.0;
}

}  // namespace

LivePreviewModel::LivePreviewModel(QObject* parent) : ViewModel(parent) {}

LivePreviewModel::~LivePreviewModel() {
  ++openToken_;  // attempts under way drop their results
  // The listener goes before the engine, so that states sent while the engine is torn down no
  // longer reach onEngine().
  engineListener_.reset();
  engine_.reset();
}

QVariant LivePreviewModel::channel() const {
  return channel_ ? QVariant::fromValue(*channel_) : QVariant();
}

void LivePreviewModel::setChannel(const QVariant& channel) {
  // A value that cannot become a Channel, such as an invalid QVariant, counts as no channel.
  std::optional<Channel> next =
      channel.canConvert<Channel>() ? std::optional(channel.value<Channel>()) : std::nullopt;
  if (next == channel_) {
    return;
  }
  // Only the id decides about a new attempt: a row with the same id and a new name is stored and
  // signalled, but the video plays on. Going from id "5" to no channel differs too, and open()
  // then closes the engine.
  const bool otherChannel = (next ? next->id : QString()) != (channel_ ? channel_->id : QString());
  channel_ = std::move(next);
  Q_EMIT channelChanged();
  // Before attachment the shared services are still null; onAttached() opens a channel set that
  // early.
  if (otherChannel && attached()) {
    open();
  }
}

void LivePreviewModel::setMuted(bool muted) {
  if (muted == muted_) {
    return;
  }
  muted_ = muted;
  Q_EMIT mutedChanged();
  if (engine_) {
    engine_->setVolume(volumeFor(muted_));
  }
}

void LivePreviewModel::setActive(bool active) {
  if (active == active_) {
    return;
  }
  active_ = active;
  Q_EMIT activeChanged();
  // Without an engine there is nothing to pause; play() reads active_ once it has one.
  if (!engine_) {
    if (active_) {
      reopen();
    }
  } else if (active_) {
    engine_->play();
  } else {
    engine_->pause();
  }
}

QObject* LivePreviewModel::engineObject() const {
  return dynamic_cast<QObject*>(engine_.get());
}

void LivePreviewModel::onAttached(Providers& providers) {
  activeAccountId_ = providers.share(activeAccountIdProvider);
  locks_ = providers.share(locksProvider);
  parental_ = providers.share(parentalProvider);
  catalog_ = providers.share(catalogRepositoryProvider);
  settings_ = providers.share(appSettingsProvider);
  locale_ = providers.share(appLocaleProvider);
  snacks_ = providers.share(snackHostProvider);
  makeEngine_ = providers.get(playerEngineFactoryProvider);
  rewriteUrl_ = providers.get(streamUrlRewriterProvider);
  // A waiting attempt goes on under its own token, which is cleared first so that a later change
  // cannot resume it twice. While it waits, a change that brings no lock set is passed over.
  connect(locks_.get(), &ObservableBase::changed, this, [this] {
    if (waitingForLocks_ && locks_->value()) {
      const quint64 token = *std::exchange(waitingForLocks_, std::nullopt);
      runDetached(resume(token), kPreviewResume);
    } else if (!waitingForLocks_) {
      reopen();
    }
  });
  if (channel_) {
    open();
  }
}

void LivePreviewModel::open() {
  // The token rises even when there is no channel, so an attempt still under way drops its stream
  // instead of playing it after the close.
  const quint64 token = ++openToken_;
  waitingForLocks_.reset();
  if (!channel_) {
    close();
    return;
  }
  if (!locks_->value()) {
    waitingForLocks_ = token;
    return;
  }
  runDetached(resume(token), kPreviewResume);
}

void LivePreviewModel::reopen() {
  if (!engine_ && attached()) {
    open();
  }
}

QCoro::Task<> LivePreviewModel::resume(quint64 token) {
  // The model may go while the task is suspended, so what the attempt needs is copied before the
  // first wait. Both dereferences below rely on open(), which starts an attempt only with a
  // channel and a known lock set, or parks it until the locks arrive.
  const QPointer<LivePreviewModel> self(this);
  const Channel channel = *channel_;
  const QString accountId = activeAccountId_->value().value_or(QString());
  if (isChannelLocked(channel, *locks_->value()) && !parental_->isUnlocked()) {
    // The service outlives the task: the container holds it, and so does this frame.
    const std::shared_ptr<ParentalService> parental = parental_;
    // Starts as true, so that an exception from hasPin() leaves the channel treated as guarded.
    bool pinSet = true;
    try {
      QCoro::Task<bool> asking = parental->hasPin();
      pinSet = co_await asking;
    } catch (...) {
      // Without knowing whether a PIN is set, the channel stays closed.
      qCInfo(playerLog).noquote() << u"the preview of a locked channel stays closed:"
                                  << exceptionText(std::current_exception());
    }
    if (!self || !self->isCurrent(token)) {
      co_return;
    }
    // The unlock is asked about again, since it may have begun during the wait. With no PIN set, a
    // locked channel plays.
    if (pinSet && !parental->isUnlocked()) {
      close();
      co_return;
    }
  }
  QCoro::Task<> playing = play(self, token, channel, accountId);
  co_await playing;
}

QCoro::Task<> LivePreviewModel::play(QPointer<LivePreviewModel> self, quint64 token,
                                     Channel channel, QString accountId) {
  try {
    // Nothing has suspended since resume() last used the model, so self is still set here; the
    // copy keeps the repository alive through the wait.
    const std::shared_ptr<CatalogRepository> catalog = self->catalog_;
    QCoro::Task<ResolvedStream> finding = catalog->channelStream(accountId, std::move(channel));
    const ResolvedStream stream = co_await finding;
    if (!self || !self->isCurrent(token)) {
      co_return;
    }
    self->makeEngine();
    PlayerEngine& engine = *self->engine_;
    // Set before opening, so that a muted preview does not start with sound; setMuted() had no
    // effect while there was no engine.
    engine.setVolume(volumeFor(self->muted_));
    engine.open(self->rewriteUrl_(stream.url), headersOf(stream.headers), true);
    if (!self->active_) {
      engine.pause();
    }
  } catch (...) {
    qCInfo(playerLog).noquote() << u"the preview could not be opened:"
                                << exceptionText(std::current_exception());
    // The failure of a superseded attempt is logged but shows no snack.
    if (self && self->isCurrent(token)) {
      self->failed();
    }
  }
}

void LivePreviewModel::makeEngine() {
  if (engine_) {
    return;
  }
  // Hardware decoding is read only here, so a changed setting takes effect when the next engine is
  // made.
  engine_ = makeEngine_(settings_->settings().hardwareDecoding());
  engineListener_ = std::make_unique<QObject>();
  engine_->state().watch(engineListener_.get(),
                         [this](const EngineState& state) { onEngine(state); });
  Q_EMIT engineChanged();
}

void LivePreviewModel::close() {
  if (!engine_) {
    return;
  }
  // Moving the engine out first makes the engine property null by the time engineChanged is
  // emitted. The engine itself is destroyed on return, after views have been told to let go of it.
  std::unique_ptr<PlayerEngine> closing = std::move(engine_);
  engineListener_.reset();
  setPictureOpacity(0);
  Q_EMIT engineChanged();
}

void LivePreviewModel::failed() {
  // An engine may report its error in several states: if attempt 4 fails, further errors under
  // token 4 are ignored, and a retry as attempt 5 can show a snack again.
  if (failedToken_ == openToken_) {
    return;
  }
  failedToken_ = openToken_;
  const std::unique_ptr<AppLocalizations> l10n =
      lookupAppLocalizations(locale_->resolvedLocaleName().value());
  snacks_->showZvSnack(ZvIcons::alert, l10n->streamUnavailable(),
                       {.actionLabel = l10n->retry(),
                        .onAction =
                            [self = QPointer<LivePreviewModel>(this)] {
                              // The snack can outlast the model, in which case its action does
                              // nothing.
                              if (self) {
                                self->open();
                              }
                            },
                        .tone = SnackTone::error});
}

void LivePreviewModel::onEngine(const EngineState& state) {
  setPictureOpacity(state.width && !state.error ? 1 : 0);
  if (state.error) {
    failed();
  }
}

void LivePreviewModel::setPictureOpacity(qreal opacity) {
  if (opacity == pictureOpacity_) {
    return;
  }
  pictureOpacity_ = opacity;
  Q_EMIT pictureOpacityChanged();
}

}  // namespace zelvo
