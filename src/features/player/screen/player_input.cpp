/*
 * Translates raw keys and pointer events into calls on the controller, the engine, the chrome and
 * the zapping. A touch gesture runs from scaleStart() through scaleUpdate() to scaleEnd(); the
 * first move past the threshold fixes whether it changes the volume or scrubs, and a second finger
 * makes it a pinch. The drag state is shared with the wheel, which borrows the Volume drag to show
 * its level pill, and with the chrome, which stays up while a drag lasts.
 */
#include "features/player/screen/player_input.h"

#include "features/player/controller/playback_controller.h"
#include "features/player/engine/player_engine.h"
#include "features/player/screen/player_chrome_timing.h"
#include "features/player/screen/player_keys.h"
#include "features/player/screen/player_screen_model.h"
#include "features/player/screen/player_zapping.h"
#include "shared/screens/assign_if_changed.h"

namespace zelvo {

using std::chrono::milliseconds;

PlayerInput::PlayerInput(PlayerScreenModel& screen) : QObject(&screen), screen_(screen) {}

void PlayerInput::setDrag(PlayerDrag drag) {
  assignIfChanged(*this, drag_, drag, &PlayerInput::dragChanged);
}

void PlayerInput::setLevel(double level) {
  assignIfChanged(*this, level_, level, &PlayerInput::levelChanged);
}

void PlayerInput::setScrubTarget(std::optional<milliseconds> target) {
  assignIfChanged(*this, scrubTarget_, target, &PlayerInput::scrubTargetChanged);
}

void PlayerInput::setSeekBadge(std::optional<SeekBadge> badge) {
  assignIfChanged(*this, seekBadge_, badge, &PlayerInput::seekBadgeChanged);
}

void PlayerInput::setEngineVolume(double level) {
  // Levels here run from 0 to 1, the engine's volume from 0 to 100.
  screen_.engine()->setVolume(level * 100);
}

void PlayerInput::seekBy(bool forward) {
  if (!screen_.isOpen()) {
    return;
  }
  screen_.controller()->seekBy(forward ? kSeekStep : -kSeekStep);
  // The badge counts in kSeekStepSeconds while the seek uses kSeekStep, so the two must change
  // together. A second step the same way before the badge goes shows 20.
  setSeekBadge(seekBadgeAfter(seekBadge_, forward));
  badgeTimer_ =
      screen_.scheduler().singleShot(kSeekBadgeDuration, [this] { setSeekBadge(std::nullopt); });
}

bool PlayerInput::handleKey(int key, bool isRepeat, bool isRelease) {
  Q_UNUSED(isRepeat);  // a repeat acts as a press
  if (!screen_.isOpen()) {
    return false;
  }
  PlayerChromeTiming& chrome = *screen_.chrome();
  const PlayerKeyAction action = playerKeyAction(
      key, isRelease,
      {.locked = chrome.locked(), .controlsShown = chrome.controlsShown(), .live = screen_.live()});
  switch (action) {
    case PlayerKeyAction::Ignore:
      break;
    case PlayerKeyAction::ShowLockHint:
      chrome.showLockHint();
      break;
    case PlayerKeyAction::Escape:
      screen_.leaveByEscape();
      break;
    case PlayerKeyAction::ToggleFullscreen:
      screen_.toggleFullscreen();
      break;
    case PlayerKeyAction::TogglePlay:
      screen_.togglePlay();
      break;
    case PlayerKeyAction::SeekBack:
    case PlayerKeyAction::SeekForward:
      seekBy(action == PlayerKeyAction::SeekForward);
      break;
    case PlayerKeyAction::ZapPrevious:
    case PlayerKeyAction::ZapNext:
      screen_.zapping()->zapAdjacent(action == PlayerKeyAction::ZapNext);
      break;
    case PlayerKeyAction::ShowChromePassOn:
    case PlayerKeyAction::ShowChromeConsume:
      chrome.bump();
      break;
  }
  // The switch only carries out the action; whether the key goes on to the focused control is
  // decided here. That is why the two ShowChrome actions can share a case.
  return consumesKey(action);
}

void PlayerInput::tapUp(qreal x, qreal y, bool isMouse) {
  Q_UNUSED(x);
  Q_UNUSED(y);
  if (!screen_.isOpen()) {
    return;
  }
  PlayerChromeTiming& chrome = *screen_.chrome();
  // The lock comes first, so a locked screen answers any tap with the hint alone. A touch tap
  // toggles the controls even with a panel open, while a mouse click closes the panel before it
  // can toggle playback.
  if (chrome.locked()) {
    chrome.showLockHint();
  } else if (!isMouse) {
    chrome.toggleControls();
  } else if (chrome.panel() != PlayerPanel::None) {
    chrome.closePanel();
  } else {
    screen_.togglePlay();
  }
}

void PlayerInput::doubleTap(qreal x, qreal y, bool isMouse) {
  Q_UNUSED(y);
  if (!screen_.isOpen() || screen_.chrome()->locked()) {
    return;
  }
  if (isMouse) {
    screen_.toggleFullscreen();
    return;
  }
  switch (tapZoneOf(x, screen_.viewWidth())) {
    case TapZone::Back:
      seekBy(false);
      break;
    case TapZone::Middle:
      screen_.togglePlay();
      break;
    case TapZone::Forward:
      if (!screen_.live() || screen_.controller()->behindLive().value()) {
        seekBy(true);  // at the live edge there is nothing ahead
      }
      break;
  }
}

void PlayerInput::scaleStart(qreal focalX, qreal focalY, int pointerCount) {
  if (!screen_.isOpen() || screen_.chrome()->locked() ||
      screen_.chrome()->panel() != PlayerPanel::None) {
    return;  // no gesture is tracked
  }
  // A set dragStart_ also marks that a gesture is tracked: without it scaleUpdate() and scaleEnd()
  // do nothing.
  dragStart_ = {focalX, focalY};
  pinching_ = pointerCount > 1;
  // A scale of 1 chooses no aspect, so a pinch that ends without an update changes nothing.
  pinchScale_ = 1;
  // Clears a Volume drag still set for the level pill, so that this gesture decides its own
  // direction.
  setDrag(PlayerDrag::None);
}

void PlayerInput::scaleUpdate(qreal focalX, qreal focalY, int pointerCount, qreal scale) {
  if (!screen_.isOpen() || !dragStart_) {
    return;
  }
  if (pointerCount > 1 || pinching_) {
    pinching_ = true;  // once a pinch, until the gesture ends
    pinchScale_ = scale;
    return;
  }
  // Distances run from the start of the gesture, not from the last update, so moving back to the
  // start undoes the change.
  const double dx = focalX - dragStart_->first;
  const double dy = focalY - dragStart_->second;
  const EngineState& state = screen_.engineState();
  if (drag_ == PlayerDrag::None) {
    const std::optional<PlayerDrag> decided =
        dragFor(dx, dy, !screen_.live() && state.duration > milliseconds::zero());
    if (!decided) {
      return;
    }
    // The starting position or level is read once, when the drag is decided; later updates are
    // worked out from it, so they do not add up on top of each other.
    if (*decided == PlayerDrag::Scrub) {
      scrubStart_ = screen_.engine()->position().value();
    } else {
      levelStart_ = state.volume / 100;
    }
    // A level timer left from an earlier drag or wheel step would otherwise reset this drag
    // halfway.
    levelTimer_.cancel();
    screen_.chrome()->holdChrome();  // the chrome stays during a drag
    setDrag(*decided);
  }
  if (drag_ == PlayerDrag::Volume) {
    const double level = volumeDragLevel(levelStart_, dy, screen_.viewHeight());
    setLevel(level);
    setEngineVolume(level);
  } else {
    screen_.chrome()->reveal();
    // Only the target moves here; the engine seeks once, in scaleEnd().
    setScrubTarget(scrubTargetOf(scrubStart_, dx, screen_.viewWidth(), state.duration));
  }
}

void PlayerInput::scaleEnd() {
  if (!screen_.isOpen() || !dragStart_) {
    return;
  }
  if (pinching_) {
    if (const std::optional<AspectMode> chosen = pinchAspect(pinchScale_)) {
      screen_.setAspect(*chosen);
    }
  }
  if (drag_ == PlayerDrag::Scrub && scrubTarget_) {
    screen_.engine()->seek(*scrubTarget_);
  }
  setScrubTarget(std::nullopt);
  if (drag_ == PlayerDrag::Volume) {
    startLevelTimer();  // the level pill stays a little longer
  } else {
    setDrag(PlayerDrag::None);
  }
  dragStart_.reset();
  pinching_ = false;
  // Restarts the hide timer that holdChrome() cancelled. Hidden controls stay hidden after a
  // volume drag. The level pill's 700 ms end before the 4 s hide delay, so a lingering Volume drag
  // does not keep the controls up.
  if (screen_.chrome()->controlsShown()) {
    screen_.chrome()->bump();
  }
}

void PlayerInput::wheel(qreal deltaY) {
  if (!screen_.isOpen() || screen_.chrome()->locked() ||
      screen_.chrome()->panel() != PlayerPanel::None) {
    return;
  }
  // While the pill shows, steps build on its own level, so quick ones add up (0.50, 0.55, 0.60)
  // without waiting for the engine to report the new volume.
  const double base = drag_ == PlayerDrag::Volume ? level_ : screen_.engineState().volume / 100;
  const std::optional<double> level = wheelLevel(base, deltaY);
  if (!level) {
    return;
  }
  setEngineVolume(*level);
  setDrag(PlayerDrag::Volume);
  setLevel(*level);
  startLevelTimer();
}

void PlayerInput::startLevelTimer() {
  // The pill has no flag of its own: it goes when the drag returns to None.
  levelTimer_ =
      screen_.scheduler().singleShot(kLevelPillDuration, [this] { setDrag(PlayerDrag::None); });
}

void PlayerInput::hover() {
  if (screen_.isOpen() && !screen_.chrome()->locked() && !screen_.inPip()) {
    screen_.chrome()->bump();
  }
}

void PlayerInput::stop() {
  // Neither callback checks isOpen(), so both timers have to be cancelled when the screen closes.
  levelTimer_.cancel();
  badgeTimer_.cancel();
}

}  // namespace zelvo
