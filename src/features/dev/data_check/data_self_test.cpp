/*
 * Exercises the data services end to end and reports one line for each step. run() walks a table
 * of labels and member functions, and timed() turns a step's returned text or its exception into a
 * line, so a step that throws does not stop the later ones. The steps share one Run: the import
 * records the playlist path and the account in it, the search needs that account, and the clean-up
 * removes what was recorded. The order of the table therefore matters.
 */
#include "features/dev/data_check/data_self_test.h"

#include <QDir>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QRandomGenerator>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/async/job_stream.h"
#include "core/time/time_providers.h"
#include "data/core/background.h"
#include "data/credentials/account_credentials.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/sources/epg/guide_parse_job.h"
#include "features/dev/data_check/data_check_text.h"
#include "features/dev/data_check/self_test_files.h"
#include "qcoro/qcorofuture.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using namespace std::chrono_literals;

const QString kSecretKey = u"selftest"_s;
const QString kPlaylistFile = u"selftest.m3u"_s;
const QString kGuideFile = u"selftest.xml.gz"_s;
const QString kAccountName = u"Self-test"_s;
// The generated playlist numbers its channels 0 to 2999, so this names one of them, written
// without the capital of "Channel 1234".
const QString kSearchText = u"channel 1234"_s;
const QString kProgressItem = u"x"_s;
constexpr auto kProgressLength = 5400s;
// 300 s are 5 minutes, so a position read back unchanged shows as "resume 5 min".
constexpr auto kProgressPosition = 300s;
// The secret's number: 0 to 2^30 - 1.
constexpr quint32 kSecretNumbers = 1U << 30;

// The last progress of a sync: the stream ends with the sync, and a sync keeps its failures in
// its progress.
QCoro::Task<SyncProgress> lastProgressOf(JobStream<SyncProgress> stream) {
  // The listener writes to `last` by reference, and both `last` and `context` live in this
  // coroutine's frame. The frame must stay until the stream has ended, which the wait on `end`
  // ensures.
  QObject context;
  // QPromise cannot be copied, so the callback holds it through a shared pointer.
  auto ended = std::make_shared<QPromise<void>>();
  const QFuture<void> end = ended->future();
  ended->start();
  SyncProgress last;
  stream.listen(&context, {.onEvent = [&last](const SyncProgress& progress) { last = progress; },
                           .onDone = [ended] { ended->finish(); }});
  co_await end;
  // A stream that ends without an event yields a default SyncProgress.
  co_return last;
}

QString count(qint64 number) {
  return QString::number(number);
}

}  // namespace

DataSelfTest::Services DataSelfTest::Services::of(Providers& providers) {
  return {
      .secrets = providers.share(secretStoreProvider),
      .accounts = providers.share(accountRepositoryProvider),
      .sync = providers.share(catalogSyncProvider),
      .catalog = providers.share(catalogRepositoryProvider),
      .library = providers.share(libraryRepositoryProvider),
      .database = providers.share(databaseProvider),
      .temporaryFolder = providers.share(privateTemporaryFolderProvider),
      .clock = providers.share(clockProvider),
  };
}

DataSelfTest::DataSelfTest(Services services) : services_(std::move(services)) {}

// The steps use `this` across suspensions, so the caller must keep the object alive until the task
// ends.
QCoro::Task<> DataSelfTest::run(DataCheckLineSink onLine) {
  const struct {
    QString label;
    Step body;
  } steps[] = {
      {u"Secure storage (Keystore)"_s, &DataSelfTest::secureStorage},
      {u"SQLite + M3U import (worker)"_s, &DataSelfTest::playlistImport},
      {u"Search + favorites + progress"_s, &DataSelfTest::searchFavoriteProgress},
      {u"XMLTV parse (worker, gzip)"_s, &DataSelfTest::guideParse},
      {u"Cleanup (cascade delete)"_s, &DataSelfTest::cleanUp},
  };
  // Lives in this frame for the whole loop, so the reference each step takes stays valid while the
  // step is suspended.
  Run run;
  for (const auto& step : steps) {
    auto timing = timed(step.label, step.body, run);
    // Awaited before the next step starts, so a step finds what the earlier ones left in `run`.
    const DataCheckLine line = co_await std::move(timing);
    if (onLine) {
      onLine(line);
    }
  }
}

