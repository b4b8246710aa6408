// zelvo_sync against a small Xtream account served on 127.0.0.1: the counts it prints are the
// rows in the zelvo.sqlite it filled, and the account's password is in none of the database's
// files. The program's path comes from the build as ZELVO_SYNC_PROGRAM.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <string>

#include "support/forward_proxy.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// The storage test searches raw file bytes for this text, so it must not occur in any name, id or
// URL served below. It must stay within Latin-1, because it is converted with fromLatin1 and its
// UTF-16 size is taken as twice its byte count.
constexpr auto kPassword = "Zq7-pw-SyncCheck-4k2v";
constexpr int kCategoriesPerKind = 4;
// With a guide id on every fifteenth channel, 300 / 15 gives 20 ids, exactly kGuideChannels.
// Raising this count alone would produce ids that the guide does not contain.
constexpr int kChannels = 300;
constexpr int kMovies = 150;
constexpr int kSeries = 40;
constexpr int kGuideChannels = 20;
// Twelve slots on each of 20 guide channels make the 240 programmes that the storage test expects
// to be printed and stored.
constexpr int kProgrammesPerGuideChannel = 12;

QByteArray number(qint64 value) {
  return QByteArray::number(value);
}

// Ids count up from `firstId`, so the three calls below give 1 to 4, 11 to 14 and 21 to 24. The
// starts are 10 apart, so more than 10 categories per kind would make the id ranges overlap.
QByteArray categories(int firstId) {
  QByteArray json = "[";
  for (int index = 0; index < kCategoriesPerKind; ++index) {
    json += (index > 0 ? "," : "") + R"({"category_id":")"_ba + number(firstId + index) +
            R"(","category_name":"UK | Sección )"_ba + number(index) + R"(","parent_id":0})"_ba;
  }
  return json + "]";
}

// Every fifteenth channel carries the guide id of one of the guide's channels.
QByteArray liveStreams() {
  QByteArray json = "[";
  for (int index = 0; index < kChannels; ++index) {
    // The text brings its own quotes, so that a channel without a guide id gets a JSON null and
    // not the word null as a string. Index 30 gives "ch2.uk" in quotes, index 31 gives null.
    const QByteArray guideId =
        index % 15 == 0 ? R"(")"_ba + "ch" + number(index / 15) + R"(.uk")" : "null"_ba;
    // Categories are dealt out in turn and must match the ids from categories(1): index 5 becomes
    // stream 1005 in category 1 + 5 % 4 = 2.
    json += (index > 0 ? "," : "") + R"({"num":)"_ba + number(index + 1) + R"(,"name":"Канал )"_ba +
            number(index) + R"(","stream_type":"live","stream_id":)" + number(1000 + index) +
            R"(,"stream_icon":"","epg_channel_id":)" + guideId +
            R"(,"added":"1700000000","category_id":")" + number(1 + index % kCategoriesPerKind) +
            R"(","tv_archive":0,"tv_archive_duration":0})";
  }
  return json + "]";
}

// Stream ids start at 5000, clear of the channels' 1000 to 1299, and the categories are those of
// categories(11): index 6 becomes stream 5006 in category 13.
QByteArray vodStreams() {
  QByteArray json = "[";
  for (int index = 0; index < kMovies; ++index) {
    json += (index > 0 ? "," : "") + R"({"num":)"_ba + number(index + 1) + R"(,"name":"Film )"_ba +
            number(index) + R"(","stream_type":"movie","stream_id":)" + number(5000 + index) +
            R"(,"stream_icon":"","rating":"7.5","added":"1700000000",)" + R"("category_id":")" +
            number(11 + index % kCategoriesPerKind) + R"(","container_extension":"mkv"})";
  }
  return json + "]";
}

// Series ids run from 9000 to 9039 and the categories are those of categories(21), so the last
// series lies in category 21 + 39 % 4 = 24.
QByteArray series() {
  QByteArray json = "[";
  for (int index = 0; index < kSeries; ++index) {
    json += (index > 0 ? "," : "") + R"({"num":)"_ba + number(index + 1) + R"(,"name":"Serie )"_ba +
            number(index) + R"(","series_id":)" + number(9000 + index) +
            R"(,"cover":"","plot":"","genre":"Drama","last_modified":"1700000000",)" +
            R"("rating":"8","category_id":")" + number(21 + index % kCategoriesPerKind) + R"("})";
  }
  return json + "]";
}

// The answer repeats the password, so a program that kept the login answer as it came would put
// the password into the database and fail the storage test.
QByteArray loginAnswer() {
  return R"({"user_info":{"username":"checker","password":")"_ba + kPassword +
         R"(","auth":1,"status":"Active","exp_date":null,"max_connections":"1"},)"
         R"("server_info":{"url":"127.0.0.1","server_protocol":"http"}})";
}

