/*
 * Holds the state of one player screen and turns taps, drags, the wheel and keys into calls on the
 * playback controller, its engine and the window. Attaching creates the controller and starts the
 * watches; closing undoes this once, and nearly every operation first checks that the screen is
 * open. Small setters change a field and signal only on a real change, so handlers may call them
 * freely. One hide timer governs the chrome, and bump is the usual way to show it and start that
 * timer again. Channel changes are coroutines that recheck the screen after their waits.
 */
#include "features/player/player_screen_model.h"

#include <QPointer>
#include <QString>
#include <utility>

#include "app/routing/router.h"
#include "core/session/session_providers.h"
#include "core/time/time_providers.h"
#include "data/core/failure.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "features/live/channel_locks.h"
#include "features/live/live_providers.h"
#include "features/player/display_awake.h"
#include "features/player/playback_controller.h"
#include "features/player/player_keys.h"
#include "features/player/player_screen_target.h"
#include "features/player/player_window.h"
#include "qcoro/qcorosignal.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

namespace {

using std::chrono::milliseconds;
using Locks = AccountQuery<QSet<LockKey>>;

// The active account's lock set, once the query has one; none when its first run failed.
QCoro::Task<std::optional<QSet<LockKey>>> firstLocksOf(std::shared_ptr<Locks> locks) {
  while (!locks->value() && !locks->error()) {
    co_await qCoro(locks.get(), &ObservableBase::changed);
  }
  std::optional<QSet<LockKey>> set = locks->value();
  co_return set;
}

// The type check matters: toBool alone would also turn a nonzero number or the text "true" into
// true, while here only a real boolean counts.
bool isTrue(const QVariant& value) {
  return value.typeId() == QMetaType::Bool && value.toBool();
}

}  // namespace

PlayerScreenModel::PlayerScreenModel(QObject* parent) : ViewModel(parent) {}

PlayerScreenModel::~PlayerScreenModel() {
  close();
}

// The target is picked up in onAttached, so the parameters have to be set before the model is
// attached for playback to start from them.
void PlayerScreenModel::setParameters(const QVariantMap& parameters) {
  if (parameters == parameters_) {
    return;
  }
  parameters_ = parameters;
  target_ = playTargetOfRoute(parameters);
  Q_EMIT parametersChanged();
}

void PlayerScreenModel::setTarget(PlayTargetPtr target) {
  target_ = std::move(target);
}

void PlayerScreenModel::setViewWidth(qreal width) {
  setViewSize(width, viewHeight_);
}

void PlayerScreenModel::setViewHeight(qreal height) {
  setViewSize(viewWidth_, height);
}

// Width and height share one signal. The width scales scrubbing and the double-tap zones, the
// height scales the volume drag.
void PlayerScreenModel::setViewSize(qreal width, qreal height) {
  if (width == viewWidth_ && height == viewHeight_) {
    return;
  }
  viewWidth_ = width;
  viewHeight_ = height;
  Q_EMIT viewSizeChanged();
}

// Takes its services first, then starts playback only if there is a target. Without one,
// controller_ stays null and open_ stays false, which is what the checks in the other methods rely
// on.
void PlayerScreenModel::onAttached(Providers& providers) {
  scheduler_ = providers.share(schedulerProvider);
  window_ = providers.share(playerWindowProvider);
  router_ = providers.share(appRouterProvider);
  locks_ = providers.share(locksProvider);
  parental_ = providers.share(parentalProvider);
  catalog_ = providers.share(catalogRepositoryProvider);
  activeAccountId_ = providers.share(activeAccountIdProvider);
  displayAwake_ = providers.share(displayAwakeProvider);
  if (!target_) {
    return;  // nothing to play: the screen stays closed and takes no input
  }
  controller_ = PlaybackController::create(providers, target_);
  open_ = true;
  // All four watches are tied to this one object, so close() can drop them together before it
  // disposes of the controller.
  listeners_ = std::make_unique<QObject>();
  controller_->engine()->state().watch(listeners_.get(),
                                       [this](const EngineState& state) { onEngine(state); });
  controller_->nowPlaying().watch(listeners_.get(),
                                  [this](const std::shared_ptr<const NowPlaying>&) { onShown(); });
  window_->inPip().watch(listeners_.get(), [this](bool inPip) { onPip(inPip); });
  window_->fullscreen().watch(listeners_.get(), [this](bool) { Q_EMIT fullscreenChanged(); });
  window_->enterImmersive();
  Q_EMIT controllerChanged();
  Q_EMIT engineChanged();
}

