#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QHash>
#include <QList>

#include "features/player/channel_panel_rows.h"

namespace zelvo {

// The rows of the channel panel as a list model. A new list only inserts, removes, moves and
// refreshes the rows that differ, so the view keeps its scroll position and its delegates when
// the guide ticks, a lock changes or the playing channel moves on. Roles: channelId, number,
// name, logo, programme, locked, playing.
class ChannelPanelList : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The channel panel's model owns its rows")

 public:
  enum Role {
    ChannelIdRole = Qt::UserRole + 1,
    NumberRole,
    NameRole,
    LogoRole,
    ProgrammeRole,
    LockedRole,
    PlayingRole,
  };

  using QAbstractListModel::QAbstractListModel;

  const QList<ChannelPanelRow>& rows() const { return rows_; }
  void setRows(QList<ChannelPanelRow> rows);
  // Moves the highlight to the row of `channelId` (none when it is not listed), refreshing only
  // the rows whose highlight changes.
  void setPlaying(const QString& channelId);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<ChannelPanelRow> rows_;
};

}  // namespace zelvo
