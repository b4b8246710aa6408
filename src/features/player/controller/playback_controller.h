#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "core/providers/providers.h"
#include "core/time/scheduler.h"
#include "data/db/rows.h"
#include "data/session/session_providers.h"
#include "features/player/controller/now_playing.h"
#include "features/player/controller/now_playing_resolver.h"
#include "features/player/controller/play_target.h"
#include "features/player/controller/playback_failure.h"
#include "features/player/engine/engine_providers.h"
#include "features/player/engine/engine_state.h"
#include "features/player/engine/player_engine.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class AppSettingsController;

// The logic of one player screen: turns a target into what to show and what to open, plays it in
// an engine of its own, keeps the current failure, saves the watch progress of movies and
// episodes, refreshes a live channel's guide, applies the remembered audio, subtitle and quality
// choices, counts down to the next episode, and offers the operations of the player's controls.
//
// Its state is four Observables that the player screen's view-model shows as properties. Made by
// create() with the screen's container, which it reads (never watches) and which must outlive it;
// ended by dispose(), which the screen may leave running: it keeps the controller alive until the
// last progress is saved and the engine is released. Runs on the UI thread.
//
// Loads are numbered: a load checks after each wait that no newer load (or the disposal) has
// started since, and otherwise drops its result, so a zap while an earlier load still resolves
// opens only the newer item, and shows no failure of the older one.
class PlaybackController final : public std::enable_shared_from_this<PlaybackController> {
 public:
  static constexpr std::chrono::milliseconds kProgressPeriod{15'000};
  static constexpr std::chrono::milliseconds kGuidePeriod{30'000};
  static constexpr std::chrono::milliseconds kUpNextTick{1'000};
  static constexpr int kUpNextSeconds = 10;
  // Shorter watches leave no progress behind.
  static constexpr std::chrono::milliseconds kShortestSavedPosition{5'000};

  // Makes the engine (with the hardware decoding setting of this moment) and starts loading
  // `target`.
  static std::shared_ptr<PlaybackController> create(Providers& providers, PlayTargetPtr target);

  PlaybackController(const PlaybackController&) = delete;
  PlaybackController& operator=(const PlaybackController&) = delete;
  ~PlaybackController();

  // The engine of this screen; none once dispose() has released it.
  PlayerEngine* engine() const { return engine_.get(); }

  // What shows: replaced by each load that resolves and by guide refreshes; none until the first
  // load resolves. A failed load leaves the previous item.
  const Observable<std::shared_ptr<const NowPlaying>>& nowPlaying() const { return nowPlaying_; }
  // The failure of the current load or of its playback; none while all is well. Each failure is
  // a new object, so watchers hear of every one.
  const Observable<std::shared_ptr<const PlaybackError>>& error() const { return error_; }
  // The seconds left before the next episode starts; none while no countdown runs.
  const Observable<std::optional<int>>& upNext() const { return upNext_; }
  // A live channel was paused or sought back: the controls offer going back to live.
  const Observable<bool>& behindLive() const { return behindLive_; }

  // Saves the progress of what played, then resolves and opens `target`. Completes when it is
  // open, or when the load failed (`error`) or was overtaken.
  QCoro::Task<> load(PlayTargetPtr target);
  // Loads target() again.
  QCoro::Task<> retry();
  // The shown item's target, else the target of the latest load; none before any load.
  PlayTargetPtr target() const;

  // Seeks by `delta` within [0, the live edge] for live, [0, the duration] otherwise (no upper
  // bound while that is unknown). Seeking back on live puts playback behind live.
  void seekBy(std::chrono::milliseconds delta);
  // Pauses (behind live, for a live channel) or plays.
  void togglePlay();
  // Back to the live edge, playing.
  void goLive();
  // The channel after (forward) or before the shown one in its category; none at either end and
  // when no channel shows.
  QCoro::Task<std::optional<Channel>> adjacentChannel(bool forward);
  QCoro::Task<> playNextEpisode();
  QCoro::Task<> playPreviousEpisode();
  void cancelUpNext();
  // Selects the track and remembers its language first among the preferred audio languages.
  QCoro::Task<> chooseAudio(EngineTrack track);
  // Selects the track and remembers its language ("no" remembers subtitles off; a language that
  // is not recognised changes nothing).
  QCoro::Task<> chooseSubtitle(EngineTrack track);
  // Stops the timers and the engine's reports, saves the progress, then releases the engine.
  // Nothing is used afterwards.
  QCoro::Task<> dispose();

 private:
  explicit PlaybackController(Providers& providers);

  // Whether the load numbered `token` is still the latest of a living controller.
  static bool isCurrent(const std::weak_ptr<PlaybackController>& controller, quint64 token);

  QString accountId() const;
  QCoro::Task<> refreshGuide();
  // Saves how far the shown movie or episode played (all of it when `completed`). A failed save
  // keeps the stored progress and is not shown: playback goes on. Nothing is saved while playback
  // has failed: where a broken stream stopped and the length it let libmpv estimate would take the
  // place of the resume point.
  QCoro::Task<> saveProgress(bool completed);
  // Whether the engine's playback of the current item failed.
  bool playbackFailed() const;
  void onEngine(const EngineState& state);
  void startUpNext();
  void tickUpNext();
  void applyTrackPreferences(const EngineTracks& tracks);
  void startTimers(const PlayTargetPtr& target, const QString& accountId);

  PlaySources sources_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  StreamUrlRewriter rewriteUrl_;
  std::unique_ptr<PlayerEngine> engine_;
  std::unique_ptr<QObject> engineListener_;  // the engine's state is heard while it lives

  Observable<std::shared_ptr<const NowPlaying>> nowPlaying_{nullptr};
  Observable<std::shared_ptr<const PlaybackError>> error_{nullptr};
  Observable<std::optional<int>> upNext_{std::nullopt};
  Observable<bool> behindLive_{false};

  TimerHandle progressTimer_;
  TimerHandle guideTimer_;
  TimerHandle upNextTimer_;
  bool tracksApplied_ = false;
  bool completedHandled_ = false;
  quint64 loadToken_ = 0;
  PlayTargetPtr lastTarget_;
  // The target the engine was opened with by the current load; none while a load resolves, so
  // that reports about the item still playing then are not taken for the new one's.
  PlayTargetPtr opened_;
  // The length stored with the opened item's progress; zero when none.
  std::chrono::milliseconds storedLength_{0};
  bool disposed_ = false;
};

}  // namespace zelvo