// Hourly programmes from two hours before `now` on, for each guide channel.
QByteArray guide(const QDateTime& now) {
  const QDateTime first = now.addSecs(-2 * 3600);
  // The time is turned into UTC before the fixed +0000 is attached; a local time with that suffix
  // would be off by the local offset.
  const auto stamp = [](const QDateTime& time) -> QByteArray {
    return time.toUTC().toString(u"yyyyMMddHHmmss"_s).toLatin1() + " +0000";
  };
  QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?><tv>)";
  for (int channel = 0; channel < kGuideChannels; ++channel) {
    const QByteArray id = "ch" + number(channel) + ".uk";
    xml += R"(<channel id=")" + id + R"("><display-name>Kanal</display-name></channel>)";
    for (int slot = 0; slot < kProgrammesPerGuideChannel; ++slot) {
      // Each stop equals the next start, so a channel's slots neither overlap nor leave gaps. Slot
      // 2 starts at `now`, and slot 11 ends ten hours after it.
      xml += R"(<programme start=")" + stamp(first.addSecs(slot * 3600)) + R"(" stop=")" +
             stamp(first.addSecs((slot + 1) * 3600)) + R"(" channel=")" + id + R"("><title>Show )" +
             number(slot) + "</title></programme>";
    }
  }
  return xml + "</tv>";
}

// The account's password, with the user name, on a server that answers every player API action
// and the guide.
void serveAccount(testing::HttpTestServer& server) {
  const auto reply = [](QByteArray body) { return testing::Response{.body = std::move(body)}; };
  server.route(u"/player_api.php"_s, reply(loginAnswer()));
  server.route(u"/player_api.php?action=get_live_categories"_s, reply(categories(1)));
  server.route(u"/player_api.php?action=get_vod_categories"_s, reply(categories(11)));
  server.route(u"/player_api.php?action=get_series_categories"_s, reply(categories(21)));
  server.route(u"/player_api.php?action=get_live_streams"_s, reply(liveStreams()));
  server.route(u"/player_api.php?action=get_vod_streams"_s, reply(vodStreams()));
  server.route(u"/player_api.php?action=get_series"_s, reply(series()));
  // The guide is built around the current clock; with fixed dates its programmes would all lie in
  // the past sooner or later.
  server.route(u"/xmltv.php"_s, reply(guide(QDateTime::currentDateTimeUtc())));
}

// The SQL needs exactly one parameter, which receives the account id, and a number in its first
// column. The result is -1 when the statement cannot be prepared or yields no row, a value that no
// real count has.
qint64 queryCount(sqlite3* database, const std::string& sql, const QString& accountId) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(database);
    return -1;
  }
  const QByteArray id = accountId.toUtf8();
  sqlite3_bind_text(statement, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
  const qint64 count =
      sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  // The column is read before this call, since finalizing ends the statement's row. A statement
  // left open would make sqlite3_close refuse to close the database.
  sqlite3_finalize(statement);
  return count;
}

// Runs zelvo_sync on the account `server` answers for, in `environment`, and gives what it
// printed.
QJsonObject runSync(const testing::HttpTestServer& server, const QString& folder,
                    const QProcessEnvironment& environment) {
  QProcess program;
  program.setProcessEnvironment(environment);
  // The user name and password are the ones loginAnswer() reports. The folder is where the tests
  // then look for the database.
  program.start(QString::fromUtf8(ZELVO_SYNC_PROGRAM),
                {folder, u"xtream"_s, server.url(u""_s).toString(), u"checker"_s,
                 QString::fromLatin1(kPassword)});
  // The checks here are EXPECT, as ASSERT returns without a value and does not compile in a
  // function that returns one. After a failure the caller may therefore receive an empty object.
  EXPECT_TRUE(program.waitForStarted());
  // The server answers on this thread, so the event loop runs while the program works.
  EXPECT_TRUE(testing::waitUntil([&] { return program.state() == QProcess::NotRunning; }));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  const QByteArray output = program.readAllStandardOutput();
  // Output that is not a JSON object ends up as an empty object here, so the next check fails and
  // shows the raw text.
  const QJsonObject printed = QJsonDocument::fromJson(output).object();
  EXPECT_FALSE(printed.isEmpty()) << output.toStdString();
  EXPECT_FALSE(printed[u"aborted"_s].toBool());
  // An absent key reads as undefined, which is not null, so the program has to print guideFailure
  // as an explicit null.
  EXPECT_TRUE(printed[u"guideFailure"_s].isNull()) << output.toStdString();
  return printed;
}

