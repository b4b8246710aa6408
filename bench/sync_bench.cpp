/*
 * Serves generated account data from a loopback HTTP server on its own thread and times the
 * program's catalogue sync, its section writes and its channel page reads on real databases. The
 * answers are loaded once per process and handed by reference to the server, so they must outlive
 * it. Each World holds one account pointing at that server. The full sync goes through the
 * program's own job stream, while Floor repeats the work in single steps, and both must store the
 * same row counts before their times are accepted. The read benchmark relies on the database
 * running its write on another thread while this one keeps handling events.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bench/catalog_data.h"
#include "data/db/zelvo_database.h"
#include "data/providers/core_providers.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/catalog_sync.h"
#include "data/repositories/repository_providers.h"
#include "data/sources/xtream/xtream_parsers.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

// A full Xtream sync from a loopback server against the sum of its parts done by hand (download,
// our readers, raw SQLite inserts), and channel list reads while a live section is written. The
// server answers come from the generated benchmark data in the folder named by ZELVO_BENCH_DATA.

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;
using SteadyClock = std::chrono::steady_clock;

// World creates its account with this pair and api() puts it into each query. loginAnswer() spells
// the same two values out, so a change here needs the same change there.
constexpr auto kUser = "bench";
constexpr auto kPassword = "Bench-Pass-6d1f";

// Runs the event loop until `done()` holds, sleeping while no event arrives.
template <typename Done>
void processEventsUntil(Done done) {
  // The condition is tested before the first wait, so one that already holds returns without
  // handling an event. Otherwise whatever makes it true must also wake this thread's event loop,
  // because the loop sleeps between events and has no time limit.
  while (!done()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

// The player API answers of one account, as the generated data holds them.
struct XtreamAnswers {
  QByteArray liveCategories;
  QByteArray liveStreams;
  QByteArray vodCategories;
  QByteArray vodStreams;
  QByteArray seriesCategories;
  QByteArray series;
};

// Sent for the login, and for any action answerTo() does not know. The adjacent literals join into
// one JSON object without line breaks.
QByteArray loginAnswer() {
  return R"({"user_info":{"username":"bench","password":"Bench-Pass-6d1f","message":"","auth":1,)"
         R"("status":"Active","exp_date":null,"is_trial":"0","active_cons":"0",)"
         R"("created_at":"1700000000","max_connections":"2"},)"
         R"("server_info":{"url":"127.0.0.1","server_protocol":"http","timezone":"UTC"}})";
}

// Throws with the full path when the file cannot be opened, so a missing file stops the load and
// is not taken for an empty section.
QByteArray readDataFile(const QDir& folder, const QString& name) {
  QFile file(folder.filePath(name));
  if (!file.open(QIODevice::ReadOnly)) {
    throw std::runtime_error("cannot read " + file.fileName().toStdString());
  }
  return file.readAll();
}

// The answers of ZELVO_BENCH_DATA/xtream; throws with the way to make them when they are missing.
XtreamAnswers loadAnswers() {
  // With the variable unset the folder would become "/xtream" at the root of the file system, so
  // the empty case is tested by itself. Only the live streams file is looked for here; another
  // missing file is reported by readDataFile().
  const QString root = qEnvironmentVariable("ZELVO_BENCH_DATA");
  const QDir folder(root + u"/xtream"_s);
  if (root.isEmpty() || !folder.exists(u"get_live_streams.json"_s)) {
    throw std::runtime_error(
        "set ZELVO_BENCH_DATA to a folder of benchmark data made with: python3 "
        "../shared/bench-data/gen_data.py --out FOLDER --live 200000 --vod 100000 --series 20000");
  }
  return {.liveCategories = readDataFile(folder, u"get_live_categories.json"_s),
          .liveStreams = readDataFile(folder, u"get_live_streams.json"_s),
          .vodCategories = readDataFile(folder, u"get_vod_categories.json"_s),
          .vodStreams = readDataFile(folder, u"get_vod_streams.json"_s),
          .seriesCategories = readDataFile(folder, u"get_series_categories.json"_s),
          .series = readDataFile(folder, u"get_series.json"_s)};
}

// Returns null after marking the benchmark as skipped, and the caller then has to return without
// running an iteration. The pointer leads into a static and stays valid until the program ends.
const XtreamAnswers* answersOrSkip(benchmark::State& state) {
  // The static is set by the first call and shared by the benchmarks, so the files are read once.
  // The exception is turned into text here because a throwing initialiser would leave the static
  // unset and run again at the next call. A failed load is therefore remembered and not tried
  // again.
  static const auto loaded = []() -> std::pair<std::optional<XtreamAnswers>, std::string> {
    try {
      return {loadAnswers(), {}};
    } catch (const std::exception& error) {
      return {std::nullopt, error.what()};
    }
  }();
  if (!loaded.first) {
    state.SkipWithError(loaded.second.c_str());
    return nullptr;
  }
  return &*loaded.first;
}

// An Xtream server on 127.0.0.1 with a thread and an event loop of its own, so that sending the
// answers does not take turns with the client on the benchmark's thread.
class XtreamServer : public QThread {
 public:
  // Blocks until run() has handed over a port, so url() is complete once the constructor returns.
  // An exception from starting the server comes through the same future and is thrown again by
  // get() on the caller's thread.
  explicit XtreamServer(const XtreamAnswers& answers) : answers_(answers) {
    std::future<quint16> port = port_.get_future();
    start();
    url_ = u"http://127.0.0.1:"_s + QString::number(port.get());
  }
  // quit() ends exec(), and wait() holds the members alive until run() has returned and destroyed
  // its server. The route handler reads answers_ through this object, so the thread has to end
  // first.
  ~XtreamServer() override {
    quit();
    wait();
  }
  XtreamServer(const XtreamServer&) = delete;
  XtreamServer& operator=(const XtreamServer&) = delete;

  const QString& url() const { return url_; }

  // The address of one player API action; the login without one.
  QUrl api(const QString& action = {}) const {
    QUrlQuery query{{u"username"_s, QString::fromLatin1(kUser)},
                    {u"password"_s, QString::fromLatin1(kPassword)}};
    // The login request carries no action at all, which matches none of the names in answerTo()
    // and so ends at the login answer.
    if (!action.isEmpty()) {
      query.addQueryItem(u"action"_s, action);
    }
    QUrl address(url_ + u"/player_api.php"_s);
    address.setQuery(query);
    return address;
  }

 protected:
  // The server is made here and not in the constructor, so that it belongs to this thread and is
  // served by the exec() below. An exception must not leave run(), so it travels through the
  // promise.
  void run() override {
    std::unique_ptr<testing::HttpTestServer> server;
    try {
      server = std::make_unique<testing::HttpTestServer>();
    } catch (...) {
      port_.set_exception(std::current_exception());
      return;
    }
    // The route is set before the port is published: the constructor returns as soon as the port
    // arrives, and a request may follow at once.
    server->route(u"/player_api.php"_s, [this](const testing::Request& request) {
      return testing::Response{.body = answerTo(request.queryItem(u"action"_s))};
    });
    port_.set_value(server->port());
    exec();
  }

 private:
  // Runs on the server's thread and only reads. The returned QByteArray shares its bytes with the
  // stored answer, so picking a large section does not copy it.
  QByteArray answerTo(const QString& action) const {
    if (action == u"get_live_categories"_s)
      return answers_.liveCategories;
    if (action == u"get_live_streams"_s)
      return answers_.liveStreams;
    if (action == u"get_vod_categories"_s)
      return answers_.vodCategories;
    if (action == u"get_vod_streams"_s)
      return answers_.vodStreams;
    if (action == u"get_series_categories"_s)
      return answers_.seriesCategories;
    if (action == u"get_series"_s)
      return answers_.series;
    return loginAnswer();
  }

  // Held by reference; the benchmarks pass the static data from answersOrSkip().
  const XtreamAnswers& answers_;
  std::promise<quint16> port_;
  QString url_;
};

// The program's data side over a fresh folder, with one Xtream account of the server.
class World {
 public:
  // The account is created and waited for here, before the benchmarks start their clocks, so its
  // cost is in none of the measured times.
  explicit World(const XtreamServer& server) {
    ensureApplication();
    container_.usePreferences();
    accountId_ =
        testing::waitFor(providers()
                             .get(accountRepositoryProvider)
                             .create(XtreamCredentials(server.url(), QString::fromLatin1(kUser),
                                                       QString::fromLatin1(kPassword)),
                                     AccountKind::xtream, u"Bench"_s))
            .id;
  }

  Providers& providers() { return container_.providers; }
  ZelvoDatabase& database() { return providers().get(databaseProvider); }
  const QString& accountId() const { return accountId_; }

  // A table name cannot be bound as a parameter, so it is joined into the SQL text and must be a
  // fixed name from the code. The account id is bound. Capturing by reference works because
  // waitFor() returns only after the read is over.
  qint64 count(const char* table) {
    const std::string sql = std::string("SELECT COUNT(*) FROM ") + table + " WHERE account_id = ?";
    return testing::waitFor(
        database().read([&](db::Reader& reader) { return reader.queryInt(sql, {accountId_}); }));
  }

 private:
  testing::DataContainer container_;
  QString accountId_;
};

struct Counts {
  qint64 live = 0;
  qint64 movies = 0;
  qint64 series = 0;
  friend bool operator==(const Counts&, const Counts&) = default;
};

// The order has to follow the fields of Counts: channels for live, then movies, then series.
Counts storedCounts(World& world) {
  return {world.count("channels"), world.count("movies"), world.count("series")};
}

// One catalogue sync of the world's account as the program runs it, to its end; in ms.
double timedSync(World& world, const Counts& expected) {
  // The clock runs from just before run() until the stream's onDone has been seen. The checks come
  // after the elapsed time is taken, so counting rows does not add to it.
  CatalogSync& sync = world.providers().get(catalogSyncProvider);
  const auto start = SteadyClock::now();
  JobStream<SyncProgress> stream = sync.run(world.accountId());
  // Each event overwrites the one before, so after onDone this holds the final progress with the
  // row totals and the failure, if there is one.
  SyncProgress last;
  bool done = false;
  QObject context;
  stream.listen(&context, {.onEvent = [&](const SyncProgress& progress) { last = progress; },
                           .onDone = [&] { done = true; }});
  processEventsUntil([&] { return done; });
  const double elapsed = millisecondsSince(start);
  if (const std::optional<ZelvoFailure> failure = last.failure()) {
    throw std::runtime_error("the sync failed: " + failure->toString().toStdString());
  }
  // Compares both what the sync reports and what the tables hold. A sync that dropped rows would
  // be quicker, and its time must not pass as a good result.
  if (Counts{last.live.done, last.movies.done, last.series.done} != expected ||
      storedCounts(world) != expected) {
    throw std::logic_error("the sync did not store every row");
  }
  return elapsed;
}

// The floor: the same answers downloaded with our client and read with our readers one after the
// other on this thread, and the rows written with prepared plain INSERTs on SQLite's C API, each
// section in one transaction as the sync writes it.
namespace raw {

// SQLITE_ROW and SQLITE_DONE are the normal results of a step, SQLITE_OK that of the other calls.
// The message belongs to the connection, so it is read at once, before another call can replace
// it.
void check(sqlite3* database, int result) {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
    throw std::runtime_error(sqlite3_errmsg(database));
  }
}

// Owns one prepared statement, which is bound and stepped once per row and finalised at the end of
// its scope. Copying is off because two owners would finalise the same handle.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql) : database_(database) {
    check(database, sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_STATIC makes SQLite keep the pointer without copying, so the value must stay alive and
  // unchanged until step() has run. The records come from lists that outlive the write. A null
  // value is stored as SQL NULL.
  Statement& text(int index, const Utf8Text& value) {
    if (value.isNull()) {
      sqlite3_bind_null(statement_, index);
    } else {
      const std::string_view bytes = value.utf8();
      sqlite3_bind_text(statement_, index, bytes.data(), int(bytes.size()), SQLITE_STATIC);
    }
    return *this;
  }
  // Also bound without a copy: the caller keeps the array in a variable until the statement has
  // been stepped, never in a temporary that dies earlier.
  Statement& text(int index, const QByteArray& value) {
    sqlite3_bind_text(statement_, index, value.constData(), int(value.size()), SQLITE_STATIC);
    return *this;
  }
  Statement& integer(int index, qint64 value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  // An empty optional becomes NULL. The choice is made at compile time because the braces in the
  // integer branch accept only conversions that cannot lose a value, which a floating type would
  // fail.
  template <typename Number>
  Statement& number(int index, const std::optional<Number>& value) {
    if (!value) {
      sqlite3_bind_null(statement_, index);
    } else if constexpr (std::is_floating_point_v<Number>) {
      sqlite3_bind_double(statement_, index, *value);
    } else {
      sqlite3_bind_int64(statement_, index, qint64{*value});
    }
    return *this;
  }
  // Stored as whole seconds since the epoch, the fraction cut off: 1700000000999 ms becomes
  // 1700000000. No value becomes NULL.
  Statement& time(int index, const std::optional<QDateTime>& value) {
    return number(index,
                  value ? std::optional<qint64>(value->toMSecsSinceEpoch() / 1000) : std::nullopt);
  }
  Statement& null(int index) {
    sqlite3_bind_null(statement_, index);
    return *this;
  }
  // The reset makes the statement ready for the next row but keeps its bindings, so a column that
  // is not bound again would repeat the last row's value. That is why bindRow() sets every column,
  // with null() where there is nothing to store.
  void step() {
    check(database_, sqlite3_step(statement_));
    sqlite3_reset(statement_);
  }

 private:
  sqlite3* database_;
  sqlite3_stmt* statement_ = nullptr;
};

void execute(sqlite3* database, const char* sql) {
  check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

// Numbering starts at 2 because replaceSection() binds the account id as parameter 1. The numbers
// follow the column list in kLive, where 9 is the headers column; moving a column there means
// renumbering here.
void bindRow(Statement& insert, const CatalogChannel& channel) {
  insert.text(2, channel.id)
      .text(3, channel.name)
      .number(4, channel.number)
      .text(5, channel.logo)
      .text(6, channel.categoryId)
      .text(7, channel.epgId)
      .text(8, channel.streamUrl)
      .null(9)
      .integer(10, channel.catchupDays)
      .integer(11, channel.sortIndex)
      .time(12, channel.addedAt);
}

// Follows the column list of kMovies, in which the added time is parameter 7 and not the last one
// as for channels.
void bindRow(Statement& insert, const CatalogMovie& movie) {
  insert.text(2, movie.id)
      .text(3, movie.name)
      .text(4, movie.poster)
      .number(5, movie.rating)
      .number(6, movie.year)
      .time(7, movie.addedAt)
      .text(8, movie.categoryId)
      .text(9, movie.containerExt)
      .text(10, movie.streamUrl)
      .integer(11, movie.sortIndex);
}

// Follows the column list of kSeries: twelve parameters, with the update time at 10 and the sort
// index last.
void bindRow(Statement& insert, const CatalogSeries& show) {
  insert.text(2, show.id)
      .text(3, show.name)
      .text(4, show.cover)
      .text(5, show.backdrop)
      .text(6, show.plot)
      .number(7, show.rating)
      .number(8, show.year)
      .text(9, show.genre)
      .time(10, show.updatedAt)
      .text(11, show.categoryId)
      .integer(12, show.sortIndex);
}

// What differs between the three section writes.
struct SectionSql {
  // Separates the categories of the three sections, which share one table, so replacing one
  // section leaves the categories of the others in place.
  const char* kind;
  const char* removeItems;
  const char* insertItem;
  // Takes the count first and the account id second, unlike the delete and insert statements,
  // where the account id is parameter 1.
  const char* setCount;
};

constexpr SectionSql kLive{
    "live", "DELETE FROM channels WHERE account_id = ?",
    "INSERT INTO channels (account_id, id, name, number, logo, category_id, epg_id, stream_url, "
    "headers, catchup_days, sort_index, added_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    "UPDATE accounts SET live_count = ? WHERE id = ?"};
constexpr SectionSql kMovies{
    "movie", "DELETE FROM movies WHERE account_id = ?",
    "INSERT INTO movies (account_id, id, name, poster, rating, year, added_at, category_id, "
    "container_ext, stream_url, sort_index) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    "UPDATE accounts SET movie_count = ? WHERE id = ?"};
constexpr SectionSql kSeries{
    "series", "DELETE FROM series WHERE account_id = ?",
    "INSERT INTO series (account_id, id, name, cover, backdrop, plot, rating, year, genre, "
    "updated_at, category_id, sort_index) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
    "UPDATE accounts SET series_count = ? WHERE id = ?"};

// Replaces one account's section in a single transaction: old categories out, new ones in, then
// the same for the items, then the stored count. Record selects the bindRow() overload, and sql
// must be the section that belongs to it.
template <typename Record>
void replaceSection(sqlite3* database, const QByteArray& account, const SectionSql& sql,
                    const QList<CatalogCategory>& categories, const QList<Record>& records) {
  const QByteArray kind(sql.kind);
  // IMMEDIATE takes the write lock at the start and not at the first changing statement, so a lock
  // conflict shows up before any work is done.
  execute(database, "BEGIN IMMEDIATE");
  Statement(database, "DELETE FROM categories WHERE account_id = ? AND kind = ?")
      .text(1, account)
      .text(2, kind)
      .step();
  {
    Statement insert(database,
                     "INSERT INTO categories (account_id, kind, id, name, sort_index, is_adult) "
                     "VALUES (?, ?, ?, ?, ?, ?)");
    for (const CatalogCategory& category : categories) {
      insert.text(1, account)
          .text(2, kind)
          .text(3, category.id)
          .text(4, category.name)
          .integer(5, category.sortIndex)
          .integer(6, category.isAdult ? 1 : 0)
          .step();
    }
  }
  // An account without rows in this section deletes nothing and goes on, so a first write and a
  // rewrite take the same path.
  Statement(database, sql.removeItems).text(1, account).step();
  {
    Statement insert(database, sql.insertItem);
    for (const Record& record : records) {
      insert.text(1, account);
      bindRow(insert, record);
      insert.step();
    }
  }
  // Written in the same transaction as the rows, so no reader sees a count that belongs to another
  // set of rows.
  Statement(database, sql.setCount).integer(1, records.size()).text(2, account).step();
  execute(database, "COMMIT");
}

}  // namespace raw

// Milliseconds per step, added up over the downloads, parses and writes of one run.
struct FloorTimes {
  double download = 0;
  double parse = 0;
  double write = 0;

  double total() const { return download + parse + write; }
};

// The raw section write on the world's writing connection.
template <typename Record>
void writeRaw(World& world, const raw::SectionSql& sql, const QList<CatalogCategory>& categories,
              const QList<Record>& records) {
  // The UTF-8 copy lives outside the lambda because the statements bind its bytes without copying.
  // Using the database's own writing connection gives the raw inserts the same connection settings
  // as the program's writes.
  const QByteArray account = world.accountId().toUtf8();
  testing::waitFor(world.database().write([&](db::Writer& writer) {
    raw::replaceSection(writer.connection().handle(), account, sql, categories, records);
  }));
}

// Meant for a single run(): times_ is never set back, so a second run would return the sum of
// both.
class Floor {
 public:
  Floor(World& world, const XtreamServer& server) : world_(world), server_(server) {}

  FloorTimes run(const Counts& expected) {
    // The login's answer is not used; the request is made so that its time counts in the floor.
    download(u""_s);
    const auto live = parse(&parseXtreamLiveStreams, download(u"get_live_streams"_s));
    // The categories are an argument, so they are downloaded and parsed before write() starts its
    // clock. Their time goes to the download and parse sums and is not counted as writing.
    write(raw::kLive, categories(u"get_live_categories"_s, ContentKind::live), live);
    const auto movies = parse(&parseXtreamVodStreams, download(u"get_vod_streams"_s));
    write(raw::kMovies, categories(u"get_vod_categories"_s, ContentKind::movie), movies);
    const auto series = parse(&parseXtreamSeriesList, download(u"get_series"_s));
    write(raw::kSeries, categories(u"get_series_categories"_s, ContentKind::series), series);
    if (storedCounts(world_) != expected) {
      throw std::logic_error("the floor did not store every row");
    }
    return times_;
  }

 private:
  QByteArray download(const QString& action) {
    const auto start = SteadyClock::now();
    QByteArray bytes =
        testing::waitFor(world_.providers().get(httpClientProvider).get(server_.api(action)));
    times_.download += millisecondsSince(start);
    return bytes;
  }

  // The clock covers only the parser call. The input is complete by then, since arguments are
  // evaluated before the function is entered, so a nested download() is not counted twice.
  template <typename Parser, typename Input>
  std::invoke_result_t<Parser, const Input&> parse(Parser parser, const Input& input) {
    const auto start = SteadyClock::now();
    auto records = parser(input);
    times_.parse += millisecondsSince(start);
    return records;
  }

  // The answer is downloaded and wrapped in a CategoryAnswer before parse() starts timing, leaving
  // only the parser's work in the parse sum.
  QList<CatalogCategory> categories(const QString& action, ContentKind kind) {
    return parse(&parseXtreamCategories, CategoryAnswer(download(action), kind));
  }

  template <typename Record>
  void write(const raw::SectionSql& sql, const QList<CatalogCategory>& categories,
             const QList<Record>& records) {
    const auto start = SteadyClock::now();
    writeRaw(world_, sql, categories, records);
    times_.write += millisecondsSince(start);
  }

  World& world_;
  const XtreamServer& server_;
  FloorTimes times_;
};

// Expected rows are counted from what the parsers return and not from the entries in the files, so
// an entry that a parser leaves out is not missed later.
Counts countsOf(const XtreamAnswers& answers) {
  return {parseXtreamLiveStreams(answers.liveStreams).size(),
          parseXtreamVodStreams(answers.vodStreams).size(),
          parseXtreamSeriesList(answers.series).size()};
}

// A new account's first full sync: 200,000 channels, 100,000 movies and 20,000 series from the
// loopback server into a fresh database, against the floor of the same work in the same run.
void BM_XtreamSync_FullCatalog(benchmark::State& state) {
  const XtreamAnswers* answers = answersOrSkip(state);
  if (answers == nullptr) {
    return;
  }
  ensureApplication();
  const Counts expected = countsOf(*answers);
  const XtreamServer server(*answers);
  FloorTimes floorParts;
  // Both functions return milliseconds and build a World of their own, so neither finds rows left
  // by the other. Making the World lies outside both clocks.
  compareWithFloor(
      state,
      [&] {
        World world(server);
        return timedSync(world, expected);
      },
      [&] {
        World world(server);
        const FloorTimes times = Floor(world, server).run(expected);
        floorParts.download += times.download;
        floorParts.parse += times.parse;
        floorParts.write += times.write;
        return times.total();
      });
  const double iterations = double(state.iterations());
  // The parts were summed over the floor's passes, so they are averaged here: 1200, 1300 and 1400
  // ms of download in three passes are reported as 1300.
  state.counters["floor_download_ms"] = floorParts.download / iterations;
  state.counters["floor_parse_ms"] = floorParts.parse / iterations;
  state.counters["floor_write_ms"] = floorParts.write / iterations;
  state.counters["rows"] = double(expected.live + expected.movies + expected.series);
}
// The time comes from the measured function and not from the library's clock, which would include
// building the databases. The fixed count stops the library from choosing the number of iterations
// itself.
BENCHMARK(BM_XtreamSync_FullCatalog)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// The catalogue as our readers give it, read once.
struct ParsedCatalog {
  QList<CatalogCategory> liveCategories;
  QList<CatalogChannel> channels;
  QList<CatalogCategory> movieCategories;
  QList<CatalogMovie> movies;
  QList<CatalogCategory> seriesCategories;
  QList<CatalogSeries> series;
};

// Runs before any clock starts, so benchmarks that use its result measure no parsing.
ParsedCatalog parseAll(const XtreamAnswers& answers) {
  return {
      .liveCategories =
          parseXtreamCategories(CategoryAnswer(answers.liveCategories, ContentKind::live)),
      .channels = parseXtreamLiveStreams(answers.liveStreams),
      .movieCategories =
          parseXtreamCategories(CategoryAnswer(answers.vodCategories, ContentKind::movie)),
      .movies = parseXtreamVodStreams(answers.vodStreams),
      .seriesCategories =
          parseXtreamCategories(CategoryAnswer(answers.seriesCategories, ContentKind::series)),
      .series = parseXtreamSeriesList(answers.series),
  };
}

// The write part of the sync alone: the three section writes of the sync against the raw
// writes of the floor, on the records read once, each into a fresh database.
void BM_XtreamSync_SectionWritesOnly(benchmark::State& state) {
  const XtreamAnswers* answers = answersOrSkip(state);
  if (answers == nullptr) {
    return;
  }
  ensureApplication();
  const ParsedCatalog catalog = parseAll(*answers);
  const XtreamServer server(*answers);
  // The section writes take a progress callback; an empty one keeps reporting work out of the
  // comparison.
  const BatchReport ignored = [](qint64, qint64) {};
  compareWithFloor(
      state,
      [&] {
        World world(server);
        const QString& id = world.accountId();
        const auto start = SteadyClock::now();
        // Each section is a write of its own and is waited for before the next begins, the same
        // sequence as the three writeRaw() calls on the other side.
        testing::waitFor(world.database().write([&](db::Writer& writer) {
          return catalog_writes::writeChannels(writer, id, catalog.liveCategories, catalog.channels,
                                               ignored);
        }));
        testing::waitFor(world.database().write([&](db::Writer& writer) {
          return catalog_writes::writeMovies(writer, id, catalog.movieCategories, catalog.movies,
                                             ignored);
        }));
        testing::waitFor(world.database().write([&](db::Writer& writer) {
          return catalog_writes::writeSeries(writer, id, catalog.seriesCategories, catalog.series,
                                             {}, ignored);
        }));
        return millisecondsSince(start);
      },
      [&] {
        World world(server);
        const auto start = SteadyClock::now();
        writeRaw(world, raw::kLive, catalog.liveCategories, catalog.channels);
        writeRaw(world, raw::kMovies, catalog.movieCategories, catalog.movies);
        writeRaw(world, raw::kSeries, catalog.seriesCategories, catalog.series);
        return millisecondsSince(start);
      });
}
BENCHMARK(BM_XtreamSync_SectionWritesOnly)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// Nearest-rank percentile on a sorted copy; the caller's order stays as it was. For 300 values and
// 0.95 the rank is 285, so index 284 is returned. With an even count the median is the lower
// middle value: 4, 8, 9, 20 give 8. The list must not be empty.
double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  const auto index = std::size_t(std::ceil(fraction * double(values.size()))) - 1;
  return values[std::min(index, values.size() - 1)];
}

// A page of one category's channels as a channel list opens it: a new watch of the page, timed
// from its creation to its first value.
class PageReader {
 public:
  PageReader(World& world, QList<CatalogCategory> categories)
      : world_(world), categories_(std::move(categories)) {}

  double timedRead() {
    // Takes the categories in turn and starts over after the last, so neighbouring reads ask for
    // different pages when there are several. The position carries on from the idle reads into the
    // busy ones. The list must not be empty, because its size is the divisor.
    const CatalogCategory& category = categories_[next_++ % categories_.size()];
    CatalogRepository& catalog = world_.providers().get(catalogRepositoryProvider);
    const auto start = SteadyClock::now();
    const auto page = catalog.watchChannelPage(
        world_.accountId(), {.categoryId = category.id.toString()}, 0, kPageSize);
    // The first value arrives through this thread's event loop, so the loop has to run while
    // waiting.
    processEventsUntil([&] { return page->value().has_value(); });
    const double elapsed = millisecondsSince(start);
    // A category with 250 channels must give a full page of 100 rows, one with 37 channels all 37.
    if (page->value()->rows.size() != std::min(page->value()->total, kPageSize)) {
      throw std::logic_error("a page lost rows");
    }
    return elapsed;
  }

 private:
  static constexpr qint64 kPageSize = 100;

  World& world_;
  QList<CatalogCategory> categories_;
  qsizetype next_ = 0;
};

// Pages of a watched channel list read while the 200,000-channel live section is rewritten in
// its one transaction, against the same reads with the writer idle.
void BM_ChannelPageReadsDuringLiveWrite(benchmark::State& state) {
  const XtreamAnswers* answers = answersOrSkip(state);
  if (answers == nullptr) {
    return;
  }
  ensureApplication();
  const XtreamServer server(*answers);
  World world(server);
  const QString accountId = world.accountId();
  const ParsedCatalog catalog = parseAll(*answers);
  const QList<CatalogCategory>& categories = catalog.liveCategories;
  // Used for the first fill and for the measured rewrite, so the rewrite replaces a section of the
  // same size with the same rows.
  const auto writeLiveSection = [&](db::Writer& writer) {
    catalog_writes::writeChannels(writer, accountId, categories, catalog.channels,
                                  [](qint64, qint64) {});
  };
  // Without this fill the idle reads would find empty pages and the rewrite would have no old rows
  // to replace.
  testing::waitFor(world.database().write(writeLiveSection));
  PageReader reader(world, categories);
  constexpr int kIdleReads = 300;
  std::vector<double> idle;
  std::vector<double> busy;
  for (auto _ : state) {
    for (int read = 0; read < kIdleReads; ++read) {
      idle.push_back(reader.timedRead());
    }
    enum class Phase { waiting, writing, finished };
    // Atomic because the database's writing thread sets it while this thread polls it.
    std::atomic<Phase> phase = Phase::waiting;
    auto rewrite = world.database().write([&](db::Writer& writer) {
      phase = Phase::writing;
      // Its destructor sets the last phase even when the write throws; otherwise the read loop
      // below would never end.
      struct Finish {
        std::atomic<Phase>& phase;
        ~Finish() { phase = Phase::finished; }
      } finish{phase};
      writeLiveSection(writer);
    });
    // Reads must not start while the write is still queued, or idle reads would be counted as busy
    // ones.
    while (phase == Phase::waiting) {
      QThread::usleep(100);
    }
    std::vector<double> during;
    while (phase == Phase::writing) {
      during.push_back(reader.timedRead());
    }
    // Waits for the transaction to end before the next iteration takes its idle reads.
    testing::waitFor(std::move(rewrite));
    // The last read may have met the commit: it does not count as a read during the write.
    if (during.size() < 2) {
      // At least two reads are needed: the last one is dropped below, and percentile() needs one
      // value to remain.
      state.SkipWithError("the write ended before a read could run beside it");
      return;
    }
    during.pop_back();
    busy.insert(busy.end(), during.begin(), during.end());
    // The library expects seconds, the reads are in milliseconds: a median of 2.5 ms is passed on
    // as 0.0025.
    state.SetIterationTime(percentile(during, 0.5) / 1000);
  }
  // Taken over the reads of all iterations together, not as a mean of each iteration's median.
  const double idleMedian = percentile(idle, 0.5);
  const double busyMedian = percentile(busy, 0.5);
  const double idleP95 = percentile(idle, 0.95);
  const double busyP95 = percentile(busy, 0.95);
  state.counters["idle_median_ms"] = idleMedian;
  state.counters["idle_p95_ms"] = idleP95;
  state.counters["write_median_ms"] = busyMedian;
  state.counters["write_p95_ms"] = busyP95;
  state.counters["reads_during_write"] = double(busy.size()) / double(state.iterations());
  // A ratio of 1 means the write does not slow the reads; 3 ms against 2 ms idle gives 1.5.
  state.counters["median_vs_idle"] = busyMedian / idleMedian;
  state.counters["p95_vs_idle"] = busyP95 / idleP95;
}
BENCHMARK(BM_ChannelPageReadsDuringLiveWrite)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
}  // namespace zelvo
