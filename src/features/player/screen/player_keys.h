#pragma once

namespace zelvo {

// What the player screen does with a key, decided before any focused control sees it.
enum class PlayerKeyAction {
  Ignore,             // a release: left to others, nothing happens
  ShowLockHint,       // locked: every key only shows the lock hint
  Escape,             // closes a panel, else leaves full screen, else leaves the player
  ToggleFullscreen,   // F, F11
  TogglePlay,         // Space, Media Play-Pause, K
  SeekBack,           // Arrow Left with the chrome hidden
  SeekForward,        // Arrow Right with the chrome hidden
  ZapPrevious,        // Arrow Up, Channel Up, Page Up on live with the chrome hidden
  ZapNext,            // Arrow Down, Channel Down, Page Down on live with the chrome hidden
  ShowChromePassOn,   // chrome shown: shows it longer, the key goes on to the focused control
  ShowChromeConsume,  // chrome hidden: the key only brings the chrome back
};

// What the screen knows when a key arrives.
struct PlayerKeyContext {
  bool locked = false;
  bool controlsShown = true;
  bool live = false;
};

// The screen's key rules, tried in order; `key` is the logical key (a Qt::Key). Key repeats count
// as presses.
PlayerKeyAction playerKeyAction(int key, bool isRelease, const PlayerKeyContext& context);

// Whether the screen keeps the key: every action but Ignore and ShowChromePassOn.
bool consumesKey(PlayerKeyAction action);

// What Escape does, in order of precedence.
enum class EscapeAction { ClosePanel, LeaveFullscreen, Exit };
EscapeAction escapeAction(bool panelOpen, bool fullscreen);

}  // namespace zelvo
