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
#include "features/player/engine_state.h"
#include "features/player/play_target.h"
#include "features/player/player_gesture_math.h"
#include "features/player/player_screen_kinds.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class CatalogRepository;
class DisplayAwake;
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
  // Back navigation may leave the screen: no panel is open and the controls are not locked.
  Q_PROPERTY(bool canLeave READ canLeave NOTIFY canLeaveChanged)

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
  bool canLeave() const { return panel_ == PlayerPanel::None && !locked_; }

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

 protected:
  void onAttached(Providers& providers) override;

 private:
  PlayerEngine* engine() const;
  const EngineState& engineState() const;
  PlayTargetPtr shownTarget() const;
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
};

}  // namespace zelvo
