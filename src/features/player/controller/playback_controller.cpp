/*
 * Runs one engine for a player: it loads targets into it, passes on the user's commands, reacts to
 * its reports and stores watch progress. A load resolves its target, publishes nowPlaying_, opens
 * the stream and starts the timers that suit the kind. Loads may overlap, so each takes a new
 * loadToken_ and compares it after its waits. Engine reports count only while opened_ is the
 * target shown. Create the controller through create, since timers and loads take weak pointers to
 * it, and end it with dispose, which stores the last progress before it releases the engine.
 */
#include "features/player/controller/playback_controller.h"

#include <QMetaObject>
#include <algorithm>
#include <utility>

#include "core/async/detached_task.h"
#include "core/logging/exception_text.h"
#include "core/network/address_redaction.h"
#include "data/repositories/library_repository.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "features/player/controller/track_choice.h"
#include "features/player/engine/log_categories.h"
#include "features/player/engine/playback_text.h"
#include "qcoro/qcorosignal.h"

namespace zelvo {
namespace {

using std::chrono::milliseconds;

constexpr char kProgressSave[] = "watch progress save";

// When a name occurs twice in the list, the later value replaces the earlier one.
StreamHeaders headersOf(const HeaderList& headers) {
  StreamHeaders fields;
  for (const auto& [name, value] : headers) {
    fields.insert_or_assign(name, value);
  }
  return fields;
}

// A live channel would come out as an episode here; saveProgress leaves before this call for
// targets that keep no progress.
ProgressKind progressKindOf(PlayKind kind) {
  return kind == PlayKind::movie ? ProgressKind::movie : ProgressKind::episode;
}

// The target as log lines name it, such as "movie 42".
QString targetName(const PlayTarget& target) {
  const char* kind = target.kind == PlayKind::live    ? "channel "
                     : target.kind == PlayKind::movie ? "movie "
                                                      : "episode ";
  return QString::fromLatin1(kind) + target.id;
}

// The error that stopped `target`, logged.
std::shared_ptr<const PlaybackError> failed(const PlayTarget& target, PlaybackError error) {
  // The log gets the text with its addresses redacted, while the error handed back for display is
  // unchanged.
  qCInfo(playerLog).noquote() << u"playing" << targetName(target) << u"failed:"
                              << redactAddresses(playbackErrorText(error));
  return std::make_shared<const PlaybackError>(std::move(error));
}

// One list with more than two entries is enough. With two or fewer in each of the three, onEngine
// waits for a later report before it applies the preferences.
bool hasRealTracks(const EngineTracks& tracks) {
  return tracks.audio.size() > 2 || tracks.subtitle.size() > 2 || tracks.video.size() > 2;
}

// Completes on a later turn of the event loop.
QCoro::Task<> nextTurn() {
  ObservableBase turn;
  // The call is queued, not direct: a direct one would emit before the line below listens, and the
  // wait would never end.
  QMetaObject::invokeMethod(
      &turn, [&turn] { Q_EMIT turn.changed(); }, Qt::QueuedConnection);
  co_await qCoro(&turn, &ObservableBase::changed);
}

}  // namespace

std::shared_ptr<PlaybackController> PlaybackController::create(Providers& providers,
                                                               PlayTargetPtr target) {
  // The shared pointer has to exist before load starts, because load calls weak_from_this, which
  // would still be empty inside the constructor.
  std::shared_ptr<PlaybackController> controller(new PlaybackController(providers));
  runDetached(controller->load(std::move(target)), "playback load");
  return controller;
}

// The engine is built from settings_, so that member has to be initialised before engine_. The
// hardware decoding setting is read once, here, for the engine's whole life.
PlaybackController::PlaybackController(Providers& providers)
    : sources_(PlaySources::of(providers)),
      settings_(providers.share(appSettingsProvider)),
      activeAccountId_(providers.share(activeAccountIdProvider)),
      rewriteUrl_(providers.get(streamUrlRewriterProvider)),
      engine_(providers.get(playerEngineFactoryProvider)(settings_->settings().hardwareDecoding())),
      engineListener_(std::make_unique<QObject>()) {
  // The callback holds a bare `this`, so the watch is tied to engineListener_, which dispose
  // destroys before it starts to wait.
  engine_->state().watch(engineListener_.get(),
                         [this](const EngineState& state) { onEngine(state); });
}

PlaybackController::~PlaybackController() = default;

// Static and given a weak pointer, so that it can be asked after a wait during which the
// controller was destroyed. If load 1 is waiting when load 2 begins, the token is 2 and the answer
// of load 1 is dropped. The same happens after dispose, which also advances the token.
bool PlaybackController::isCurrent(const std::weak_ptr<PlaybackController>& controller,
                                   quint64 token) {
  const std::shared_ptr<PlaybackController> living = controller.lock();
  return living && living->loadToken_ == token;
}

QString PlaybackController::accountId() const {
  return activeAccountId_->value().value_or(QString());
}

QCoro::Task<> PlaybackController::load(PlayTargetPtr target) {
  if (disposed_) {
    co_return;
  }
  // Taken before the first wait, so that an older load is outdated at once, even while this one is
  // still saving.
  const quint64 token = ++loadToken_;
  const std::weak_ptr<PlaybackController> self = weak_from_this();
  // The progress of the item being left is saved first, while nowPlaying_, the engine and the
  // error still describe that item.
  QCoro::Task<> saving = saveProgress(false);
  co_await saving;
  if (!isCurrent(self, token)) {
    co_return;
  }

  lastTarget_ = target;
  tracksApplied_ = false;
  completedHandled_ = false;
  // Until the new stream is opened the old item stays in nowPlaying_; clearing opened_ makes
  // onEngine ignore what the engine still reports about it.
  opened_ = nullptr;
  behindLive_.set(false);
  cancelUpNext();
  error_.set(nullptr);
  progressTimer_.cancel();
  guideTimer_.cancel();

  // Read once, so that the lookup and the live watch record use the same account even if the
  // active one changes during the wait.
  const QString account = accountId();
  qCInfo(playerLog).noquote() << u"opening" << targetName(*target);
  try {
    QCoro::Task<ResolvedPlay> resolving = resolvePlay(sources_, target, account);
    ResolvedPlay play = co_await resolving;
    if (!isCurrent(self, token)) {
      co_return;
    }
    // Both this and opened_ are set before the engine opens the address, because onEngine drops
    // reports while the two do not name the same target.
    nowPlaying_.set(play.nowPlaying);
    opened_ = target;
    storedLength_ = play.storedLength;
    const QString address = rewriteUrl_(play.stream.url);
    qCInfo(playerLog).noquote() << u"playing" << targetName(*target) << u"from"
                                << redactAddresses(address, address);
    engine_->open(address, headersOf(play.stream.headers), target->kind == PlayKind::live,
                  play.resumeAt);
    startTimers(target, account);
  } catch (...) {
    // A failure of an outdated load is neither shown nor logged; it would otherwise cover the
    // state of the newer load.
    if (isCurrent(self, token)) {
      error_.set(failed(*target, playbackErrorFrom(std::current_exception())));
    }
  }
}

// A live channel is recorded as watched once and then has its guide refreshed; a movie or an
// episode has its progress saved periodically. The callbacks hold weak pointers, so that a running
// timer does not keep the controller alive.
void PlaybackController::startTimers(const PlayTargetPtr& target, const QString& accountId) {
  const std::weak_ptr<PlaybackController> self = weak_from_this();
  if (target->kind == PlayKind::live) {
    runDetached(sources_.library->recordLiveWatch(accountId, target->id), "live watch record");
    guideTimer_ = sources_.scheduler->repeating(kGuidePeriod, [self] {
      if (const std::shared_ptr<PlaybackController> controller = self.lock()) {
        runDetached(controller->refreshGuide(), "player guide refresh");
      }
    });
  } else {
    progressTimer_ = sources_.scheduler->repeating(kProgressPeriod, [self] {
      if (const std::shared_ptr<PlaybackController> controller = self.lock()) {
        runDetached(controller->saveProgress(false), kProgressSave);
      }
    });
  }
}

QCoro::Task<> PlaybackController::retry() {
  if (PlayTargetPtr again = target()) {
    co_await load(std::move(again));
  }
}

PlayTargetPtr PlaybackController::target() const {
  const std::shared_ptr<const NowPlaying>& shown = nowPlaying_.value();
  return shown ? shown->target : lastTarget_;
}

void PlaybackController::seekBy(milliseconds delta) {
  if (!engine_) {
    return;
  }
  const std::shared_ptr<const NowPlaying>& shown = nowPlaying_.value();
  const bool live = shown && shown->target->kind == PlayKind::live;
  // Any jump back marks the channel as behind live. A jump forward does not clear the mark; goLive
  // and a new load do.
  if (live && delta < milliseconds::zero()) {
    behindLive_.set(true);
  }
  const EngineState& state = engine_->state().value();
  // Live seeks are bounded by the end of the buffer, others by the duration. While that limit is
  // zero only the lower bound holds. In a 100 s film, 10 s back from 4 s gives 0, and 10 s on from
  // 95 s gives 100 s.
  const milliseconds limit = live ? state.buffer : state.duration;
  milliseconds position = std::max(milliseconds::zero(), engine_->position().value() + delta);
  if (limit > milliseconds::zero()) {
    position = std::min(position, limit);
  }
  engine_->seek(position);
}

void PlaybackController::togglePlay() {
  if (!engine_) {
    return;
  }
  if (engine_->state().value().playing) {
    const std::shared_ptr<const NowPlaying>& shown = nowPlaying_.value();
    // A paused live channel falls behind the broadcast, so the mark is set here as well.
    if (shown && shown->target->kind == PlayKind::live) {
      behindLive_.set(true);
    }
    engine_->pause();
  } else {
    engine_->play();
  }
}

void PlaybackController::goLive() {
  if (!engine_) {
    return;
  }
  behindLive_.set(false);
  // The end of the buffer serves as the live edge. When it is not known yet, playback just goes on
  // from where it stands.
  const milliseconds edge = engine_->state().value().buffer;
  if (edge > milliseconds::zero()) {
    engine_->seek(edge);
  }
  engine_->play();
}

QCoro::Task<std::optional<Channel>> PlaybackController::adjacentChannel(bool forward) {
  const std::shared_ptr<const NowPlaying> shown = nowPlaying_.value();
  if (!shown || !shown->channel) {
    co_return std::nullopt;
  }
  // The local copy keeps the repository alive during the lookup, even if the controller goes away
  // meanwhile. The channel found is only returned; starting it is left to the caller.
  const std::shared_ptr<CatalogRepository> catalog = sources_.catalog;
  QCoro::Task<std::optional<Channel>> lookup = catalog->adjacentChannel(
      accountId(), shown->channel->id, shown->channel->categoryId, forward);
  std::optional<Channel> channel = co_await lookup;
  co_return channel;
}

QCoro::Task<> PlaybackController::playNextEpisode() {
  // The countdown stops first, so that it cannot start the episode a second time while this call
  // is loading it. It stops even when there is no next episode.
  cancelUpNext();
  const std::shared_ptr<const NowPlaying> shown = nowPlaying_.value();
  if (shown && shown->next) {
    co_await load(
        PlayTarget::episode(shown->next->seriesId.toString(), shown->next->id.toString()));
  }
}

QCoro::Task<> PlaybackController::playPreviousEpisode() {
  const std::shared_ptr<const NowPlaying> shown = nowPlaying_.value();
  if (shown && shown->previous) {
    co_await load(
        PlayTarget::episode(shown->previous->seriesId.toString(), shown->previous->id.toString()));
  }
}

void PlaybackController::cancelUpNext() {
  upNextTimer_.cancel();
  upNext_.set(std::nullopt);
}

QCoro::Task<> PlaybackController::chooseAudio(EngineTrack track) {
  if (!engine_) {
    co_return;
  }
  engine_->setAudioTrack(track);
  // A track whose language cannot be told is played, but leaves the stored preferences as they
  // are.
  if (const std::optional<QString> code = trackLanguage(track)) {
    const std::shared_ptr<AppSettingsController> settings = settings_;
    QCoro::Task<> remembering = settings->update([code = *code](const AppSettings& current) {
      return current.copyWith(
          {.audioLanguages = audioLanguagesAfterChoosing(code, current.audioLanguages())});
    });
    co_await remembering;
  }
}

QCoro::Task<> PlaybackController::chooseSubtitle(EngineTrack track) {
  if (!engine_) {
    co_return;
  }
  engine_->setSubtitleTrack(track);
  // The id "no" is stored as an absent language, while a track of unknown language stores nothing
  // and leaves the previous choice in place. That is why an empty `remembered` alone does not
  // decide whether to return.
  const std::optional<QString> remembered = track.id == u"no" ? std::nullopt : trackLanguage(track);
  if (track.id != u"no" && !remembered) {
    co_return;
  }
  const std::shared_ptr<AppSettingsController> settings = settings_;
  QCoro::Task<> remembering = settings->update([remembered](const AppSettings& current) {
    return current.copyWith({.subtitleLanguage = [remembered] { return remembered; }});
  });
  co_await remembering;
}

QCoro::Task<> PlaybackController::dispose() {
  if (disposed_) {
    co_return;
  }
  // Set before the first wait, so that a second call returns at once and a later load does
  // nothing.
  disposed_ = true;
  // Holds the controller through both waits below, even if the caller lets go of its last pointer.
  const std::shared_ptr<PlaybackController> keepAlive = shared_from_this();
  ++loadToken_;  // loads under way drop their results
  progressTimer_.cancel();
  guideTimer_.cancel();
  upNextTimer_.cancel();
  engineListener_.reset();
  // Needs the duration and position of the engine, so it has to finish before the engine is
  // released.
  QCoro::Task<> saving = saveProgress(false);
  co_await saving;
  // Released on a later turn: dispose may be called from inside one of the engine's own watchers.
  QCoro::Task<> turning = nextTurn();
  co_await turning;
  engine_.reset();
}

QCoro::Task<> PlaybackController::refreshGuide() {
  const std::shared_ptr<const NowPlaying> shown = nowPlaying_.value();
  if (!shown || !shown->channel) {
    co_return;
  }
  const std::weak_ptr<PlaybackController> self = weak_from_this();
  QCoro::Task<std::optional<NowNext>> fetching =
      guideOf(sources_.epg, accountId(), *shown->channel);
  std::optional<NowNext> guide;
  try {
    guide = co_await fetching;
  } catch (...) {
    // A refresh that fails keeps the guide shown.
    qCInfo(playerLog).noquote() << u"the guide of the channel shown stays as it was:"
                                << exceptionText(std::current_exception());
    co_return;
  }
  const std::shared_ptr<PlaybackController> controller = self.lock();
  // The controller may have been destroyed or disposed of during the fetch, so its members are
  // read only after this check.
  if (!controller || controller->disposed_) {
    co_return;
  }
  const std::shared_ptr<const NowPlaying>& current = nowPlaying_.value();
  // The targets are compared, not the NowPlaying objects, because each refresh replaces that
  // object while the target stays the same. A guide fetched for a channel that has since been left
  // is dropped.
  if (current && current->target == shown->target) {
    nowPlaying_.set(std::make_shared<const NowPlaying>(current->withGuide(std::move(guide))));
  }
}

QCoro::Task<> PlaybackController::saveProgress(bool completed) {
  const std::shared_ptr<const NowPlaying> shown = nowPlaying_.value();
  // Nothing is stored for live channels, after the engine is released or once playback has failed,
  // so a broken stream does not overwrite an earlier good position.
  if (!shown || !shown->target->keepsProgress() || !engine_ || playbackFailed()) {
    co_return;
  }
  const milliseconds duration = engine_->state().value().duration;
  if (duration <= milliseconds::zero()) {
    co_return;
  }
  // A completed item is stored at its full duration, not at the last reported position, which may
  // lie a little short of it.
  const milliseconds position = completed ? duration : engine_->position().value();
  if (position < kShortestSavedPosition) {
    co_return;
  }
  const std::shared_ptr<LibraryRepository> library = sources_.library;
  // The reference stays valid across the wait because `shown` is a shared pointer held by this
  // coroutine.
  const PlayTarget& target = *shown->target;
  QCoro::Task<> saving = library->saveProgress(accountId(), progressKindOf(target.kind), target.id,
                                               duration, position, target.seriesId);
  // A failed save is logged and goes no further, so that load and dispose, which wait for it, can
  // carry on.
  try {
    co_await saving;
  } catch (...) {
    qCWarning(playerLog).noquote()
        << u"the watch progress of" << targetName(target) << u"could not be saved:"
        << exceptionText(std::current_exception());
  }
}

void PlaybackController::onEngine(const EngineState& state) {
  const std::shared_ptr<const NowPlaying> shown = nowPlaying_.value();
  if (!shown || !opened_ || shown->target != opened_) {
    return;
  }
  const PlayKind kind = shown->target->kind;
  // The first error is kept until the next load. For a live channel an error reported while it
  // still plays is passed over.
  if (state.error && !error_.value() && (kind != PlayKind::live || !state.playing)) {
    error_.set(failed(*shown->target, PlaybackFailure{.message = *state.error}));
  }
  if (!tracksApplied_ && state.tracks && hasRealTracks(*state.tracks)) {
    // Set before the tracks are applied, so that reports caused by the change do not apply them
    // again. It also leaves the user's later choices alone until the next load.
    tracksApplied_ = true;
    applyTrackPreferences(*state.tracks);
  }
  if (state.completed && !completedHandled_ && kind != PlayKind::live) {
    completedHandled_ = true;
    // A transport stream cut off part-way ends where its length was estimated from what could be
    // read: the length stored from an earlier watch tells.
    if (!reachesTheEnd(engine_->position().value(), std::max(state.duration, storedLength_))) {
      if (!error_.value()) {
        error_.set(failed(*shown->target, PlaybackFailure{.message = endedEarlyText()}));
      }
      return;
    }
    runDetached(saveProgress(true), kProgressSave);
    if (shown->next && settings_->settings().autoplayNext()) {
      startUpNext();
    }
  }
}

bool PlaybackController::playbackFailed() const {
  // Only a PlaybackFailure stops progress from being saved; the other kinds of error do not count
  // here.
  const std::shared_ptr<const PlaybackError>& error = error_.value();
  return error && std::holds_alternative<PlaybackFailure>(*error);
}

void PlaybackController::startUpNext() {
  upNext_.set(kUpNextSeconds);
  const std::weak_ptr<PlaybackController> self = weak_from_this();
  upNextTimer_ = sources_.scheduler->repeating(kUpNextTick, [self] {
    if (const std::shared_ptr<PlaybackController> controller = self.lock()) {
      controller->tickUpNext();
    }
  });
}

void PlaybackController::tickUpNext() {
  // From 3, the ticks show 2 and then 1, and the third starts the next episode; 0 is never shown.
  // The value is cleared by playNextEpisode.
  const int left = upNext_.value().value_or(0) - 1;
  if (left > 0) {
    upNext_.set(left);
    return;
  }
  upNextTimer_.cancel();
  runDetached(playNextEpisode(), "next episode");
}

void PlaybackController::applyTrackPreferences(const EngineTracks& tracks) {
  const AppSettings& settings = settings_->settings();
  const TrackChoices choices = chooseTracks(tracks, settings.audioLanguages(),
                                            settings.subtitleLanguage(), settings.defaultQuality());
  // Audio and video without a choice stay as the engine picked them, while the subtitle choice is
  // set in every case.
  if (choices.audio) {
    engine_->setAudioTrack(*choices.audio);
  }
  engine_->setSubtitleTrack(choices.subtitle);
  if (choices.video) {
    engine_->setVideoTrack(*choices.video);
  }
}

}  // namespace zelvo
