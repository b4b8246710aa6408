/*
 * Decides what a key means on the player screen, without keeping state or acting itself. The tests
 * in playerKeyAction() run in order and the first match wins, so their order is the rule;
 * consumesKey() then tells whether the key stops here.
 */
#include "features/player/screen/player_keys.h"

#include <Qt>
#include <initializer_list>

namespace zelvo {

namespace {

bool isAnyOf(int key, std::initializer_list<int> keys) {
  for (const int candidate : keys) {
    if (key == candidate) {
      return true;
    }
  }
  return false;
}

}  // namespace

PlayerKeyAction playerKeyAction(int key, bool isRelease, const PlayerKeyContext& context) {
  if (isRelease) {
    return PlayerKeyAction::Ignore;
  }
  // Comes before Escape, so a locked screen cannot be left with that key.
  if (context.locked) {
    return PlayerKeyAction::ShowLockHint;
  }
  if (key == Qt::Key_Escape) {
    return PlayerKeyAction::Escape;
  }
  if (isAnyOf(key, {Qt::Key_F, Qt::Key_F11})) {
    return PlayerKeyAction::ToggleFullscreen;
  }
  if (isAnyOf(key, {Qt::Key_Space, Qt::Key_MediaTogglePlayPause, Qt::Key_K})) {
    return PlayerKeyAction::TogglePlay;
  }
  // Must precede the arrows: Left seeks back with the controls hidden, but with them shown it goes
  // on to the focused control.
  if (context.controlsShown) {
    return PlayerKeyAction::ShowChromePassOn;
  }
  if (key == Qt::Key_Left) {
    return PlayerKeyAction::SeekBack;
  }
  if (key == Qt::Key_Right) {
    return PlayerKeyAction::SeekForward;
  }
  // For a movie these keys fall through and only bring the chrome back.
  if (context.live && isAnyOf(key, {Qt::Key_Up, Qt::Key_ChannelUp, Qt::Key_PageUp})) {
    return PlayerKeyAction::ZapPrevious;
  }
  if (context.live && isAnyOf(key, {Qt::Key_Down, Qt::Key_ChannelDown, Qt::Key_PageDown})) {
    return PlayerKeyAction::ZapNext;
  }
  return PlayerKeyAction::ShowChromeConsume;
}

bool consumesKey(PlayerKeyAction action) {
  return action != PlayerKeyAction::Ignore && action != PlayerKeyAction::ShowChromePassOn;
}

EscapeAction escapeAction(bool panelOpen, bool fullscreen) {
  if (panelOpen) {
    return EscapeAction::ClosePanel;
  }
  return fullscreen ? EscapeAction::LeaveFullscreen : EscapeAction::Exit;
}

}  // namespace zelvo
