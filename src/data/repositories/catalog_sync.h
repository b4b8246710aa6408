#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/async/job_stream.h"
#include "core/failure/failure.h"
#include "core/time/clock.h"
#include "data/core/http_client.h"
#include "data/credentials/credential_store.h"
#include "data/db/database_session.h"
#include "data/db/zelvo_database.h"
#include "data/models/catalog_records.h"

namespace zelvo {

// Where one section of a catalogue sync stands. Screens choose their texts by a phase's position
// in this order.
enum class SectionPhase { waiting, loading, ready, failed };

// One section (live, movies or series) of a catalogue sync.
struct SectionProgress {
  SectionPhase phase = SectionPhase::waiting;
  qint64 done = 0;                      // rows of the section written so far
  std::optional<qint64> total;          // rows the section writes; none while not yet known
  std::optional<ZelvoFailure> failure;  // why the section failed; only in phase failed

  static SectionProgress started() { return {.phase = SectionPhase::loading}; }
  static SectionProgress writing(qint64 done, qint64 total) {
    return {.phase = SectionPhase::loading, .done = done, .total = total};
  }
  static SectionProgress ready(qint64 count) {
    return {.phase = SectionPhase::ready, .done = count, .total = count};
  }
  static SectionProgress failedWith(ZelvoFailure failure) {
    return {.phase = SectionPhase::failed, .failure = std::move(failure)};
  }
};

enum class SyncSection { live, movies, series };

// The whole state of one catalogue sync; every value a sync reports is complete, so a listener
// keeps the latest. The default value has every section waiting.
struct SyncProgress {
  SectionProgress live;
  SectionProgress movies;
  SectionProgress series;
  std::optional<qint64> downloadedBytes;  // bytes of a playlist fetched from an address so far

  const SectionProgress& section(SyncSection which) const;
  SyncProgress with(SyncSection which, SectionProgress progress) const;
  SyncProgress withDownloadedBytes(qint64 bytes) const;

  // The first failure among live, movies and series, in that order.
  std::optional<ZelvoFailure> failure() const;
  // Whether every section is ready or failed.
  bool finished() const;
};

// Hands a job's progress to its stream at most once per turn of the event loop: a value published
// while an earlier one still waits for its turn replaces it. A screen gets no more updates than
// it can draw, however fast the rows are written. Closing hands over the value still waiting
// first, so the last figures a listener gets are exact. Lives on the thread of the event loop.
class ProgressCoalescer {
 public:
  explicit ProgressCoalescer(JobSink<SyncProgress> sink);

  void publish(SyncProgress progress);
  void close();

 private:
  void flush();

  JobSink<SyncProgress> sink_;
  std::optional<SyncProgress> waiting_;
  QObject turns_;  // receives the posted flushes; they go with it
};

// Told after each batch of rows: rows written so far and rows in all.
using BatchReport = std::function<void(qint64 written, qint64 total)>;

// The error of a write for an account that no longer exists: it was deleted while its sync ran.
class AccountGoneError : public std::runtime_error {
 public:
  AccountGoneError() : std::runtime_error("the account no longer exists") {}
};

// The writes of the three sections, each run on the writing connection in one transaction of its
// own, so that readers see a section's old rows or its new rows, never a mix. Each checks that
// the account still exists (else throws AccountGoneError and writes nothing), replaces the
// account's categories of the section's kind, removes the section's rows, inserts the new ones in
// batches of kBatchSize with a report after each batch (one report (0, 0) when there are none),
// sets the account's count to the number of records and returns it. An id listed twice keeps the
// later record in one row; the count and the reports count both.
namespace catalog_writes {

inline constexpr qsizetype kBatchSize = 2000;

qint64 writeChannels(db::Writer& writer, const QString& accountId,
                     const QList<CatalogCategory>& categories,
                     const QList<CatalogChannel>& channels, const BatchReport& report);
qint64 writeMovies(db::Writer& writer, const QString& accountId,
                   const QList<CatalogCategory>& categories, const QList<CatalogMovie>& movies,
                   const BatchReport& report);
// Removes every stored episode of the account too; `episodes` (a playlist's) are written after
// the series, without reports.
qint64 writeSeries(db::Writer& writer, const QString& accountId,
                   const QList<CatalogCategory>& categories, const QList<CatalogSeries>& series,
                   const QList<CatalogEpisode>& episodes, const BatchReport& report);

}  // namespace catalog_writes

// Fetches an account's whole catalogue from its source (an Xtream Codes server or an M3U
// playlist) and replaces the account's stored catalogue section by section, with its counts,
// status and last-synced time. Keeps no state between runs; a run keeps its collaborators alive
// itself, so it may outlive this object.
class CatalogSync {
 public:
  CatalogSync(std::shared_ptr<ZelvoDatabase> database, std::shared_ptr<HttpClient> http,
              std::shared_ptr<CredentialStore> credentials, std::shared_ptr<const Clock> clock);

  // Starts a sync of the account and returns its progress at once. The run goes on to its end
  // whether or not anyone listens. Failures travel inside the progress; the stream itself only
  // closes. `prefetched`, a playlist that was already parsed, is written in place of fetching
  // the playlist again; an Xtream sync ignores it.
  //
  // Xtream: the login (its failure aborts the run), the account's status, then the live, movie
  // and series sections in turn. A section whose failure says the server cannot be reached or
  // the account cannot be used aborts the run; any other leaves that section failed and the
  // next one starts. Playlist: the playlist is read, changed header guide addresses are saved
  // with the credentials, then the three sections are written; any failure aborts.
  // The last-synced time is set when the run did not abort; an aborted run marks every section
  // that is not ready as failed. An account deleted meanwhile ends the run quietly, with nothing
  // written for it.
  JobStream<SyncProgress> run(QString accountId,
                              std::optional<CatalogSnapshot> prefetched = std::nullopt) const;

 private:
  std::shared_ptr<ZelvoDatabase> database_;
  std::shared_ptr<HttpClient> http_;
  std::shared_ptr<CredentialStore> credentials_;
  std::shared_ptr<const Clock> clock_;
};

}  // namespace zelvo
