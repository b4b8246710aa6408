/*
 * Replaces an account's stored catalogue with what its Xtream server or playlist lists, and
 * reports progress on a stream while it does. CatalogSync::run starts a detached coroutine whose
 * frame holds a SyncRun; that loads the credentials, takes the Xtream or the playlist path, and
 * closes the stream at the end. Channels, movies and series are stored one after another, each in
 * its own transaction on the writing connection, so a section stored earlier survives a later
 * failure. SyncRun::current_ holds the latest progress, from which each new one is built, and
 * ProgressCoalescer thins out what reaches the stream.
 */
#include "data/repositories/catalog_sync.h"

#include <QMetaObject>
#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/async/detached_task.h"
#include "core/logging/exception_text.h"
#include "data/core/background.h"
#include "data/core/log_categories.h"
#include "data/db/tables.h"
#include "data/repositories/catalog_rows.h"
#include "data/sources/m3u/m3u_catalog.h"
#include "data/sources/playlist/playlist_loader.h"
#include "data/sources/xtream/xtream_client.h"

namespace zelvo {

// The reference points into this progress, so it must not outlive it. Series is returned after the
// switch, which gives every path a value.
const SectionProgress& SyncProgress::section(SyncSection which) const {
  switch (which) {
    case SyncSection::live:
      return live;
    case SyncSection::movies:
      return movies;
    case SyncSection::series:
      break;
  }
  return series;
}

// Works on a copy and leaves this progress as it was, so calls can be chained to change several
// sections before a single publish.
SyncProgress SyncProgress::with(SyncSection which, SectionProgress progress) const {
  SyncProgress next = *this;
  switch (which) {
    case SyncSection::live:
      next.live = std::move(progress);
      break;
    case SyncSection::movies:
      next.movies = std::move(progress);
      break;
    case SyncSection::series:
      next.series = std::move(progress);
      break;
  }
  return next;
}

SyncProgress SyncProgress::withDownloadedBytes(qint64 bytes) const {
  SyncProgress next = *this;
  next.downloadedBytes = bytes;
  return next;
}

// The first failure in the order live, movies, series: when movies and series have both failed,
// the one of movies is returned.
std::optional<ZelvoFailure> SyncProgress::failure() const {
  for (const SectionProgress* section : {&live, &movies, &series}) {
    if (section->failure) {
      return section->failure;
    }
  }
  return std::nullopt;
}

// A failed section counts as finished, so true does not mean success; failure() tells the two
// apart.
bool SyncProgress::finished() const {
  return std::ranges::all_of(std::initializer_list<const SectionProgress*>{&live, &movies, &series},
                             [](const SectionProgress* section) {
                               return section->phase == SectionPhase::ready ||
                                      section->phase == SectionPhase::failed;
                             });
}

ProgressCoalescer::ProgressCoalescer(JobSink<SyncProgress> sink) : sink_(std::move(sink)) {}

// Keeps just the newest progress until the event loop gets round to the queued flush. Three calls
// in one turn queue one flush, which sends the third progress; the first two are dropped. This is
// harmless because a progress describes the whole state, not a step.
void ProgressCoalescer::publish(SyncProgress progress) {
  // Has to be read before waiting_ is overwritten: a value still waiting means that a flush is
  // already queued.
  const bool flushPending = waiting_.has_value();
  waiting_ = std::move(progress);
  if (!flushPending) {
    // With turns_ as the context object, Qt drops the queued call if this object is destroyed
    // first, so the captured pointer is not used after that.
    QMetaObject::invokeMethod(
        &turns_, [this] { flush(); }, Qt::QueuedConnection);
  }
}

// Sends the waiting progress before closing, or the final state of a run would be lost. A flush
// still queued at that point finds nothing waiting and does nothing.
void ProgressCoalescer::close() {
  flush();
  sink_.close();
}

void ProgressCoalescer::flush() {
  if (waiting_) {
    // waiting_ is emptied before the sink is called, so a publish made from within that call would
    // queue a flush of its own.
    sink_.add(*std::exchange(waiting_, std::nullopt));
  }
}

namespace catalog_writes {
namespace {

using db::AccountsTable;
using db::CategoriesTable;
using db::ChannelsTable;
using db::EpisodesTable;
using db::MoviesTable;
using db::SeriesTable;

// Fits the tables that carry an account_id column; the accounts table itself is matched by id.
db::Condition ofAccount(const QString& accountId) {
  return {"account_id = ?", {accountId}};
}

// Called first inside each section's transaction, so the check and the writes that follow are one
// unit. Without it, a sync that outlasts its account could put back rows for an account that is
// gone.
void requireAccount(db::Writer& writer, const QString& accountId) {
  if (writer.queryInt("SELECT COUNT(*) FROM accounts WHERE id = ?", {accountId}) == 0) {
    throw AccountGoneError();
  }
}

// Whether each record is the last one with its id: a source may list an id twice, and then the
// later record is the one kept.
template <typename Record>
std::vector<bool> lastOfTheirIds(const QList<Record>& records) {
  // The keys are views into the records' own texts, which spares a copy of each id; the records
  // must stay unchanged while the map is in use.
  std::unordered_map<std::string_view, qsizetype> lastIndex;
  lastIndex.reserve(static_cast<std::size_t>(records.size()));
  for (qsizetype index = 0; index < records.size(); ++index) {
    // A repeated id overwrites the index of the earlier one. For the ids a, b, a the map ends as a
    // at 2 and b at 1, so the result is false, true, true.
    lastIndex.insert_or_assign(records[index].id.utf8(), index);
  }
  std::vector<bool> kept(static_cast<std::size_t>(records.size()), false);
  for (const auto& [id, index] : lastIndex) {
    kept[static_cast<std::size_t>(index)] = true;
  }
  return kept;
}

// Inserts the records' rows in batches of kBatchSize, reporting after each.
template <typename Table, typename Record, typename ToRow>
void insertInBatches(db::Writer& writer, const QList<Record>& records, ToRow toRow,
                     const BatchReport& report) {
  const qsizetype count = records.size();
  // An empty list still reports once, so the receiver hears of the section even though there is
  // nothing to insert.
  if (count == 0) {
    report(0, 0);
    return;
  }
  const std::vector<bool> kept = lastOfTheirIds(records);
  QList<typename Table::Companion> batch;
  batch.reserve(std::min(count, kBatchSize));
  // The last batch may be shorter. If kBatchSize were 2, five records would be taken from 0, 2 and
  // 4, with reports of 2, 4 and 5 out of 5.
  for (qsizetype start = 0; start < count; start += kBatchSize) {
    const qsizetype end = std::min(start + kBatchSize, count);
    batch.clear();
    for (qsizetype index = start; index < end; ++index) {
      // Dropping the earlier duplicates here keeps two rows with the same id out of the insert,
      // also when they would have fallen into different batches.
      if (kept[static_cast<std::size_t>(index)]) {
        batch.append(toRow(records[index]));
      }
    }
    writer.insertAll<Table>(batch);
    report(end, count);
  }
}

void replaceCategories(db::Writer& writer, const QString& accountId, ContentKind kind,
                       const QList<CatalogCategory>& categories) {
  // Limited to one kind, because the three sections share this table: writing the channels must
  // leave the categories of movies and series alone.
  writer.remove<CategoriesTable>(
      {"account_id = ? AND kind = ?", {accountId, nameOf(kind).toString()}});
  // Duplicates are looked for within this one kind, so a live and a movie category with the same
  // id do not displace each other.
  const std::vector<bool> kept = lastOfTheirIds(categories);
  QList<CategoriesCompanion> rows;
  rows.reserve(categories.size());
  for (qsizetype index = 0; index < categories.size(); ++index) {
    if (kept[static_cast<std::size_t>(index)]) {
      rows.append(categoryRow(accountId, kind, categories[index]));
    }
  }
  writer.insertAll<CategoriesTable>(rows);
}

void setCount(db::Writer& writer, const QString& accountId, AccountsCompanion count) {
  writer.update<AccountsTable>(count, {"id = ?", {accountId}});
}

}  // namespace

// Replaces the account's live categories and channels as a whole. The old rows are removed first,
// so channels that the source no longer lists disappear. An exception anywhere inside undoes the
// transaction and leaves the former list in place.
qint64 writeChannels(db::Writer& writer, const QString& accountId,
                     const QList<CatalogCategory>& categories,
                     const QList<CatalogChannel>& channels, const BatchReport& report) {
  return writer.transaction([&] {
    requireAccount(writer, accountId);
    replaceCategories(writer, accountId, ContentKind::live, categories);
    writer.remove<ChannelsTable>(ofAccount(accountId));
    insertInBatches<ChannelsTable>(
        writer, channels,
        [&](const CatalogChannel& channel) { return channelRow(accountId, channel); }, report);
    const qint64 count = channels.size();
    setCount(writer, accountId, {.liveCount = count});
    return count;
  });
}

qint64 writeMovies(db::Writer& writer, const QString& accountId,
                   const QList<CatalogCategory>& categories, const QList<CatalogMovie>& movies,
                   const BatchReport& report) {
  return writer.transaction([&] {
    requireAccount(writer, accountId);
    replaceCategories(writer, accountId, ContentKind::movie, categories);
    writer.remove<MoviesTable>(ofAccount(accountId));
    insertInBatches<MoviesTable>(
        writer, movies, [&](const CatalogMovie& movie) { return movieRow(accountId, movie); },
        report);
    const qint64 count = movies.size();
    setCount(writer, accountId, {.movieCount = count});
    return count;
  });
}

// Series and episodes are replaced together, so no episode of an earlier catalogue outlives its
// series. With an empty episode list the account's stored episodes are simply cleared.
qint64 writeSeries(db::Writer& writer, const QString& accountId,
                   const QList<CatalogCategory>& categories, const QList<CatalogSeries>& series,
                   const QList<CatalogEpisode>& episodes, const BatchReport& report) {
  return writer.transaction([&] {
    requireAccount(writer, accountId);
    replaceCategories(writer, accountId, ContentKind::series, categories);
    writer.remove<SeriesTable>(ofAccount(accountId));
    writer.remove<EpisodesTable>(ofAccount(accountId));
    insertInBatches<SeriesTable>(
        writer, series, [&](const CatalogSeries& show) { return seriesRow(accountId, show); },
        report);
    insertInBatches<EpisodesTable>(
        writer, episodes,
        [&](const CatalogEpisode& episode) { return episodeRow(accountId, episode); },
        [](qint64, qint64) {});
    const qint64 count = series.size();
    setCount(writer, accountId, {.seriesCount = count});
    return count;
  });
}

}  // namespace catalog_writes

namespace {

// Failures after which the next section cannot do better: the server cannot be reached, or the
// account cannot be used. Any other failure is the section's own.
bool abortsTheRun(const ZelvoFailure& failure) {
  // Asked after a failed Xtream section. When the host is not found during live, movies and series
  // are not tried; after a failure outside this list the run goes on to the next section.
  return failure.is<CancelledFailure>() || failure.is<TlsFailure>() ||
         failure.is<AccountDisabledFailure>() || failure.is<AccountExpiredFailure>() ||
         failure.is<InvalidCredentialsFailure>() || failure.is<ConnectionRefusedFailure>() ||
         failure.is<HostNotFoundFailure>() || failure.is<OfflineFailure>();
}

// A playlist gives its categories in one mixed list, while each section write expects those of its
// own kind. Their order is kept.
QList<CatalogCategory> categoriesOfKind(const QList<CatalogCategory>& categories,
                                        ContentKind kind) {
  QList<CatalogCategory> result;
  for (const CatalogCategory& category : categories) {
    if (category.kind == kind) {
      result.append(category);
    }
  }
  return result;
}

// The section's name in log lines.
const char* sectionName(SyncSection which) {
  constexpr std::array<const char*, 3> kNames{"live", "movies", "series"};
  // The names must stand in the order of the SyncSection values; at() throws for a value past the
  // end.
  return kNames.at(static_cast<std::size_t>(which));
}

// The collaborators of one run, kept alive by it.
struct SyncServices {
  std::shared_ptr<ZelvoDatabase> database;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<CredentialStore> credentials;
  std::shared_ptr<const Clock> clock;
};

// One run of a sync, from the credentials to the closed stream. Lives in the frame of the
// coroutine that drives it.
class SyncRun {
 public:
  SyncRun(SyncServices services, QString accountId, JobSink<SyncProgress> sink)
      : services_(std::move(services)), accountId_(std::move(accountId)), out_(std::move(sink)) {}