// Safe to call twice: open_ is cleared first, so the destructor does nothing after an earlier
// close. Clearing it also tells a channel change that is still waiting to stop at its next check.
// The timers go next, as their callbacks capture this.
void PlayerScreenModel::close() {
  if (!open_) {
    return;
  }
  open_ = false;
  hideTimer_.cancel();
  lockHintTimer_.cancel();
  levelTimer_.cancel();
  badgeTimer_.cancel();
  listeners_.reset();
  awakeToken_.reset();
  // None of these is waited for: each runs on by itself after the screen has gone.
  auto autoPip = window_->setAutoPip(false, std::nullopt, std::nullopt);
  auto brightness = window_->setBrightness(std::nullopt);
  auto immersive = window_->exitImmersive();
  auto disposing = controller_->dispose();
}

// Null until a controller exists. Operations that call through the result without a check rely on
// their own isOpen() test.
PlayerEngine* PlayerScreenModel::engine() const {
  return controller_ ? controller_->engine() : nullptr;
}

QVariant PlayerScreenModel::controllerValue() const {
  return controller_ ? QVariant::fromValue(controller_) : QVariant();
}

// The cast gives null both when there is no engine and when the engine's class does not derive
// from QObject.
QObject* PlayerScreenModel::engineObject() const {
  return dynamic_cast<QObject*>(engine());
}

// Falls back to the initial state when there is no engine, so callers can read it without a null
// check.
const EngineState& PlayerScreenModel::engineState() const {
  const PlayerEngine* playing = engine();
  return playing ? playing->state().value() : EngineState::initial();
}

// The target of the item that is resolved now, which is null while there is none. It can differ
// from target_ after a channel change.
PlayTargetPtr PlayerScreenModel::shownTarget() const {
  const std::shared_ptr<const NowPlaying> shown =
      controller_ ? controller_->nowPlaying().value() : nullptr;
  return shown ? shown->target : nullptr;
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
  if (aspect == aspect_) {
    return;
  }
  aspect_ = aspect;
  Q_EMIT aspectChanged();
}

// State changes that the view shows.

void PlayerScreenModel::setControlsShown(bool shown) {
  if (shown != controlsShown_) {
    controlsShown_ = shown;
    Q_EMIT controlsShownChanged();
  }
}

// Leaving depends on both the lock and the panel, so this setter and setPanel each signal canLeave
// as well.
void PlayerScreenModel::setLockedState(bool locked) {
  if (locked != locked_) {
    locked_ = locked;
    Q_EMIT lockedChanged();
    Q_EMIT canLeaveChanged();
  }
}

void PlayerScreenModel::setLockHint(bool hint) {
  if (hint != lockHint_) {
    lockHint_ = hint;
    Q_EMIT lockHintChanged();
  }
}

void PlayerScreenModel::setPanel(PlayerPanel panel) {
  if (panel != panel_) {
    panel_ = panel;
    Q_EMIT panelChanged();
    Q_EMIT canLeaveChanged();
  }
}

void PlayerScreenModel::setDrag(PlayerDrag drag) {
  if (drag != drag_) {
    drag_ = drag;
    Q_EMIT dragChanged();
  }
}

void PlayerScreenModel::setLevel(double level) {
  if (level != level_) {
    level_ = level;
    Q_EMIT levelChanged();
  }
}

void PlayerScreenModel::setScrubTarget(std::optional<milliseconds> target) {
  if (target != scrubTarget_) {
    scrubTarget_ = target;
    Q_EMIT scrubTargetChanged();
  }
}

void PlayerScreenModel::setSeekBadge(std::optional<SeekBadge> badge) {
  if (badge != seekBadge_) {
    seekBadge_ = badge;
    Q_EMIT seekBadgeChanged();
  }
}

// Levels here are a hundredth of the engine's volume: 0.35 is sent as 35, and the places that read
// the volume divide by 100.
void PlayerScreenModel::setEngineVolume(double level) {
  engine()->setVolume(level * 100);
}

