/*
 * Turns position, duration, buffered amount and track width into bar widths, thumb and bubble
 * places and time texts, and turns drags, taps and steps into seek requests. What is shown comes
 * from the drag if there is one, else from the preview, else from the playback position. A seek is
 * only requested: position_ changes when setPosition() is called. The arithmetic sits in
 * scrub_math, apart from the state.
 */
#include "features/player/chrome/scrub_bar_model.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "shared/format/fmt.h"

namespace zelvo {

namespace scrub_math {

double fraction(qint64 at, qint64 total) {
  if (total <= 0) {
    return 0;
  }
  return std::clamp(static_cast<double>(at) / static_cast<double>(total), 0.0, 1.0);
}

// Expects a fraction from 0 to 1; a negative total counts as 0.
qint64 positionAt(double fraction, qint64 total) {
  return std::llround(fraction * static_cast<double>(std::max<qint64>(total, 0)));
}

qint64 clampPosition(qint64 at, qint64 total) {
  // The lower bound is applied last, so a negative total still gives 0.
  return std::max<qint64>(0, std::min(at, total));
}

qint64 remainingAfter(qint64 at, qint64 total) {
  constexpr qint64 kSecond = 1'000;
  // Each time is cut to whole seconds before subtracting, so that elapsed and remaining add up to
  // the total. At 1950 of 10900 this is 10 - 1 = 9 seconds, where subtracting first would leave
  // 8950.
  const qint64 wholeSecondsLeft = total / kSecond - std::max<qint64>(at, 0) / kSecond;
  return std::max<qint64>(wholeSecondsLeft, 0) * kSecond;
}

double fractionOfTrack(qreal x, qreal width) {
  // Written as a negation so that a NaN width is caught as well. A NaN x would pass through the
  // clamp unchanged.
  if (!(width > 0) || std::isnan(x)) {
    return 0;
  }
  return std::clamp(x / width, 0.0, 1.0);
}

qreal barWidth(double fraction, qreal width) {
  // std::clamp needs its upper bound not to be below the lower, hence the width is raised to at
  // least 0.
  return std::clamp(fraction * width, 0.0, std::max<qreal>(width, 0));
}

qreal bubbleLeft(double fraction, qreal width) {
  constexpr qreal kOverhang = 14;
  const qreal centred = fraction * width - ScrubBarModel::kBubbleWidth / 2;
  const qreal last = width - ScrubBarModel::kBubbleWidth + kOverhang;
  // The bubble is centred on the thumb but may reach at most 14 past either end. On a track too
  // narrow for both limits, the left one wins.
  return std::max(-kOverhang, std::min(centred, last));
}

}  // namespace scrub_math

namespace {

QString positionText(qint64 milliseconds) {
  return Fmt::position(std::chrono::milliseconds(milliseconds));
}

}  // namespace

void ScrubBarModel::announce() {
  Q_EMIT changed();
  Q_EMIT geometryChanged();
}

void ScrubBarModel::update(qint64& field, qint64 value) {
  if (field != value) {
    field = value;
    announce();
  }
}

void ScrubBarModel::setPosition(qint64 position) {
  update(position_, position);
}

void ScrubBarModel::setDuration(qint64 duration) {
  update(duration_, duration);
}

void ScrubBarModel::setBuffered(qint64 buffered) {
  update(buffered_, buffered);
}

void ScrubBarModel::setPreview(qint64 preview) {
  // Negative values all become -1, meaning no preview, so switching between them signals nothing.
  // 0 is a real preview at the start.
  update(preview_, std::max<qint64>(preview, -1));
}

void ScrubBarModel::setTrackWidth(qreal width) {
  if (trackWidth_ != width) {
    trackWidth_ = width;
    // The texts do not depend on the width, so only the geometry is announced.
    Q_EMIT geometryChanged();
  }
}

double ScrubBarModel::shownFraction() const {
  if (dragging()) {
    return dragFraction_;
  }
  return scrub_math::fraction(preview_ >= 0 ? preview_ : position_, duration_);
}

qint64 ScrubBarModel::shownPosition() const {
  if (dragging()) {
    return scrub_math::positionAt(dragFraction_, duration_);
  }
  return preview_ >= 0 ? preview_ : position_;
}

qreal ScrubBarModel::bufferedWidth() const {
  return scrub_math::barWidth(scrub_math::fraction(buffered_, duration_), trackWidth_);
}

qreal ScrubBarModel::playedWidth() const {
  return scrub_math::barWidth(shownFraction(), trackWidth_);
}

qreal ScrubBarModel::thumbX() const {
  return shownFraction() * trackWidth_ - kThumbSize / 2;
}

qreal ScrubBarModel::bubbleX() const {
  return scrub_math::bubbleLeft(shownFraction(), trackWidth_);
}

QString ScrubBarModel::positionText() const {
  // The qualifier is needed because the member of the same name hides the free function.
  return zelvo::positionText(shownPosition());
}

QString ScrubBarModel::remainingText() const {
  return u'-' + zelvo::positionText(scrub_math::remainingAfter(shownPosition(), duration_));
}

QString ScrubBarModel::increasedText() const {
  return zelvo::positionText(scrub_math::clampPosition(shownPosition() + kStep, duration_));
}

QString ScrubBarModel::decreasedText() const {
  return zelvo::positionText(scrub_math::clampPosition(shownPosition() - kStep, duration_));
}

void ScrubBarModel::beginDrag(qreal x) {
  Q_EMIT scrubStarted();
  dragFraction_ = scrub_math::fractionOfTrack(x, trackWidth_);
  announce();
}

void ScrubBarModel::dragTo(qreal x) {
  if (!dragging()) {
    return;
  }
  const double next = scrub_math::fractionOfTrack(x, trackWidth_);
  // A pointer moving beyond the end stays at 1.0 and causes no further signals.
  if (next != dragFraction_) {
    dragFraction_ = next;
    announce();
  }
}

void ScrubBarModel::endDrag() {
  if (dragging()) {
    // Sent before the drag is dropped, as the target comes from its fraction: 0.5 of 120000
    // requests 60000.
    Q_EMIT seekRequested(scrub_math::positionAt(dragFraction_, duration_));
  }
  dragFraction_ = -1;
  announce();
  Q_EMIT scrubEnded();
}

void ScrubBarModel::cancelDrag() {
  if (!dragging()) {
    return;
  }
  // No seek is requested, so the bar falls back to the preview or the playback position.
  dragFraction_ = -1;
  announce();
  Q_EMIT scrubEnded();
}

void ScrubBarModel::tapAt(qreal x) {
  // Seeks in one go without entering a drag, so no scrub signals are sent.
  Q_EMIT seekRequested(
      scrub_math::positionAt(scrub_math::fractionOfTrack(x, trackWidth_), duration_));
}

qint64 ScrubBarModel::stepped(qint64 step) const {
  const qint64 target = std::max<qint64>(0, position_ + step);
  // Without a known duration only the start limits the step. From 118000, a step of 10000 gives
  // 120000 when that is the duration, but 128000 when the duration is 0.
  return duration_ > 0 ? std::min(target, duration_) : target;
}

void ScrubBarModel::increase() {
  Q_EMIT seekRequested(stepped(kStep));
}

void ScrubBarModel::decrease() {
  Q_EMIT seekRequested(stepped(-kStep));
}

}  // namespace zelvo
