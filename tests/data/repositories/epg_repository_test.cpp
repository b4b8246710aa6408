/*
 * Tests an EpgRepository end to end against a local HTTP server, a real database in a temporary
 * folder, an in-memory secret store and a clock set by hand. A refresh test saves source addresses
 * in the credentials, drains the progress stream, then reads back the stored rows, the account and
 * whatever was left behind. The query tests skip the download: they insert programmes directly and
 * check how running, coming and overlapping programmes are picked and when the account's time
 * shift applies. Fixture members depend on each other, so their declaration order matters, and the
 * account row has to exist before a refresh is asked for.
 */
#include "data/repositories/epg_repository.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryDir>
#include <QTime>
#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/failure/failure.h"
#include "data/core/http_client.h"
#include "data/credentials/credential_store.h"
#include "data/credentials/memory_secret_store.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "data/repositories/repository_providers.h"
#include "support/data_container.h"
#include "support/file_contents.h"
#include "support/gzip.h"
#include "support/http_test_server.h"
#include "support/time/manual_clock.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing::HttpTestServer;
using testing::Response;

const QString kAccount = u"acc"_s;

// Builds instants in UTC in March 2026, so the expected values do not depend on the time zone of
// the machine.
QDateTime at(int day, int hour, int minute = 0) {
  return {QDate(2026, 3, day), QTime(hour, minute), Qt::UTC};
}

// The refresh begins on 1 March at 20:00, so it keeps from 08:00 that day to 20:00 on 8 March.
const QDateTime kNow = at(1, 20);

// One programme as a test feeds it in, either as XMLTV text through xmltv() or as a table row
// through addProgramme().
struct Airing {
  QString channel;
  QDateTime start;
  QDateTime stop;
  QString title;
};

// Channel ids and titles go into the markup unescaped, so they must not hold characters such as an
// ampersand or a quote. The document has programme elements but no channel elements.
QByteArray xmltv(const std::vector<Airing>& shows) {
  // Writes the time in UTC with an explicit offset: at(1, 19) becomes "20260301190000 +0000".
  const auto time = [](const QDateTime& instant) -> QString {
    return instant.toUTC().toString(u"yyyyMMddhhmmss"_s) + u" +0000"_s;
  };
  QString text = u"<?xml version=\"1.0\"?><tv>"_s;
  for (const Airing& show : shows) {
    text +=
        u"<programme channel=\"%1\" start=\"%2\" stop=\"%3\"><title>%4</title></programme>"_s.arg(
            show.channel, time(show.start), time(show.stop), show.title);
  }
  return (text + u"</tv>"_s).toUtf8();
}

// What a refresh's stream delivered.
struct RefreshOutcome {
  std::vector<double> progress;
  std::optional<ZelvoFailure> failure;
};

// Collects what the stream reports until it is done. The wait ends on onDone and not on the first
// error, so a failed refresh must finish its stream too. If it does not finish in time, the
// expectation fails and the partial outcome is returned.
RefreshOutcome drain(JobStream<GuideRefreshProgress> stream) {
  RefreshOutcome outcome;
  bool done = false;
  QObject context;
  stream.listen(
      &context,
      {.onEvent =
           [&](const GuideRefreshProgress& value) { outcome.progress.push_back(value.fraction); },
       .onError = [&](const ZelvoFailure& failure) { outcome.failure = failure; },
       .onDone = [&] { done = true; }});
  EXPECT_TRUE(testing::waitUntil([&] { return done; }));
  return outcome;
}

// The part of a stored programme that the refresh tests compare. It leaves out the stop time and
// the account, so a difference in those does not show up in these comparisons.
struct Stored {
  QString channel;
  QDateTime start;
  QString title;
  friend bool operator==(const Stored&, const Stored&) = default;
};

class EpgRepositoryTest : public ::testing::Test {
 protected:
  EpgRepositoryTest() {
    // The rows sit on the edges of the window. "Ended" stops at exactly 08:00, where the window
    // begins, and is dropped, while "A news 19" has finished by 20:00 but is kept. "No channel"
    // belongs to a guide id that addChannels() gives to no channel.
    server_.route(u"/a.xml"_s, Response{.body = xmltv({
                                            {u"news"_s, at(1, 19), at(1, 20), u"A news 19"_s},
                                            {u"news"_s, at(1, 20), at(1, 21), u"A news 20"_s},
                                            {u"sport"_s, at(1, 20), at(1, 22), u"A sport"_s},
                                            {u"news"_s, at(1, 7), at(1, 8), u"Ended"_s},
                                            {u"music"_s, at(1, 20), at(1, 21), u"No channel"_s},
                                        })});
    // Served gzipped, so reading it also covers decompression. "B news 20" has the channel and
    // start of "A news 20" and loses to it when A comes first. "Too late" starts at 20:00 on 8
    // March, exactly where the window ends, and is dropped.
    server_.route(u"/b.xml"_s, Response{.body = testing::gzipped(xmltv({
                                            {u"news"_s, at(1, 20), at(1, 21), u"B news 20"_s},
                                            {u"news"_s, at(1, 21), at(1, 22), u"B news 21"_s},
                                            {u"news"_s, at(8, 20), at(8, 21), u"Too late"_s},
                                        }))});
    // A valid guide without programmes counts as a source that was read. The HTML page and the 404
    // below it are the two ways in which a source fails.
    server_.route(u"/empty.xml"_s, Response{.body = "<tv></tv>"});
    server_.route(u"/page.xml"_s, Response{.body = "<html><body>Welcome</body></html>"});
    server_.route(u"/missing.xml"_s, Response{.status = 404});
    addAccount();
  }

