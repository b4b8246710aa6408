/*
 * Two small state holders that compare each new value with the last known one.
 */
#include "features/shell/shell_watches.h"

namespace zelvo {

bool ReconnectWatch::reconnected(std::optional<bool> online) {
  if (!online) {
    return false;
  }
  const bool wasOffline = last_ == false;
  last_ = online;
  return wasOffline && *online;
}

std::optional<qint64> NewChannelsWatch::announce(std::optional<qint64> newChannels) {
  const bool first = !started_;
  started_ = true;
  if (!newChannels) {
    return std::nullopt;
  }
  const std::optional<qint64> previous = last_;
  last_ = newChannels;
  // After a first 3, the series none, 3 announces nothing, but 0, 3 announces 3, because 0 is
  // remembered.
  if (first || *newChannels < 1 || previous == newChannels) {
    return std::nullopt;
  }
  return newChannels;
}

}  // namespace zelvo
