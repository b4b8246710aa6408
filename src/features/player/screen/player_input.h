#pragma once

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <chrono>
#include <optional>
#include <utility>

#include "core/time/scheduler.h"
#include "features/player/screen/player_gesture_math.h"
#include "features/player/screen/player_screen_kinds.h"

namespace zelvo {

class PlayerScreenModel;

// The player screen's input: turns keys, taps, drags, pinches, the wheel and mouse movement into
// the screen's commands, and keeps what they show while they last (the drag and its level pill,
// the scrub target, the seek badge). Part of the player screen's model; the view forwards raw
// input: keys through the key filter before any focused control, and the gesture surface's
// events in the screen's coordinates. Nothing answers once the screen has closed.
class PlayerInput : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Part of the player screen's model")
  // What the current drag controls; Volume also while the wheel's level pill shows.
  Q_PROPERTY(zelvo::player_drag::PlayerDrag drag READ drag NOTIFY dragChanged)
  // The level the level pill shows, 0 to 1.
  Q_PROPERTY(double level READ level NOTIFY levelChanged)
  // The position a scrub drag points at, in milliseconds; -1 while none.
  Q_PROPERTY(qint64 scrubTarget READ scrubTarget NOTIFY scrubTargetChanged)
  Q_PROPERTY(bool seekBadgeVisible READ seekBadgeVisible NOTIFY seekBadgeChanged)
  Q_PROPERTY(bool seekBadgeForward READ seekBadgeForward NOTIFY seekBadgeChanged)
  Q_PROPERTY(int seekBadgeSeconds READ seekBadgeSeconds NOTIFY seekBadgeChanged)

 public:
  static constexpr std::chrono::milliseconds kLevelPillDuration{700};
  static constexpr std::chrono::milliseconds kSeekBadgeDuration{800};
  static constexpr std::chrono::milliseconds kSeekStep{10'000};

  explicit PlayerInput(PlayerScreenModel& screen);

  PlayerDrag drag() const { return drag_; }
  double level() const { return level_; }
  qint64 scrubTarget() const { return scrubTarget_ ? scrubTarget_->count() : -1; }
  bool seekBadgeVisible() const { return seekBadge_.has_value(); }
  bool seekBadgeForward() const { return seekBadge_ && seekBadge_->forward; }
  int seekBadgeSeconds() const { return seekBadge_ ? seekBadge_->seconds : 0; }

  // Seeks 10 s forward or back and shows the seek badge; leaves the chrome as it is.
  Q_INVOKABLE void seekBy(bool forward);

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

  // The screen closed: the timers stop.
  void stop();

 Q_SIGNALS:
  void dragChanged();
  void levelChanged();
  void scrubTargetChanged();
  void seekBadgeChanged();

 private:
  void startLevelTimer();
  void setDrag(PlayerDrag drag);
  void setLevel(double level);
  void setScrubTarget(std::optional<std::chrono::milliseconds> target);
  void setSeekBadge(std::optional<SeekBadge> badge);
  void setEngineVolume(double level);

  PlayerScreenModel& screen_;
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
};

}  // namespace zelvo
