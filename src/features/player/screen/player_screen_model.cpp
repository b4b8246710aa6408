/*
 * Runs the player screen: it opens playback for a target, merges the states of controller, engine,
 * window, chrome and input into what the layers show, and carries out the user's commands. The
 * target has to be set before onAttached(), which creates the controller and starts the
 * subscriptions; close() undoes this once. Changes flow through the listener methods into
 * refreshLayers(), which recomputes the layers as a whole and signals only real differences.
 * Commands that need playback do nothing unless the screen is open.
 */
#include "features/player/screen/player_screen_model.h"

#include <QString>
#include <utility>

#include "core/async/detached_task.h"
#include "core/time/time_providers.h"
#include "data/db/data_enums.h"
#include "data/settings/settings_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/screen/player_keys.h"
#include "features/player/screen/player_screen_target.h"
#include "features/player/settings/player_labels.h"
#include "features/player/window/display_awake.h"
#include "features/player/window/player_window.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/screens/assign_if_changed.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

namespace {

using std::chrono::milliseconds;

// What the tasks left to run on by themselves are, for the log.
constexpr char kFullscreen[] = "full screen switch";

}  // namespace

PlayerScreenModel::PlayerScreenModel(QObject* parent)
    : ViewModel(parent),
      chrome_(new PlayerChromeTiming(*this)),
      input_(new PlayerInput(*this)),
      zapping_(new PlayerZapping(*this)),
      info_(new PlayerItemInfo(*this)) {
  // Every change of the screen's own state that a layer reads.
  for (const auto signal :
       {&PlayerScreenModel::viewSizeChanged, &PlayerScreenModel::inPipChanged,
        &PlayerScreenModel::firstFrameShownChanged, &PlayerScreenModel::liveChanged}) {
    // Each of these feeds refreshLayers(), so a new input of the layers needs its change signal
    // connected here or a call from a listener.
    connect(this, signal, this, &PlayerScreenModel::refreshLayers);
  }
  for (const auto signal :
       {&PlayerChromeTiming::controlsShownChanged, &PlayerChromeTiming::lockedChanged,
        &PlayerChromeTiming::lockHintChanged, &PlayerChromeTiming::panelChanged}) {
    connect(chrome_, signal, this, &PlayerScreenModel::refreshLayers);
  }
  connect(input_, &PlayerInput::dragChanged, this, &PlayerScreenModel::refreshLayers);
  // The aspect chip's label belongs to info_ and is announced by captionChanged, but the mode
  // itself lives here.
  connect(this, &PlayerScreenModel::aspectChanged, info_, &PlayerItemInfo::captionChanged);
  for (const auto signal :
       {&PlayerChromeTiming::lockedChanged, &PlayerChromeTiming::panelChanged}) {
    // Lock and panel also decide whether the screen may be left. The third trigger, a failure
    // appearing or going away, is signalled in refreshLayers().
    connect(chrome_, signal, this, &PlayerScreenModel::canLeaveChanged);
  }
}

PlayerScreenModel::~PlayerScreenModel() {
  // Does nothing when the screen was never opened or has been closed already.
  close();
}

void PlayerScreenModel::setParameters(const QVariantMap& parameters) {
  // Equal parameters leave target_ alone, so handing over the same map again does not replace a
  // target given through setTarget().
  if (assignIfChanged(*this, parameters_, parameters, &PlayerScreenModel::parametersChanged)) {
    target_ = playTargetOfRoute(parameters);
  }
}

// Read when the screen attaches; a target set later does not change the controller that already
// plays.
void PlayerScreenModel::setTarget(PlayTargetPtr target) {
  target_ = std::move(target);
}

void PlayerScreenModel::setViewWidth(qreal width) {
  // Width and height arrive separately, each joined with the stored other one. Going from 800×600
  // to 1280×720 by width first passes through 1280×600 and signals twice.
  setViewSize(width, viewHeight_);
}

void PlayerScreenModel::setViewHeight(qreal height) {
  setViewSize(viewWidth_, height);
}

void PlayerScreenModel::setViewSize(qreal width, qreal height) {
  if (width == viewWidth_ && height == viewHeight_) {
    return;
  }
  viewWidth_ = width;
  viewHeight_ = height;
  Q_EMIT viewSizeChanged();
}

