#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>

#include "core/async/observable.h"
#include "core/providers/provider_family.h"
#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "features/common/account_query.h"
#include "features/common/live/live_category.h"
#include "features/common/live/live_channels.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// How many channels from the top of the guide's filtered list have their programmes read: the rows
// below them show their channel and no programmes.
inline constexpr qsizetype kGuideChannelLimit = 400;

// Programmes by guide id (EpgRepository::guideIdOf), each channel's by start.
using GuideProgrammeMap = QHash<QString, QList<EpgProgramme>>;

// One day of the guide under one filter: the day's local midnight and the filter text of the
// chosen categories (guideFilterText).
struct GuideDayKey {
  QDateTime day;
  QString filterText;

  friend bool operator<(const GuideDayKey& left, const GuideDayKey& right) {
    return std::tie(left.day, left.filterText) < std::tie(right.day, right.filterText);
  }
  friend bool operator==(const GuideDayKey&, const GuideDayKey&) = default;
};

// The programmes of one guide day: those of the first kGuideChannelLimit channels that the filter
// keeps of the account's channels outside the hidden categories ("__all"), over exactly 24 hours
// from the day's midnight. Read once for every new channel list and every newly active account;
// the guide is read, not watched. None until the first reading has ended; while the list is read
// again the last map stays (but not one of another account); a reading overtaken by a newer one is
// dropped, and a failed one keeps the last map and carries its failure.
class DayProgrammes final : public ObservableBase {
 public:
  struct Sources {
    std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId;
    std::shared_ptr<const LiveChannels> channels;
    std::shared_ptr<EpgRepository> guide;
  };

  DayProgrammes(Sources sources, GuideDayKey key);
  // A day's programmes are let go of on a worker thread: a day switch drops a day of them.
  ~DayProgrammes() override;

  const GuideDayKey& key() const { return key_; }
  const std::optional<GuideProgrammeMap>& value() const { return value_; }
  // The failure of the last reading, if it failed.
  std::exception_ptr error() const { return error_; }

 private:
  struct Reading {
    QString accountId;
    QStringList guideIds;
    QDateTime from;
  };

  void refresh();
  static QCoro::Task<> read(QPointer<DayProgrammes> self, quint64 generation,
                            std::shared_ptr<EpgRepository> guide, Reading reading);
  void deliver(GuideProgrammeMap map);
  void fail(std::exception_ptr error);

  Sources sources_;
  GuideDayKey key_;
  std::optional<GuideProgrammeMap> value_;
  std::exception_ptr error_;
  // What the last reading was asked for: a repeated announcement of the same list reads nothing.
  ChannelRows readRows_;
  std::optional<QString> readAccountId_;
  // The account of the map shown.
  QString valueAccountId_;
  quint64 generation_ = 0;
};

// The programmes of a guide day under a filter, one member per key while someone holds it.
extern const ProviderFamily<DayProgrammes, GuideDayKey> dayProgrammesProvider;

// The live categories of the active account, in catalogue order, as the guide's filter offers
// them: every one, the hidden ones included, with the icon its name suggests and no count.
// Auto-disposed.
extern const DisposableProvider<AccountQuery<QList<MediaCategory>, QList<LiveCategory>>>
    guideCategoriesProvider;

}  // namespace zelvo
