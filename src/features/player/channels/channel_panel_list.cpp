/*
 * Keeps the channels, guide, locks and playing id apart and joins them when a row is read, so a
 * new guide or lock set costs one signal instead of a rebuild. setChannels() tries the cheap cases
 * first: the same shared list, an empty side, the same ids in order; only then does moveTo() run a
 * full diff. The setters store the new state before they announce it, because the view may call
 * data() during the signal.
 */
#include "features/player/channels/channel_panel_list.h"

#include <algorithm>
#include <utility>

#include "core/models/list_diff.h"
#include "features/live/channel_locks.h"

namespace zelvo {
namespace {

// Given both ends, std::equal also returns false for lists of different length.
bool sameIds(const QList<Channel>& before, const QList<Channel>& after) {
  return std::equal(before.begin(), before.end(), after.begin(), after.end(),
                    [](const Channel& one, const Channel& other) { return one.id == other.id; });
}

}  // namespace

ChannelPanelRow ChannelPanelList::row(int index) const {
  return channelPanelRow(channels_[index],
                         {.guide = guide_, .locks = locks_, .playingId = playingId_});
}

void ChannelPanelList::setChannels(QList<Channel> channels) {
  // Lists that share their storage are equal, which this tells without reading a single channel.
  if (channels.isSharedWith(channels_)) {
    return;
  }
  // The first list and an emptied one need no matching, however long they are.
  if (channels_.isEmpty() || channels.isEmpty()) {
    if (!channels_.isEmpty()) {
      beginRemoveRows({}, 0, int(channels_.size()) - 1);
      channels_.clear();
      endRemoveRows();
    }
    if (!channels.isEmpty()) {
      beginInsertRows({}, 0, int(channels.size()) - 1);
      channels_ = std::move(channels);
      endInsertRows();
    }
    return;
  }
  // The same channels in the same order, as after a catalogue refresh: the rows stay where they
  // are and only those whose channel changed are read again.
  if (sameIds(channels_, channels)) {
    // The comparison needs both lists, so the changed rows are collected before the new list
    // replaces the old.
    std::vector<int> changed;
    for (int row = 0; row < channels.size(); ++row) {
      if (!(channels_[row] == channels[row])) {
        changed.push_back(row);
      }
    }
    channels_ = std::move(channels);
    announce(changed);
    return;
  }
  moveTo(std::move(channels));
}

void ChannelPanelList::moveTo(QList<Channel> channels) {
  // setChannels() has already dealt with empty lists and unchanged ids, so there is always a
  // difference to apply here.
  const ListDiff diff =
      diffByKey(channels_, channels, [](const Channel& channel) { return channel.id; });
  if (diff.reset) {
    beginResetModel();
    channels_ = std::move(channels);
    endResetModel();
    return;
  }
  // The steps move rows of the old list into the new order; their contents are brought up to
  // date at the end, and rows that changed are announced then.
  for (const ListDiff::Range& range : diff.removed) {
    beginRemoveRows({}, range.first, range.last);
    // Both ends belong to the range: 3 to 5 removes three channels.
    channels_.remove(range.first, range.last - range.first + 1);
    endRemoveRows();
  }
  for (const ListDiff::Move& move : diff.moves) {
    if (move.from == move.to) {
      continue;
    }
    // Qt names the destination by the position before the row leaves its place.
    const int destination = move.to > move.from ? move.to + 1 : move.to;
    beginMoveRows({}, move.from, move.from, {}, destination);
    channels_.move(move.from, move.to);
    endMoveRows();
  }
  for (const ListDiff::Range& range : diff.inserted) {
    beginInsertRows({}, range.first, range.last);
    // Blank channels open the gap and are overwritten from the same indexes of the new list before
    // endInsertRows() lets the view read them.
    channels_.insert(range.first, range.last - range.first + 1, Channel{});
    std::copy(channels.begin() + range.first, channels.begin() + range.last + 1,
              channels_.begin() + range.first);
    endInsertRows();
  }
  // The ids now agree position by position, so this swap brings in new contents without adding or
  // moving a row. The changed rows are announced after it so that readers get the new values.
  channels_ = std::move(channels);
  announce(diff.changed);
}

void ChannelPanelList::setGuide(QHash<QString, NowNext> guide) {
  // The shared check costs nothing and spares the comparison entry by entry when the guide is the
  // same object's copy.
  if (guide.isSharedWith(guide_) || guide == guide_) {
    return;
  }
  guide_ = std::move(guide);
  // Finding the rows whose programme differs would take a lookup per channel, so the whole list is
  // announced, limited to the one role that reads the guide.
  announceAll({ProgrammeRole});
}

void ChannelPanelList::setLocks(QSet<LockKey> locks) {
  if (locks == locks_) {
    return;
  }
  locks_ = std::move(locks);
  announceAll({LockedRole});
}

void ChannelPanelList::setPlaying(const QString& channelId) {
  if (channelId == playingId_) {
    return;
  }
  // The former id is kept so that the row losing the highlight is refreshed along with the one
  // gaining it. A zap from row 4 to row 5 gives one signal, from row 4 to row 9 two.
  const QString before = std::exchange(playingId_, channelId);
  std::vector<int> changed;
  for (int row = 0; row < channels_.size(); ++row) {
    const QString& id = channels_[row].id;
    if (id == before || id == playingId_) {
      changed.push_back(row);
    }
  }
  announce(changed, {PlayingRole});
}

// Rows 2, 3, 4 and 7 become the signals 2 to 4 and 7 to 7. The rows must ascend, since only a next
// number higher by one extends a run. No rows give no signal, and an empty role list tells Qt that
// any role may have changed.
void ChannelPanelList::announce(const std::vector<int>& rows, const QList<int>& roles) {
  for (std::size_t first = 0; first < rows.size();) {
    std::size_t last = first;
    while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) {
      ++last;
    }
    Q_EMIT dataChanged(index(rows[first]), index(rows[last]), roles);
    first = last + 1;
  }
}

void ChannelPanelList::announceAll(const QList<int>& roles) {
  // An empty list has no valid first or last index to put in the signal.
  if (!channels_.isEmpty()) {
    Q_EMIT dataChanged(index(0), index(int(channels_.size()) - 1), roles);
  }
}

int ChannelPanelList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(channels_.size());
}

QVariant ChannelPanelList::data(const QModelIndex& index, int role) const {
  // Rejects indexes of another model and rows out of range, so the access below stays within the
  // list.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const Channel& channel = channels_[index.row()];
  switch (role) {
    case ChannelIdRole:
      return channel.id;
    case NumberRole:
      return channelPanelNumber(channel);
    case NameRole:
      return channel.name;
    case LogoRole:
      return channel.logo.value_or(QString());
    case ProgrammeRole:
      return channelPanelProgramme(channel, guide_);
    case LockedRole:
      return isChannelLocked(channel, locks_);
    case PlayingRole:
      return channel.id == playingId_;
    default:
      return {};
  }
}

QHash<int, QByteArray> ChannelPanelList::roleNames() const {
  return {{ChannelIdRole, "channelId"}, {NumberRole, "number"},       {NameRole, "name"},
          {LogoRole, "logo"},           {ProgrammeRole, "programme"}, {LockedRole, "locked"},
          {PlayingRole, "playing"}};
}

}  // namespace zelvo