  QCoro::Task<> execute(std::optional<CatalogSnapshot> prefetched);

 private:
  QCoro::Task<> syncXtream(XtreamCredentials credentials);
  QCoro::Task<> xtreamSection(const XtreamClient& client, SyncSection which);
  QCoro::Task<qint64> fetchAndWrite(const XtreamClient& client, SyncSection which);

  QCoro::Task<> syncPlaylist(PlaylistCredentials credentials,
                             std::optional<CatalogSnapshot> prefetched);
  QCoro::Task<CatalogSnapshot> loadPlaylist(const PlaylistCredentials& credentials);
  QCoro::Task<> saveHeaderGuides(const PlaylistCredentials& credentials, QStringList epgUrls);
  // Moves the section's records out of the catalogue into its write.
  QCoro::Task<> writePlaylistSection(CatalogSnapshot& catalog, SyncSection which);

  // Runs a section write on the writing connection; its batch reports become progress. The write
  // holds the section's records alone, so they are freed with it on the writing thread: freeing
  // hundreds of thousands of records on the UI thread would hold it up.
  template <typename Write>
  QCoro::Task<qint64> writeSection(SyncSection which, Write write);
  // Answers for the moment of the read; the account can be removed right after it, which is why
  // saveHeaderGuides asks twice.
  QCoro::Task<bool> accountExists();
  // Writes the present fields to the account's row; throws AccountGoneError when it is gone.
  QCoro::Task<> updateAccount(AccountsCompanion changes);