// Listeners.

void PlayerScreenModel::onEngine(const EngineState& state) {
  if (!state.playing) {
    awakeToken_.reset();
  } else if (!awakeToken_) {
    awakeToken_ = displayAwake_->keepAwake();
  }
  // Playback that starts with the chrome shown needs a new hide timer, since one that ran out
  // during a pause left the chrome up. The isActive test stops frequent states from pushing the
  // hiding back again and again.
  if (state.playing && controlsShown_ && !hideTimer_.isActive()) {
    bump();
  }
  const PlayTargetPtr shown = shownTarget();
  // The first frame counts once per target: the stream must be playing, not buffering, and have a
  // picture width. Later states for the same target skip this, so a stall does not undo it.
  if (shown != firstFrameTarget_ && state.playing && !state.buffering && state.width) {
    firstFrameTarget_ = shown;
    onShown();
  }
}

void PlayerScreenModel::onShown() {
  const PlayTargetPtr shown = shownTarget();
  const bool live = shown && shown->kind == PlayKind::live;
  if (live != live_) {
    live_ = live;
    Q_EMIT liveChanged();
  }
  // The first test is needed because two null targets would compare equal and report a frame with
  // nothing playing. When a new target is shown the two differ, so the flag falls back to false
  // until that item has its own first frame.
  const bool firstFrame = firstFrameTarget_ && firstFrameTarget_ == shown;
  if (firstFrame != firstFrameShown_) {
    firstFrameShown_ = firstFrame;
    Q_EMIT firstFrameShownChanged();
  }
}

void PlayerScreenModel::onPip(bool inPip) {
  if (inPip != inPip_) {
    inPip_ = inPip;
    Q_EMIT inPipChanged();
  }
  if (inPip) {
    setPanel(PlayerPanel::None);
  }
}

// Operations.

void PlayerScreenModel::start() {
  bump();
}

// Shows the chrome and starts the hide delay from the beginning. With a panel open no timer is
// started, so the chrome stays until closePanel calls this again.
void PlayerScreenModel::bump() {
  if (!isOpen()) {
    return;
  }
  hideTimer_.cancel();
  setControlsShown(true);
  if (panel_ == PlayerPanel::None) {
    hideTimer_ = scheduler_->singleShot(kHideDelay, [this] { hideAfterDelay(); });
  }
}

// The conditions are tested when the delay ends, not when it starts, so a pause or a drag begun in
// between still keeps the chrome.
void PlayerScreenModel::hideAfterDelay() {
  // A paused player, an open panel or a drag keep the chrome until something bumps it again.
  if (isOpen() && engineState().playing && panel_ == PlayerPanel::None &&
      drag_ == PlayerDrag::None) {
    setControlsShown(false);
  }
}

void PlayerScreenModel::toggleControls() {
  if (!isOpen()) {
    return;
  }
  if (controlsShown_) {
    hideTimer_.cancel();
    setControlsShown(false);
  } else {
    bump();
  }
}

void PlayerScreenModel::showLockHint() {
  if (!isOpen()) {
    return;
  }
  setLockHint(true);
  lockHintTimer_ = scheduler_->singleShot(kLockHintDuration, [this] { setLockHint(false); });
}

// The panel is closed before bump, which would otherwise see it open and start no hide timer. When
// unlocking, the hint is cleared at once; when locking, showLockHint adds the timer that ends it.
void PlayerScreenModel::setLocked(bool locked) {
  if (!isOpen()) {
    return;
  }
  setLockedState(locked);
  setLockHint(locked);
  setPanel(PlayerPanel::None);
  if (locked) {
    showLockHint();
  } else {
    bump();
  }
}

void PlayerScreenModel::openPanel(PlayerPanel panel) {
  if (!isOpen()) {
    return;
  }
  // Only an on-demand item that is playing is paused for the settings; a live one runs on. The
  // flag records that the pause was made here, so an item the user had already paused stays paused
  // when the panel closes.
  if (panel == PlayerPanel::Settings && !live_ && engineState().playing) {
    resumeOnClose_ = true;
    engine()->pause();
  }
  hideTimer_.cancel();
  setPanel(panel);
  setControlsShown(true);
}

