#include "data/repositories/epg_repository.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/async/detached_task.h"
#include "core/async/thread_mailbox.h"
#include "core/failure/failure.h"
#include "core/failure/failure_boundary.h"
#include "core/logging/exception_text.h"
#include "core/time/clock.h"
#include "data/core/background.h"
#include "data/core/http_client.h"
#include "data/core/log_categories.h"
#include "data/credentials/credential_store.h"
#include "data/db/column.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/sources/epg/guide_file_stream.h"
#include "data/sources/epg/xml_event_reader.h"
#include "data/sources/epg/xmltv_builder.h"
#include "data/sources/epg/xmltv_parser.h"
#include "data/sources/epg/xmltv_records.h"
#include "data/sources/playlist/playlist_loader.h"
#include "data/sources/xtream/xtream_client.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

// Starts the refreshes of one account one after another: they download into the same file names.
class EpgRepository::RefreshQueue {
 public:
  // Runs `start` now when no refresh of the account runs, else once those before it have ended.
  void enqueue(const QString& accountId, std::function<void()> start) {
    if (const auto running = waiting_.find(accountId); running != waiting_.end()) {
      running->push_back(std::move(start));
      return;
    }
    waiting_.insert(accountId, {});
    start();
  }

  // The account's running refresh has ended: starts the next one waiting, if any.
  void finished(const QString& accountId) {
    const auto running = waiting_.find(accountId);
    if (running == waiting_.end()) {
      return;
    }
    if (running->empty()) {
      waiting_.erase(running);
      return;
    }
    const std::function<void()> next = std::move(running->front());
    running->pop_front();
    next();
  }

 private:
  // An entry for each account with a running refresh: the refreshes waiting behind it.
  QHash<QString, std::deque<std::function<void()>>> waiting_;
};