  void publish(SyncProgress progress);
  // Publishes the section as ready with its `count` of records.
  void sectionReady(SyncSection which, qint64 count);
  // Every section that is not ready becomes failed with `failure`.
  void failUnfinished(const ZelvoFailure& failure);

  SyncServices services_;
  QString accountId_;
  // The latest progress, including what the coalescer has not sent yet. The writing thread must
  // not touch it; its reports are posted to the run's thread instead.
  SyncProgress current_;
  ProgressCoalescer out_;
  QObject reports_;  // receives the batch reports posted by the writing thread
};

// Failures end here: they become failed sections on the stream and do not reach the caller. The
// prefetched catalogue is used for playlist accounts alone.
QCoro::Task<> SyncRun::execute(std::optional<CatalogSnapshot> prefetched) {
  qCInfo(syncLog).noquote() << u"sync of account" << accountId_ << u"started";
  std::exception_ptr error;
  try {
    auto loading = services_.credentials->load(accountId_);
    const std::optional<AccountCredentials> credentials = co_await std::move(loading);
    // An account without stored credentials ends like one with wrong ones, with all three sections
    // failed.
    if (!credentials) {
      throw ZelvoFailure::invalidCredentials();
    }
    if (const auto* xtream = credentials->as<XtreamCredentials>()) {
      auto syncing = syncXtream(*xtream);
      co_await std::move(syncing);
    } else {
      // The pointer is not checked, so whatever is not Xtream has to be a playlist.
      auto syncing = syncPlaylist(*credentials->as<PlaylistCredentials>(), std::move(prefetched));
      co_await std::move(syncing);
    }
    // Reached also when an Xtream section failed without aborting the run, so the time marks a run
    // that came to its end, not one in which each section was stored.
    auto marking = updateAccount({.lastSyncedAt = services_.clock->now()});
    co_await std::move(marking);
    qCInfo(syncLog).noquote() << u"sync of account" << accountId_ << u"finished";
  } catch (const AccountGoneError&) {
    // Deleted while it synced: nothing is left to report on.
    qCInfo(syncLog).noquote() << u"sync of account" << accountId_
                              << u"stopped: the account was removed";
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    const ZelvoFailure failure = ZelvoFailure::from(error);
    qCInfo(syncLog).noquote() << u"sync of account" << accountId_ << u"failed:"
                              << failureText(failure);
    failUnfinished(failure);
  }
  // Both the successful and the failed paths arrive here, as does the removed account, so the
  // reader of the stream is not left waiting.
  out_.close();
}

// Signs in before any section starts, so a refused account fails the run while the stored
// catalogue is still untouched. The client lives in this frame and is lent to the sections, which
// run one at a time and finish before it goes.
QCoro::Task<> SyncRun::syncXtream(XtreamCredentials credentials) {
  const XtreamClient client(*services_.http, std::move(credentials));
  auto signingIn = client.authenticate(services_.clock);
  const XtreamAccountInfo info = co_await std::move(signingIn);
  auto storing =
      updateAccount({.status = info.isActive() ? AccountStatus::active : AccountStatus::unknown,
                     .expiresAt = info.expiresAt,
                     .maxConnections = info.maxConnections});
  co_await std::move(storing);
  for (const SyncSection which : {SyncSection::live, SyncSection::movies, SyncSection::series}) {
    auto section = xtreamSection(client, which);
    co_await std::move(section);
  }
}

// Keeps a failure that concerns this section alone in the progress and returns normally, so the
// loop moves on. What it throws ends the run: AccountGoneError, or a failure that abortsTheRun
// names.
QCoro::Task<> SyncRun::xtreamSection(const XtreamClient& client, SyncSection which) {
  publish(current_.with(which, SectionProgress::started()));
  std::exception_ptr error;
  try {
    auto work = fetchAndWrite(client, which);
    const qint64 count = co_await std::move(work);
    sectionReady(which, count);
    co_return;
  } catch (const AccountGoneError&) {
    // Passed on before the general handler can turn it into a failed section, since execute treats
    // a removed account as a quiet stop.
    throw;
  } catch (...) {
    error = std::current_exception();
  }
  const ZelvoFailure failure = ZelvoFailure::from(error);
  qCInfo(syncLog).noquote() << u"sync of account" << accountId_ << u"could not store its"
                            << sectionName(which) << u"section:" << failureText(failure);
  // Published before the throw below; execute then gives the same failure to the sections that are
  // not ready.
  publish(current_.with(which, SectionProgress::failedWith(failure)));
  if (abortsTheRun(failure)) {
    throw failure;
  }
}

// Downloads the categories and then the items, and starts the write once both are there. A failed
// download therefore leaves the stored section as it was, since the old rows are removed within
// the write.
QCoro::Task<qint64> SyncRun::fetchAndWrite(const XtreamClient& client, SyncSection which) {
  // A copy for the write to capture: it runs on the writing thread and should not reach into this
  // run.
  const QString accountId = accountId_;
  switch (which) {
    case SyncSection::live: {
      auto listingCategories = client.categories(ContentKind::live);
      const QList<CatalogCategory> categories = co_await std::move(listingCategories);
      auto listing = client.liveStreams();
      QList<CatalogChannel> channels = co_await std::move(listing);
      // The long list is moved into the write, not copied, so this frame keeps no share of it and
      // the write can free it on its own thread.
      auto writing = writeSection(which, [accountId, categories, channels = std::move(channels)](
                                             db::Writer& writer, const BatchReport& report) {
        return catalog_writes::writeChannels(writer, accountId, categories, channels, report);
      });
      const qint64 count = co_await std::move(writing);
      co_return count;
    }
    case SyncSection::movies: {
      auto listingCategories = client.categories(ContentKind::movie);
      const QList<CatalogCategory> categories = co_await std::move(listingCategories);
      auto listing = client.vodStreams();
      QList<CatalogMovie> movies = co_await std::move(listing);
      auto writing = writeSection(which, [accountId, categories, movies = std::move(movies)](
                                             db::Writer& writer, const BatchReport& report) {
        return catalog_writes::writeMovies(writer, accountId, categories, movies, report);
      });
      const qint64 count = co_await std::move(writing);
      co_return count;
    }
    case SyncSection::series:
      break;
  }
  auto listingCategories = client.categories(ContentKind::series);
  const QList<CatalogCategory> categories = co_await std::move(listingCategories);
  auto listing = client.series();
  QList<CatalogSeries> series = co_await std::move(listing);
  auto writing = writeSection(which, [accountId, categories, series = std::move(series)](
                                         db::Writer& writer, const BatchReport& report) {
    // The empty list stands for the episodes, which the server's series list does not bring; those
    // stored for the account are cleared, and a series gets its own when its details are fetched.
    return catalog_writes::writeSeries(writer, accountId, categories, series, {}, report);
  });
  const qint64 count = co_await std::move(writing);
  co_return count;
}

QCoro::Task<> SyncRun::syncPlaylist(PlaylistCredentials credentials,
                                    std::optional<CatalogSnapshot> prefetched) {
  // One playlist feeds all three sections, so they start together, in a single publish.
  publish(current_.with(SyncSection::live, SectionProgress::started())
              .with(SyncSection::movies, SectionProgress::started())
              .with(SyncSection::series, SectionProgress::started()));
  CatalogSnapshot catalog;
  if (prefetched) {
    catalog = std::move(*prefetched);
  } else {
    auto loading = loadPlaylist(credentials);
    catalog = co_await std::move(loading);
  }
  // Skips the save when the guide addresses in the playlist's header are the ones already stored,
  // which is the case for an unchanged playlist.
  if (catalog.epgUrls != credentials.headerEpgUrls()) {
    auto saving = saveHeaderGuides(credentials, catalog.epgUrls);
    co_await std::move(saving);
  }
  // A failed write is not caught here, unlike on the Xtream path: it ends the run. If movies fail,
  // live stays ready and stored, while movies and series are reported as failed.
  for (const SyncSection which : {SyncSection::live, SyncSection::movies, SyncSection::series}) {
    auto writing = writePlaylistSection(catalog, which);
    co_await std::move(writing);
  }
}

// A file path takes precedence over an address, and credentials with neither fail as invalid. Both
// ways parse in the background, so a long playlist does not hold up the calling thread.
QCoro::Task<CatalogSnapshot> SyncRun::loadPlaylist(const PlaylistCredentials& credentials) {
  if (credentials.filePath()) {
    // An imported file is read in pieces, never held whole.
    auto parsing = runInBackground(&parseM3uCatalogFile, *credentials.filePath());
    CatalogSnapshot catalog = co_await std::move(parsing);
    co_return catalog;
  }
  if (!credentials.playlistUrl()) {
    throw ZelvoFailure::invalidCredentials();
  }
  const PlaylistLoader loader(*services_.http);
  auto downloading = loader.download(*credentials.playlistUrl(), [this](qint64 received, qint64) {
    // Changes the byte count alone; the sections keep the phase they have.
    publish(current_.withDownloadedBytes(received));
  });
  DownloadResult download = co_await std::move(downloading);
  // The downloaded bytes are handed over to the parser, so this frame does not hold a second copy
  // of the playlist.
  auto parsing = runInBackground(&parseM3uCatalog, std::move(download.bytes));
  CatalogSnapshot catalog = co_await std::move(parsing);
  co_return catalog;
}

QCoro::Task<> SyncRun::saveHeaderGuides(const PlaylistCredentials& credentials,
                                        QStringList epgUrls) {
  // Credentials saved for an account that has gone would stay in secure storage for good.
  auto checking = accountExists();
  if (!co_await std::move(checking)) {
    throw AccountGoneError();
  }
  auto saving =
      services_.credentials->save(accountId_, credentials.withHeaderEpgUrls(std::move(epgUrls)));
  co_await std::move(saving);
  // The account may have gone while they were saved, after its own credentials were removed.
  auto rechecking = accountExists();
  if (!co_await std::move(rechecking)) {
    // Takes back what was just saved. The removal of the account had already passed its own
    // credentials, so nothing else would clear these.
    auto removing = services_.credentials->remove(accountId_);
    co_await std::move(removing);
    throw AccountGoneError();
  }
}

// Call it once for each section of a catalogue: the records are moved out, and a second call would
// replace the stored rows with an empty list. The categories are picked out by copy, because the
// later sections still need the shared list.
QCoro::Task<> SyncRun::writePlaylistSection(CatalogSnapshot& catalog, SyncSection which) {
  const QString accountId = accountId_;
  // Called on the spot to choose one of three writes. The captures are filled during this call, so
  // the returned task does not depend on the catalogue.
  QCoro::Task<qint64> writing = [&] {
    switch (which) {
      case SyncSection::live:
        return writeSection(
            which, [accountId, categories = categoriesOfKind(catalog.categories, ContentKind::live),
                    channels = std::move(catalog.channels)](db::Writer& writer,
                                                            const BatchReport& report) {
              return catalog_writes::writeChannels(writer, accountId, categories, channels, report);
            });
      case SyncSection::movies:
        return writeSection(
            which,
            [accountId, categories = categoriesOfKind(catalog.categories, ContentKind::movie),
             movies = std::move(catalog.movies)](db::Writer& writer, const BatchReport& report) {
              return catalog_writes::writeMovies(writer, accountId, categories, movies, report);
            });
      case SyncSection::series:
        break;
    }
    return writeSection(
        which, [accountId, categories = categoriesOfKind(catalog.categories, ContentKind::series),
                series = std::move(catalog.series), episodes = std::move(catalog.episodes)](
                   db::Writer& writer, const BatchReport& report) {
          return catalog_writes::writeSeries(writer, accountId, categories, series, episodes,
                                             report);
        });
  }();
  const qint64 count = co_await std::move(writing);
  sectionReady(which, count);
}

template <typename Write>
QCoro::Task<qint64> SyncRun::writeSection(SyncSection which, Write write) {
  // Called on the writing thread: each report is posted to this run's thread. A report that
  // arrives after its section was settled is stale and dropped.
  BatchReport report = [this, which](qint64 written, qint64 total) {
    QMetaObject::invokeMethod(
        &reports_,
        [this, which, written, total] {
          // The last reports may still be queued when the write returns and sectionReady runs;
          // without this check they would turn a ready section back into one that is being
          // written.
          if (current_.section(which).phase == SectionPhase::loading) {
            publish(current_.with(which, SectionProgress::writing(written, total)));
          }
        },
        Qt::QueuedConnection);
  };
  auto writing =
      services_.database->write([write = std::move(write), report = std::move(report)](
                                    db::Writer& writer) { return write(writer, report); });
  const qint64 count = co_await std::move(writing);
  co_return count;
}

QCoro::Task<bool> SyncRun::accountExists() {
  auto reading = services_.database->read([accountId = accountId_](db::Reader& reader) {
    return reader.queryInt("SELECT COUNT(*) FROM accounts WHERE id = ?", {accountId}) > 0;
  });
  const bool exists = co_await std::move(reading);
  co_return exists;
}

QCoro::Task<> SyncRun::updateAccount(AccountsCompanion changes) {
  auto updating = services_.database->write(
      [accountId = accountId_, changes = std::move(changes)](db::Writer& writer) {
        return writer.update<db::AccountsTable>(changes, {"id = ?", {accountId}});
      });
  const qint64 updated = co_await std::move(updating);
  // No matching row means that the account was removed; this also catches a removal after the last
  // section was written.
  if (updated == 0) {
    throw AccountGoneError();
  }
}

// current_ is set at once, even if the coalescer later drops this progress, so the next change
// builds on the newest state.
void SyncRun::publish(SyncProgress progress) {
  current_ = std::move(progress);
  out_.publish(current_);
}

void SyncRun::sectionReady(SyncSection which, qint64 count) {
  qCDebug(syncLog).noquote() << u"sync of account" << accountId_ << u"stored" << count
                             << sectionName(which);
  publish(current_.with(which, SectionProgress::ready(count)));
}

// With live ready and movies stopped by a lost connection, live stays ready while movies and
// series fail. A section that had failed earlier takes this failure too. The changes are gathered
// and published once.
void SyncRun::failUnfinished(const ZelvoFailure& failure) {
  SyncProgress next = current_;
  for (const SyncSection which : {SyncSection::live, SyncSection::movies, SyncSection::series}) {
    if (next.section(which).phase != SectionPhase::ready) {
      next = next.with(which, SectionProgress::failedWith(failure));
    }
  }
  publish(std::move(next));
}

// The arguments are taken by value because the caller's are gone once the coroutine first
// suspends. The run stays in this frame until execute is done, which keeps the pointers to it in
// callbacks valid.
QCoro::Task<> runSync(SyncServices services, QString accountId,
                      std::optional<CatalogSnapshot> prefetched, JobSink<SyncProgress> sink) {
  SyncRun run(std::move(services), std::move(accountId), std::move(sink));
  auto executing = run.execute(std::move(prefetched));
  co_await std::move(executing);
}

}  // namespace

CatalogSync::CatalogSync(std::shared_ptr<ZelvoDatabase> database, std::shared_ptr<HttpClient> http,
                         std::shared_ptr<CredentialStore> credentials,
                         std::shared_ptr<const Clock> clock)
    : database_(std::move(database)),
      http_(std::move(http)),
      credentials_(std::move(credentials)),
      clock_(std::move(clock)) {}

// Returns the stream while the sync is still under way. The run gets shared pointers of its own
// and no reference to this object, so the CatalogSync may be destroyed before the run ends.
JobStream<SyncProgress> CatalogSync::run(QString accountId,
                                         std::optional<CatalogSnapshot> prefetched) const {
  auto [sink, stream] = JobStream<SyncProgress>::create();
  // The run goes on by itself and owns what it needs.
  runDetached(runSync(SyncServices{database_, http_, credentials_, clock_}, std::move(accountId),
                      std::move(prefetched), std::move(sink)),
              "catalogue sync");
  return stream;
}

}  // namespace zelvo