QCoro::Task<DataCheckLine> DataSelfTest::timed(QString label, Step body, Run& run) {
  // The time is the difference of two clock readings around the step: 12:00:00.000 to 12:00:01.250
  // gives " · 1250 ms". A failed step's line carries no time.
  const QDateTime started = services_.clock->now();
  std::exception_ptr error;
  try {
    auto working = (this->*body)(run);
    const QString detail = co_await std::move(working);
    const qint64 elapsed = started.msecsTo(services_.clock->now());
    co_return DataCheckLine{.label = label, .ok = true, .detail = withElapsed(detail, elapsed)};
  } catch (...) {
    error = std::current_exception();
  }
  co_return DataCheckLine{.label = label, .ok = false, .detail = errorText(error)};
}

QCoro::Task<QString> DataSelfTest::secureStorage(Run& /*run*/) {
  // bounded() excludes its upper limit, so the values run from "v0" to "v1073741823". A random one
  // tells this run's write from a value left under the same key earlier.
  const QString value = u"v"_s + count(QRandomGenerator::system()->bounded(kSecretNumbers));
  auto writing = services_.secrets->write(kSecretKey, value);
  co_await std::move(writing);
  std::optional<QString> readBack;
  // C++ does not allow co_await inside a handler, so the error is kept here and rethrown after the
  // removal has been awaited.
  std::exception_ptr readError;
  try {
    auto reading = services_.secrets->read(kSecretKey);
    readBack = co_await std::move(reading);
  } catch (...) {
    readError = std::current_exception();
  }
  // The key goes whatever was read.
  auto removing = services_.secrets->remove(kSecretKey);
  co_await std::move(removing);
  // Comes before the comparison: after a failed read `readBack` is empty, and the report would say
  // "read back null" instead of the real error.
  if (readError) {
    std::rethrow_exception(readError);
  }
  // An empty optional equals no value, so a missing secret fails here too.
  if (readBack != value) {
    throw std::runtime_error(QString(u"read back "_s + readBack.value_or(u"null"_s)).toStdString());
  }
  co_return u"write → read → delete"_s;
}

QCoro::Task<QString> DataSelfTest::playlistImport(Run& run) {
  const QString path = temporaryFile(kPlaylistFile);
  // Recorded before the file is written, so the clean-up deletes the file even when a later part
  // of this step throws.
  run.playlistPath = path;
  auto writing = runInBackground(&writeSelfTestPlaylist, path);
  co_await std::move(writing);

  auto creating = services_.accounts->create(PlaylistCredentials(std::nullopt, path),
                                             AccountKind::file, kAccountName);
  // Stored before the sync starts, so the clean-up has an account to remove when the sync fails.
  run.account = co_await std::move(creating);

  auto syncing = lastProgressOf(services_.sync->run(run.account->id));
  const SyncProgress progress = co_await std::move(syncing);
  // The failure arrives as data; throwing it lets timed() report it like any other error.
  if (const std::optional<ZelvoFailure> failure = progress.failure()) {
    throw *failure;
  }
  // Read afresh, because `run.account` dates from before the sync and its counts do not show the
  // import.
  auto reading = services_.accounts->byId(run.account->id);
  const std::optional<Account> account = co_await std::move(reading);
  if (!account) {
    throw std::runtime_error("the account is gone after its sync");
  }
  co_return count(account->liveCount) + u" channels · "_s + count(account->movieCount) +
      u" movies · "_s + count(account->seriesCount) + u" series"_s;
}