namespace {

using db::AccountsTable;
using db::EpgProgrammesTable;
using db::SqlArg;

using GuideSink = JobSink<GuideRefreshProgress>;

// Guide rows are written in batches of this many, with progress after each.
constexpr qint64 kWriteBatch = 2000;
// Programmes are staged in batches of at most this many while a source is read.
constexpr qsizetype kStageBatch = 4000;
// The writing connection's page cache while the guide is copied, in KiB.
constexpr qint64 kCopyCacheKiB = 8 * 1024;
// Channel ids bound into one statement; SQLite allows more, but old builds stop at 999.
constexpr qsizetype kIdsPerStatement = 999;
constexpr double kSourcesShare = 0.9;

qint64 secondsOf(const QDateTime& instant) {
  return db::SqlTraits<QDateTime>::seconds(instant);
}

// Stored times are whole seconds: `stop > t` holds for them exactly when `stop > floor(t)`, and
// `start < t` exactly when `start < ceil(t)`.
qint64 floorSeconds(qint64 ms) {
  return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}
qint64 floorSeconds(const QDateTime& instant) {
  return floorSeconds(instant.toMSecsSinceEpoch());
}
qint64 ceilSeconds(const QDateTime& instant) {
  return -floorSeconds(-instant.toMSecsSinceEpoch());
}

QStringList distinctTrimmed(const QStringList& addresses) {
  QStringList result;
  QSet<QString> seen;
  for (const QString& address : addresses) {
    const QString trimmed = address.trimmed();
    if (!trimmed.isEmpty() && !seen.contains(trimmed)) {
      seen.insert(trimmed);
      result.append(trimmed);
    }
  }
  return result;
}

QCoro::Task<QStringList> guideSources(std::shared_ptr<CredentialStore> store,
                                      std::shared_ptr<HttpClient> http, QString accountId) {
  auto loading = store->load(accountId);
  const std::optional<AccountCredentials> credentials = co_await std::move(loading);
  if (!credentials) {
    co_return QStringList();
  }
  QStringList addresses;
  if (const std::optional<QString>& own = credentials->epgUrl()) {
    addresses.append(*own);
  }
  if (const auto* xtream = credentials->as<XtreamCredentials>()) {
    addresses.append(XtreamClient(*http, *xtream).xmltvUri().toString(QUrl::FullyEncoded));
  } else if (const auto* playlist = credentials->as<PlaylistCredentials>()) {
    addresses.append(playlist->headerEpgUrls());
  }
  co_return distinctTrimmed(addresses);
}

qint64 shiftMinutes(db::Reader& reader, const QString& accountId) {
  const std::optional<Account> account =
      reader.selectOne<AccountsTable>("WHERE id = ?", {accountId});
  return account ? account->guideShiftMinutes : 0;
}

EpgProgramme shifted(EpgProgramme programme, qint64 minutes) {
  if (minutes == 0) {
    return programme;
  }
  const QDateTime start = programme.start.addSecs(minutes * 60);
  const QDateTime stop = programme.stop.addSecs(minutes * 60);
  return withTimes(std::move(programme), start, stop);
}

// The programmes a condition picks, in its order. Their times are UTC instants: a guide day holds
// some 150,000 programmes, and a local date-time costs a time-zone lookup for each of them, while
// views convert only the few they show.
QList<EpgProgramme> selectProgrammes(db::Reader& reader, const std::string& condition,
                                     const std::vector<SqlArg>& args) {
  // Reads a text column that may be null.
  using OptionalText = db::SqlTraits<QString>;
  QList<EpgProgramme> rows;
  reader.query(
      "SELECT account_id, channel_id, start, stop, title, description, category, image "
      "FROM epg_programmes " +
          condition,
      args, [&rows](const sqlite::Statement& row) {
        rows.append(EpgProgramme{
            .accountId = row.columnText(0),
            .channelId = row.columnText(1),
            .start = QDateTime::fromSecsSinceEpoch(row.columnInt(2), Qt::UTC),
            .stop = QDateTime::fromSecsSinceEpoch(row.columnInt(3), Qt::UTC),
            .title = row.columnText(4),
            .description = OptionalText::read(row, 5),
            .category = OptionalText::read(row, 6),
            .image = OptionalText::read(row, 7),
        });
      });
  return rows;
}

// The account's programmes of the channels that stop after `lo` and start before `hi` (in whole
// seconds), ordered by channel, then start.
QList<EpgProgramme> overlapping(db::Reader& reader, const QString& accountId,
                                const QStringList& channelIds, qint64 lo, qint64 hi) {
  QList<EpgProgramme> rows;
  for (qsizetype first = 0; first < channelIds.size(); first += kIdsPerStatement) {
    const QStringList part = channelIds.mid(first, kIdsPerStatement);
    std::string placeholders;
    std::vector<SqlArg> args{accountId};
    for (const QString& id : part) {
      placeholders += placeholders.empty() ? "?" : ",?";
      args.emplace_back(id);
    }
    args.emplace_back(lo);
    args.emplace_back(hi);
    // "+stop" keeps the planner off the index on stop, which would walk every programme of the
    // account that ends later; the key (account, channel, start) reaches the few per channel.
    rows.append(selectProgrammes(reader,
                                 "WHERE account_id = ? AND channel_id IN (" + placeholders +
                                     ") AND +stop > ? AND start < ? ORDER BY channel_id, start",
                                 args));
  }
  return rows;
}

QStringList distinctIds(const QStringList& ids) {
  const QSet<QString> unique(ids.begin(), ids.end());
  return {unique.begin(), unique.end()};
}

// The current and next programme of one channel at `at`, from its first two programmes by start
// that stop after `lo` and start before `hi` (whole seconds): the first is current when it has
// begun by `at`, else it is the next one.
std::optional<NowNext> nowNextOf(db::Reader& reader, const QString& accountId,
                                 const QString& channelId, const QDateTime& at, qint64 lo,
                                 qint64 hi, qint64 shift) {
  // "+stop" as in overlapping(): the key reaches the channel's programmes in order of start, and
  // the walk ends at the second one that has not stopped yet.
  const QList<EpgProgramme> rows = selectProgrammes(
      reader,
      "WHERE account_id = ? AND channel_id = ? AND +stop > ? AND start < ? ORDER BY start LIMIT 2",
      {accountId, channelId, lo, hi});
  if (rows.isEmpty()) {
    return std::nullopt;
  }
  if (rows.front().start > at) {
    return NowNext{.now = std::nullopt, .next = shifted(rows.front(), shift)};
  }
  return NowNext{.now = shifted(rows.front(), shift),
                 .next = rows.size() > 1 ? std::optional(shifted(rows[1], shift)) : std::nullopt};
}

// The progress of the guide write, carried from the database's writing thread to the refresh.
using WriteProgress = ThreadMailbox<double>;

// Turns a guide's XML events into its wanted programmes as XmltvBuilder does, handing them on in
// batches while the guide is read, so that a large guide is never held whole. A batch is taken
// between programmes, outside any channel and text element, where a new builder is in the very
// state the old one was in: the programmes are the same, in the same order, as one builder over
// the whole guide would keep. Only in a broken guide that leaves such an element open for
// kForcedBatches batches is a batch taken all the same, so that memory stays bounded; a text left
// open across that cut is dropped.
class BatchingGuideSink : public XmlEventSink {
 public:
  using OnBatch = std::function<void(QList<GuideEntry>)>;

