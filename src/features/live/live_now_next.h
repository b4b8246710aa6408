#pragma once

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "data/repositories/epg_repository.h"
#include "features/live/live_channels.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// How many channels from the top of a list get now and next: a guide lookup per channel on every
// clock tick must stay cheap however long the list is.
inline constexpr qsizetype kNowNextChannelLimit = 600;

// Now and next of the first kNowNextChannelLimit channels of one list, by guide id
// (EpgRepository::guideIdOf), at the clock's time: looked up again on every tick of the clock and
// every new list; the guide is read, not watched. Guide channels without programmes around that
// time are absent. None while the list has no rows (also from an account switch until the new
// account's list) and until the first lookup of the list has ended; a lookup overtaken by a newer
// one is dropped, and a failed one shows none until a lookup succeeds.
class LiveNowNext final : public ObservableBase {
 public:
  using Map = QHash<QString, NowNext>;

  struct Sources {
    std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId;
    std::shared_ptr<const Observable<QDateTime>> clock;
    std::shared_ptr<const LiveChannels> channels;
    std::shared_ptr<EpgRepository> guide;
  };

  explicit LiveNowNext(Sources sources);

  const std::optional<Map>& value() const { return value_; }
  // The failure of the last lookup, if it failed.
  std::exception_ptr error() const { return error_; }

 private:
  struct Lookup {
    QString accountId;
    QStringList guideIds;
    QDateTime at;
  };

  void refresh();
  static QCoro::Task<> lookUp(QPointer<LiveNowNext> self, quint64 generation,
                              std::shared_ptr<EpgRepository> guide, Lookup lookup);
  void deliver(Map map);
  void fail(std::exception_ptr error);

  Sources sources_;
  std::optional<Map> value_;
  std::exception_ptr error_;
  quint64 generation_ = 0;
};

}  // namespace zelvo