QCoro::Task<QString> DataSelfTest::searchFavoriteProgress(Run& run) {
  // Without an account from the import, this step fails with its own text rather than reading an
  // empty optional.
  if (!run.account) {
    throw std::runtime_error("no account to search");
  }
  const QString accountId = run.account->id;
  auto searching = services_.catalog->search(accountId, kSearchText);
  const SearchResults hits = co_await std::move(searching);
  // first() below needs a list that is not empty.
  if (hits.channels.isEmpty()) {
    throw std::runtime_error("no channel found");
  }
  auto favoring =
      services_.library->toggleFavorite(accountId, ContentKind::live, hits.channels.first().id);
  co_await std::move(favoring);
  auto saving = services_.library->saveProgress(accountId, ProgressKind::movie, kProgressItem,
                                                kProgressLength, kProgressPosition);
  co_await std::move(saving);
  auto resuming = services_.library->resumePosition(accountId, ProgressKind::movie, kProgressItem);
  const std::optional<std::chrono::milliseconds> resume = co_await std::move(resuming);
  // The cast drops part minutes: 300,000 ms give "5", and so would 359,999 ms.
  const QString minutes =
      resume ? count(std::chrono::duration_cast<std::chrono::minutes>(*resume).count()) : u"null"_s;
  co_return count(hits.channels.size()) + u" hit · resume "_s + minutes + u" min"_s;
}

QCoro::Task<QString> DataSelfTest::guideParse(Run& /*run*/) {
  const QString path = temporaryFile(kGuideFile);
  auto writing = runInBackground(&writeSelfTestGuide, path);
  co_await std::move(writing);
  auto parsing = parseGuideInBackground(path);
  // The generated guide holds 200 channels and 200 × 24 = 4,800 programmes, the figures to compare
  // the report with.
  const XmltvResult guide = co_await std::move(parsing);
  auto removing = runInBackground(&removeSelfTestFile, path);
  co_await std::move(removing);
  co_return count(guide.channels.size()) + u" channels · "_s + count(guide.programmes.size()) +
      u" programmes"_s;
}

QCoro::Task<QString> DataSelfTest::cleanUp(Run& run) {
  // Held back so that the playlist is still deleted when the account's removal fails.
  std::exception_ptr removeError;
  if (run.account) {
    try {
      auto removing = services_.accounts->remove(run.account->id);
      co_await std::move(removing);
    } catch (...) {
      removeError = std::current_exception();
    }
  }
  // The playlist lies outside the imported playlists, which alone the account service deletes.
  if (run.playlistPath) {
    auto deleting = runInBackground(&removeSelfTestFile, *run.playlistPath);
    co_await std::move(deleting);
  }
  if (removeError) {
    std::rethrow_exception(removeError);
  }

  // Reached only after a successful removal, so the count shows the table as the cascade left it.
  auto counting = services_.database->read(
      [](db::Reader& reader) { return reader.queryInt("SELECT COUNT(*) FROM channels"); });
  const qint64 rowsLeft = co_await std::move(counting);
  auto measuring = services_.database->sizeInBytes();
  const qint64 bytes = co_await std::move(measuring);
  // Integer division drops the remainder: 10,000 bytes show as 9 KB.
  co_return count(rowsLeft) + u" rows left · db "_s + count(bytes / 1024) + u" KB"_s;
}

QString DataSelfTest::temporaryFile(const QString& name) const {
  const QString& folder = services_.temporaryFolder->path();
  // With an empty folder QDir would give a relative path, and the file would land in the working
  // directory.
  if (folder.isEmpty()) {
    throw std::runtime_error("the program has no temporary folder");
  }
  return QDir(folder).filePath(name);
}

const Provider<DataCheck> dataCheckProvider{[](Providers& providers) -> std::shared_ptr<DataCheck> {
  return std::make_shared<DataSelfTest>(DataSelfTest::Services::of(providers));
}};

}  // namespace zelvo
