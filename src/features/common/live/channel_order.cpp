#include "features/common/live/channel_order.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <utility>

namespace zelvo {
namespace {

// Recently watched channels come first by their rank; every other channel ranks after them all.
constexpr int kNotWatched = 0x40000000;

std::vector<int> allOf(qsizetype count) {
  std::vector<int> order(std::size_t(count), 0);
  std::iota(order.begin(), order.end(), 0);
  return order;
}

// Keeps the order, moving the rows that `first` picks before the others.
template <typename Picks>
void bringForward(std::vector<int>& order, Picks first) {
  std::stable_partition(order.begin(), order.end(), first);
}

// Names lower-cased in one go, between two looks at whether the index is still wanted.
constexpr qsizetype kChannelNamesPerBlock = 4096;

// Appends the lower-cased names of channels [first, end) to `names` and where each starts to
// `starts`.
void appendLowerCasedChannelNames(const QList<Channel>& channels, qsizetype first, qsizetype end,
                                  QString& names, std::vector<qsizetype>& starts) {
  QString block;
  std::vector<qsizetype> blockStarts;
  blockStarts.reserve(std::size_t(end - first));
  for (qsizetype index = first; index < end; ++index) {
    blockStarts.push_back(block.size());
    block += channels.at(index).name;
  }
  const QString lowered = block.toLower();
  if (lowered.size() == block.size()) {
    for (const qsizetype start : blockStarts) {
      starts.push_back(names.size() + start);
    }
    names += lowered;
    return;
  }
  // A few characters lower-case to two (İ); then each name is lower-cased on its own.
  for (qsizetype index = first; index < end; ++index) {
    starts.push_back(names.size());
    names += channels.at(index).name.toLower();
  }
}

}  // namespace

ChannelNameIndex::ChannelNameIndex(ChannelRows channels, QString names,
                                   std::vector<qsizetype> starts)
    : channels_(std::move(channels)), names_(std::move(names)), starts_(std::move(starts)) {}

QStringView ChannelNameIndex::nameAt(int index) const {
  const qsizetype start = starts_[std::size_t(index)];
  return QStringView(names_).sliced(start, starts_[std::size_t(index) + 1] - start);
}

std::vector<int> ChannelNameIndex::matching(QStringView needle) const {
  std::vector<int> found;
  const std::size_t count = starts_.size() - 1;
  std::size_t row = 0;
  qsizetype from = 0;
  while (row < count) {
    const qsizetype at = QStringView(names_).indexOf(needle, from);
    if (at < 0) {
      break;
    }
    while (starts_[row + 1] <= at) {
      ++row;
    }
    // A match that runs into the next name is none; no later one in this name can fit either.
    if (at + needle.size() <= starts_[row + 1]) {
      found.push_back(int(row));
    }
    ++row;
    from = row < count ? starts_[row] : names_.size();
  }
  return found;
}

const std::vector<int>& ChannelNameIndex::byName() const {
  if (!byName_) {
    std::vector<int> order = allOf(qsizetype(starts_.size() - 1));
    std::sort(order.begin(), order.end(),
              [this](int one, int other) { return nameAt(one) < nameAt(other); });
    byName_ = std::move(order);
  }
  return *byName_;
}

std::optional<ChannelNameIndex> indexChannelNames(const ChannelRows& channels,
                                                  std::stop_token stop) {
  const qsizetype count = channels ? channels->size() : 0;
  // Names rarely grow when lower-cased: the text is made in one allocation then.
  qsizetype length = 0;
  for (qsizetype index = 0; index < count; ++index) {
    length += channels->at(index).name.size();
  }
  QString names;
  names.reserve(length);
  std::vector<qsizetype> starts;
  starts.reserve(std::size_t(count) + 1);
  for (qsizetype first = 0; first < count; first += kChannelNamesPerBlock) {
    if (stop.stop_requested()) {
      return std::nullopt;
    }
    appendLowerCasedChannelNames(*channels, first, std::min(count, first + kChannelNamesPerBlock),
                                 names, starts);
  }
  starts.push_back(names.size());
  return ChannelNameIndex(channels, std::move(names), std::move(starts));
}

QString channelNeedle(const QString& query) {
  return query.trimmed().toLower();
}

bool needsNames(const ChannelOrdering& ordering) {
  return ordering.sort == LiveSort::name || !channelNeedle(ordering.query).isEmpty();
}

std::vector<int> orderChannels(const QList<Channel>& channels, const ChannelNameIndex* names,
                               const ChannelOrdering& ordering) {
  const QString needle = channelNeedle(ordering.query);
  std::vector<int> order = needle.isEmpty() ? allOf(channels.size()) : names->matching(needle);
  switch (ordering.sort) {
    case LiveSort::number:
      break;
    case LiveSort::name: {
      // The kept order by name, less the channels the filter drops.
      if (needle.isEmpty()) {
        return names->byName();
      }
      std::vector<bool> kept(std::size_t(channels.size()), false);
      for (const int index : order) {
        kept[std::size_t(index)] = true;
      }
      order.clear();
      for (const int index : names->byName()) {
        if (kept[std::size_t(index)]) {
          order.push_back(index);
        }
      }
      break;
    }
    case LiveSort::recent: {
      QHash<QString, int> ranks;
      for (int rank = 0; rank < ordering.recent.size(); ++rank) {
        ranks.insert(ordering.recent[rank], rank);
      }
      const auto rankOf = [&](int index) { return ranks.value(channels[index].id, kNotWatched); };
      bringForward(order, [&](int index) { return rankOf(index) != kNotWatched; });
      const auto watched = std::find_if(order.begin(), order.end(),
                                        [&](int index) { return rankOf(index) == kNotWatched; });
      std::stable_sort(order.begin(), watched,
                       [&](int one, int other) { return rankOf(one) < rankOf(other); });
      break;
    }
    case LiveSort::favoritesFirst:
      bringForward(order,
                   [&](int index) { return ordering.favorites.contains(channels[index].id); });
      break;
  }
  return order;
}

}  // namespace zelvo
