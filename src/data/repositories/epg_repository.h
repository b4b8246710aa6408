#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "core/async/job_stream.h"
#include "data/db/rows.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class Clock;
class CredentialStore;
class HttpClient;
class ZelvoDatabase;

namespace db {
class Reader;
}  // namespace db

// How much of a guide refresh is done, from 0.0 to 1.0.
struct GuideRefreshProgress {
  double fraction;

  friend bool operator==(const GuideRefreshProgress&, const GuideRefreshProgress&) = default;
};

// The guide of one channel at one instant: the programme running then and the one after it, their
// times already moved by the account's guide shift.
struct NowNext {
  std::optional<EpgProgramme> now;
  std::optional<EpgProgramme> next;

  // The share of `now` that has elapsed at `at`, from 0.0 to 1.0, counted in whole seconds; 0.0
  // without a current programme or for one of no length.
  double progressAt(const QDateTime& at) const;

  friend bool operator==(const NowNext&, const NowNext&) = default;
};

// The span the stored guide of an account covers: its earliest start and its latest stop, as
// stored (without the guide shift).
struct GuideCoverage {
  QDateTime start;
  QDateTime stop;

  friend bool operator==(const GuideCoverage&, const GuideCoverage&) = default;
};

// An account's programme guide: refreshed from every XMLTV source the account has, and asked for
// the current and next programmes of many channels at once, the programmes of some channels over a
// time range, and the span it covers. Programmes are asked for by guide channel id (guideIdOf);
// the answers are moved by the account's guide shift, a whole number of minutes set per account.
class EpgRepository {
 public:
  // How far ahead of the looked-at instant nowNext looks for programmes.
  static constexpr qint64 kLookAheadSeconds = 12 * 60 * 60;
  // The window a refresh keeps, around the time it began.
  static constexpr qint64 kWindowBeforeSeconds = 12 * 60 * 60;
  static constexpr qint64 kWindowAfterSeconds = 7 * 24 * 60 * 60;

  // Guide sources are downloaded into `temporaryFolder`, one file at a time, each removed once
  // it has been read. The folder is one that no other user can write to (the program's own
  // temporary folder): the downloads have fixed names.
  EpgRepository(std::shared_ptr<ZelvoDatabase> database, std::shared_ptr<HttpClient> http,
                std::shared_ptr<CredentialStore> credentials, QString temporaryFolder,
                std::shared_ptr<const Clock> clock);
  ~EpgRepository();

  EpgRepository(const EpgRepository&) = delete;
  EpgRepository& operator=(const EpgRepository&) = delete;

  // The guide channel id of a channel: its guide id, else "stream:" and its id.
  static QString guideIdOf(const Channel& channel);

  // The account's guide addresses in order: the user's own, then the Xtream server's guide or the
  // playlist header's; trimmed, without empty ones and repeats.
  QCoro::Task<QStringList> sources(QString accountId);

  // Replaces the account's stored guide with the programmes of all its sources: 90 % of the
  // progress goes to downloading and reading the sources in equal shares, 10 % to the write. A
  // source that fails is passed over; the stream ends after 1.0 once the guide was replaced, or
  // with one failure (the first source's when none could be read) and the old guide kept.
  // A refresh of an account whose refresh is still running waits for that one to end.
  JobStream<GuideRefreshProgress> refresh(const Account& account);

  // The current and next programme of each of the channels at `at` (default: now). Holds only the
  // channels that have a programme running then or starting within the look-ahead.
  QCoro::Task<QHash<QString, NowNext>> nowNext(QString accountId, QStringList guideIds,
                                               std::optional<QDateTime> at = std::nullopt);
  // The same, read on the database's reading thread within another read.
  static QHash<QString, NowNext> nowNextIn(db::Reader& reader, const QString& accountId,
                                           const QStringList& guideIds, const QDateTime& at);
  // The programmes of each channel that overlap [from, to), ordered by start; channels without
  // any are absent.
  QCoro::Task<QHash<QString, QList<EpgProgramme>>> programmes(QString accountId,
                                                              QStringList guideIds, QDateTime from,
                                                              QDateTime to);
  // The span of the account's stored programmes; none when it has none.
  QCoro::Task<std::optional<GuideCoverage>> coverage(QString accountId);

 private:
  class RefreshQueue;

  std::shared_ptr<ZelvoDatabase> database_;
  std::shared_ptr<HttpClient> http_;
  std::shared_ptr<CredentialStore> credentials_;
  QString temporaryFolder_;
  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<RefreshQueue> queue_;
  qint64 nextRun_ = 0;  // names each refresh's staging table
};

}  // namespace zelvo
