#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QAbstractListModel>
#include <QList>

#include "data/db/rows.h"

namespace zelvo {

// The channels of the guide's rows, in order, as a list model with the roles channelId, name,
// number (empty without one), logo (empty without one) and guideId. A new list with the same
// channels in the same order refreshes the rows that changed; any other list replaces them all.
class GuideGridRows : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The guide grid's model owns its rows")

 public:
  enum Role { ChannelIdRole = Qt::UserRole + 1, NameRole, NumberRole, LogoRole, GuideIdRole };

  using QAbstractListModel::QAbstractListModel;

  const QList<Channel>& channels() const { return channels_; }
  // The channel of row `row`, which must be listed.
  const Channel& channel(int row) const { return channels_.at(row); }
  void setChannels(QList<Channel> channels);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<Channel> channels_;
};

}  // namespace zelvo