// The shared services, the language and the subtitle settings are set up even without a target, so
// the getters that rely on them work on a screen that stays closed.
void PlayerScreenModel::onAttached(Providers& providers) {
  scheduler_ = providers.share(schedulerProvider);
  window_ = providers.share(playerWindowProvider);
  router_ = providers.share(appRouterProvider);
  zapping_->attach(providers);
  displayAwake_ = providers.share(displayAwakeProvider);
  settings_ = providers.share(appSettingsProvider);
  followLanguage(providers);
  connect(settings_.get(), &AppSettingsController::changed, this,
          &PlayerScreenModel::subtitleSettingsChanged);
  if (!target_) {
    return;  // nothing to play: the screen stays closed and takes no input
  }
  // open_ is set only once the controller exists, so commands that have checked isOpen() may use
  // controller_ and engine() without a null test.
  controller_ = PlaybackController::create(providers, target_);
  open_ = true;
  // The context object for all watches below: destroying it ends them together, although the
  // controller and window outlive it.
  listeners_ = std::make_unique<QObject>();
  controller_->engine()->state().watch(listeners_.get(),
                                       [this](const EngineState& state) { onEngine(state); });
  controller_->nowPlaying().watch(listeners_.get(), [this](const auto&) { onShown(); });
  controller_->behindLive().watch(listeners_.get(), [this](bool) { Q_EMIT behindLiveChanged(); });
  controller_->error().watch(listeners_.get(), [this](const auto&) { refreshFailure(); });
  controller_->upNext().watch(listeners_.get(), [this](const auto&) { refreshLayers(); });
  // The settings status contains the position, so it is rebuilt with each report; positionChanged
  // goes out regardless.
  controller_->engine()->position().watch(listeners_.get(), [this](std::chrono::milliseconds) {
    refreshSettingsStatus();
    Q_EMIT positionChanged();
  });
  window_->inPip().watch(listeners_.get(), [this](bool inPip) { onPip(inPip); });
  window_->fullscreen().watch(listeners_.get(), [this](bool) { Q_EMIT fullscreenChanged(); });
  // Only possible now, because info_ takes the controller from this screen.
  info_->follow(providers, listeners_.get());
  window_->enterImmersive();
  // Sent after the wiring, so bindings that react find the controller and the engine ready.
  Q_EMIT controllerChanged();
  Q_EMIT engineChanged();
  refreshLayers();
}

// The failure text and the settings status are stored as translated strings and must be built
// anew. refreshFailure() goes first because it also renews the layers that the status reads.
void PlayerScreenModel::onLanguageChanged() {
  refreshFailure();
  refreshSettingsStatus();
  info_->onLanguageChanged();
}

void PlayerScreenModel::close() {
  if (!open_) {
    return;
  }
  // Cleared first, so a second call, such as the destructor's after an explicit close, returns at
  // once.
  open_ = false;
  chrome_->stop();
  input_->stop();
  // Goes before the disposal below, so nothing the controller reports while shutting down comes
  // back into this screen. controller_ itself is kept, and the getters can still read it.
  listeners_.reset();
  awakeToken_.reset();
  // None of these is waited for: each runs on by itself after the screen has gone.
  runDetached(window_->setAutoPip(false, std::nullopt, std::nullopt), "picture-in-picture reset");
  runDetached(window_->setBrightness(std::nullopt), "brightness reset");
  runDetached(window_->exitImmersive(), "immersive mode exit");
  runDetached(controller_->dispose(), "playback dispose");
}

PlayerEngine* PlayerScreenModel::engine() const {
  return controller_ ? controller_->engine() : nullptr;
}

QVariant PlayerScreenModel::controllerValue() const {
  return controller_ ? QVariant::fromValue(controller_) : QVariant();
}

QObject* PlayerScreenModel::engineObject() const {
  // The engine is held through its interface, so the cast looks at the real object; it gives null
  // when there is no engine or the engine is not a QObject.
  return dynamic_cast<QObject*>(engine());
}

// Stands in the initial state when there is no engine, which spares callers a null test.
const EngineState& PlayerScreenModel::engineState() const {
  const PlayerEngine* playing = engine();
  return playing ? playing->state().value() : EngineState::initial();
}

std::shared_ptr<const NowPlaying> PlayerScreenModel::shown() const {
  return controller_ ? controller_->nowPlaying().value() : nullptr;
}

PlayTargetPtr PlayerScreenModel::shownTarget() const {
  const std::shared_ptr<const NowPlaying> item = shown();
  return item ? item->target : nullptr;
}

qreal PlayerScreenModel::position() const {
  const PlayerEngine* playing = engine();
  return playing ? qreal(playing->position().value().count()) : 0;
}