  BatchingGuideSink(XmltvFilter filter, qsizetype batchSize, OnBatch onBatch)
      : filter_(std::move(filter)), batchSize_(batchSize), onBatch_(std::move(onBatch)) {
    builder_.emplace(filter_);
  }

  void startElement(const XmlStartTag& tag) override {
    if (tag.name == u"tv") {
      sawTv_ = true;
    } else if (tag.name == u"channel" && !tag.selfClosing) {
      inChannel_ = true;
    } else if (tag.name == u"programme") {
      ++programmes_;
    }
    builder_->startElement(tag);
    if (tag.name == u"programme" && tag.selfClosing) {
      takeBatchWhenDue();
    }
  }

  void endElement(QStringView name) override {
    builder_->endElement(name);
    if (name == u"channel") {
      inChannel_ = false;
    } else if (name == u"programme") {
      takeBatchWhenDue();
    }
  }

  bool wantsText() const override { return builder_->wantsText(); }
  void text(QStringView piece) override { builder_->text(piece); }

  bool sawTv() const { return sawTv_; }

  // Hands on what is left after the last event.
  void finish() { takeBatch(); }

 private:
  static constexpr qsizetype kForcedBatches = 4;

  void takeBatchWhenDue() {
    const bool betweenElements = !inChannel_ && !builder_->wantsText();
    if ((programmes_ >= batchSize_ && betweenElements) ||
        programmes_ >= kForcedBatches * batchSize_) {
      inChannel_ = false;
      takeBatch();
    }
  }

  void takeBatch() {
    QList<GuideEntry> batch = builder_->result().programmes;
    builder_.emplace(filter_);
    programmes_ = 0;
    if (!batch.isEmpty()) {
      onBatch_(std::move(batch));
    }
  }

  XmltvFilter filter_;
  qsizetype batchSize_;
  OnBatch onBatch_;
  std::optional<XmltvBuilder> builder_;
  qsizetype programmes_ = 0;  // programme elements begun since the last batch
  bool inChannel_ = false;
  bool sawTv_ = false;
};

// Reads the guide file at `path` as XmltvParser::parseFile does, with the same failures, but hands
// the wanted programmes to `onBatch` in batches as they are read instead of keeping them.
void readGuideInBatches(const QString& path, const XmltvFilter& filter,
                        const GuideProgress& onProgress,
                        const BatchingGuideSink::OnBatch& onBatch) {
  QFile file(path);
  GuideFileStream::open(file);
  BatchingGuideSink sink(filter, kStageBatch, onBatch);
  XmltvParser::read(file, sink, onProgress);
  if (!sink.sawTv()) {
    throw ZelvoFailure(InvalidGuideFailure{u"Not an XMLTV document"_s});
  }
  sink.finish();
}

// Holds the writing connection's page cache to `kibibytes` for as long as it lives. The guide
// copy passes each page of the guide's table and indices through the cache about once, so a large
// cache gains it little while holding as much memory for the length of the write.
class CacheLimit {
 public:
  CacheLimit(db::Writer& writer, qint64 kibibytes)
      : writer_(writer), previous_(writer.queryInt("PRAGMA main.cache_size")) {
    writer_.execute("PRAGMA main.cache_size = " + std::to_string(-kibibytes));
  }
  ~CacheLimit() {
    try {
      writer_.execute("PRAGMA main.cache_size = " + std::to_string(previous_));
    } catch (...) {
      qCInfo(dbLog).noquote() << u"the writer's page cache keeps the guide's size:"
                              << exceptionText(std::current_exception());
    }
  }
  CacheLimit(const CacheLimit&) = delete;
  CacheLimit& operator=(const CacheLimit&) = delete;

