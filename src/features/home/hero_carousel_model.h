#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <chrono>
#include <memory>

#include "core/time/scheduler.h"
#include "shared/screens/view_model.h"

namespace zelvo {

// Which item a carousel of `count` items shows after a step of `delta` from `index`: the index
// moved and taken modulo the count, never negative. A carousel of one item or none stays.
int heroStep(int index, int delta, int count);

// The step a horizontal drag that ended at `velocity` (logical pixels per second, positive
// towards the right) makes: none below kHeroSwipeSpeed, else the next item for a drag against
// the reading direction (to the left in left-to-right text) and the previous one for a drag along
// it.
inline constexpr double kHeroSwipeSpeed = 200;
int heroSwipeStep(double velocity, bool rightToLeft);

// The hero carousel's position and timing: it moves on by one item every 8 s while it is shown,
// follows swipes, and starts its 8 s anew after a swipe. The index keeps counting past the item
// count and is read modulo it, so a new list keeps the place. Hidden, the timer stands; shown
// again, it starts from the beginning.
class HeroCarouselModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int count READ count WRITE setCount NOTIFY countChanged)
  Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
  // The item shown, within 0 and count - 1 (0 without items).
  Q_PROPERTY(int current READ current NOTIFY currentChanged)

 public:
  static constexpr std::chrono::milliseconds kAdvance{8000};

  using ViewModel::ViewModel;

  int count() const { return count_; }
  void setCount(int count);
  bool shown() const { return shown_; }
  void setShown(bool shown);
  int current() const { return count_ > 0 ? index_ % count_ : 0; }

  // One step forwards (1) or backwards (-1); nothing with fewer than two items.
  Q_INVOKABLE void go(int delta);
  // A horizontal drag ended at `velocity`; a fast enough one steps and restarts the timer.
  Q_INVOKABLE void swipeEnded(double velocity, bool rightToLeft);

 Q_SIGNALS:
  void countChanged();
  void shownChanged();
  void currentChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  void restart();
  void moveTo(int index);

  std::shared_ptr<Scheduler> scheduler_;
  TimerHandle advance_;
  int count_ = 0;
  int index_ = 0;
  bool shown_ = true;
};

}  // namespace zelvo
