#pragma once

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "core/models/list_diff.h"
#include "core/models/walking_list_model.h"
#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "data/repositories/lock_repository.h"
#include "features/common/live/live_channels.h"
#include "qcoro/qcorotask.h"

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
  // database: a sync, a favourite or a lock). Two long lists are compared off the UI thread.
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
// A new list in the same order walks there in one pass over the rows, however many runs of rows
// came and went. Two lists of kLongList rows or more are compared on a worker thread: the rows
// show the old list until the comparison ends, and the newest list given meanwhile follows it (a
// list in another order, given meanwhile, is shown at once and the comparison dropped). Whoever
// follows the rows' count or first rows listens to rowsShown().
//
// Roles: channelId, number, name, logo, programme (the current title), subtitle (the lock notice
// on a locked row; else the programme's title; else empty), subtitleEnd (on a row with a programme
// and no lock, " · " and its time range, which the row never cuts; else empty), progress
// (0 on a locked row, undefined without a programme, else how far it has run at the time given),
// locked, highlighted and favorite.
class LiveChannelList : public WalkingListModel<std::vector<const Channel*>> {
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
    SubtitleEndRole,
    ProgressRole,
    LockedRole,
    HighlightedRole,
    FavoriteRole,
  };

  // Lists from this many rows on are compared off the UI thread.
  static constexpr std::size_t kLongList = 1000;

  using WalkingListModel::WalkingListModel;

  // The channel of `row`, which must be listed.
  const Channel& channelAt(int row) const { return *rowAt(row); }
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
  // the rows whose highlight changes; in a long list, the highlight of every row in one signal.
  void setHighlighted(const QString& channelId);

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  // The rows were replaced by another list: a view goes back to its first row.
  void replaced();
  // The rows show another list: told after its rows' signals.
  void rowsShown();

 private:
  // A list to show: the rows point into the channels.
  struct Shown {
    ChannelRows channels;
    std::vector<const Channel*> rows;
  };

  void show(Shown next, LiveListUpdate update);
  static QCoro::Task<> compareThenShow(QPointer<LiveChannelList> self, quint64 comparison,
                                       Shown before, Shown next);
  // Shows `next`, to which `diff` leads from the shown rows.
  void walkTo(Shown next, const ListDiff& diff);
  // Lets go of the list waiting for a comparison, if any.
  void dropWaiting();
  const NowNext* guideOf(const Channel& channel) const;
  bool lockedAt(const Channel& channel) const;

  // Keeps the channels that the shown rows point into alive.
  ChannelRows source_;
  // Whether a comparison runs off the UI thread (its number, so that one dropped meanwhile is
  // known when it ends), and the newest list given meanwhile.
  bool comparing_ = false;
  quint64 comparison_ = 0;
  std::optional<Shown> waiting_;
  QHash<QString, NowNext> guide_;
  QSet<LockKey> locks_;
  QSet<QString> favorites_;
  QDateTime time_;
  QString lockNotice_;
  QString highlightedId_;
};

}  // namespace zelvo