  QString address(const QString& path) const { return server_.url(path).toString(); }

  void addAccount(qint64 shiftMinutes = 0) {
    write([shiftMinutes](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = kAccount,
                                        .name = u"Guide"_s,
                                        .kind = AccountKind::m3u,
                                        .createdAt = at(1, 0),
                                        .guideShiftMinutes = shiftMinutes});
    });
  }

  // The account's channels carry the guide ids "news" (twice) and "sport", and one has none.
  void addChannels() {
    // "c1" and "c4" share a guide id, and programmes are stored by guide id and not by channel, so
    // the shared id must not double the rows.
    write([](db::Writer& writer) {
      const auto channel = [&](const QString& id, std::optional<QString> epgId) {
        writer.insert<db::ChannelsTable>(
            {.accountId = kAccount, .id = id, .name = id, .epgId = epgId, .sortIndex = 0});
      };
      channel(u"c1"_s, u"news"_s);
      channel(u"c2"_s, u"sport"_s);
      channel(u"c3"_s, std::nullopt);
      channel(u"c4"_s, u"news"_s);
    });
  }

  // Saves the paths as the account's guide sources in the given order, replacing those saved
  // before.
  void useSources(const QStringList& paths) {
    QStringList addresses;
    for (const QString& path : paths) {
      addresses.append(address(path));
    }
    // The first path becomes the account's own guide address and the others the additional ones.
    // Taking it out in a separate statement matters: by the time the credentials are built, the
    // list holds just the rest. With no paths there is no own address and the list is empty.
    const std::optional<QString> own =
        addresses.isEmpty() ? std::nullopt : std::optional(addresses.takeFirst());
    testing::waitFor(
        credentials_->save(kAccount, PlaylistCredentials(u"http://h/p.m3u"_s, {}, own, addresses)));
  }

  // Writes the row straight to the table, past the window and channel filters of a refresh, with
  // the times as given and no shift applied.
  void addProgramme(const Airing& show, const QString& account = kAccount) {
    write([show, account](db::Writer& writer) {
      writer.insert<db::EpgProgrammesTable>({.accountId = account,
                                             .channelId = show.channel,
                                             .start = show.start,
                                             .stop = show.stop,
                                             .title = show.title});
    });
  }

  // Reads the programmes of all accounts. The sort by channel and start gives a fixed order, so
  // tests can compare the result with a plain list.
  std::vector<Stored> stored() {
    return testing::waitFor(database_->read([](db::Reader& reader) {
      std::vector<Stored> rows;
      for (const EpgProgramme& row :
           reader.select<db::EpgProgrammesTable>("ORDER BY channel_id, start")) {
        rows.push_back({row.channelId, row.start, row.title});
      }
      return rows;
    }));
  }

  // Reads the row anew on each call, so a test sees the values a refresh has just written. The row
  // must exist, because the optional is dereferenced unchecked; the constructor adds it.
  Account account() {
    return *testing::waitFor(database_->read([](db::Reader& reader) {
      return reader.selectOne<db::AccountsTable>("WHERE id = ?", {kAccount});
    }));
  }

  // Downloaded files and staging tables left behind by refreshes.
  QStringList leftovers() {
    QStringList left = QDir(temporary_.path()).entryList(QDir::Files);
    // Temporary tables are visible just to the SQLite connection that made them, so the count has
    // to run on the writing connection. A read would look at a different temporary schema.
    const qint64 tables = testing::waitFor(database_->write([](db::Writer& writer) {
      return writer.queryInt("SELECT COUNT(*) FROM temp.sqlite_master WHERE type = 'table'");
    }));
    if (tables > 0) {
      left.append(u"staging tables"_s);
    }
    return left;
  }

  // The cache size is a setting of the connection and not of the file, so it too is asked through
  // a write job.
  qint64 writerCacheSize() {
    return testing::waitFor(database_->write(
        [](db::Writer& writer) { return writer.queryInt("PRAGMA main.cache_size"); }));
  }

  // Waits for the job to end, so the next read in a test already sees its rows.
  template <typename Job>
  void write(Job job) {
    testing::waitFor(database_->write(std::move(job)));
  }

  // Both folders are declared before the database and the repository, so they are destroyed after
  // the fixture has let go of those. Downloads get a folder apart from the database file, which
  // lets leftovers() treat every file there as one left by a refresh.
  QTemporaryDir folder_;
  QTemporaryDir temporary_;
  std::shared_ptr<ZelvoDatabase> database_ =
      std::make_shared<ZelvoDatabase>(folder_.filePath(u"zelvo.sqlite"_s), folder_.path());
  HttpTestServer server_;
  std::shared_ptr<CredentialStore> credentials_ =
      std::make_shared<CredentialStore>(std::make_shared<MemorySecretStore>());
  // Stands at kNow until a test moves it. The refresh window, the guide's update time and the
  // default instant of nowNext() follow from it.
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(kNow);
  EpgRepository repository_{database_, std::make_shared<HttpClient>(), credentials_,
                            temporary_.path(), clock_};
};

