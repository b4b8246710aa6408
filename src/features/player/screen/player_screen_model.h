#pragma once

#include <QtQml/qqmlregistration.h>

#include <QSet>
#include <QVariant>
#include <QVariantMap>
#include <chrono>
#include <memory>
#include <optional>

#include "core/time/scheduler.h"
#include "data/db/rows.h"
#include "data/repositories/lock_repository.h"
#include "features/common/account_query.h"
#include "features/live/live_guide_face.h"
#include "features/player/controller/play_target.h"
#include "features/player/engine/engine_state.h"
#include "features/player/layers/player_failure_view.h"
#include "features/player/layers/player_layers.h"
#include "features/player/screen/player_gesture_math.h"
#include "features/player/screen/player_screen_kinds.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AppSettingsController;
class CatalogRepository;
class DisplayAwake;
struct NowPlaying;
class ParentalService;
class PlaybackController;
class PlayerEngine;
class PlayerWindow;
class Router;

// The player screen's state and its input model: owns the screen's PlaybackController for the
// whole life of the screen and keeps the view state around it (whether the controls are shown and
// when they hide, the controls lock, the open side panel, the aspect mode, drags, the level pill,
// the seek badge, whether the item has shown video), turns keys, taps, drags, pinches, the wheel
// and mouse movement into playback commands, zaps between live channels behind the parental
// check, drives full screen through the window bridge and tells the back guard whether the screen
// may be left. The display is kept awake while the engine plays.
//
// Its timers run on the container's scheduler. The view forwards raw input: handleKey as a key
// filter before any focused control, the gesture surface's taps, drags, pinches, wheel steps and
// movement, and calls start() once its first frame is drawn. Destroying the model closes the
// screen: timers and listeners stop, the window bridge leaves full screen and immersive mode, and
// the controller is disposed without waiting.
class PlayerScreenModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The play location's parameters (kind, id, series): what the screen plays. Set once, before
  // the model is attached.
  Q_PROPERTY(QVariantMap parameters READ parameters WRITE setParameters NOTIFY parametersChanged)
  // The screen's size, for the thirds and ratios of gestures.
  Q_PROPERTY(qreal viewWidth READ viewWidth WRITE setViewWidth NOTIFY viewSizeChanged)
  Q_PROPERTY(qreal viewHeight READ viewHeight WRITE setViewHeight NOTIFY viewSizeChanged)
  // The screen's controller, as a std::shared_ptr<PlaybackController> in a QVariant, for the
  // panels; none before the model is attached.
  Q_PROPERTY(QVariant controller READ controllerValue NOTIFY controllerChanged)
  // The engine, for the video view; none before the model is attached.
  Q_PROPERTY(QObject* engine READ engineObject NOTIFY engineChanged)
  // The chrome is wanted on screen.
  Q_PROPERTY(bool controlsShown READ controlsShown NOTIFY controlsShownChanged)
  Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
  // The lock hint pill shows.
  Q_PROPERTY(bool lockHint READ lockHint NOTIFY lockHintChanged)
  Q_PROPERTY(zelvo::player_panel::PlayerPanel panel READ panel NOTIFY panelChanged)
  // Set by the settings panel's aspect choice and by pinches.
  Q_PROPERTY(zelvo::aspect_mode::AspectMode aspect READ aspect WRITE setAspect NOTIFY aspectChanged)
  Q_PROPERTY(bool inPip READ inPip NOTIFY inPipChanged)
  // The window is in full screen, for the full-screen button's label.
  Q_PROPERTY(bool fullscreen READ fullscreen NOTIFY fullscreenChanged)
  // What the current drag controls; Volume also while the wheel's level pill shows.
  Q_PROPERTY(zelvo::player_drag::PlayerDrag drag READ drag NOTIFY dragChanged)
  // The level the level pill shows, 0 to 1.
  Q_PROPERTY(double level READ level NOTIFY levelChanged)
  // The position a scrub drag points at, in milliseconds; -1 while none.
  Q_PROPERTY(qint64 scrubTarget READ scrubTarget NOTIFY scrubTargetChanged)
  Q_PROPERTY(bool seekBadgeVisible READ seekBadgeVisible NOTIFY seekBadgeChanged)
  Q_PROPERTY(bool seekBadgeForward READ seekBadgeForward NOTIFY seekBadgeChanged)
  Q_PROPERTY(int seekBadgeSeconds READ seekBadgeSeconds NOTIFY seekBadgeChanged)
  // The item that shows has played moving video: a stall from now on is a reconnect.
  Q_PROPERTY(bool firstFrameShown READ firstFrameShown NOTIFY firstFrameShownChanged)
  // The item that shows is a live channel; false until something shows.
  Q_PROPERTY(bool live READ live NOTIFY liveChanged)
  // Back navigation may leave the screen: no panel is open and the controls are not locked, or
  // the failure view shows (over the lock pill and the panels, with a Back of its own).
  Q_PROPERTY(bool canLeave READ canLeave NOTIFY canLeaveChanged)
  // What each of the screen's layers shows, derived from all of the above, the engine's state and
  // what the controller knows.
  Q_PROPERTY(zelvo::PlayerLayers layers READ layers NOTIFY layersChanged)
  // What the failure view says; empty while nothing failed.
  Q_PROPERTY(zelvo::PlayerFailureContent failure READ failure NOTIFY failureChanged)
  // The status line beside the settings panel: "Paused · 00:12", or a live item's title.
  Q_PROPERTY(QString settingsStatus READ settingsStatus NOTIFY settingsStatusChanged)
  // The engine plays (not paused).
  Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
  // What the chrome tells about the item that shows: its title; for a movie or an episode the
  // caption line as runs [{text, quality}] (the quality run is coloured); for a channel the
  // caption beside its name ("Channel 104 · News").
  Q_PROPERTY(QString title READ title NOTIFY shownChanged)
  Q_PROPERTY(QVariantList captionRuns READ captionRuns NOTIFY captionChanged)
  Q_PROPERTY(QString channelCaption READ channelCaption NOTIFY captionChanged)
  Q_PROPERTY(bool hasPreviousEpisode READ hasPreviousEpisode NOTIFY shownChanged)
  Q_PROPERTY(bool hasNextEpisode READ hasNextEpisode NOTIFY shownChanged)
  Q_PROPERTY(bool episode READ episode NOTIFY shownChanged)
  // The up-next card: the seconds left (-1 while none counts), the next episode's title, its
  // "S1 · E3" line and its picture (the item's artwork when it has none).
  Q_PROPERTY(int upNextSeconds READ upNextSeconds NOTIFY upNextChanged)
  Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY shownChanged)
  Q_PROPERTY(QString nextSeasonEpisode READ nextSeasonEpisode NOTIFY captionChanged)
  Q_PROPERTY(QString nextImage READ nextImage NOTIFY shownChanged)
  // A live channel's name, number, logo and guide at the shared clock's time.
  Q_PROPERTY(zelvo::LiveGuideFace guide READ guide NOTIFY guideChanged)
  // The live quality badge ("FHD"); "" while the picture's height is unknown.
  Q_PROPERTY(QString liveQuality READ liveQuality NOTIFY captionChanged)
  // The item's artwork address, "" without.
  Q_PROPERTY(QString artwork READ artwork NOTIFY shownChanged)
  // The playing channel's id, its category's id and name, for the channel panel.
  Q_PROPERTY(QString channelId READ channelId NOTIFY shownChanged)
  Q_PROPERTY(QString categoryId READ categoryId NOTIFY shownChanged)
  Q_PROPERTY(QString categoryName READ categoryName NOTIFY shownChanged)
  // The chips' labels: the aspect mode, the speed ("1.0×") and the picture's quality ("720p",
  // "Auto" while the height is unknown).
  Q_PROPERTY(QString aspectLabel READ aspectLabel NOTIFY captionChanged)
  Q_PROPERTY(QString speedLabel READ speedLabel NOTIFY captionChanged)
  Q_PROPERTY(QString qualityLabel READ qualityLabel NOTIFY captionChanged)
  // The subtitle chip's label: the selected subtitle track's name or "Off"; "" while the engine
  // lists no subtitle track, when there is no chip.
  Q_PROPERTY(QString subtitleLabel READ subtitleLabel NOTIFY captionChanged)
  // The playing channel is one of the active account's favourite channels.
  Q_PROPERTY(bool favorite READ favorite NOTIFY favoriteChanged)
  // The engine's position, length and buffered end, in milliseconds, for the scrub bar.
  Q_PROPERTY(qreal position READ position NOTIFY positionChanged)
  Q_PROPERTY(qreal duration READ duration NOTIFY playingChanged)
  Q_PROPERTY(qreal buffered READ buffered NOTIFY playingChanged)
  // A live channel plays behind its live edge.
  Q_PROPERTY(bool behindLive READ behindLive NOTIFY behindLiveChanged)
  // The engine's current subtitle entries, none while the layers withhold them.
  Q_PROPERTY(QStringList subtitleLines READ subtitleLines NOTIFY subtitleLinesChanged)
  // The subtitle settings, named as the settings store them ("medium", "outline").
  Q_PROPERTY(QString subtitleSize READ subtitleSize NOTIFY subtitleSettingsChanged)
  Q_PROPERTY(QString subtitleStyle READ subtitleStyle NOTIFY subtitleSettingsChanged)

 public:
  static constexpr std::chrono::milliseconds kHideDelay{4'000};
  static constexpr std::chrono::milliseconds kLockHintDuration{3'000};
  static constexpr std::chrono::milliseconds kLevelPillDuration{700};
  static constexpr std::chrono::milliseconds kSeekBadgeDuration{800};
  static constexpr std::chrono::milliseconds kSeekStep{10'000};

  explicit PlayerScreenModel(QObject* parent = nullptr);
  ~PlayerScreenModel() override;

  QVariantMap parameters() const { return parameters_; }
  void setParameters(const QVariantMap& parameters);
  // What to play, for a screen made in C++; before the model is attached.
  void setTarget(PlayTargetPtr target);

  qreal viewWidth() const { return viewWidth_; }
  qreal viewHeight() const { return viewHeight_; }
  void setViewWidth(qreal width);
  void setViewHeight(qreal height);
  Q_INVOKABLE void setViewSize(qreal width, qreal height);

  // The screen's controller; none before the model is attached to a target.
  const std::shared_ptr<PlaybackController>& controller() const { return controller_; }
  QVariant controllerValue() const;
  QObject* engineObject() const;

  bool controlsShown() const { return controlsShown_; }
  bool locked() const { return locked_; }
  bool lockHint() const { return lockHint_; }
  PlayerPanel panel() const { return panel_; }
  AspectMode aspect() const { return aspect_; }
  void setAspect(AspectMode aspect);
  bool inPip() const { return inPip_; }
  bool fullscreen() const;
  PlayerDrag drag() const { return drag_; }
  double level() const { return level_; }
  qint64 scrubTarget() const { return scrubTarget_ ? scrubTarget_->count() : -1; }
  bool seekBadgeVisible() const { return seekBadge_.has_value(); }
  bool seekBadgeForward() const { return seekBadge_ && seekBadge_->forward; }
  int seekBadgeSeconds() const { return seekBadge_ ? seekBadge_->seconds : 0; }
  bool firstFrameShown() const;
  bool live() const;
  bool canLeave() const {
    return layers_.failurePresent || (panel_ == PlayerPanel::None && !locked_);
  }
  PlayerLayers layers() const { return layers_; }
  PlayerFailureContent failure() const { return failure_; }
  QString settingsStatus() const { return settingsStatus_; }
  bool playing() const { return playing_; }
  QStringList subtitleLines() const { return subtitleLines_; }
  QString title() const;
  QVariantList captionRuns() const;
  QString channelCaption() const;
  bool hasPreviousEpisode() const;
  bool hasNextEpisode() const;
  bool episode() const;
  qreal position() const;
  qreal duration() const { return qreal(engineState().duration.count()); }
  qreal buffered() const { return qreal(engineState().buffer.count()); }
  bool behindLive() const;
  QString artwork() const;
  LiveGuideFace guide() const { return guide_; }
  QString liveQuality() const;
  int upNextSeconds() const;
  QString nextTitle() const;
  QString nextSeasonEpisode() const;
  QString nextImage() const;
  QString channelId() const;
  QString categoryId() const;
  QString categoryName() const;
  QString aspectLabel() const;
  QString speedLabel() const;
  QString qualityLabel() const;
  QString subtitleLabel() const;
  bool favorite() const;

  // The transport's commands: the play toggle (then bump), a seek to a position of the scrub
  // bar in milliseconds (then bump), the episodes before and after, back to the live edge.
  Q_INVOKABLE void togglePlay();
  Q_INVOKABLE void seekTo(qreal position);
  Q_INVOKABLE void playPreviousEpisode();
  Q_INVOKABLE void playNextEpisode();
  Q_INVOKABLE void cancelUpNext();
  Q_INVOKABLE void goLive();
  // The live chrome's guide chip: the guide in the player's place, an open panel closed first.
  Q_INVOKABLE void openGuide();
  // The failure view's Retry.
  Q_INVOKABLE void retry();

  // The aspect chip: the next mode of the cycle, then bump.
  Q_INVOKABLE void cycleAspect();
  // The speed chip: the next playback speed, then bump.
  Q_INVOKABLE void cycleSpeed();
  QString subtitleSize() const;
  QString subtitleStyle() const;

  // The first frame is drawn: the view has taken the keyboard focus; shows the chrome and starts
  // its auto-hide.
  Q_INVOKABLE void start();

  // Shows the chrome and restarts its auto-hide.
  Q_INVOKABLE void bump();
  Q_INVOKABLE void toggleControls();
  Q_INVOKABLE void showLockHint();
  Q_INVOKABLE void setLocked(bool locked);
  Q_INVOKABLE void openPanel(zelvo::player_panel::PlayerPanel panel);
  Q_INVOKABLE void closePanel();
  // Seeks 10 s forward or back and shows the seek badge; leaves the chrome as it is.
  Q_INVOKABLE void seekBy(bool forward);
  Q_INVOKABLE void toggleFullscreen();
  // Leaves the player: back when the router can, else to "/home".
  Q_INVOKABLE void exit();
  // A refused attempt to leave: the lock hint when locked, else the open panel closes.
  Q_INVOKABLE void refuseLeave();
  // The on-demand scrub bar's drag began: the chrome stays until it ends (with bump).
  Q_INVOKABLE void holdChrome();

  // Plays the channel after the parental check; completes when it plays, or when the check, the
  // PIN entry or the closing of the screen stopped it.
  QCoro::Task<> zapTo(Channel channel);
  // Plays the channel after (forward) or before the playing one in its category, if any.
  QCoro::Task<> zapToAdjacent(bool forward);
  // Plays the channel of that id of the active account, as zapTo; nothing for an unknown id.
  QCoro::Task<> zapToId(QString channelId);
  // zapTo for QML, with a Channel or a channel id; runs on by itself.
  Q_INVOKABLE void zap(const QVariant& channel);
  // zapToAdjacent for QML; runs on by itself.
  Q_INVOKABLE void zapAdjacent(bool forward);

  // A key of the screen (logical key, a Qt::Key), before any focused control; gives whether
  // the screen took it.
  Q_INVOKABLE bool handleKey(int key, bool isRepeat, bool isRelease);

  // Pointer input of the gesture surface, in the screen's coordinates.
  Q_INVOKABLE void tapUp(qreal x, qreal y, bool isMouse);
  Q_INVOKABLE void doubleTap(qreal x, qreal y, bool isMouse);
  Q_INVOKABLE void scaleStart(qreal focalX, qreal focalY, int pointerCount);
  Q_INVOKABLE void scaleUpdate(qreal focalX, qreal focalY, int pointerCount, qreal scale);
  Q_INVOKABLE void scaleEnd();
  // Qt's vertical wheel delta: positive when scrolling up.
  Q_INVOKABLE void wheel(qreal deltaY);
  Q_INVOKABLE void hover();

 Q_SIGNALS:
  void parametersChanged();
  void viewSizeChanged();
  void controllerChanged();
  void engineChanged();
  void controlsShownChanged();
  void lockedChanged();
  void lockHintChanged();
  void panelChanged();
  void aspectChanged();
  void inPipChanged();
  void fullscreenChanged();
  void dragChanged();
  void levelChanged();
  void scrubTargetChanged();
  void seekBadgeChanged();
  void firstFrameShownChanged();
  void liveChanged();
  void canLeaveChanged();
  void layersChanged();
  void failureChanged();
  void settingsStatusChanged();
  void playingChanged();
  void subtitleLinesChanged();
  void subtitleSettingsChanged();
  void shownChanged();
  void captionChanged();
  void upNextChanged();
  void guideChanged();
  void positionChanged();
  void behindLiveChanged();
  void favoriteChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  PlayerEngine* engine() const;
  const EngineState& engineState() const;
  PlayTargetPtr shownTarget() const;
  std::shared_ptr<const NowPlaying> shown() const;
  bool isOpen() const { return open_; }

  void close();
  void onEngine(const EngineState& state);
  void onPip(bool inPip);
  void onShown();
  void hideAfterDelay();
  void startLevelTimer();
  void leaveByEscape();

  void setControlsShown(bool shown);
  void setLockedState(bool locked);
  void setLockHint(bool hint);
  void setPanel(PlayerPanel panel);
  void setDrag(PlayerDrag drag);
  void setLevel(double level);
  void setScrubTarget(std::optional<std::chrono::milliseconds> target);
  void setSeekBadge(std::optional<SeekBadge> badge);
  void setEngineVolume(double level);
  void refreshLayers();
  void refreshFailure();
  void refreshSettingsStatus();
  void refreshGuide();

  QVariantMap parameters_;
  PlayTargetPtr target_;
  qreal viewWidth_ = 0;
  qreal viewHeight_ = 0;

  std::shared_ptr<Scheduler> scheduler_;
  std::shared_ptr<PlayerWindow> window_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<AccountQuery<QSet<LockKey>>> locks_;
  std::shared_ptr<ParentalService> parental_;
  std::shared_ptr<CatalogRepository> catalog_;
  std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId_;
  std::shared_ptr<DisplayAwake> displayAwake_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<Observable<QDateTime>> clock_;
  std::shared_ptr<AccountQuery<QSet<QString>>> favoriteChannels_;
  std::shared_ptr<PlaybackController> controller_;
  std::unique_ptr<QObject> listeners_;  // the engine, the controller and the window are heard
                                        // while it lives
  std::shared_ptr<void> awakeToken_;
  bool open_ = false;

  bool controlsShown_ = true;
  TimerHandle hideTimer_;
  bool locked_ = false;
  bool lockHint_ = false;
  TimerHandle lockHintTimer_;
  PlayerPanel panel_ = PlayerPanel::None;
  bool resumeOnClose_ = false;
  AspectMode aspect_ = AspectMode::Fit;
  bool inPip_ = false;
  std::optional<std::pair<double, double>> dragStart_;
  PlayerDrag drag_ = PlayerDrag::None;
  double level_ = 0;
  double levelStart_ = 0;
  std::chrono::milliseconds scrubStart_{0};
  std::optional<std::chrono::milliseconds> scrubTarget_;
  bool pinching_ = false;
  double pinchScale_ = 1;
  TimerHandle levelTimer_;
  std::optional<SeekBadge> seekBadge_;
  TimerHandle badgeTimer_;
  PlayTargetPtr firstFrameTarget_;
  bool firstFrameShown_ = false;
  bool live_ = false;
  bool playing_ = false;
  PlayerLayers layers_;
  PlayerFailureContent failure_;
  QString settingsStatus_;
  QStringList subtitleLines_;
  LiveGuideFace guide_;
};

}  // namespace zelvo