TEST(SyncProgram, AddsAndSyncsThroughTheProxyTheEnvironmentNames) {
  testing::HttpTestServer server;
  serveAccount(server);
  testing::ForwardProxy proxy;
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(u"http_proxy"_s, QString::fromLatin1(proxy.address()));
  environment.insert(u"https_proxy"_s, QString::fromLatin1(proxy.address()));
  environment.remove(u"no_proxy"_s);
  environment.remove(u"NO_PROXY"_s);

  const QJsonObject printed = runSync(server, folder.path(), environment);

  // A missing or non-numeric count becomes -1 and so cannot pass for a real one.
  EXPECT_EQ(qint64(printed[u"live"_s].toObject()[u"rows"_s].toDouble(-1)), kChannels);
  QStringList forwarded;
  for (const QUrl& url : proxy.forwarded()) {
    // Only the path and the action are kept, without the rest of the query. A request without an
    // action, such as the login or the guide, ends in a bare question mark.
    forwarded.append(url.path() + u'?' + QUrlQuery(url).queryItemValue(u"action"_s));
  }
  forwarded.removeDuplicates();
  for (const QString& request :
       {u"/player_api.php?"_s, u"/player_api.php?get_live_streams"_s,
        u"/player_api.php?get_vod_streams"_s, u"/player_api.php?get_series"_s, u"/xmltv.php?"_s}) {
    EXPECT_TRUE(forwarded.contains(request))
        << request.toStdString() << " not in " << forwarded.join(u", "_s).toStdString();
  }
  // This compares the full lists, not the one without duplicates, so repeated requests count too.
  // It also covers the category requests, which the loop above does not name.
  EXPECT_EQ(proxy.forwarded().size(), server.requests().size()) << "every request went through it";
}

TEST(SyncProgram, StoresTheCountsItPrintsAndNeverThePassword) {
  testing::HttpTestServer server;
  serveAccount(server);
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());

  const QJsonObject printed =
      runSync(server, folder.path(), QProcessEnvironment::systemEnvironment());
  ASSERT_FALSE(printed.isEmpty());
  const QString accountId = printed[u"account"_s].toString();
  const auto printedRows = [&](const QString& section) {
    return qint64(printed[section].toObject()[u"rows"_s].toDouble(-1));
  };
  EXPECT_EQ(printedRows(u"live"_s), kChannels);
  EXPECT_EQ(printedRows(u"movies"_s), kMovies);
  EXPECT_EQ(printedRows(u"series"_s), kSeries);
  EXPECT_EQ(qint64(printed[u"guideProgrammes"_s].toDouble(-1)),
            kGuideChannels * kProgrammesPerGuideChannel);

  const QDir data(folder.path());
  const QByteArray password(kPassword);
  // The password as UTF-16 in the machine's byte order, two bytes per character, which a search
  // for the plain bytes would miss. The constructor copies the bytes while the temporary QString
  // still exists.
  const QByteArray passwordUtf16(
      reinterpret_cast<const char*>(QString::fromLatin1(kPassword).utf16()), password.size() * 2);
  // The loop below skips files that do not exist, so without this check a missing database would
  // pass the search.
  ASSERT_TRUE(QFile::exists(data.filePath(u"zelvo.sqlite"_s)));
  // The search has to come before the test opens the database: closing the last connection can
  // fold the write-ahead log into the main file and delete it.
  for (const QString& name : {u"zelvo.sqlite"_s, u"zelvo.sqlite-wal"_s, u"zelvo.sqlite-shm"_s}) {
    QFile file(data.filePath(name));
    if (!file.exists()) {
      continue;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains(password)) << name.toStdString();
    EXPECT_FALSE(bytes.contains(passwordUtf16)) << name.toStdString();
  }

  sqlite3* database = nullptr;
  // Without the create flag a missing file is an error instead of a new, empty database.
  ASSERT_EQ(sqlite3_open_v2(data.filePath(u"zelvo.sqlite"_s).toUtf8().constData(), &database,
                            SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
  // A parameter cannot stand for a table or column name, so names are joined into the SQL here and
  // in countColumn, while the account id is bound.
  const auto rowsOf = [&](const char* table) {
    return queryCount(database,
                      std::string("SELECT COUNT(*) FROM ") + table + " WHERE account_id = ?",
                      accountId);
  };
  const auto countColumn = [&](const char* column) {
    return queryCount(database, std::string("SELECT ") + column + " FROM accounts WHERE id = ?",
                      accountId);
  };
  EXPECT_EQ(rowsOf("channels"), printedRows(u"live"_s));
  EXPECT_EQ(rowsOf("movies"), printedRows(u"movies"_s));
  EXPECT_EQ(rowsOf("series"), printedRows(u"series"_s));
  // The accounts row holds its own totals, so they are compared separately from the rows counted
  // above.
  EXPECT_EQ(countColumn("live_count"), printedRows(u"live"_s));
  EXPECT_EQ(countColumn("movie_count"), printedRows(u"movies"_s));
  EXPECT_EQ(countColumn("series_count"), printedRows(u"series"_s));
  EXPECT_EQ(rowsOf("categories"), 3 * kCategoriesPerKind);
  EXPECT_EQ(rowsOf("epg_programmes"), qint64(printed[u"guideProgrammes"_s].toDouble(-1)));
  sqlite3_close(database);
}

}  // namespace
}  // namespace zelvo
