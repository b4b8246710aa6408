#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "features/common/account_query.h"

namespace zelvo {

class CatalogRepository;

// One channel of the "live now" list, with what the guide shows on it now and next (none when the
// guide has nothing for it).
struct LiveItem {
  Channel channel;
  std::optional<NowNext> nowNext;

  friend bool operator==(const LiveItem&, const LiveItem&) = default;
};

// The ids of the categories of one kind that the adult filter hides.
using HiddenCategories = AccountQuery<QList<MediaCategory>, QSet<QString>>;

// How many channels the "live now" list holds at most.
inline constexpr qsizetype kLiveNowLimit = 8;

// The channels of the "live now" list: the favourites, then the recent channels, then the
// catalogue's, each list in its order; a channel of a hidden category is skipped, a channel whose
// id is listed already is not listed again, and the list ends at kLiveNowLimit channels.
QList<Channel> pickLiveChannels(const QList<Channel>& favorites, const QList<Channel>& recents,
                                const QList<Channel>& catalog, const QSet<QString>& hidden);

// The "live now" list of the active account, computed again on each tick of the clock and each
// change of the favourite channels, the recent channels or the hidden live categories; none until
// all of them have a value. Reads the catalogue's head only (at most kLiveNowLimit rows by
// catalogue order), never the whole channel list, since kLiveNowLimit rows always hold the channels
// that the favourites and recents leave room for; the head and the guide of the listed channels
// are read together, in one trip to the reading thread. A computation overtaken by a newer one, or
// by an account switch, is dropped.
class LiveNow final : public ObservableBase {
 public:
  struct Sources {
    std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId;
    std::shared_ptr<const Observable<QDateTime>> clock;
    std::shared_ptr<const AccountQuery<QList<Channel>>> favorites;
    std::shared_ptr<const AccountQuery<QList<Channel>>> recents;
    std::shared_ptr<const HiddenCategories> hiddenLive;
    std::shared_ptr<CatalogRepository> catalog;
  };

  explicit LiveNow(Sources sources);

  // The list; none while the first computation for the active account runs.
  const std::optional<QList<LiveItem>>& value() const { return value_; }
  // The failure of the last computation, if it failed; the last list stays.
  std::exception_ptr error() const { return error_; }

 private:
  struct Inputs {
    QString accountId;
    QDateTime moment;
    QList<Channel> favorites;
    QList<Channel> recents;
    QSet<QString> hidden;
  };

  void accountChanged();
  void refresh();
  static QCoro::Task<> compute(QPointer<LiveNow> self, quint64 generation, Inputs inputs);
  void deliver(QList<LiveItem> items);
  void fail(std::exception_ptr error);

  Sources sources_;
  std::optional<QList<LiveItem>> value_;
  std::exception_ptr error_;
  quint64 generation_ = 0;
};

}  // namespace zelvo