 private:
  db::Writer& writer_;
  qint64 previous_;
};

// The programmes of the sources read so far, in source order, kept on the writing connection in a
// temporary table (which SQLite keeps in a temporary file beyond a small page cache): a refresh
// holds no more than a few batches of programmes in memory, a source that fails adds nothing, and
// the final write copies them all into the guide in one transaction.
class StagedGuide {
 public:
  StagedGuide(std::shared_ptr<ZelvoDatabase> database, qint64 run)
      : database_(std::move(database)), table_("temp.guide_staging_" + std::to_string(run)) {}

  // How many programmes are staged.
  qint64 rows() const { return rows_; }

  // Appends the programmes after those staged before; all or nothing. Appends run in the order
  // they were called, also while earlier ones are still under way.
  QCoro::Task<> append(QList<GuideEntry> programmes) {
    const qint64 count = programmes.size();
    auto staging = database_->write([table = table_,
                                     programmes = std::move(programmes)](db::Writer& writer) {
      // The key numbers the rows in the order they were appended, from 1.
      writer.execute("CREATE TABLE IF NOT EXISTS " + table +
                     " (seq INTEGER PRIMARY KEY, channel_id TEXT NOT NULL, start INTEGER NOT "
                     "NULL, stop INTEGER NOT NULL, title TEXT NOT NULL, description TEXT, "
                     "category TEXT, image TEXT)");
      writer.transaction([&] {
        sqlite::Statement insert = writer.connection().prepare(
            "INSERT INTO " + table +
            " (channel_id, start, stop, title, description, category, image) VALUES (?, ?, ?, ?, "
            "?, ?, ?)");
        for (const GuideEntry& entry : programmes) {
          insert.bind(1, entry.channelId.utf8());
          insert.bind(2, secondsOf(entry.start));
          insert.bind(3, secondsOf(entry.stop));
          insert.bind(4, entry.title.isNull() ? std::string_view("") : entry.title.utf8());
          bindText(insert, 5, entry.desc);
          bindText(insert, 6, entry.category);
          bindText(insert, 7, entry.image);
          insert.run();
          insert.reset();
        }
      });
    });
    co_await std::move(staging);
    rows_ += count;
  }

  // Drops the programmes staged after the first `rows`, e.g. those of a source that failed
  // part-way. When that fails, the staged guide can no longer replace the stored one.
  QCoro::Task<> truncate(qint64 rows) {
    if (rows_ == rows) {
      co_return;
    }
    try {
      auto dropping = database_->write([table = table_, rows](db::Writer& writer) {
        writer.execute("DELETE FROM " + table + " WHERE seq > ?", {rows});
      });
      co_await std::move(dropping);
    } catch (...) {
      // The staged guide still holds what should have gone: it must never be copied.
      damage_ = std::current_exception();
      throw;
    }
    rows_ = rows;
  }

  // In one transaction: replaces the account's programmes by the staged ones in batches, the
  // first of equal (channel, start) winning, reporting the share written after each batch; then
  // records the refresh on the account row and checkpoints the log.
  QCoro::Task<> replaceGuide(QString accountId, QDateTime refreshedAt, qint64 sourceCount,
                             std::shared_ptr<WriteProgress> progress) {
    if (damage_) {
      std::rethrow_exception(damage_);
    }
    auto writing = database_->write([table = table_, total = rows_, accountId, refreshedAt,
                                     sourceCount, progress](db::Writer& writer) {
      const CacheLimit limit(writer, kCopyCacheKiB);
      writer.transaction([&] {
        writer.remove<EpgProgrammesTable>({"account_id = ?", {accountId}});
        const std::string copy =
            "INSERT OR IGNORE INTO epg_programmes (account_id, channel_id, start, stop, title, "
            "description, category, image) SELECT ?, channel_id, start, stop, title, "
            "description, category, image FROM " +
            table + " WHERE seq > ? AND seq <= ? ORDER BY seq";
        for (qint64 done = 0; done < total; done += kWriteBatch) {
          const qint64 end = std::min(done + kWriteBatch, total);
          writer.execute(copy, {accountId, done, end});
          progress->post(kSourcesShare + (1.0 - kSourcesShare) * static_cast<double>(end) /
                                             static_cast<double>(total));
        }
        // The copy is a raw statement: this tells the guide's watchers that it has new rows.
        writer.insertAll<EpgProgrammesTable>({});
        writer.update<AccountsTable>(
            {.guideUpdatedAt = std::optional(refreshedAt), .guideSourceCount = sourceCount},
            {"id = ?", {accountId}});
      });
      // A guide is large: give the log's space back at once.
      writer.truncateLog();
    });
    co_await std::move(writing);
  }

