#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <stop_token>
#include <vector>

#include "data/db/rows.h"
#include "features/common/live/live_channels.h"

namespace zelvo {

// The orders the live screen offers, in the order its sheet lists them.
enum class LiveSort {
  number,          // the catalogue's order
  name,            // by lower-cased name, by character codes
  recent,          // recently watched first, most recent first; the rest after, in catalogue order
  favoritesFirst,  // favourites first; each part in catalogue order
};

class ChannelNameIndex;

// Makes the index of a list, off the UI thread; none when `stop` is asked for before it is made
// (looked at between blocks of names, so a list no longer shown stops taking a processor).
std::optional<ChannelNameIndex> indexChannelNames(const ChannelRows& channels,
                                                  std::stop_token stop = {});

// The lower-cased names of one shared channel list, made once for the list (off the UI thread:
// lower-casing hundreds of thousands of names takes a while) and searched as one text, so a filter
// keystroke is one scan. The index keeps the list it was made from.
class ChannelNameIndex {
 public:
  const ChannelRows& channels() const { return channels_; }
  // The lower-cased name of the channel at `index`.
  QStringView nameAt(int index) const;
  // The indices of the channels whose lower-cased name contains `needle` (lower-cased, not
  // empty), ascending.
  std::vector<int> matching(QStringView needle) const;
  // Every index, by lower-cased name; worked out on the first call and kept.
  const std::vector<int>& byName() const;

 private:
  friend std::optional<ChannelNameIndex> indexChannelNames(const ChannelRows& channels,
                                                           std::stop_token stop);
  ChannelNameIndex(ChannelRows channels, QString names, std::vector<qsizetype> starts);

  ChannelRows channels_;
  // Every lower-cased name, one after another, and where each starts (one more entry for the end).
  QString names_;
  std::vector<qsizetype> starts_;
  mutable std::optional<std::vector<int>> byName_;
};

// What the shown list is made of: the filter text as typed, the order, and what the two
// personal orders need.
struct ChannelOrdering {
  QString query;
  LiveSort sort = LiveSort::number;
  // The recently watched channels' ids, most recent first.
  QStringList recent;
  QSet<QString> favorites;
};

// The filter as matched: the query without surrounding white space, in lower case.
QString channelNeedle(const QString& query);

// Whether the ordering needs the list's names (a filter, or the order by name).
bool needsNames(const ChannelOrdering& ordering);

// The shown rows of `channels` as indices into it: the channels whose lower-cased name contains
// the needle (all without one), in the ordering's order. `names` is the index of the same list;
// it is read only when needsNames() holds.
std::vector<int> orderChannels(const QList<Channel>& channels, const ChannelNameIndex* names,
                               const ChannelOrdering& ordering);

}  // namespace zelvo
