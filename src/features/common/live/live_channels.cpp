/*
 * Turns the results of account queries into shared, immutable row lists and signals when they
 * differ from those held. A change of the source, the head or a pick's input runs update(), which
 * derives the rows afresh, and updateHead() then decides whether the first rows are still of use.
 */
#include "features/common/live/live_channels.h"

#include <QMetaObject>
#include <utility>

#include "core/async/background_release.h"

namespace zelvo {

LiveChannels::LiveChannels(std::shared_ptr<const Source> source, std::shared_ptr<const Source> head)
    : LiveChannels(std::move(source), std::move(head), {}, {}) {}

LiveChannels::LiveChannels(std::shared_ptr<const Source> source, std::shared_ptr<const Source> head,
                           Pick pick, std::vector<std::shared_ptr<const ObservableBase>> inputs)
    : source_(std::move(source)),
      headSource_(std::move(head)),
      pick_(std::move(pick)),
      inputs_(std::move(inputs)) {
  connect(source_.get(), &ObservableBase::changed, this, &LiveChannels::update);
  if (headSource_) {
    connect(headSource_.get(), &ObservableBase::changed, this, &LiveChannels::update);
  }
  for (const std::shared_ptr<const ObservableBase>& input : inputs_) {
    connect(input.get(), &ObservableBase::changed, this, &LiveChannels::update);
  }
  // Values that were there before the connections were made send no signal, so they are read here.
  update();
}

std::optional<QList<Channel>> LiveChannels::picked(
    const std::optional<QList<Channel>>& rows) const {
  return !rows ? std::nullopt : pick_ ? pick_(*rows) : rows;
}

void LiveChannels::update() {
  std::optional<QList<Channel>> shown = picked(source_->value());
  std::exception_ptr error = source_->error();
  // Compares which exception is held, not its text: a second failure with the same message can
  // count as a change.
  const bool failureChanged = error != error_;
  error_ = std::move(error);
  // An empty list is a value and differs from null, so the first empty result is announced; a
  // value that goes away resets the rows to null.
  const bool rowsChanged = shown ? !rows_ || *rows_ != *shown : rows_ != nullptr;
  ChannelRows previous;
  if (rowsChanged) {
    previous = std::exchange(
        rows_, shown ? std::make_shared<const QList<Channel>>(std::move(*shown)) : nullptr);
  }
  // Must follow the update of `rows_`, which updateHead() reads to tell whether the whole list is
  // in.
  const bool headChanged = updateHead();
  if (!rowsChanged && !failureChanged && !headChanged) {
    return;
  }
  Q_EMIT changed();
  // Whoever held the last list has taken the new one: freeing a long list's channels would hold up
  // the UI thread.
  releaseInBackground(std::move(previous));
}

bool LiveChannels::updateHead() {
  if (rows_) {
    if (headSource_) {
      // After this turn: this may run inside the head query's own signal.
      QMetaObject::invokeMethod(
          this, [this] { headSource_.reset(); }, Qt::QueuedConnection);
    }
    // True just when a head was still held.
    return std::exchange(head_, nullptr) != nullptr;
  }
  std::optional<QList<Channel>> head = headSource_ ? picked(headSource_->value()) : std::nullopt;
  // An empty head shows nothing sooner.
  if (head && head->isEmpty()) {
    head.reset();
  }
  // Nothing changes when both heads are equal or both are missing.
  if (head ? head_ && *head_ == *head : !head_) {
    return false;
  }
  head_ = head ? std::make_shared<const QList<Channel>>(std::move(*head)) : nullptr;
  return true;
}

}  // namespace zelvo