  // Drops the staged programmes; whatever fails here leaves only a temporary table behind.
  QCoro::Task<> discard() {
    try {
      auto dropping = database_->write([table = table_](db::Writer& writer) {
        writer.execute("DROP TABLE IF EXISTS " + table);
      });
      co_await std::move(dropping);
    } catch (...) {
      qCInfo(guideLog).noquote() << u"a staged guide stays behind until the next start:"
                                 << exceptionText(std::current_exception());
    }
  }

 private:
  static void bindText(sqlite::Statement& statement, int index, const Utf8Text& text) {
    if (text.isNull()) {
      statement.bindNull(index);
    } else {
      statement.bind(index, text.utf8());
    }
  }

  std::shared_ptr<ZelvoDatabase> database_;
  std::string table_;
  qint64 rows_ = 0;
  std::exception_ptr damage_;  // why programmes that failed could not be dropped
};

// Lets a parse worker run at most kBatchesInFlight batches ahead of the staging: the worker waits
// for room before it hands a batch on, and stops once a staging write has failed.
class StagingGate {
 public:
  static constexpr int kBatchesInFlight = 2;

  // On the worker: waits for room; false once the staging has failed.
  bool enter() {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return inFlight_ < kBatchesInFlight || failure_; });
    if (failure_) {
      return false;
    }
    ++inFlight_;
    return true;
  }

  // On the refresh's thread, once a batch has been staged or has failed to be.
  void leave(std::exception_ptr failure) {
    const std::lock_guard lock(mutex_);
    --inFlight_;
    if (failure && !failure_) {
      failure_ = std::move(failure);
    }
    room_.notify_all();
  }

  std::exception_ptr failure() {
    const std::lock_guard lock(mutex_);
    return failure_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable room_;
  int inFlight_ = 0;
  std::exception_ptr failure_;
};

// What a worker throws to stop a parse whose staging failed.
struct StagingStopped {};

QCoro::Task<> stageBatch(StagedGuide& staged, QList<GuideEntry> batch,
                         std::shared_ptr<StagingGate> gate) {
  std::exception_ptr failure;
  try {
    auto appending = staged.append(std::move(batch));
    co_await std::move(appending);
  } catch (...) {
    failure = std::current_exception();
  }
  gate->leave(failure);
}

// Reads the guide file at `path` on a worker thread of Qt's global pool while its programmes are
// staged batch by batch on the refresh's thread; `onProgress` gets the shares of the file read.
// Fails as the parse or the first failed staging write did, once every write has ended.
QCoro::Task<> stageGuideFile(QString path, XmltvFilter filter, GuideProgress onProgress,
                             StagedGuide& staged) {
  QObject receiver;
  const auto gate = std::make_shared<StagingGate>();
  std::vector<QCoro::Task<>> writes;
  const auto batches = std::make_shared<ThreadMailbox<QList<GuideEntry>>>(
      &receiver, [&staged, &writes, gate](const QList<GuideEntry>& batch) {
        writes.push_back(stageBatch(staged, batch, gate));
      });
  const auto progress = std::make_shared<ThreadMailbox<double>>(&receiver, std::move(onProgress));
  QCoro::Task<> parse =
      runOnPool(QThreadPool::globalInstance(),
                [path = std::move(path), filter = std::move(filter), batches, progress, gate] {
                  readGuideInBatches(
                      path, filter, [&progress](double share) { progress->post(share); },
                      [&batches, &gate](QList<GuideEntry> batch) {
                        if (!gate->enter()) {
                          throw StagingStopped();
                        }
                        batches->post(std::move(batch));
                      });
                });
  std::exception_ptr failure;
  try {
    co_await std::move(parse);
  } catch (...) {
    failure = std::current_exception();
  }
  // The worker has finished: what it queued since the last wake-up is handed over now.
  progress->detach();
  progress->deliver();
  batches->detach();
  batches->deliver();
  for (QCoro::Task<>& write : writes) {
    co_await std::move(write);
  }
  if (const std::exception_ptr stagingFailure = gate->failure()) {
    std::rethrow_exception(stagingFailure);
  }
  if (failure) {
    std::rethrow_exception(failure);
  }
}