// Also harmless without an open panel: it then only shows the chrome. The panel is cleared before
// bump so that the hide timer starts.
void PlayerScreenModel::closePanel() {
  if (!isOpen()) {
    return;
  }
  if (resumeOnClose_) {
    engine()->play();
  }
  resumeOnClose_ = false;
  setPanel(PlayerPanel::None);
  bump();
}

// The new badge is derived from the one still showing, if any, together with the direction. Each
// seek starts a new timer for it.
void PlayerScreenModel::seekBy(bool forward) {
  if (!isOpen()) {
    return;
  }
  controller_->seekBy(forward ? kSeekStep : -kSeekStep);
  setSeekBadge(seekBadgeAfter(seekBadge_, forward));
  badgeTimer_ = scheduler_->singleShot(kSeekBadgeDuration, [this] { setSeekBadge(std::nullopt); });
}

void PlayerScreenModel::toggleFullscreen() {
  if (!isOpen()) {
    return;
  }
  auto request = window_->setFullscreen(!window_->isFullscreen());  // runs on by itself
  bump();
}

// Goes back when there is a page to return to, else to the home page. It does not close the model
// itself.
void PlayerScreenModel::exit() {
  if (!isOpen()) {
    return;
  }
  if (router_->canPop()) {
    router_->pop();
  } else {
    router_->go(u"/home"_s);
  }
}

// Answers an attempt to leave that was held back: under the lock it shows how to unlock, otherwise
// it closes the panel.
void PlayerScreenModel::refuseLeave() {
  if (locked_) {
    showLockHint();
  } else {
    closePanel();
  }
}

void PlayerScreenModel::holdChrome() {
  hideTimer_.cancel();
}

// Does one thing per press, chosen from whether a panel is open and whether the window is
// fullscreen.
void PlayerScreenModel::leaveByEscape() {
  switch (escapeAction(panel_ != PlayerPanel::None, window_->isFullscreen())) {
    case EscapeAction::ClosePanel:
      closePanel();
      break;
    case EscapeAction::LeaveFullscreen: {
      auto leaving = window_->setFullscreen(false);  // runs on by itself
      break;
    }
    case EscapeAction::Exit:
      exit();
      break;
  }
}

// Zapping.

QCoro::Task<> PlayerScreenModel::zapTo(Channel channel) {
  if (!isOpen()) {
    co_return;
  }
  // Each wait may outlast the screen, whose controller is disposed when it closes: every step
  // after a wait first checks that the screen is still open.
  const QPointer<PlayerScreenModel> self(this);
  const auto stillOpen = [&self] { return self && self->isOpen(); };
  // Local copies keep these services alive during the waits, when the model and its members may
  // already be destroyed.
  const std::shared_ptr<ParentalService> parental = parental_;
  const std::shared_ptr<Router> router = router_;
  const std::shared_ptr<PlaybackController> controller = controller_;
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
    } catch (const ZelvoFailure&) {
      co_return;  // the PIN cannot be read: the current channel goes on
    }
    if (!stillOpen()) {
      co_return;
    }
    // A locked channel asks only if a PIN is set and the parental lock is not already open; with
    // no PIN set it plays directly. A prompt that ends without a true result counts as a refusal.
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
  if (stillOpen()) {
    self->bump();
  }
}

// Finds the neighbouring channel, then goes through zapTo, so the lock check applies here too. No
// neighbour means nothing happens.
QCoro::Task<> PlayerScreenModel::zapToAdjacent(bool forward) {
  if (!isOpen()) {
    co_return;
  }
  const QPointer<PlayerScreenModel> self(this);
  const std::shared_ptr<PlaybackController> controller = controller_;
  std::optional<Channel> channel;
  try {
    auto lookup = controller->adjacentChannel(forward);
    channel = co_await lookup;
  } catch (const ZelvoFailure&) {
    co_return;  // the catalogue cannot be read: the current channel goes on
  }
  if (!channel || !self || !self->isOpen()) {
    co_return;
  }
  auto zapping = self->zapTo(*channel);
  co_await zapping;
}