TEST_F(EpgRepositoryTest, RefreshKeepsTheWindowOfTheAccountsChannelsAndTheEarlierSourceWins) {
  addChannels();
  useSources({u"/a.xml"_s, u"/b.xml"_s});
  // Its hours lie inside the window, so the window alone would not remove it. It disappears
  // because a refresh replaces the stored guide instead of adding to it.
  addProgramme({u"old"_s, at(1, 9), at(1, 10), u"Replaced"_s});
  const qint64 cacheSize = writerCacheSize();

  const RefreshOutcome outcome = drain(repository_.refresh(account()));

  EXPECT_FALSE(outcome.failure);
  // The guide is copied with a small page cache; the connection gets its own back afterwards.
  EXPECT_EQ(writerCacheSize(), cacheSize);
  // Guards the accesses below, which take the first value and the last three.
  ASSERT_GE(outcome.progress.size(), 4u);
  EXPECT_EQ(outcome.progress.front(), 0.0);
  EXPECT_TRUE(std::is_sorted(outcome.progress.begin(), outcome.progress.end()));
  // Reading takes the first 0.9 of the progress, split evenly among the sources. With two of them
  // the first one ends at 0.9 / 2 = 0.45, and the last 0.1 belongs to the write.
  EXPECT_NE(std::find(outcome.progress.begin(), outcome.progress.end(), 0.45),
            outcome.progress.end());
  // The second source's read ends at 0.9; the write of one batch, then the end.
  EXPECT_EQ(std::vector(outcome.progress.end() - 3, outcome.progress.end()),
            (std::vector{0.9, 1.0, 1.0}));
  // At 20:00 both sources have a news programme and the one from A stays. At 21:00 just B has one,
  // so it fills the gap: sources are merged programme by programme, not chosen as a whole.
  EXPECT_EQ(stored(), (std::vector<Stored>{
                          {u"news"_s, at(1, 19), u"A news 19"_s},
                          {u"news"_s, at(1, 20), u"A news 20"_s},
                          {u"news"_s, at(1, 21), u"B news 21"_s},
                          {u"sport"_s, at(1, 20), u"A sport"_s},
                      }));
  EXPECT_EQ(account().guideUpdatedAt, kNow);
  EXPECT_EQ(account().guideSourceCount, 2);
  EXPECT_EQ(leftovers(), QStringList());
}

// 4500 rows are written in batches of 2000, 2000 and 500. Progress therefore goes to about 0.9444,
// then 0.9889, then 1.0, and the end of the refresh reports 1.0 once more.
TEST_F(EpgRepositoryTest, TheWriteReportsProgressAfterEachBatchOfTwoThousandRows) {
  std::vector<Airing> minutes;
  // 4500 minutes are 75 hours, from 20:00 on 1 March to 23:00 on 4 March. That is inside the
  // window, so no row is filtered out and the batch sizes stay exact.
  for (int minute = 0; minute < 4500; ++minute) {
    minutes.push_back({u"news"_s, kNow.addSecs(minute * 60), kNow.addSecs(minute * 60 + 60),
                       QString::number(minute)});
  }
  server_.route(u"/long.xml"_s, Response{.body = xmltv(minutes)});
  useSources({u"/long.xml"_s});

  const RefreshOutcome outcome = drain(repository_.refresh(account()));

  ASSERT_GE(outcome.progress.size(), 4u);
  EXPECT_THAT(
      std::vector(outcome.progress.end() - 4, outcome.progress.end()),
      ::testing::ElementsAre(::testing::DoubleNear(0.9 + 0.1 * 2000 / 4500, 1e-12),
                             ::testing::DoubleNear(0.9 + 0.1 * 4000 / 4500, 1e-12), 1.0, 1.0));
  EXPECT_EQ(stored().size(), 4500u);
}

