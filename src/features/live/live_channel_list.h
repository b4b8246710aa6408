#pragma once

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <vector>

#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "data/repositories/lock_repository.h"
#include "features/live/live_channels.h"

namespace zelvo {

// One row of a live channel list as it is shown, less what depends on the time.
struct LiveChannelRow {
  QString id;
  QString number;  // empty for a channel without a number
  QString name;
  QString logo;       // empty for none
  QString programme;  // the current programme's title; empty for none
  bool locked = false;
  bool highlighted = false;
  bool favorite = false;

  friend bool operator==(const LiveChannelRow&, const LiveChannelRow&) = default;
};

// The channel's number as shown; empty for a channel without one.
QString liveChannelNumber(const Channel& channel);

// How a new order of rows reaches the views.
enum class LiveListUpdate {
  // Rows are matched by channel id: only the rows that differ are inserted, removed, moved or
  // refreshed, so a view keeps its scroll position and its delegates (a new list from the
  // database: a sync, a favourite or a lock).
  follow,
  // Every row shown anew in place, with rows added or removed at the end: a view keeps its
  // delegates and binds them again, and is told through replaced() that the list starts over
  // (another category, filter or order).
  replace,
};

// The rows of a live channel list (the live screen's list, the player's channel panel) as a list
// model over a shared channel list, which it points into rather than copies: a list may hold
// hundreds of thousands of channels. A row's programme, subtitle, progress, lock, highlight and
// heart are worked out when the view reads them, so a new guide, a clock tick, a lock change or a
// new selection refreshes rows in place.
//
// Roles: channelId, number, name, logo, programme (the current title), subtitle (the lock notice
// on a locked row; else the programme's title, " · " and its time range; else empty), progress
// (0 on a locked row, undefined without a programme, else how far it has run at the time given),
// locked, highlighted and favorite.
class LiveChannelList : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the view-model that owns the list")

 public:
  enum Role {
    ChannelIdRole = Qt::UserRole + 1,
    NumberRole,
    NameRole,
    LogoRole,
    ProgrammeRole,
    SubtitleRole,
    ProgressRole,
    LockedRole,
    HighlightedRole,
    FavoriteRole,
  };

  using QAbstractListModel::QAbstractListModel;

  // The channel of `row`, which must be listed.
  const Channel& channelAt(int row) const { return *rows_[std::size_t(row)]; }
  // The row of the channel `id`; -1 when it is not listed.
  int rowOf(const QString& id) const;
  // The row at `row`, which must be listed.
  LiveChannelRow row(int row) const;

  // Shows every channel of `channels` in its order; none for null.
  void setChannels(const ChannelRows& channels);
  // Shows the channels of `channels` at `order` (indices into it), in that order.
  void setRows(const ChannelRows& channels, const std::vector<int>& order,
               LiveListUpdate update = LiveListUpdate::follow);

  // Now and next by guide id.
  void setGuide(QHash<QString, NowNext> guide);
  void setLocks(QSet<LockKey> locks);
  void setFavorites(QSet<QString> favorites);
  // The time the progress is worked out at.
  void setTime(const QDateTime& time);
  // What a locked row's subtitle says.
  void setLockNotice(const QString& notice);
  // Moves the highlight to the row of `channelId` (none when it is not listed), refreshing only
  // the rows whose highlight changes.
  void setHighlighted(const QString& channelId);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  // The rows were replaced by another list: a view goes back to its first row.
  void replaced();

 private:
  void replaceInPlace(std::vector<const Channel*> rows);
  // Takes the rows of a list whose ids differ from the shown ones through the row operations
  // between them.
  void moveTo(std::vector<const Channel*> rows);
  // Tells the view of the changed rows (ascending), one signal per run of neighbours.
  void announce(const std::vector<int>& rows, const QList<int>& roles = {});
  void announceAll(const QList<int>& roles);
  const NowNext* guideOf(const Channel& channel) const;
  bool lockedAt(const Channel& channel) const;

  // Keeps the channels that rows_ points into alive.
  ChannelRows source_;
  std::vector<const Channel*> rows_;
  QHash<QString, NowNext> guide_;
  QSet<LockKey> locks_;
  QSet<QString> favorites_;
  QDateTime time_;
  QString lockNotice_;
  QString highlightedId_;
};

}  // namespace zelvo