// Looks the channel up in the active account's catalogue by its id. An unknown id ends here; a
// known one takes the same path through zapTo, lock check included.
QCoro::Task<> PlayerScreenModel::zapToId(QString channelId) {
  if (!isOpen()) {
    co_return;
  }
  const QPointer<PlayerScreenModel> self(this);
  const std::shared_ptr<CatalogRepository> catalog = catalog_;
  const QString accountId = activeAccountId_->value().value_or(QString());
  std::optional<Channel> channel;
  try {
    auto lookup = catalog->channel(accountId, channelId);
    channel = co_await lookup;
  } catch (const ZelvoFailure&) {
    co_return;  // the catalogue cannot be read: the current channel goes on
  }
  if (!channel || !self || !self->isOpen()) {
    co_return;
  }
  auto zapping = self->zapTo(*channel);
  co_await zapping;
}

// Accepts either a whole channel or its id as a string and ignores a value of another type.
void PlayerScreenModel::zap(const QVariant& channel) {
  if (channel.metaType() == QMetaType::fromType<Channel>()) {
    auto zapping = zapTo(channel.value<Channel>());  // runs on by itself
  } else if (channel.typeId() == QMetaType::QString) {
    auto zapping = zapToId(channel.toString());  // runs on by itself
  }
}

void PlayerScreenModel::zapAdjacent(bool forward) {
  auto zapping = zapToAdjacent(forward);  // runs on by itself
}

// Input.

bool PlayerScreenModel::handleKey(int key, bool isRepeat, bool isRelease) {
  Q_UNUSED(isRepeat);  // a repeat acts as a press
  if (!isOpen()) {
    return false;
  }
  const PlayerKeyAction action = playerKeyAction(
      key, isRelease, {.locked = locked_, .controlsShown = controlsShown_, .live = live_});
  switch (action) {
    case PlayerKeyAction::Ignore:
      break;
    case PlayerKeyAction::ShowLockHint:
      showLockHint();
      break;
    case PlayerKeyAction::Escape:
      leaveByEscape();
      break;
    case PlayerKeyAction::ToggleFullscreen:
      toggleFullscreen();
      break;
    case PlayerKeyAction::TogglePlay:
      controller_->togglePlay();
      bump();
      break;
    case PlayerKeyAction::SeekBack:
    case PlayerKeyAction::SeekForward:
      seekBy(action == PlayerKeyAction::SeekForward);
      break;
    case PlayerKeyAction::ZapPrevious:
    case PlayerKeyAction::ZapNext:
      zapAdjacent(action == PlayerKeyAction::ZapNext);
      break;
    // Both actions show the chrome; they are told apart only by consumesKey below.
    case PlayerKeyAction::ShowChromePassOn:
    case PlayerKeyAction::ShowChromeConsume:
      bump();
      break;
  }
  return consumesKey(action);
}

// The lock comes first for touch and mouse alike. A touch then toggles the chrome, while a click
// closes an open panel or, without one, toggles playback.
void PlayerScreenModel::tapUp(qreal x, qreal y, bool isMouse) {
  Q_UNUSED(x);
  Q_UNUSED(y);
  if (!isOpen()) {
    return;
  }
  if (locked_) {
    showLockHint();
  } else if (!isMouse) {
    toggleControls();
  } else if (panel_ != PlayerPanel::None) {
    closePanel();
  } else {
    controller_->togglePlay();
    bump();
  }
}

// A mouse toggles fullscreen wherever it is; for touch the horizontal position picks the zone. The
// lock blocks both without showing its hint.
void PlayerScreenModel::doubleTap(qreal x, qreal y, bool isMouse) {
  Q_UNUSED(y);
  if (!isOpen() || locked_) {
    return;
  }
  if (isMouse) {
    toggleFullscreen();
    return;
  }
  switch (tapZoneOf(x, viewWidth_)) {
    case TapZone::Back:
      seekBy(false);
      break;
    case TapZone::Middle:
      controller_->togglePlay();
      bump();
      break;
    case TapZone::Forward:
      if (!live_ || controller_->behindLive().value()) {
        seekBy(true);  // at the live edge there is nothing ahead
      }
      break;
  }
}

// Setting dragStart_ marks the gesture as tracked. One that begins under the lock or over a panel
// leaves it unset, so the later updates and the end are ignored.
void PlayerScreenModel::scaleStart(qreal focalX, qreal focalY, int pointerCount) {
  if (!isOpen() || locked_ || panel_ != PlayerPanel::None) {
    return;  // no gesture is tracked
  }
  dragStart_ = {focalX, focalY};
  pinching_ = pointerCount > 1;
  pinchScale_ = 1;
  setDrag(PlayerDrag::None);
}

