#include "shared/widgets/media/channel_list_model.h"

#include <utility>

namespace zelvo {

void ChannelListModel::setEntries(QList<ChannelListEntry> entries) {
  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
}

int ChannelListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant ChannelListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const ChannelListEntry& entry = entries_[index.row()];
  switch (role) {
    case NumberTextRole:
      return QString::number(entry.number);
    case NameRole:
      return entry.name.toString();
    case LogoRole:
      return entry.logo.toString();
    case SubtitleRole:
      return entry.subtitle.toString();
    case PlayingRole:
      return entry.has(ChannelListEntry::playing);
    case LockedRole:
      return entry.has(ChannelListEntry::locked);
    case FavoriteRole:
      return entry.has(ChannelListEntry::favorite);
    default:
      return {};
  }
}

QHash<int, QByteArray> ChannelListModel::roleNames() const {
  return {{NumberTextRole, "numberText"}, {NameRole, "name"},       {LogoRole, "logo"},
          {SubtitleRole, "subtitle"},     {PlayingRole, "playing"}, {LockedRole, "locked"},
          {FavoriteRole, "favorite"}};
}

}  // namespace zelvo
