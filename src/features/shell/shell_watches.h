#pragma once

#include <QtGlobal>
#include <optional>

namespace zelvo {

// Follows the online flag and tells when the network came back: the last known value was
// offline and the new one is online. A flag without a value (still checking) is passed over, so
// offline → checking → online is a return too; the first value seen is where watching starts.
class ReconnectWatch {
 public:
  // Takes the flag's new value; whether it is a return of the network.
  bool reconnected(std::optional<bool> online);

 private:
  std::optional<bool> last_;
};

// Follows the active account's count of new channels and tells which count to announce: one of at
// least 1 that differs from the last count seen. The first value seen is where watching starts
// and is not announced. No count (a sync under way, an account without a record) is passed over,
// so a later sync that finds the same number of new channels again is not announced twice.
class NewChannelsWatch {
 public:
  // Takes the selection's new value; the count to announce, or none.
  std::optional<qint64> announce(std::optional<qint64> newChannels);

 private:
  bool started_ = false;
  std::optional<qint64> last_;
};

}  // namespace zelvo
