#pragma once

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>
#include <exception>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "core/providers/provider_family.h"
#include "data/db/rows.h"
#include "data/repositories/epg_repository.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// How far back and ahead of the clock a channel's schedule reads the guide.
inline constexpr qint64 kScheduleBeforeSeconds = 3 * 60 * 60;
inline constexpr qint64 kScheduleAheadSeconds = 8 * 60 * 60;

// The programmes of one guide channel around the shared clock's time, by start: those that end
// after three hours before it and start before eight hours after it. Read again (the guide is read,
// not watched) on every tick of the clock and for every newly active account, on the database's
// background connection. None until the first reading has ended; a reading overtaken by a newer
// one is dropped, and a failed one shows none until a reading succeeds.
class LiveSchedule final : public ObservableBase {
 public:
  struct Sources {
    std::shared_ptr<const Observable<std::optional<QString>>> activeAccountId;
    std::shared_ptr<const Observable<QDateTime>> clock;
    std::shared_ptr<EpgRepository> guide;
  };

  LiveSchedule(Sources sources, QString guideId);

  const std::optional<QList<EpgProgramme>>& value() const { return value_; }
  // The failure of the last reading, if it failed.
  std::exception_ptr error() const { return error_; }

 private:
  void refresh();
  static QCoro::Task<> read(QPointer<LiveSchedule> self, quint64 generation,
                            std::shared_ptr<EpgRepository> guide, QString accountId,
                            QString guideId, QDateTime at);
  void deliver(QList<EpgProgramme> programmes);
  void fail(std::exception_ptr error);

  Sources sources_;
  QString guideId_;
  std::optional<QList<EpgProgramme>> value_;
  std::exception_ptr error_;
  quint64 generation_ = 0;
};

// The schedule of a guide id (EpgRepository::guideIdOf), one member per id while someone holds it.
extern const ProviderFamily<LiveSchedule, QString> liveScheduleProvider;

}  // namespace zelvo