void PlayerScreenModel::togglePlay() {
  if (isOpen()) {
    controller_->togglePlay();
    chrome_->bump();
  }
}

void PlayerScreenModel::seekTo(qreal position) {
  if (isOpen()) {
    engine()->seek(milliseconds(qint64(position)));
    chrome_->bump();
  }
}

void PlayerScreenModel::playPreviousEpisode() {
  if (isOpen()) {
    runDetached(controller_->playPreviousEpisode(), "previous episode");
  }
}

void PlayerScreenModel::playNextEpisode() {
  if (isOpen()) {
    runDetached(controller_->playNextEpisode(), "next episode");
  }
}

void PlayerScreenModel::cancelUpNext() {
  if (isOpen()) {
    controller_->cancelUpNext();
  }
}

void PlayerScreenModel::goLive() {
  if (isOpen()) {
    controller_->goLive();
  }
}

void PlayerScreenModel::openGuide() {
  if (!isOpen()) {
    return;
  }
  // The screen is left only with no panel open.
  if (chrome_->panel() != PlayerPanel::None) {
    chrome_->closePanel();
  }
  router_->replace(u"/guide"_s);
}

void PlayerScreenModel::retry() {
  if (isOpen()) {
    runDetached(controller_->retry(), "playback retry");
  }
}

// Needs no open screen, since the aspect mode is this model's own state.
void PlayerScreenModel::cycleAspect() {
  setAspect(nextAspect(aspect_));
  chrome_->bump();
}

void PlayerScreenModel::cycleSpeed() {
  if (!isOpen()) {
    return;
  }
  // Steps on from the rate the engine reports, not from a stored copy, so the cycle stays right
  // when the rate was set elsewhere.
  engine()->setRate(nextSpeed(engineState().rate));
  chrome_->bump();
}

bool PlayerScreenModel::behindLive() const {
  return controller_ && controller_->behindLive().value();
}

bool PlayerScreenModel::fullscreen() const {
  return window_ && window_->isFullscreen();
}

bool PlayerScreenModel::firstFrameShown() const {
  return firstFrameShown_;
}

bool PlayerScreenModel::live() const {
  return live_;
}

void PlayerScreenModel::setAspect(AspectMode aspect) {
  assignIfChanged(*this, aspect_, aspect, &PlayerScreenModel::aspectChanged);
}

QString PlayerScreenModel::subtitleSize() const {
  // Until the settings are attached, the name of the default-constructed size is returned.
  const SubtitleSize size = settings_ ? settings_->settings().subtitleSize() : SubtitleSize{};
  return nameOf(size).toString();
}

QString PlayerScreenModel::subtitleStyle() const {
  const SubtitleStyle style = settings_ ? settings_->settings().subtitleStyle() : SubtitleStyle{};
  return nameOf(style).toString();
}

// Takes one snapshot of every input and derives the layers from it. One change may lead here
// several times, which is harmless because equal results are not signalled. Without a target the
// kind counts as live, and the playing kind stays unset until an item shows.
void PlayerScreenModel::refreshLayers() {
  const std::shared_ptr<const NowPlaying> item = shown();
  const EngineState& state = engineState();
  const PlayerLayers layers = playerLayersFor({
      .size = {viewWidth_, viewHeight_},
      .insets = {},
      .targetKind = target_ ? target_->kind : PlayKind::live,
      .nowPlayingKind = item ? std::optional(item->target->kind) : std::nullopt,
      .controlsShown = chrome_->controlsShown(),
      .locked = chrome_->locked(),
      .lockHint = chrome_->lockHint(),
      .inPip = inPip_,
      .panel = chrome_->panel(),
      .drag = input_->drag(),
      .buffering = state.buffering,
      .hasVideoWidth = state.width.has_value(),
      .firstFrameShown = firstFrameShown_,
      .hasError = controller_ && controller_->error().value() != nullptr,
      .hasChannel = item && item->channel.has_value(),
      .hasArtwork = item && item->artwork.has_value(),
      .upNext = controller_ ? controller_->upNext().value() : std::nullopt,
      .hasNextEpisode = item && item->next.has_value(),
  });
  // Compared before the assignment below overwrites the old layers, and signalled after it, so
  // whoever reads again sees the new ones.
  const bool failureToggles = layers.failurePresent != layers_.failurePresent;
  assignIfChanged(*this, layers_, layers, &PlayerScreenModel::layersChanged);
  if (failureToggles) {
    Q_EMIT canLeaveChanged();
  }
  // When the layers hide the subtitles the lines are emptied, even if the engine still reports
  // some.
  assignIfChanged(*this, subtitleLines_, layers.subtitlesShown ? state.subtitle : QStringList(),
                  &PlayerScreenModel::subtitleLinesChanged);
  assignIfChanged(*this, playing_, state.playing, &PlayerScreenModel::playingChanged);
}