void PlayerScreenModel::scaleUpdate(qreal focalX, qreal focalY, int pointerCount, qreal scale) {
  if (!isOpen() || !dragStart_) {
    return;
  }
  if (pointerCount > 1 || pinching_) {
    pinching_ = true;  // once a pinch, until the gesture ends
    pinchScale_ = scale;
    return;
  }
  // Distances are measured from the start of the gesture, not from the last update. Level and
  // scrub target are therefore worked out afresh from levelStart_ or scrubStart_ each time, and
  // moving back to the start restores them.
  const double dx = focalX - dragStart_->first;
  const double dy = focalY - dragStart_->second;
  const EngineState& state = engineState();
  if (drag_ == PlayerDrag::None) {
    // The kind of drag is decided once and then kept until the gesture ends. Scrubbing is offered
    // only for an on-demand item with a known duration.
    const std::optional<PlayerDrag> decided =
        dragFor(dx, dy, !live_ && state.duration > milliseconds::zero());
    if (!decided) {
      return;
    }
    if (*decided == PlayerDrag::Scrub) {
      scrubStart_ = engine()->position().value();
    } else {
      levelStart_ = state.volume / 100;
    }
    // A timer left from an earlier volume change would otherwise reset drag_ in the middle of this
    // one.
    levelTimer_.cancel();
    hideTimer_.cancel();  // the chrome stays during a drag
    setDrag(*decided);
  }
  if (drag_ == PlayerDrag::Volume) {
    const double level = volumeDragLevel(levelStart_, dy, viewHeight_);
    setLevel(level);
    setEngineVolume(level);
  } else {
    // Scrubbing only moves the target shown; the engine seeks once, in scaleEnd. Volume, in
    // contrast, is applied at each update.
    setControlsShown(true);
    setScrubTarget(scrubTargetOf(scrubStart_, dx, viewWidth_, state.duration));
  }
}

// The seek has to come before the scrub target is cleared. A volume drag keeps drag_ until the
// level timer ends, and the final bump restarts the hide timer that the drag had cancelled.
void PlayerScreenModel::scaleEnd() {
  if (!isOpen() || !dragStart_) {
    return;
  }
  if (pinching_) {
    if (const std::optional<AspectMode> chosen = pinchAspect(pinchScale_)) {
      setAspect(*chosen);
    }
  }
  if (drag_ == PlayerDrag::Scrub && scrubTarget_) {
    engine()->seek(*scrubTarget_);
  }
  setScrubTarget(std::nullopt);
  if (drag_ == PlayerDrag::Volume) {
    startLevelTimer();  // the level pill stays a little longer
  } else {
    setDrag(PlayerDrag::None);
  }
  dragStart_.reset();
  pinching_ = false;
  if (controlsShown_) {
    bump();
  }
}

void PlayerScreenModel::wheel(qreal deltaY) {
  if (!isOpen() || locked_ || panel_ != PlayerPanel::None) {
    return;
  }
  // While the pill is up, further wheel steps build on the level last set, not on the volume the
  // engine reports, which may lag behind. Otherwise the engine's volume is the base, so 40 gives
  // 0.4.
  const double base = drag_ == PlayerDrag::Volume ? level_ : engineState().volume / 100;
  const std::optional<double> level = wheelLevel(base, deltaY);
  if (!level) {
    return;
  }
  setEngineVolume(*level);
  setDrag(PlayerDrag::Volume);
  setLevel(*level);
  startLevelTimer();
}

// The pill is shown for as long as drag_ is Volume, so ending the drag state is what hides it.
void PlayerScreenModel::startLevelTimer() {
  levelTimer_ = scheduler_->singleShot(kLevelPillDuration, [this] { setDrag(PlayerDrag::None); });
}

// Pointer movement keeps the chrome up by restarting the delay, except under the lock or in
// picture-in-picture, where the chrome is not shown.
void PlayerScreenModel::hover() {
  if (isOpen() && !locked_ && !inPip_) {
    bump();
  }
}

}  // namespace zelvo