// Without addChannels() there are no guide ids to filter by, so "No channel" is stored as well.
// The window still applies and drops "Ended".
TEST_F(EpgRepositoryTest, AnAccountWithoutChannelGuideIdsKeepsEveryChannel) {
  useSources({u"/a.xml"_s});

  EXPECT_FALSE(drain(repository_.refresh(account())).failure);

  EXPECT_EQ(stored(), (std::vector<Stored>{
                          {u"music"_s, at(1, 20), u"No channel"_s},
                          {u"news"_s, at(1, 19), u"A news 19"_s},
                          {u"news"_s, at(1, 20), u"A news 20"_s},
                          {u"sport"_s, at(1, 20), u"A sport"_s},
                      }));
}

TEST_F(EpgRepositoryTest, ABrokenSourceIsPassedOverAndOneWithoutProgrammesStillReplacesTheGuide) {
  // The first two sources fail in different ways and the third is readable but empty. One readable
  // source is enough for the refresh to succeed, so the old guide gives way to an empty one and
  // the source count becomes 1.
  useSources({u"/missing.xml"_s, u"/page.xml"_s, u"/empty.xml"_s});
  addProgramme({u"old"_s, at(1, 9), at(1, 10), u"Replaced"_s});

  const RefreshOutcome outcome = drain(repository_.refresh(account()));

  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(outcome.progress.front(), 0.0);
  // With three sources each has 0.9 / 3 = 0.3 of the progress, and a failed one still uses up its
  // whole share.
  EXPECT_NEAR(outcome.progress[1], 0.3, 1e-9);  // the first source failed before any bytes
  EXPECT_EQ(outcome.progress.back(), 1.0);
  EXPECT_EQ(stored(), std::vector<Stored>());
  EXPECT_EQ(account().guideSourceCount, 1);
  EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(EpgRepositoryTest, ASourceThatBreaksOffAfterManyProgrammesAddsNone) {
  // Enough programmes that several batches are staged before the markup breaks off; the first of
  // them has the key of "B news 20" and would win over it.
  std::vector<Airing> minutes;
  // 9000 minutes are 150 hours and end at 02:00 on 8 March, still inside the window. If they are
  // missing afterwards, it is because the source was discarded and not because of the filter.
  for (int minute = 0; minute < 9000; ++minute) {
    minutes.push_back({u"news"_s, kNow.addSecs(minute * 60), kNow.addSecs(minute * 60 + 60),
                       QString::number(minute)});
  }
  QByteArray broken = xmltv(minutes);
  // Removes the closing tag so that the cut-off element added next stands inside the root. The
  // document is then well formed up to the middle of an attribute, and the reader meets the error
  // after all the complete programmes.
  broken.chop(int(qstrlen("</tv>")));
  server_.route(u"/broken.xml"_s, Response{.body = broken + "<programme channel=\"news"});
  useSources({u"/broken.xml"_s, u"/b.xml"_s});

  const RefreshOutcome outcome = drain(repository_.refresh(account()));

  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(stored(), (std::vector<Stored>{
                          {u"news"_s, at(1, 20), u"B news 20"_s},
                          {u"news"_s, at(1, 21), u"B news 21"_s},
                      }));
  // The broken source does not count, although thousands of its programmes had been read.
  EXPECT_EQ(account().guideSourceCount, 1);
  EXPECT_EQ(leftovers(), QStringList());
}

// One refresh in which no source can be read. The name becomes part of the test's name, so it must
// be unique and made of letters, digits or underscores.
struct FailedRefresh {
  const char* name;
  QStringList sources;
  QString failure;  // the kind and, for a guide failure, its message
};

class FailedRefreshTest : public EpgRepositoryTest,
                          public ::testing::WithParamInterface<FailedRefresh> {};

// Adds the message for a guide failure, since two of the cases share that kind and differ just in
// the text. Other kinds are described by their name alone.
QString describe(const ZelvoFailure& failure) {
  if (const auto* guide = failure.as<InvalidGuideFailure>()) {
    return failure.toString() + u": "_s + guide->message;
  }
  return failure.toString();
}

// Two cases use the same two bad sources in opposite order, and the reported failure changes with
// the order. That shows it is the first failure that is kept, not the last.
TEST_P(FailedRefreshTest, EndsWithTheFirstFailureAndKeepsTheOldGuide) {
  useSources(GetParam().sources);
  addProgramme({u"old"_s, at(1, 9), at(1, 10), u"Kept"_s});
  write([](db::Writer& writer) {
    // No case has more than two sources, so a count of 3 can remain just if the refresh leaves the
    // account untouched.
    writer.update<db::AccountsTable>({.guideSourceCount = 3}, {"id = ?", {kAccount}});
  });

  const RefreshOutcome outcome = drain(repository_.refresh(account()));

  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(describe(*outcome.failure), GetParam().failure);
  // Without a source the refresh fails before it reports even the starting 0.0.
  if (GetParam().sources.isEmpty()) {
    EXPECT_TRUE(outcome.progress.empty());
  }
  EXPECT_EQ(stored(), (std::vector<Stored>{{u"old"_s, at(1, 9), u"Kept"_s}}));
  EXPECT_EQ(account().guideSourceCount, 3);
  EXPECT_EQ(account().guideUpdatedAt, std::nullopt);
  EXPECT_EQ(leftovers(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedRefreshTest,
    ::testing::Values(FailedRefresh{"NoSource", {}, u"InvalidGuideFailure: No guide source"_s},
                      FailedRefresh{"MissingFirst",
                                    {u"/missing.xml"_s, u"/page.xml"_s},
                                    u"NotIptvServerFailure"_s},
                      FailedRefresh{"PageFirst",
                                    {u"/page.xml"_s, u"/missing.xml"_s},
                                    u"InvalidGuideFailure: Not an XMLTV document"_s}),
    [](const auto& test) { return test.param.name; });

TEST_F(EpgRepositoryTest, RefreshesOfOneAccountRunOneAfterTheOther) {
  useSources({u"/a.xml"_s, u"/b.xml"_s});

  // Both refreshes are requested before either is drained, so they compete for the same account
  // and the same download names.
  JobStream<GuideRefreshProgress> first = repository_.refresh(account());
  JobStream<GuideRefreshProgress> second = repository_.refresh(account());

  EXPECT_FALSE(drain(std::move(first)).failure);
  EXPECT_FALSE(drain(std::move(second)).failure);
  QStringList paths;
  for (const auto& request : server_.requests()) {
    paths.append(request.path);
  }
  // The second refresh asks for its first source after the first refresh has asked for its last.
  // Overlapping runs could mix the order, for example as a, a, b, b.
  EXPECT_EQ(paths, (QStringList{u"/a.xml"_s, u"/b.xml"_s, u"/a.xml"_s, u"/b.xml"_s}));
  EXPECT_EQ(leftovers(), QStringList());
}

// The downloads have fixed names. Another user of the machine may plant a link at such a name in
// the shared temporary folder, pointing at a file of the user's.
TEST_F(EpgRepositoryTest, ALinkPlantedInTheSharedTemporaryFolderIsNeverWrittenThrough) {
  // Uses the container's wiring instead of the fixture's repository, so the download location
  // under test is the one the providers choose. The account and its credentials have to be set up
  // again in the container's own stores.
  testing::DataContainer container;
  container.addPlaylistAccount(kAccount);
  testing::waitFor(
      container.providers.get(credentialStoreProvider)
          .save(kAccount, PlaylistCredentials(u"http://h/p.m3u"_s, {}, address(u"/a.xml"_s), {})));
  const QTemporaryDir elsewhere;
  const QString victim = elsewhere.filePath(u"victim.txt"_s);
  testing::writeFileContents(victim, "the user's own file");
  ::chmod(QFile::encodeName(victim).constData(), 0644);
  ASSERT_TRUE(QDir().mkpath(container.temporaryFolder()));
  // The name is built from the account and the index of the source, here "zelvo_epg_acc_0.xml". It
  // must match the name the repository uses, or the link would not be in the way of the download.
  const QString planted = container.temporaryFolder() + u"/zelvo_epg_"_s + kAccount + u"_0.xml"_s;
  ASSERT_TRUE(QFile::link(victim, planted));
  const Account stored =
      *testing::waitFor(container.providers.get(databaseProvider).read([](db::Reader& reader) {
        return reader.selectOne<db::AccountsTable>("WHERE id = ?", {kAccount});
      }));

  const RefreshOutcome outcome =
      drain(container.providers.get(epgRepositoryProvider).refresh(stored));

  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(testing::readFileContents(victim), "the user's own file");
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(victim).constData(), &status), 0);
  // The mask cuts off the file type and leaves the permission bits. Checking them as well as the
  // contents catches a change of mode made through the link, which would leave the text intact.
  EXPECT_EQ(status.st_mode & 0777, 0644u);
  EXPECT_EQ(QFileInfo(planted).symLinkTarget(), victim) << "the link is left alone";
}

// A link at the download's name inside the folder it is given is replaced, never followed.
TEST_F(EpgRepositoryTest, ALinkAtTheDownloadsNameIsNotFollowed) {
  useSources({u"/a.xml"_s});
  const QTemporaryDir elsewhere;
  const QString victim = elsewhere.filePath(u"victim.txt"_s);
  testing::writeFileContents(victim, "the user's own file");
  // Index 0 is the single source, so the download meets the link. Here the link lies directly in
  // the folder handed to the repository, and the empty leftovers below show that it is gone after
  // the refresh.
  ASSERT_TRUE(QFile::link(victim, temporary_.filePath(u"zelvo_epg_"_s + kAccount + u"_0.xml"_s)));

  EXPECT_FALSE(drain(repository_.refresh(account())).failure);

  EXPECT_EQ(testing::readFileContents(victim), "the user's own file");
  EXPECT_EQ(leftovers(), QStringList());
}

TEST_F(EpgRepositoryTest, SourcesListTheOwnAddressFirstTrimmedAndWithoutRepeats) {
  // The own address is saved with spaces around it and appears again among the others, next to a
  // blank entry and a repeated "a.xml". Trimming comes before the comparison, so of the six
  // entries three remain, in the order in which they first occur.
  testing::waitFor(credentials_->save(
      kAccount, PlaylistCredentials(u"http://h/p.m3u"_s, {}, u" http://g/own.xml "_s,
                                    {u"http://g/a.xml"_s, u"  "_s, u"http://g/own.xml"_s,
                                     u"http://g/b.xml"_s, u"http://g/a.xml"_s})));
  EXPECT_EQ(testing::waitFor(repository_.sources(kAccount)),
            (QStringList{u"http://g/own.xml"_s, u"http://g/a.xml"_s, u"http://g/b.xml"_s}));

  // An Xtream account adds the server's own guide address after the one set by the user. Name and
  // password are encoded for the query: the space becomes a plus and the ampersand "%26", as a
  // bare ampersand would end the password after "p".
  testing::waitFor(credentials_->save(
      kAccount,
      XtreamCredentials(u"http://x.test:8080"_s, u"me you"_s, u"p&w"_s, u"http://g/own.xml"_s)));
  EXPECT_EQ(testing::waitFor(repository_.sources(kAccount)),
            (QStringList{u"http://g/own.xml"_s,
                         u"http://x.test:8080/xmltv.php?username=me+you&password=p%26w"_s}));

  // An unknown account gives an empty list and not a failure.
  EXPECT_EQ(testing::waitFor(repository_.sources(u"nobody"_s)), QStringList());
}

// Stored programmes on 1 March (UTC) for the guide queries.
class GuideQueryTest : public EpgRepositoryTest {
 protected:
  // Channel "a" has two programmes back to back, "c" one that is long over in most queries, "d"
  // two that overlap, and "f" one on the next day for the limit of the look-ahead.
  void SetUp() override {
    for (const Airing& show : std::vector<Airing>{
             {u"a"_s, at(1, 10), at(1, 11), u"A10"_s},
             {u"a"_s, at(1, 11), at(1, 12), u"A11"_s},
             {u"b"_s, at(1, 13), at(1, 14), u"B13"_s},
             {u"c"_s, at(1, 0), at(1, 1), u"C0"_s},
             {u"d"_s, at(1, 10), at(1, 12), u"D long"_s},
             {u"d"_s, at(1, 10, 30), at(1, 11, 30), u"D overlap"_s},
             {u"f"_s, at(2, 0), at(2, 1), u"F tomorrow"_s},
         }) {
      addProgramme(show);
    }
  }

  // Changes the account and leaves the programme rows as they are. The queries add the shift when
  // they read, so a new value takes effect without another refresh.
  void shiftBy(qint64 minutes) {
    write([minutes](db::Writer& writer) {
      writer.update<db::AccountsTable>({.guideShiftMinutes = minutes}, {"id = ?", {kAccount}});
    });
  }
};

// A programme as the queries report it: title, start and stop.
struct Slot {
  QString title;
  QDateTime start;
  QDateTime stop;
  friend bool operator==(const Slot&, const Slot&) = default;
};

// Reduces a programme to the fields under test and passes an absent one on as absent.
std::optional<Slot> slotOf(const std::optional<EpgProgramme>& programme) {
  if (!programme) {
    return std::nullopt;
  }
  return Slot{programme->title, programme->start, programme->stop};
}

// The instant and the expected times are in shifted time, as a viewer sees them. A channel that is
// not listed must be absent from the result, not present with two empty values.
struct NowNextCase {
  const char* name;
  qint64 shiftMinutes;
  QDateTime at;
  // channel → now, next
  std::vector<std::tuple<QString, std::optional<Slot>, std::optional<Slot>>> expected;
};

class NowNextTest : public GuideQueryTest, public ::testing::WithParamInterface<NowNextCase> {};

TEST_P(NowNextTest, FindsTheRunningAndTheNextProgramme) {
  shiftBy(GetParam().shiftMinutes);

  // Asks for "a" twice and for an id without programmes: the repeat must not change the answer and
  // the unknown id must not produce an entry.
  const QHash<QString, NowNext> result = testing::waitFor(repository_.nowNext(
      kAccount, {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"f"_s, u"a"_s, u"none"_s}, GetParam().at));

  QHash<QString, std::pair<std::optional<Slot>, std::optional<Slot>>> slots;
  for (auto entry = result.begin(); entry != result.end(); ++entry) {
    slots.insert(entry.key(), {slotOf(entry->now), slotOf(entry->next)});
  }
  QHash<QString, std::pair<std::optional<Slot>, std::optional<Slot>>> expected;
  for (const auto& [channel, now, next] : GetParam().expected) {
    expected.insert(channel, {now, next});
  }
  EXPECT_EQ(slots, expected);
}

// A programme runs from its start up to, but not including, its stop: at 11:00 "A11" is running
// and "A10" is not. Where two overlap, the earlier start is the running one and the later start is
// next, even if it has already begun. "F tomorrow" begins 13.5 hours after 10:30 and is left out,
// but 11.5 hours after 12:30 and is found. With a shift of 60, asking at 11:30 matches the stored
// times at 10:30, and the results come back an hour later.
INSTANTIATE_TEST_SUITE_P(
    Cases, NowNextTest,
    ::testing::Values(NowNextCase{"Midway",
                                  0,
                                  at(1, 10, 30),
                                  {
                                      {u"a"_s, Slot{u"A10"_s, at(1, 10), at(1, 11)},
                                       Slot{u"A11"_s, at(1, 11), at(1, 12)}},
                                      {u"b"_s, std::nullopt, Slot{u"B13"_s, at(1, 13), at(1, 14)}},
                                      {u"d"_s, Slot{u"D long"_s, at(1, 10), at(1, 12)},
                                       Slot{u"D overlap"_s, at(1, 10, 30), at(1, 11, 30)}},
                                  }},
                      NowNextCase{"StartingAndStoppingAtTheInstant",
                                  0,
                                  at(1, 11),
                                  {
                                      {u"a"_s, Slot{u"A11"_s, at(1, 11), at(1, 12)}, std::nullopt},
                                      {u"b"_s, std::nullopt, Slot{u"B13"_s, at(1, 13), at(1, 14)}},
                                      {u"d"_s, Slot{u"D long"_s, at(1, 10), at(1, 12)},
                                       Slot{u"D overlap"_s, at(1, 10, 30), at(1, 11, 30)}},
                                  }},
                      NowNextCase{
                          "LookAheadOfTwelveHours",
                          0,
                          at(1, 12, 30),
                          {
                              {u"b"_s, std::nullopt, Slot{u"B13"_s, at(1, 13), at(1, 14)}},
                              {u"f"_s, std::nullopt, Slot{u"F tomorrow"_s, at(2, 0), at(2, 1)}},
                          }},
                      NowNextCase{"ShiftedAnHourLater",
                                  60,
                                  at(1, 11, 30),
                                  {
                                      {u"a"_s, Slot{u"A10"_s, at(1, 11), at(1, 12)},
                                       Slot{u"A11"_s, at(1, 12), at(1, 13)}},
                                      {u"b"_s, std::nullopt, Slot{u"B13"_s, at(1, 14), at(1, 15)}},
                                      {u"d"_s, Slot{u"D long"_s, at(1, 11), at(1, 13)},
                                       Slot{u"D overlap"_s, at(1, 11, 30), at(1, 12, 30)}},
                                  }}),
    [](const auto& test) { return test.param.name; });

TEST_F(GuideQueryTest, NowNextDefaultsToNowAndAnswersNoIdsWithNothing) {
  // No instant is passed below, so the answer must come from the clock: 13:15 falls within "B13".
  clock_->set(at(1, 13, 15));
  const QHash<QString, NowNext> result = testing::waitFor(repository_.nowNext(kAccount, {u"b"_s}));
  ASSERT_TRUE(result.contains(u"b"_s));
  EXPECT_EQ(slotOf(result[u"b"_s].now), (Slot{u"B13"_s, at(1, 13), at(1, 14)}));

  EXPECT_TRUE(testing::waitFor(repository_.nowNext(kAccount, {})).isEmpty());
}

// With a shift of 60 the range from 11:00 to 12:00 covers the stored hour from 10:00 to 11:00.
// "A11" moves to 12:00, just where the range ends, and is left out; "B13" moves to 14:00, so "b"
// has no entry at all. Programmes that merely reach into the range are returned with their full
// times, while coverage keeps the stored ones.
TEST_F(GuideQueryTest, ProgrammesOverlapTheRangeShiftedWhileCoverageIsNot) {
  shiftBy(60);

  const QHash<QString, QList<EpgProgramme>> result = testing::waitFor(
      repository_.programmes(kAccount, {u"a"_s, u"b"_s, u"d"_s}, at(1, 11), at(1, 12)));

  QHash<QString, QList<Slot>> slots;
  for (auto entry = result.begin(); entry != result.end(); ++entry) {
    for (const EpgProgramme& programme : *entry) {
      slots[entry.key()].append(*slotOf(programme));
    }
  }
  EXPECT_EQ(slots, (QHash<QString, QList<Slot>>{
                       {u"a"_s, {Slot{u"A10"_s, at(1, 11), at(1, 12)}}},
                       {u"d"_s,
                        {Slot{u"D long"_s, at(1, 11), at(1, 13)},
                         Slot{u"D overlap"_s, at(1, 11, 30), at(1, 12, 30)}}},
                   }));
  EXPECT_EQ(testing::waitFor(repository_.coverage(kAccount)),
            (GuideCoverage{.start = at(1, 0), .stop = at(2, 1)}));
  EXPECT_EQ(testing::waitFor(repository_.coverage(u"nobody"_s)), std::nullopt);
}

TEST_F(GuideQueryTest, CoverageSpansEveryChannelOfTheAccountAndNoOtherAccount) {
  // Another account's guide starts earlier and ends later, under ids that sort before, between
  // and after the account's own.
  write([](db::Writer& writer) {
    writer.insert<db::AccountsTable>(
        {.id = u"other"_s, .name = u"Other"_s, .kind = AccountKind::m3u, .createdAt = at(1, 0)});
  });
  // Four hours before 1 March, which is 20:00 on 28 February.
  const QDateTime evening = at(1, 0).addSecs(-4 * 3600);
  for (const Airing& show :
       std::vector<Airing>{{u"0"_s, evening, evening.addSecs(3600), u"Early"_s},
                           {u"bb"_s, evening.addSecs(3600), evening.addSecs(7200), u"Between"_s},
                           {u"z"_s, at(3, 0), at(3, 1), u"Late"_s}}) {
    addProgramme(show, u"other"_s);
  }

  EXPECT_EQ(testing::waitFor(repository_.coverage(kAccount)),
            (GuideCoverage{.start = at(1, 0), .stop = at(2, 1)}));
  // Asking for the other account as well shows that its rows were really stored, so their absence
  // from the first answer comes from the account filter.
  EXPECT_EQ(testing::waitFor(repository_.coverage(u"other"_s)),
            (GuideCoverage{.start = evening, .stop = at(3, 1)}));
}

// The instant may lie outside the programme, and the expected share still stays between 0 and 1.
struct ProgressCase {
  const char* name;
  std::optional<Slot> now;
  QDateTime at;
  double expected;
};

// Needs no database or server, since the share is worked out from the values in the NowNext alone.
class ProgressAtTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ProgressAtTest, IsTheElapsedShareOfTheCurrentProgramme) {
  std::optional<EpgProgramme> now;
  if (GetParam().now) {
    now = EpgProgramme{.accountId = kAccount,
                       .channelId = u"a"_s,
                       .start = GetParam().now->start,
                       .stop = GetParam().now->stop,
                       .title = GetParam().now->title};
  }
  // The extra parentheses keep the commas inside the braces from being read as separators of macro
  // arguments.
  EXPECT_DOUBLE_EQ((NowNext{.now = now, .next = std::nullopt}.progressAt(GetParam().at)),
                   GetParam().expected);
}

