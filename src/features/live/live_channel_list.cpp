#include "features/live/live_channel_list.h"

#include <QStringView>
#include <algorithm>
#include <numeric>
#include <utility>

#include "core/models/list_diff.h"
#include "features/live/channel_locks.h"
#include "shared/format/fmt.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// A shown row for matching two lists: equal when the channels are.
struct RowOf {
  const Channel* channel;

  friend bool operator==(const RowOf& one, const RowOf& other) {
    return *one.channel == *other.channel;
  }
};

QList<RowOf> matchable(const std::vector<const Channel*>& rows) {
  QList<RowOf> list;
  list.reserve(qsizetype(rows.size()));
  for (const Channel* channel : rows) {
    list.append({channel});
  }
  return list;
}

bool sameIds(const std::vector<const Channel*>& before, const std::vector<const Channel*>& after) {
  return std::equal(before.begin(), before.end(), after.begin(), after.end(),
                    [](const Channel* one, const Channel* other) { return one->id == other->id; });
}

}  // namespace

QString liveChannelNumber(const Channel& channel) {
  return channel.number ? QString::number(*channel.number) : QString();
}

int LiveChannelList::rowOf(const QString& id) const {
  const auto found = std::find_if(rows_.begin(), rows_.end(),
                                  [&id](const Channel* channel) { return channel->id == id; });
  return found == rows_.end() ? -1 : int(found - rows_.begin());
}

LiveChannelRow LiveChannelList::row(int row) const {
  const Channel& channel = channelAt(row);
  const NowNext* guide = guideOf(channel);
  return {.id = channel.id,
          .number = liveChannelNumber(channel),
          .name = channel.name,
          .logo = channel.logo.value_or(QString()),
          .programme = guide && guide->now ? guide->now->title : QString(),
          .locked = lockedAt(channel),
          .highlighted = channel.id == highlightedId_,
          .favorite = favorites_.contains(channel.id)};
}

void LiveChannelList::setChannels(const ChannelRows& channels) {
  std::vector<int> order(channels ? std::size_t(channels->size()) : 0);
  std::iota(order.begin(), order.end(), 0);
  setRows(channels, order);
}

void LiveChannelList::setRows(const ChannelRows& channels, const std::vector<int>& order,
                              LiveListUpdate update) {
  std::vector<const Channel*> rows;
  rows.reserve(order.size());
  for (const int index : order) {
    rows.push_back(&channels->at(index));
  }
  if (rows == rows_) {
    return;
  }
  // Whatever happens below, the rows point into the new list once it is done; the old one lives
  // until then, for the view's reads in between.
  const ChannelRows previous = std::exchange(source_, channels);
  if (update == LiveListUpdate::replace) {
    replaceInPlace(std::move(rows));
    return;
  }
  // The first list and an emptied one need no matching, however long they are.
  if (rows_.empty() || rows.empty()) {
    if (!rows_.empty()) {
      beginRemoveRows({}, 0, int(rows_.size()) - 1);
      rows_.clear();
      endRemoveRows();
    }
    if (!rows.empty()) {
      beginInsertRows({}, 0, int(rows.size()) - 1);
      rows_ = std::move(rows);
      endInsertRows();
    }
    return;
  }
  // The same channels in the same order, as after a catalogue refresh: the rows stay where they
  // are and only those whose channel changed are read again.
  if (sameIds(rows_, rows)) {
    std::vector<int> changed;
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (!(*rows_[row] == *rows[row])) {
        changed.push_back(int(row));
      }
    }
    rows_ = std::move(rows);
    announce(changed);
    return;
  }
  moveTo(std::move(rows));
}

void LiveChannelList::replaceInPlace(std::vector<const Channel*> rows) {
  const std::size_t kept = std::min(rows_.size(), rows.size());
  if (rows.size() < rows_.size()) {
    beginRemoveRows({}, int(rows.size()), int(rows_.size()) - 1);
    rows_.resize(rows.size());
    endRemoveRows();
  }
  std::copy(rows.begin(), rows.begin() + std::ptrdiff_t(kept), rows_.begin());
  if (rows.size() > rows_.size()) {
    beginInsertRows({}, int(rows_.size()), int(rows.size()) - 1);
    rows_ = std::move(rows);
    endInsertRows();
  }
  if (kept > 0) {
    Q_EMIT dataChanged(index(0), index(int(kept) - 1));
  }
  Q_EMIT replaced();
}

