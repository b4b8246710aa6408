#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <vector>

#include "features/player/channels/channel_panel_rows.h"

namespace zelvo {

// The rows of the channel panel as a list model over the channel list it is given, which it
// shares rather than copies. A row's programme, lock and highlight are worked out when the view
// reads them, so a new guide, a lock change or a zap refreshes rows in place; a new channel list
// only inserts, removes, moves and refreshes the rows that differ, so the view keeps its scroll
// position and its delegates. Roles: channelId, number, name, logo, programme, locked, playing.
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

  const QList<Channel>& channels() const { return channels_; }
  // The row at `index`, which must be listed.
  ChannelPanelRow row(int index) const;

  void setChannels(QList<Channel> channels);
  // Now and next by guide id.
  void setGuide(QHash<QString, NowNext> guide);
  void setLocks(QSet<LockKey> locks);
  // Moves the highlight to the row of `channelId` (none when it is not listed), refreshing only
  // the rows whose highlight changes.
  void setPlaying(const QString& channelId);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  // Takes a list whose ids differ from the shown ones through the row operations between them.
  void moveTo(QList<Channel> channels);
  // Tells the view of the changed rows (ascending), one signal per run of neighbours.
  void announce(const std::vector<int>& rows, const QList<int>& roles = {});
  void announceAll(const QList<int>& roles);

  QList<Channel> channels_;
  QHash<QString, NowNext> guide_;
  QSet<LockKey> locks_;
  QString playingId_;
};

}  // namespace zelvo
