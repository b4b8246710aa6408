/*
 * Shows ready-made channel rows to a view and turns each replacement list into row signals: a
 * plain insert or remove when one side is empty, otherwise the steps diffByKey() finds by id.
 * Between replacements, setPlaying() edits the highlight in place. data() and rowCount() read
 * rows_ directly, so a change to the number or order of rows sits between Qt's begin and end
 * calls.
 */
#include "features/player/channel_panel_list.h"

#include <algorithm>
#include <utility>

#include "core/models/list_diff.h"

namespace zelvo {

void ChannelPanelList::setRows(QList<ChannelPanelRow> rows) {
  // The first list and an emptied one need no matching, however long they are.
  if (rows_.isEmpty() || rows.isEmpty()) {
    if (!rows_.isEmpty()) {
      beginRemoveRows({}, 0, int(rows_.size()) - 1);
      rows_.clear();
      endRemoveRows();
    }
    if (!rows.isEmpty()) {
      beginInsertRows({}, 0, int(rows.size()) - 1);
      rows_ = std::move(rows);
      endInsertRows();
    }
    return;
  }
  const ListDiff diff = diffByKey(rows_, rows, [](const ChannelPanelRow& row) { return row.id; });
  if (diff.isEmpty()) {
    return;
  }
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
    // Ranges include both ends, so 3 to 5 removes three rows. Each range must fit the list as the
    // removals before it left it.
    rows_.remove(range.first, range.last - range.first + 1);
    endRemoveRows();
  }
  for (const ListDiff::Move& move : diff.moves) {
    // beginMoveRows() refuses a move onto the same place, and endMoveRows() may not follow a
    // refused move.
    if (move.from == move.to) {
      continue;
    }
    // Qt names the destination by the position before the row leaves its place.
    const int destination = move.to > move.from ? move.to + 1 : move.to;
    beginMoveRows({}, move.from, move.from, {}, destination);
    rows_.move(move.from, move.to);
    endMoveRows();
  }
  for (const ListDiff::Range& range : diff.inserted) {
    beginInsertRows({}, range.first, range.last);
    // Blank rows make room and are filled from the same indexes of the new list. The filling comes
    // before endInsertRows(), because the view may read the rows during that call.
    rows_.insert(range.first, range.last - range.first + 1, ChannelPanelRow{});
    std::copy(rows.begin() + range.first, rows.begin() + range.last + 1,
              rows_.begin() + range.first);
    endInsertRows();
  }
  // By now both lists have the same ids in the same order, so the swap changes contents only. It
  // has to precede the signals, whose receivers read the new values through data().
  rows_ = std::move(rows);
  for (const int row : diff.changed) {
    Q_EMIT dataChanged(index(row), index(row));
  }
}

// Goes through the whole list instead of stopping at the match, since the row that loses the
// highlight must be found too.
void ChannelPanelList::setPlaying(const QString& channelId) {
  for (int row = 0; row < rows_.size(); ++row) {
    const bool playing = rows_[row].id == channelId;
    if (rows_[row].playing != playing) {
      rows_[row].playing = playing;
      Q_EMIT dataChanged(index(row), index(row), {PlayingRole});
    }
  }
}

int ChannelPanelList::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ChannelPanelList::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const ChannelPanelRow& row = rows_[index.row()];
  switch (role) {
    case ChannelIdRole:
      return row.id;
    case NumberRole:
      return row.number;
    case NameRole:
      return row.name;
    case LogoRole:
      return row.logo;
    case ProgrammeRole:
      return row.programme;
    case LockedRole:
      return row.locked;
    case PlayingRole:
      return row.playing;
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
