#pragma once

#include <QtQml/qqmlregistration.h>

#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "core/time/scheduler.h"
#include "data/db/rows.h"
#include "data/repositories/lock_repository.h"
#include "features/common/account_query.h"
#include "features/common/live/live_guide_face.h"
#include "features/player/controller/play_target.h"
#include "features/player/engine/engine_state.h"
#include "features/player/layers/player_failure_view.h"
#include "features/player/layers/player_layers.h"
#include "features/player/screen/player_chrome_timing.h"
#include "features/player/screen/player_input.h"
#include "features/player/screen/player_item_info.h"
#include "features/player/screen/player_screen_kinds.h"
#include "features/player/screen/player_zapping.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AppSettingsController;
class DisplayAwake;
struct NowPlaying;
class PlaybackController;
class PlayerEngine;
class PlayerWindow;
class Router;

// The player screen's state: owns the screen's PlaybackController for the whole life of the
// screen and keeps the view state around it (the aspect mode, picture-in-picture, whether the item
// has shown video, what each layer shows, the transport), drives full screen through the window
// bridge and tells the back guard whether the screen may be left. The display is kept awake while
// the engine plays. Its parts, each a sub-object for the view: chrome (when the controls show, the
// lock, the open panel), input (keys and gestures), zapping (channels behind the parental check)
// and info (what the chrome tells about the item).
//
// Timers run on the container's scheduler. The view forwards raw input to `input` and calls
// start() once its first frame is drawn. Destroying the model closes the screen: timers and
// listeners stop, the window bridge leaves full screen and immersive mode, and the controller is
// disposed without waiting.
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
  // The screen's parts.
  Q_PROPERTY(zelvo::PlayerChromeTiming* chrome READ chrome CONSTANT)
  Q_PROPERTY(zelvo::PlayerInput* input READ input CONSTANT)
  Q_PROPERTY(zelvo::PlayerZapping* zapping READ zapping CONSTANT)
  Q_PROPERTY(zelvo::PlayerItemInfo* info READ info CONSTANT)
  // Set by the settings panel's aspect choice and by pinches.
  Q_PROPERTY(zelvo::aspect_mode::AspectMode aspect READ aspect WRITE setAspect NOTIFY aspectChanged)
  Q_PROPERTY(bool inPip READ inPip NOTIFY inPipChanged)
  // The window is in full screen, for the full-screen button's label.
  Q_PROPERTY(bool fullscreen READ fullscreen NOTIFY fullscreenChanged)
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
  // The engine; none before the model is attached.
  PlayerEngine* engine() const;
  // The engine's state; the initial one before the model is attached.
  const EngineState& engineState() const;
  // The screen has been attached to a target and has not closed: it takes input.
  bool isOpen() const { return open_; }
  // Where the screen's timers run; once attached.
  Scheduler& scheduler() const { return *scheduler_; }

  PlayerChromeTiming* chrome() const { return chrome_; }
  PlayerInput* input() const { return input_; }
  PlayerZapping* zapping() const { return zapping_; }
  PlayerItemInfo* info() const { return info_; }
  // The item that shows; none before something shows.
  std::shared_ptr<const NowPlaying> shown() const;

  AspectMode aspect() const { return aspect_; }
  void setAspect(AspectMode aspect);
  bool inPip() const { return inPip_; }
  bool fullscreen() const;
  bool firstFrameShown() const;
  bool live() const;
  bool canLeave() const {
    return layers_.failurePresent || (chrome_->panel() == PlayerPanel::None && !chrome_->locked());
  }
  PlayerLayers layers() const { return layers_; }
  PlayerFailureContent failure() const { return failure_; }
  QString settingsStatus() const { return settingsStatus_; }
  bool playing() const { return playing_; }
  QStringList subtitleLines() const { return subtitleLines_; }
  qreal position() const;
  qreal duration() const { return qreal(engineState().duration.count()); }
  qreal buffered() const { return qreal(engineState().buffer.count()); }
  bool behindLive() const;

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

  Q_INVOKABLE void toggleFullscreen();
  // Leaves the player: back when the router can, else to "/home".
  Q_INVOKABLE void exit();
  // Escape: the open panel closes, else full screen ends, else the player is left.
  void leaveByEscape();

 Q_SIGNALS:
  void parametersChanged();
  void viewSizeChanged();
  void controllerChanged();
  void engineChanged();
  void aspectChanged();
  void inPipChanged();
  void fullscreenChanged();
  void firstFrameShownChanged();
  void liveChanged();
  void canLeaveChanged();
  void layersChanged();
  void failureChanged();
  void settingsStatusChanged();
  void playingChanged();
  void subtitleLinesChanged();
  void subtitleSettingsChanged();
  void positionChanged();
  void behindLiveChanged();

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  PlayTargetPtr shownTarget() const;

  void close();
  void onEngine(const EngineState& state);
  void onPip(bool inPip);
  void onShown();

  void refreshLayers();
  void refreshFailure();
  void refreshSettingsStatus();

  QVariantMap parameters_;
  PlayTargetPtr target_;
  qreal viewWidth_ = 0;
  qreal viewHeight_ = 0;

  std::shared_ptr<Scheduler> scheduler_;
  std::shared_ptr<PlayerWindow> window_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<DisplayAwake> displayAwake_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<PlaybackController> controller_;
  std::unique_ptr<QObject> listeners_;  // the engine, the controller and the window are heard
                                        // while it lives
  std::shared_ptr<void> awakeToken_;
  bool open_ = false;

  // Children of the model.
  PlayerChromeTiming* chrome_;
  PlayerInput* input_;
  PlayerZapping* zapping_;
  PlayerItemInfo* info_;

  AspectMode aspect_ = AspectMode::Fit;
  bool inPip_ = false;
  PlayTargetPtr firstFrameTarget_;
  bool firstFrameShown_ = false;
  bool live_ = false;
  bool playing_ = false;
  PlayerLayers layers_;
  PlayerFailureContent failure_;
  QString settingsStatus_;
  QStringList subtitleLines_;
};

}  // namespace zelvo
