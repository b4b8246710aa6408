#include "features/guide/grid/guide_grid_rows.h"

#include <algorithm>
#include <utility>

#include "data/repositories/epg_repository.h"

namespace zelvo {
namespace {

bool sameChannels(const QList<Channel>& left, const QList<Channel>& right) {
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](const Channel& one, const Channel& other) { return one.id == other.id; });
}

}  // namespace

void GuideGridRows::setChannels(QList<Channel> channels) {
  if (!sameChannels(channels_, channels)) {
    beginResetModel();
    channels_ = std::move(channels);
    endResetModel();
    return;
  }
  for (int row = 0; row < channels.size(); ++row) {
    if (channels_.at(row) == channels.at(row)) {
      continue;
    }
    channels_[row] = channels.at(row);
    Q_EMIT dataChanged(index(row), index(row));
  }
}

int GuideGridRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(channels_.size());
}

QVariant GuideGridRows::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  const Channel& channel = channels_.at(index.row());
  switch (role) {
    case ChannelIdRole:
      return channel.id;
    case NameRole:
      return channel.name;
    case NumberRole:
      return channel.number ? QString::number(*channel.number) : QString();
    case LogoRole:
      return channel.logo.value_or(QString());
    case GuideIdRole:
      return EpgRepository::guideIdOf(channel);
    default:
      return {};
  }
}

QHash<int, QByteArray> GuideGridRows::roleNames() const {
  return {{ChannelIdRole, "channelId"},
          {NameRole, "name"},
          {NumberRole, "number"},
          {LogoRole, "logo"},
          {GuideIdRole, "guideId"}};
}

}  // namespace zelvo
