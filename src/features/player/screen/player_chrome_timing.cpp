/*
 * Decides when the player's controls show, from one hide timer, the lock flag and the open panel.
 * Activity goes through bump(), which shows the controls and starts the timer. When it runs out,
 * hideAfterDelay() looks at the screen again and may leave the controls up; onEngine() then starts
 * a new wait once playback goes on. The timers belong to the screen's scheduler, and stop() ends
 * both.
 */
#include "features/player/screen/player_chrome_timing.h"

#include "features/player/engine/player_engine.h"
#include "features/player/screen/player_input.h"
#include "features/player/screen/player_screen_model.h"
#include "shared/screens/assign_if_changed.h"

namespace zelvo {

PlayerChromeTiming::PlayerChromeTiming(PlayerScreenModel& screen)
    : QObject(&screen), screen_(screen) {}

void PlayerChromeTiming::setControlsShown(bool shown) {
  assignIfChanged(*this, controlsShown_, shown, &PlayerChromeTiming::controlsShownChanged);
}

void PlayerChromeTiming::setLockHint(bool hint) {
  assignIfChanged(*this, lockHint_, hint, &PlayerChromeTiming::lockHintChanged);
}

void PlayerChromeTiming::setPanel(PlayerPanel panel) {
  assignIfChanged(*this, panel_, panel, &PlayerChromeTiming::panelChanged);
}

void PlayerChromeTiming::bump() {
  if (!screen_.isOpen()) {
    return;
  }
  hideTimer_.cancel();
  setControlsShown(true);
  if (panel_ == PlayerPanel::None) {
    hideTimer_ = screen_.scheduler().singleShot(kHideDelay, [this] { hideAfterDelay(); });
  }
}

void PlayerChromeTiming::hideAfterDelay() {
  // A paused player, an open panel or a drag keep the chrome until something bumps it again.
  if (screen_.isOpen() && screen_.engineState().playing && panel_ == PlayerPanel::None &&
      screen_.input()->drag() == PlayerDrag::None) {
    setControlsShown(false);
  }
}

void PlayerChromeTiming::onEngine(bool playing) {
  // Controls that are up with no timer pending may be left from a wait that ran out during a
  // pause, and would otherwise stay up after playback resumed. A pending timer is left alone, so
  // repeated engine updates do not keep postponing the hide.
  if (playing && controlsShown_ && !hideTimer_.isActive()) {
    bump();
  }
}

void PlayerChromeTiming::toggleControls() {
  if (!screen_.isOpen()) {
    return;
  }
  if (controlsShown_) {
    hideTimer_.cancel();
    setControlsShown(false);
  } else {
    bump();
  }
}

void PlayerChromeTiming::reveal() {
  setControlsShown(true);
}

void PlayerChromeTiming::showLockHint() {
  if (!screen_.isOpen()) {
    return;
  }
  setLockHint(true);
  lockHintTimer_ =
      screen_.scheduler().singleShot(kLockHintDuration, [this] { setLockHint(false); });
}

void PlayerChromeTiming::setLocked(bool locked) {
  if (!screen_.isOpen()) {
    return;
  }
  assignIfChanged(*this, locked_, locked, &PlayerChromeTiming::lockedChanged);
  setLockHint(locked);
  setPanel(PlayerPanel::None);
  if (locked) {
    showLockHint();
  } else {
    bump();
  }
}

void PlayerChromeTiming::openPanel(PlayerPanel panel) {
  if (!screen_.isOpen()) {
    return;
  }
  // Records that the pause was made here, so that closePanel() knows to play again. A live channel
  // is not paused.
  if (panel == PlayerPanel::Settings && !screen_.live() && screen_.engineState().playing) {
    resumeOnClose_ = true;
    screen_.engine()->pause();
  }
  hideTimer_.cancel();
  setPanel(panel);
  setControlsShown(true);
}

void PlayerChromeTiming::closePanel() {
  if (!screen_.isOpen()) {
    return;
  }
  if (resumeOnClose_) {
    screen_.engine()->play();
  }
  resumeOnClose_ = false;
  // The panel must be cleared before bump(), which starts the hide timer only when none is open.
  setPanel(PlayerPanel::None);
  bump();
}

void PlayerChromeTiming::dropPanel() {
  setPanel(PlayerPanel::None);
}

void PlayerChromeTiming::refuseLeave() {
  if (locked_) {
    showLockHint();
  } else {
    closePanel();
  }
}

void PlayerChromeTiming::holdChrome() {
  hideTimer_.cancel();
}

void PlayerChromeTiming::stop() {
  hideTimer_.cancel();
  // The hint's callback does not check isOpen(), so it has to be cancelled here.
  lockHintTimer_.cancel();
}

}  // namespace zelvo