void PlayerScreenModel::refreshFailure() {
  const std::shared_ptr<const PlaybackError> error =
      controller_ ? controller_->error().value() : nullptr;
  const PlayerFailureContent failure =
      error && l10n() ? playerFailureContent(*l10n(), *error) : PlayerFailureContent();
  // Stored before the layers are refreshed, so a failure layer that appears finds its text in
  // place. No error gives empty content.
  assignIfChanged(*this, failure_, failure, &PlayerScreenModel::failureChanged);
  refreshLayers();
}

void PlayerScreenModel::refreshSettingsStatus() {
  if (!l10n() || !controller_) {
    return;
  }
  // Reads layers_.live, so the layers have to be up to date before this runs; onShown() keeps that
  // order.
  const QString status = settingsStatusText(*l10n(), layers_.live, info_->title(),
                                            engineState().playing, engine()->position().value());
  assignIfChanged(*this, settingsStatus_, status, &PlayerScreenModel::settingsStatusChanged);
}

// Listeners.

void PlayerScreenModel::onEngine(const EngineState& state) {
  // The display is kept awake only during playback: pausing drops the token, and one already held
  // is not requested again on further engine reports.
  if (!state.playing) {
    awakeToken_.reset();
  } else if (!awakeToken_) {
    awakeToken_ = displayAwake_->keepAwake();
  }
  chrome_->onEngine(state.playing);
  const PlayTargetPtr shown = shownTarget();
  // A frame counts as shown once the item plays, is not buffering and has a picture width.
  // Remembering the target instead of a flag makes this reset itself: after a switch from A to B
  // the stored A no longer matches, so firstFrameShown_ is false until B meets the conditions.
  // Later pauses or buffering of B do not undo it.
  if (shown != firstFrameTarget_ && state.playing && !state.buffering && state.width) {
    firstFrameTarget_ = shown;
  }
  // Comes last, because it compares the target recorded above with the item that shows.
  onShown();
}

void PlayerScreenModel::onShown() {
  const PlayTargetPtr shown = shownTarget();
  // live_ and firstFrameShown_ are settled before the explicit refresh, and the settings status
  // follows because it depends on the refreshed layers.
  assignIfChanged(*this, live_, shown && shown->kind == PlayKind::live,
                  &PlayerScreenModel::liveChanged);
  assignIfChanged(*this, firstFrameShown_, firstFrameTarget_ && firstFrameTarget_ == shown,
                  &PlayerScreenModel::firstFrameShownChanged);
  refreshLayers();
  refreshSettingsStatus();
}

void PlayerScreenModel::onPip(bool inPip) {
  assignIfChanged(*this, inPip_, inPip, &PlayerScreenModel::inPipChanged);
  // Only entering picture-in-picture drops the panel; leaving it does not open the panel again.
  if (inPip) {
    chrome_->dropPanel();
  }
}

// Operations.

void PlayerScreenModel::start() {
  chrome_->bump();
}

void PlayerScreenModel::toggleFullscreen() {
  if (!isOpen()) {
    return;
  }
  // The new mode is the opposite of what the window reports now; the switch is not waited for.
  runDetached(window_->setFullscreen(!window_->isFullscreen()), kFullscreen);
  chrome_->bump();
}

void PlayerScreenModel::exit() {
  if (!isOpen()) {
    return;
  }
  router_->back(u"/home"_s);
}

// Each press undoes one step: with a panel open in full screen, the first closes the panel, the
// next leaves full screen and the third leaves the player, provided each step has taken effect
// before the next press. It reads window_ directly, so the screen must be attached.
void PlayerScreenModel::leaveByEscape() {
  switch (escapeAction(chrome_->panel() != PlayerPanel::None, window_->isFullscreen())) {
    case EscapeAction::ClosePanel:
      chrome_->closePanel();
      break;
    case EscapeAction::LeaveFullscreen: {
      runDetached(window_->setFullscreen(false), kFullscreen);
      break;
    }
    case EscapeAction::Exit:
      exit();
      break;
  }
}

}  // namespace zelvo