struct RefreshJob {
  std::shared_ptr<ZelvoDatabase> database;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<CredentialStore> credentials;
  QString temporaryFolder;
  std::shared_ptr<const Clock> clock;
  QString accountId;
  qint64 run;
  std::function<void()> finished;  // called once the refresh has ended
};

QCoro::Task<std::optional<QSet<QString>>> channelGuideIds(ZelvoDatabase& database,
                                                          QString accountId) {
  auto reading = database.read([accountId](db::Reader& reader) {
    QSet<QString> ids;
    reader.query("SELECT DISTINCT epg_id FROM channels WHERE account_id = ? AND epg_id IS NOT NULL",
                 {accountId}, [&](const sqlite::Statement& row) { ids.insert(row.columnText(0)); });
    return ids;
  });
  QSet<QString> ids = co_await std::move(reading);
  co_return ids.isEmpty() ? std::nullopt : std::optional(std::move(ids));
}

// Downloads and reads one source into the staged guide, reporting its share of the progress; the
// downloaded file is removed once read, or once its download or reading failed, and a source that
// fails leaves nothing staged.
QCoro::Task<> readSource(const RefreshJob& job, GuideSink sink, const QString& address,
                         const QString& file, const XmltvFilter& filter, qsizetype index,
                         qsizetype count, StagedGuide& staged) {
  auto report = [sink, count](double sourceShare) mutable {
    sink.add({sourceShare / static_cast<double>(count) * kSourcesShare});
  };
  const double i = static_cast<double>(index);
  const qint64 stagedBefore = staged.rows();
  std::exception_ptr failure;
  try {
    const PlaylistLoader loader(*job.http);
    auto downloading =
        loader.downloadToFile(address, file, [report, i](qint64 received, qint64 total) mutable {
          if (total > 0) {
            report(i + 0.5 * static_cast<double>(received) / static_cast<double>(total));
          }
        });
    co_await std::move(downloading);
    auto staging = stageGuideFile(
        file, filter, [report, i](double share) mutable { report(i + 0.5 + 0.5 * share); }, staged);
    co_await std::move(staging);
  } catch (...) {
    failure = std::current_exception();
  }
  QFile::remove(file);
  if (failure) {
    auto dropping = staged.truncate(stagedBefore);
    co_await std::move(dropping);
    std::rethrow_exception(failure);
  }
}

