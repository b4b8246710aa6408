#include "features/common/live/live_channels.h"

#include <utility>

#include "core/async/background_release.h"

namespace zelvo {

LiveChannels::LiveChannels(std::shared_ptr<const Source> source)
    : LiveChannels(std::move(source), {}, {}) {}

LiveChannels::LiveChannels(std::shared_ptr<const Source> source, Pick pick,
                           std::vector<std::shared_ptr<const ObservableBase>> inputs)
    : source_(std::move(source)), pick_(std::move(pick)), inputs_(std::move(inputs)) {
  connect(source_.get(), &ObservableBase::changed, this, &LiveChannels::update);
  for (const std::shared_ptr<const ObservableBase>& input : inputs_) {
    connect(input.get(), &ObservableBase::changed, this, &LiveChannels::update);
  }
  update();
}

void LiveChannels::update() {
  const std::optional<QList<Channel>>& rows = source_->value();
  std::optional<QList<Channel>> shown = !rows ? std::nullopt : pick_ ? pick_(*rows) : rows;
  std::exception_ptr error = source_->error();
  const bool failureChanged = error != error_;
  error_ = std::move(error);
  const bool rowsChanged = shown ? !rows_ || *rows_ != *shown : rows_ != nullptr;
  if (!rowsChanged && !failureChanged) {
    return;
  }
  ChannelRows previous;
  if (rowsChanged) {
    previous = std::exchange(
        rows_, shown ? std::make_shared<const QList<Channel>>(std::move(*shown)) : nullptr);
  }
  Q_EMIT changed();
  // Whoever held the last list has taken the new one: freeing a long list's channels would hold up
  // the UI thread.
  releaseInBackground(std::move(previous));
}

}  // namespace zelvo