const Slot kHour{u"A10"_s, at(1, 10), at(1, 11)};

// Half an hour into a one-hour programme gives 0.5, and instants before or after it are held at 0
// and 1. A programme whose stop is not after its start gives 0, which avoids dividing by zero or
// by a negative length.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressAtTest,
    ::testing::Values(ProgressCase{"Midway", kHour, at(1, 10, 30), 0.5},
                      ProgressCase{"BeforeTheStart", kHour, at(1, 9), 0.0},
                      ProgressCase{"AfterTheStop", kHour, at(1, 12), 1.0},
                      ProgressCase{"NoLength", Slot{u"x"_s, at(1, 10), at(1, 10)}, at(1, 10), 0.0},
                      ProgressCase{"NegativeLength", Slot{u"x"_s, at(1, 11), at(1, 10)},
                                   at(1, 10, 30), 0.0},
                      ProgressCase{"NothingRunning", std::nullopt, at(1, 10, 30), 0.0}),
    [](const auto& test) { return test.param.name; });

// The fallback puts "stream:" before the channel's id, so "c3" becomes "stream:c3" and stays
// distinct from a guide id that happens to be "c3".
TEST(GuideIdTest, IsTheGuideIdElseTheStreamId) {
  const Channel withGuide{.accountId = kAccount, .id = u"c1"_s, .epgId = u"news"_s};
  const Channel without{.accountId = kAccount, .id = u"c3"_s};
  EXPECT_EQ(EpgRepository::guideIdOf(withGuide), u"news"_s);
  EXPECT_EQ(EpgRepository::guideIdOf(without), u"stream:c3"_s);
}

}  // namespace
}  // namespace zelvo