QCoro::Task<> runRefresh(RefreshJob job, GuideSink sink) {
  StagedGuide staged(job.database, job.run);
  QObject receiver;
  const auto writeProgress = std::make_shared<WriteProgress>(
      &receiver, [sink](double fraction) mutable { sink.add({fraction}); });
  std::optional<ZelvoFailure> outcome;
  try {
    const QDateTime now = job.clock->now().toUTC();
    auto listing = guideSources(job.credentials, job.http, job.accountId);
    const QStringList sources = co_await std::move(listing);
    if (sources.isEmpty()) {
      throw ZelvoFailure(InvalidGuideFailure{u"No guide source"_s});
    }
    auto idsReading = channelGuideIds(*job.database, job.accountId);
    std::optional<QSet<QString>> ids = co_await std::move(idsReading);
    const XmltvFilter filter{
        .channelIds = std::move(ids),
        .from = now.addSecs(-EpgRepository::kWindowBeforeSeconds),
        .to = now.addSecs(EpgRepository::kWindowAfterSeconds),
        .descriptionLimit = 600,
    };
    QDir().mkpath(job.temporaryFolder);

    const qsizetype count = sources.size();
    qint64 parsed = 0;
    std::optional<ZelvoFailure> firstFailure;
    for (qsizetype index = 0; index < count; ++index) {
      const QString file = job.temporaryFolder + "/zelvo_epg_"_L1 + job.accountId + u'_' +
                           QString::number(index) + ".xml"_L1;
      sink.add({static_cast<double>(index) / static_cast<double>(count) * kSourcesShare});
      std::optional<ZelvoFailure> failure;
      try {
        auto reading = readSource(job, sink, sources[index], file, filter, index, count, staged);
        co_await std::move(reading);
        ++parsed;
      } catch (...) {
        failure = ZelvoFailure::from(std::current_exception());
      }
      if (failure) {
        qCInfo(guideLog).noquote() << u"guide source" << index + 1 << u"of" << count << u"failed:"
                                   << failureText(*failure);
      }
      if (failure && failure->is<CancelledFailure>()) {
        throw *failure;
      }
      if (failure && !firstFailure) {
        firstFailure = std::move(failure);
      }
    }
    if (parsed == 0) {
      throw firstFailure.value_or(ZelvoFailure(InvalidGuideFailure{u"No guide data"_s}));
    }
    auto replacing = staged.replaceGuide(job.accountId, now, parsed, writeProgress);
    co_await std::move(replacing);
  } catch (...) {
    outcome = ZelvoFailure::from(std::current_exception());
  }
  writeProgress->detach();
  writeProgress->deliver();
  auto discarding = staged.discard();
  co_await std::move(discarding);
  if (outcome) {
    sink.addError(std::move(*outcome));
  } else {
    sink.add({1.0});
    sink.close();
  }
  job.finished();
}

}  // namespace

double NowNext::progressAt(const QDateTime& at) const {
  if (!now) {
    return 0.0;
  }
  const qint64 length = now->start.secsTo(now->stop);
  if (length <= 0) {
    return 0.0;
  }
  const double share = static_cast<double>(now->start.secsTo(at)) / static_cast<double>(length);
  return std::clamp(share, 0.0, 1.0);
}

EpgRepository::EpgRepository(std::shared_ptr<ZelvoDatabase> database,
                             std::shared_ptr<HttpClient> http,
                             std::shared_ptr<CredentialStore> credentials, QString temporaryFolder,
                             std::shared_ptr<const Clock> clock)
    : database_(std::move(database)),
      http_(std::move(http)),
      credentials_(std::move(credentials)),
      temporaryFolder_(std::move(temporaryFolder)),
      clock_(std::move(clock)),
      queue_(std::make_shared<RefreshQueue>()) {}

EpgRepository::~EpgRepository() = default;

QString EpgRepository::guideIdOf(const Channel& channel) {
  return channel.epgId ? *channel.epgId : u"stream:"_s + channel.id;
}

QCoro::Task<QStringList> EpgRepository::sources(QString accountId) {
  auto listing = withZelvoFailures(guideSources(credentials_, http_, std::move(accountId)));
  co_return co_await std::move(listing);
}

JobStream<GuideRefreshProgress> EpgRepository::refresh(const Account& account) {
  auto [sink, stream] = JobStream<GuideRefreshProgress>::create();
  RefreshJob job{
      .database = database_,
      .http = http_,
      .credentials = credentials_,
      .temporaryFolder = temporaryFolder_,
      .clock = clock_,
      .accountId = account.id,
      .run = nextRun_++,
      // The queue outlives the repository while refreshes wait in it, so each of them runs.
      .finished = [queue = queue_, accountId = account.id] { queue->finished(accountId); },
  };
  queue_->enqueue(account.id, [job = std::move(job), sink = std::move(sink)] {
    runDetached(runRefresh(job, sink), "guide refresh");
  });
  return stream;
}

QCoro::Task<QHash<QString, NowNext>> EpgRepository::nowNext(QString accountId, QStringList guideIds,
                                                            std::optional<QDateTime> at) {
  if (guideIds.isEmpty()) {
    co_return QHash<QString, NowNext>();
  }
  auto reading = withZelvoFailures(
      database_->read([accountId = std::move(accountId), guideIds = std::move(guideIds),
                       instant = at.value_or(clock_->now())](db::Reader& reader) {
        return nowNextIn(reader, accountId, guideIds, instant);
      }));
  co_return co_await std::move(reading);
}