void LiveChannelList::moveTo(std::vector<const Channel*> rows) {
  const ListDiff diff = diffByKey(matchable(rows_), matchable(rows),
                                  [](const RowOf& row) { return QStringView(row.channel->id); });
  if (diff.reset) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    return;
  }
  // The steps move rows of the old list into the new order; their contents are brought up to
  // date at the end, and rows that changed are announced then.
  for (const ListDiff::Range& range : diff.removed) {
    beginRemoveRows({}, range.first, range.last);
    rows_.erase(rows_.begin() + range.first, rows_.begin() + range.last + 1);
    endRemoveRows();
  }
  for (const ListDiff::Move& move : diff.moves) {
    if (move.from == move.to) {
      continue;
    }
    // Qt names the destination by the position before the row leaves its place.
    const int destination = move.to > move.from ? move.to + 1 : move.to;
    beginMoveRows({}, move.from, move.from, {}, destination);
    const Channel* moving = rows_[std::size_t(move.from)];
    rows_.erase(rows_.begin() + move.from);
    rows_.insert(rows_.begin() + move.to, moving);
    endMoveRows();
  }
  for (const ListDiff::Range& range : diff.inserted) {
    beginInsertRows({}, range.first, range.last);
    rows_.insert(rows_.begin() + range.first, rows.begin() + range.first,
                 rows.begin() + range.last + 1);
    endInsertRows();
  }
  rows_ = std::move(rows);
  announce(diff.changed);
}

void LiveChannelList::setGuide(QHash<QString, NowNext> guide) {
  if (guide.isSharedWith(guide_) || guide == guide_) {
    return;
  }
  guide_ = std::move(guide);
  announceAll({ProgrammeRole, SubtitleRole, ProgressRole});
}

void LiveChannelList::setLocks(QSet<LockKey> locks) {
  if (locks == locks_) {
    return;
  }
  locks_ = std::move(locks);
  announceAll({LockedRole, SubtitleRole, ProgressRole});
}

void LiveChannelList::setFavorites(QSet<QString> favorites) {
  if (favorites == favorites_) {
    return;
  }
  favorites_ = std::move(favorites);
  announceAll({FavoriteRole});
}

void LiveChannelList::setTime(const QDateTime& time) {
  if (time == time_) {
    return;
  }
  time_ = time;
  if (!guide_.isEmpty()) {
    announceAll({ProgressRole});
  }
}

void LiveChannelList::setLockNotice(const QString& notice) {
  if (notice == lockNotice_) {
    return;
  }
  lockNotice_ = notice;
  if (!locks_.isEmpty()) {
    announceAll({SubtitleRole});
  }
}

void LiveChannelList::setHighlighted(const QString& channelId) {
  if (channelId == highlightedId_) {
    return;
  }
  const QString before = std::exchange(highlightedId_, channelId);
  std::vector<int> changed;
  for (std::size_t row = 0; row < rows_.size(); ++row) {
    const QString& id = rows_[row]->id;
    if (id == before || id == highlightedId_) {
      changed.push_back(int(row));
    }
  }
  announce(changed, {HighlightedRole});
}

void LiveChannelList::announce(const std::vector<int>& rows, const QList<int>& roles) {
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t last = first;
    while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) {
      ++last;
    }
    Q_EMIT dataChanged(index(rows[first]), index(rows[last]), roles);
    first = last + 1;
  }
}

void LiveChannelList::announceAll(const QList<int>& roles) {
  if (!rows_.empty()) {
    Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1), roles);
  }
}

const NowNext* LiveChannelList::guideOf(const Channel& channel) const {
  if (guide_.isEmpty()) {
    return nullptr;
  }
  const auto entry = guide_.constFind(EpgRepository::guideIdOf(channel));
  return entry != guide_.constEnd() ? &entry.value() : nullptr;
}

bool LiveChannelList::lockedAt(const Channel& channel) const {
  return !locks_.isEmpty() && isChannelLocked(channel, locks_);
}

int LiveChannelList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant LiveChannelList::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const Channel& channel = channelAt(index.row());
  switch (role) {
    case ChannelIdRole:
      return channel.id;
    case NumberRole:
      return liveChannelNumber(channel);
    case NameRole:
      return channel.name;
    case LogoRole:
      return channel.logo.value_or(QString());
    case ProgrammeRole: {
      const NowNext* guide = guideOf(channel);
      return guide && guide->now ? guide->now->title : QString();
    }
    case SubtitleRole: {
      if (lockedAt(channel)) {
        return lockNotice_;
      }
      const NowNext* guide = guideOf(channel);
      if (!guide || !guide->now) {
        return QString();
      }
      return QString(guide->now->title + u" · "_s +
                     Fmt::range(guide->now->start, guide->now->stop));
    }
    case ProgressRole: {
      if (lockedAt(channel)) {
        return 0.0;
      }
      const NowNext* guide = guideOf(channel);
      return guide && guide->now ? QVariant(guide->progressAt(time_)) : QVariant();
    }
    case LockedRole:
      return lockedAt(channel);
    case HighlightedRole:
      return channel.id == highlightedId_;
    case FavoriteRole:
      return favorites_.contains(channel.id);
    default:
      return {};
  }
}

QHash<int, QByteArray> LiveChannelList::roleNames() const {
  return {
      {ChannelIdRole, "channelId"}, {NumberRole, "number"},       {NameRole, "name"},
      {LogoRole, "logo"},           {ProgrammeRole, "programme"}, {SubtitleRole, "subtitle"},
      {ProgressRole, "progress"},   {LockedRole, "locked"},       {HighlightedRole, "highlighted"},
      {FavoriteRole, "favorite"}};
}

}  // namespace zelvo
