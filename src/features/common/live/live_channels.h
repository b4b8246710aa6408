#pragma once

#include <QList>
#include <QStringView>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/async/observable.h"
#include "data/db/rows.h"
#include "features/common/account_query.h"

namespace zelvo {

// The reserved keys of the channel lists; any other key is the id of one live category.
// The account's channels outside the live categories that the adult filter hides.
inline constexpr QStringView kAllChannelsKey = u"__all";
// The favourite channels, in favourite order.
inline constexpr QStringView kFavoriteChannelsKey = u"__fav";
// The channels that a parental lock covers, their own or their category's.
inline constexpr QStringView kLockedChannelsKey = u"__locked";

// The rows of one channel list: one immutable vector that every holder shares; a change brings a
// new vector, never an edit of the old one.
using ChannelRows = std::shared_ptr<const QList<Channel>>;

// One list of live channels of the active account: the rows of an account query, as they are or
// reduced by a pick that may need further values (the lock set). Null until the query and the pick
// have what they need, so a list is never shown from half its inputs; a failed run of the query
// keeps the last rows. changed() tells of every new list, failure and reset, never of equal rows.
//
// A list may have a head: the query of its first kHeadRows rows, which reads far faster than the
// whole list, so that a screen in the list's own order can show its first rows while the rest is
// read. The head is let go once the whole list is in.
class LiveChannels final : public ObservableBase {
 public:
  using Source = AccountQuery<QList<Channel>>;
  // The rows to show of the query's, or none while what the pick needs has no value yet.
  using Pick = std::function<std::optional<QList<Channel>>(const QList<Channel>&)>;

  // How many rows a head holds: more than a screen shows.
  static constexpr qint64 kHeadRows = 200;

  // Shows the query's rows as they are.
  explicit LiveChannels(std::shared_ptr<const Source> source,
                        std::shared_ptr<const Source> head = nullptr);
  // Shows what `pick` keeps of the query's rows (and of its head's), picked again whenever one of
  // `inputs` changes; holds the inputs for as long as it lives.
  LiveChannels(std::shared_ptr<const Source> source, std::shared_ptr<const Source> head, Pick pick,
               std::vector<std::shared_ptr<const ObservableBase>> inputs);

  // The rows; null until the first list of the active account.
  const ChannelRows& value() const { return rows_; }
  // The first rows of the list, in its order, while the whole list is not in; null once it is,
  // and for a list without a head.
  const ChannelRows& head() const { return head_; }
  // The failure of the query's last run, if it failed.
  std::exception_ptr error() const { return error_; }

 private:
  void update();
  std::optional<QList<Channel>> picked(const std::optional<QList<Channel>>& rows) const;
  // Follows the head while the whole list is not in; whether the head changed.
  bool updateHead();

  std::shared_ptr<const Source> source_;
  std::shared_ptr<const Source> headSource_;
  Pick pick_;
  std::vector<std::shared_ptr<const ObservableBase>> inputs_;
  ChannelRows rows_;
  ChannelRows head_;
  std::exception_ptr error_;
};

}  // namespace zelvo