QHash<QString, NowNext> EpgRepository::nowNextIn(db::Reader& reader, const QString& accountId,
                                                 const QStringList& guideIds, const QDateTime& at) {
  QStringList ids = distinctIds(guideIds);
  QHash<QString, NowNext> result;
  if (ids.isEmpty()) {
    return result;
  }
  // In key order, so that one channel's lookup finds the index pages of the one before cached.
  std::sort(ids.begin(), ids.end());
  const qint64 shift = shiftMinutes(reader, accountId);
  const QDateTime t = at.toUTC().addSecs(-shift * 60);
  const qint64 lo = floorSeconds(t);
  const qint64 hi = ceilSeconds(t.addSecs(kLookAheadSeconds));
  for (const QString& id : ids) {
    if (std::optional<NowNext> found = nowNextOf(reader, accountId, id, t, lo, hi, shift)) {
      result.insert(id, std::move(*found));
    }
  }
  return result;
}

QCoro::Task<QHash<QString, QList<EpgProgramme>>> EpgRepository::programmes(QString accountId,
                                                                           QStringList guideIds,
                                                                           QDateTime from,
                                                                           QDateTime to) {
  QStringList ids = distinctIds(guideIds);
  if (ids.isEmpty()) {
    co_return QHash<QString, QList<EpgProgramme>>();
  }
  auto reading =
      withZelvoFailures(database_->read([accountId = std::move(accountId), ids = std::move(ids),
                                         from = from.toUTC(), to = to.toUTC()](db::Reader& reader) {
        const qint64 shift = shiftMinutes(reader, accountId);
        QList<EpgProgramme> rows =
            overlapping(reader, accountId, ids, floorSeconds(from.addSecs(-shift * 60)),
                        ceilSeconds(to.addSecs(-shift * 60)));
        // The rows come by channel, so each channel's run is moved into its list at once.
        QHash<QString, QList<EpgProgramme>> byChannel;
        byChannel.reserve(ids.size());
        for (qsizetype first = 0; first < rows.size();) {
          qsizetype end = first + 1;
          while (end < rows.size() && rows[end].channelId == rows[first].channelId) {
            ++end;
          }
          QList<EpgProgramme>& channel = byChannel[rows[first].channelId];
          channel.reserve(channel.size() + (end - first));
          for (qsizetype index = first; index < end; ++index) {
            channel.append(shifted(std::move(rows[index]), shift));
          }
          first = end;
        }
        return byChannel;
      }));
  co_return co_await std::move(reading);
}

QCoro::Task<std::optional<GuideCoverage>> EpgRepository::coverage(QString accountId) {
  auto reading =
      withZelvoFailures(database_->read([accountId = std::move(accountId)](db::Reader& reader) {
        std::optional<GuideCoverage> span;
        // The latest stop is the last entry of the index by stop. No index leads to the earliest
        // start, and the account's minimum would read every programme's key: instead the guide's
        // channels are stepped through in the key's order, and the first entry of each is that
        // channel's earliest programme, so the reads are a few per channel.
        reader.query(
            "WITH RECURSIVE guide(channel) AS ("
            " SELECT (SELECT channel_id FROM epg_programmes WHERE account_id = ?1"
            "  ORDER BY channel_id LIMIT 1)"
            " UNION ALL SELECT (SELECT channel_id FROM epg_programmes WHERE account_id = ?1"
            "  AND channel_id > guide.channel ORDER BY channel_id LIMIT 1)"
            " FROM guide WHERE guide.channel IS NOT NULL) "
            "SELECT (SELECT MIN((SELECT start FROM epg_programmes WHERE account_id = ?1"
            "  AND channel_id = guide.channel ORDER BY start LIMIT 1)) FROM guide),"
            " (SELECT MAX(stop) FROM epg_programmes WHERE account_id = ?1)",
            {accountId}, [&](const sqlite::Statement& row) {
              if (row.columnType(0) != sqlite::ValueType::Null &&
                  row.columnType(1) != sqlite::ValueType::Null) {
                span = GuideCoverage{
                    .start = QDateTime::fromSecsSinceEpoch(row.columnInt(0), Qt::UTC),
                    .stop = QDateTime::fromSecsSinceEpoch(row.columnInt(1), Qt::UTC),
                };
              }
            });
        return span;
      }));
  co_return co_await std::move(reading);
}

}  // namespace zelvo
