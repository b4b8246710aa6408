#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <chrono>

#include "core/time/scheduler.h"
#include "features/player/screen/player_screen_kinds.h"

namespace zelvo {

class PlayerScreenModel;

// When the player's chrome shows: shown on activity and hidden four seconds after the last while
// playing with no panel open and no drag, the controls lock and its hint, and the open side panel
// (the settings panel pauses a playing movie until it closes). Part of the player screen's model,
// which it asks whether the screen is open and what plays; its timers run on the screen's
// scheduler and do nothing once the screen has closed.
class PlayerChromeTiming : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the player screen's model")
  // The chrome is wanted on screen.
  Q_PROPERTY(bool controlsShown READ controlsShown NOTIFY controlsShownChanged)
  Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
  // The lock hint pill shows.
  Q_PROPERTY(bool lockHint READ lockHint NOTIFY lockHintChanged)
  Q_PROPERTY(zelvo::player_panel::PlayerPanel panel READ panel NOTIFY panelChanged)

 public:
  static constexpr std::chrono::milliseconds kHideDelay{4'000};
  static constexpr std::chrono::milliseconds kLockHintDuration{3'000};

  explicit PlayerChromeTiming(PlayerScreenModel& screen);

  bool controlsShown() const { return controlsShown_; }
  bool locked() const { return locked_; }
  bool lockHint() const { return lockHint_; }
  PlayerPanel panel() const { return panel_; }

  // Shows the chrome and restarts its auto-hide.
  Q_INVOKABLE void bump();
  Q_INVOKABLE void toggleControls();
  Q_INVOKABLE void showLockHint();
  Q_INVOKABLE void setLocked(bool locked);
  Q_INVOKABLE void openPanel(zelvo::player_panel::PlayerPanel panel);
  Q_INVOKABLE void closePanel();
  // A refused attempt to leave: the lock hint when locked, else the open panel closes.
  Q_INVOKABLE void refuseLeave();
  // The chrome stays until the next bump (a drag began).
  Q_INVOKABLE void holdChrome();

  // Shows the chrome without starting its auto-hide (a scrub drag moves).
  void reveal();
  // The engine's state changed: a playing screen with the chrome up and no hide pending starts
  // the auto-hide.
  void onEngine(bool playing);
  // The open panel goes, without resuming playback or showing the chrome (picture-in-picture).
  void dropPanel();
  // The screen closed: the timers stop.
  void stop();

 Q_SIGNALS:
  void controlsShownChanged();
  void lockedChanged();
  void lockHintChanged();
  void panelChanged();

 private:
  void hideAfterDelay();
  void setControlsShown(bool shown);
  void setLockHint(bool hint);
  void setPanel(PlayerPanel panel);

  PlayerScreenModel& screen_;
  bool controlsShown_ = true;
  TimerHandle hideTimer_;
  bool locked_ = false;
  bool lockHint_ = false;
  TimerHandle lockHintTimer_;
  PlayerPanel panel_ = PlayerPanel::None;
  bool resumeOnClose_ = false;
};

}  // namespace zelvo
