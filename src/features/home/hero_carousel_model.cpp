/*
 * Keeps a wrapping position among the hero items and moves it by a repeating timer, direct steps
 * and swipes. Timer and swipes both pass through go(), which ignores steps while hidden or with
 * fewer than two items; restart() replaces the timer when visibility changes or a swipe steps.
 */
#include "features/home/hero_carousel_model.h"

#include "core/providers/providers.h"
#include "core/time/time_providers.h"

namespace zelvo {

int heroStep(int index, int delta, int count) {
  if (count < 2) {
    return index;
  }
  // The remainder keeps the sign of the dividend: from index 0 a step of -1 among 5 items gives
  // -1, which becomes 4.
  const int moved = (index + delta) % count;
  return moved < 0 ? moved + count : moved;
}

int heroSwipeStep(double velocity, bool rightToLeft) {
  if (velocity > -kHeroSwipeSpeed && velocity < kHeroSwipeSpeed) {
    return 0;
  }
  const bool towardsStart = rightToLeft ? velocity > 0 : velocity < 0;
  return towardsStart ? 1 : -1;
}

void HeroCarouselModel::setCount(int count) {
  if (count == count_) {
    return;
  }
  const int before = current();
  count_ = count;
  Q_EMIT countChanged();
  // index_ itself stays: at 4, a count going from 5 to 3 shows item 1, and a count of 5 again
  // shows item 4.
  if (current() != before) {
    Q_EMIT currentChanged();
  }
}

void HeroCarouselModel::setShown(bool shown) {
  if (shown == shown_) {
    return;
  }
  shown_ = shown;
  Q_EMIT shownChanged();
  restart();
}

void HeroCarouselModel::go(int delta) {
  if (count_ < 2 || !shown_) {
    return;
  }
  moveTo(heroStep(current(), delta, count_));
}

void HeroCarouselModel::swipeEnded(double velocity, bool rightToLeft) {
  const int step = heroSwipeStep(velocity, rightToLeft);
  if (step == 0 || count_ < 2) {
    return;
  }
  go(step);
  restart();
}

void HeroCarouselModel::onAttached(Providers& providers) {
  scheduler_ = providers.share(schedulerProvider);
  restart();
}

void HeroCarouselModel::restart() {
  if (!scheduler_ || !shown_) {
    advance_ = {};
    return;
  }
  advance_ = scheduler_->repeating(kAdvance, [this] { go(1); });
}

void HeroCarouselModel::moveTo(int index) {
  if (index == index_) {
    return;
  }
  index_ = index;
  Q_EMIT currentChanged();
}

}  // namespace zelvo
