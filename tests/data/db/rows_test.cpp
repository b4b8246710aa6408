#include "data/db/rows.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/db/companions.h"
#include "data/db/table_sql.h"
#include "data/db/tables.h"
#include "support/database_test.h"
#include "support/local_time.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::localTimeAt;

template <typename Row>
QString textOf(const Row& row) {
  QString text;
  std::apply(
      [&](auto... tables) {
        (
            [&]<typename Table>(Table) {
              if constexpr (std::is_same_v<typename Table::Row, Row>) {
                text = db::rowText<Table>(row);
              }
            }(tables),
            ...);
      },
      db::AllTables{});
  return text;
}

// Record equality, showing both records when they differ.
template <typename Row>
::testing::AssertionResult sameRecord(const Row& actual, const Row& expected) {
  if (actual == expected) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "read   " << textOf(actual).toStdString() << "\nwanted "
                                       << textOf(expected).toStdString();
}

const Channel kNewsChannel{.accountId = u"a1"_s,
                           .id = u"c1"_s,
                           .name = u"News"_s,
                           .number = 7,
                           .logo = std::nullopt,
                           .categoryId = u"k1"_s,
                           .epgId = u"news.uk"_s,
                           .streamUrl = u"http://tv/1.ts"_s,
                           .headers = uR"({"User-Agent":"Zelvo"})"_s,
                           .catchupDays = 3,
                           .sortIndex = 4,
                           .addedAt = std::nullopt};

const MediaCategory kNewsCategory{.accountId = u"a1"_s,
                                  .kind = ContentKind::live,
                                  .id = u"k1"_s,
                                  .name = u"News & Weather"_s,
                                  .sortIndex = 2,
                                  .isAdult = true};

TEST(RowTextTest, NamesEachFieldWithItsValue) {
  const std::vector<std::pair<QString, QString>> cases{
      {db::rowText<db::ChannelsTable>(kNewsChannel),
       uR"(Channel(accountId: a1, id: c1, name: News, number: 7, logo: null, categoryId: k1, )"
       uR"(epgId: news.uk, streamUrl: http://tv/1.ts, headers: {"User-Agent":"Zelvo"}, )"
       uR"(catchupDays: 3, sortIndex: 4, addedAt: null))"_s},
      {db::rowText<db::CategoriesTable>(kNewsCategory),
       u"MediaCategory(accountId: a1, kind: ContentKind.live, id: k1, name: News & Weather, "
       u"sortIndex: 2, isAdult: true)"_s},
      {db::rowText<db::ContentLocksTable>(
           {.accountId = u"a1"_s, .kind = LockKind::movieCategory, .itemId = u"m9"_s}),
       u"ContentLock(accountId: a1, kind: LockKind.movieCategory, itemId: m9)"_s},
      {db::rowText<db::MoviesTable>({.accountId = u"a1"_s,
                                     .id = u"m1"_s,
                                     .name = u"Heat"_s,
                                     .poster = std::nullopt,
                                     .rating = 7.5,
                                     .year = 1995,
                                     .addedAt = std::nullopt,
                                     .categoryId = std::nullopt,
                                     .containerExt = u"mkv"_s,
                                     .streamUrl = std::nullopt,
                                     .sortIndex = 0}),
       u"Movie(accountId: a1, id: m1, name: Heat, poster: null, rating: 7.5, year: 1995, "
       u"addedAt: null, categoryId: null, containerExt: mkv, streamUrl: null, sortIndex: 0)"_s},
      // A companion tells absent fields from present ones, and a present null from both.
      {db::companionText<db::ChannelsTable>(
           {.accountId = u"a1"_s, .logo = std::nullopt, .catchupDays = 0, .addedAt = {}}),
       u"ChannelsCompanion(accountId: Value(a1), id: Value.absent(), name: Value.absent(), "
       u"number: Value.absent(), logo: Value(null), categoryId: Value.absent(), "
       u"epgId: Value.absent(), streamUrl: Value.absent(), headers: Value.absent(), "
       u"catchupDays: Value(0), sortIndex: Value.absent(), addedAt: Value.absent(), "
       u"rowid: Value.absent())"_s},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(text.toStdString(), expected.toStdString());
  }
}

TEST(RowRecordTest, WithTimesMovesOnlyTheTimes) {
  const EpgProgramme programme{.accountId = u"a1"_s,
                               .channelId = u"news.uk"_s,
                               .start = localTimeAt(1000),
                               .stop = localTimeAt(2000),
                               .title = u"News"_s,
                               .description = u"Headlines"_s,
                               .category = std::nullopt,
                               .image = u"http://img/1.png"_s};
  EXPECT_TRUE(sameRecord(withTimes(programme, programme.start, programme.stop), programme));

  EpgProgramme shifted = programme;
  shifted.start = localTimeAt(4600);
  shifted.stop = localTimeAt(5600);
  EXPECT_TRUE(sameRecord(withTimes(programme, localTimeAt(4600), localTimeAt(5600)), shifted));
}

class RowsTest : public testing::DatabaseTest {
 protected:
  template <typename Table>
  QList<typename Table::Row> rows(std::string clause = {}) {
    return read([&clause](db::Reader& reader) { return reader.select<Table>(clause); });
  }
  qint64 readInt(std::string sql) {
    return read([&sql](db::Reader& reader) { return reader.queryInt(sql); });
  }
  void execute(std::string sql) {
    write([&sql](db::Writer& writer) { writer.execute(sql); });
  }

  void SetUp() override {
    write([](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = u"a1"_s,
                                        .name = u"Home"_s,
                                        .kind = AccountKind::xtream,
                                        .createdAt = localTimeAt(1000)});
    });
  }
};

TEST_F(RowsTest, InsertLackingRequiredFieldsIsRejectedBeforeAnySqlRuns) {
  // The message names the fields and tells present from absent, but shows no value: one may be a
  // stream address that carries a password.
  const ChannelsCompanion channel{.accountId = u"a1"_s,
                                  .name = u"News"_s,
                                  .logo = std::nullopt,
                                  .streamUrl = u"http://tv/live/ann/s3cr3t/1.ts"_s,
                                  .catchupDays = 2};
  try {
    write([&channel](db::Writer& writer) { writer.insert<db::ChannelsTable>(channel); });
    FAIL() << "the insert was accepted";
  } catch (const db::InvalidDataError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Sorry, ChannelsCompanion(accountId: Value(…), id: Value.absent(), "
              "name: Value(…), number: Value.absent(), logo: Value(…), "
              "categoryId: Value.absent(), epgId: Value.absent(), streamUrl: Value(…), "
              "headers: Value.absent(), catchupDays: Value(…), sortIndex: Value.absent(), "
              "addedAt: Value.absent(), rowid: Value.absent()) cannot be used for that because: \n"
              "• id: This value was required, but isn't present\n"
              "• sortIndex: This value was required, but isn't present\n");
    EXPECT_EQ(std::string(error.what()).find("s3cr3t"), std::string::npos);
  }
  EXPECT_EQ(readInt("SELECT count(*) FROM channels"), 0);

  // The kind is required as well: a lock of no kind would lock nothing.
  EXPECT_THROW(write([](db::Writer& writer) {
                 writer.insert<db::ContentLocksTable>({.accountId = u"a1"_s, .itemId = u"c1"_s});
               }),
               db::InvalidDataError);
}

TEST_F(RowsTest, InsertGivesAbsentFieldsTheirDefaults) {
  const Account expected{.id = u"a1"_s,
                         .name = u"Home"_s,
                         .kind = AccountKind::xtream,
                         .displayHost = std::nullopt,
                         .status = AccountStatus::unknown,
                         .expiresAt = std::nullopt,
                         .maxConnections = std::nullopt,
                         .isDefault = false,
                         .sortOrder = 0,
                         .createdAt = localTimeAt(1000),
                         .lastUsedAt = std::nullopt,
                         .lastSyncedAt = std::nullopt,
                         .guideUpdatedAt = std::nullopt,
                         .guideSourceCount = 0,
                         .liveCount = 0,
                         .movieCount = 0,
                         .seriesCount = 0,
                         .guideShiftMinutes = 0};
  const auto accounts = rows<db::AccountsTable>();
  ASSERT_EQ(accounts.size(), 1);
  EXPECT_TRUE(sameRecord(accounts.front(), expected));

  // Also when the insert replaces a row: the replaced row's values are not kept.
  const auto replace = [&](const ChannelsCompanion& channel) {
    write([&channel](db::Writer& writer) {
      writer.insert<db::ChannelsTable>(channel, db::InsertMode::orReplace);
    });
  };
  replace({.accountId = u"a1"_s,
           .id = u"c1"_s,
           .name = u"News"_s,
           .logo = u"http://img/news.png"_s,
           .catchupDays = 7,
           .sortIndex = 1});
  replace({.accountId = u"a1"_s, .id = u"c1"_s, .name = u"News HD"_s, .sortIndex = 2});
  const auto channels = rows<db::ChannelsTable>();
  ASSERT_EQ(channels.size(), 1);
  EXPECT_EQ(channels.front().name, u"News HD"_s);
  EXPECT_EQ(channels.front().logo, std::nullopt);
  EXPECT_EQ(channels.front().catchupDays, 0);
}

TEST_F(RowsTest, UpdateWritesExactlyThePresentFields) {
  write([](db::Writer& writer) {
    writer.insert<db::AccountsTable>({.id = u"a2"_s,
                                      .name = u"Away"_s,
                                      .kind = AccountKind::m3u,
                                      .displayHost = u"tv.example"_s,
                                      .status = AccountStatus::active,
                                      .expiresAt = localTimeAt(9000),
                                      .maxConnections = 2,
                                      .sortOrder = 5,
                                      .createdAt = localTimeAt(2000),
                                      .lastUsedAt = localTimeAt(3000),
                                      .lastSyncedAt = localTimeAt(4000),
                                      .guideUpdatedAt = localTimeAt(5000),
                                      .guideSourceCount = 1,
                                      .liveCount = 10,
                                      .movieCount = 20,
                                      .seriesCount = 30,
                                      .guideShiftMinutes = -60});
  });
  const auto before = rows<db::AccountsTable>("ORDER BY id");

  EXPECT_EQ(write([](db::Writer& writer) {
              return writer.update<db::AccountsTable>({.isDefault = true}, {"id = ?", {u"a2"_s}});
            }),
            1);
  auto expected = before;
  expected[1].isDefault = true;
  auto after = rows<db::AccountsTable>("ORDER BY id");
  ASSERT_EQ(after.size(), 2);
  EXPECT_TRUE(sameRecord(after[0], expected[0]));
  EXPECT_TRUE(sameRecord(after[1], expected[1]));

  // A present null writes NULL in every targeted row.
  execute("UPDATE accounts SET guide_updated_at = 7000");
  execute(
      "INSERT INTO accounts (id, name, kind, created_at, guide_updated_at) "
      "VALUES ('a3', 'Spare', 'file', 0, 7000)");
  EXPECT_EQ(write([](db::Writer& writer) {
              return writer.update<db::AccountsTable>({.guideUpdatedAt = std::nullopt},
                                                      {"id IN (?, ?)", {u"a1"_s, u"a2"_s}});
            }),
            2);
  after = rows<db::AccountsTable>("ORDER BY id");
  ASSERT_EQ(after.size(), 3);
  EXPECT_TRUE(sameRecord(after[0], expected[0]));
  expected[1].guideUpdatedAt = std::nullopt;
  EXPECT_TRUE(sameRecord(after[1], expected[1]));
  EXPECT_EQ(after[2].guideUpdatedAt, localTimeAt(7000));
}

TEST_F(RowsTest, DateTimesAreStoredAsWholeSecondsTowardZero) {
  struct Case {
    QDateTime written;
    qint64 stored;
  };
  const QDate day(2024, 3, 10);
  const std::vector<Case> cases{
      {QDateTime(day, QTime(12, 0, 0, 900), Qt::LocalTime),
       QDateTime(day, QTime(12, 0), Qt::LocalTime).toSecsSinceEpoch()},
      {QDateTime::fromMSecsSinceEpoch(-1500, Qt::UTC), -1},
      {QDateTime::fromMSecsSinceEpoch(-500, Qt::UTC), 0},
  };
  for (const auto& [written, stored] : cases) {
    SCOPED_TRACE(written.toString(Qt::ISODateWithMs).toStdString());
    const FavoritesCompanion favorite{.accountId = u"a1"_s,
                                      .kind = ContentKind::movie,
                                      .itemId = u"m1"_s,
                                      .position = 0,
                                      .addedAt = written};
    write([&favorite](db::Writer& writer) {
      writer.insert<db::FavoritesTable>(favorite, db::InsertMode::orReplace);
    });
    EXPECT_EQ(readInt("SELECT added_at FROM favorites"), stored);

    const Favorite read = rows<db::FavoritesTable>().front();
    EXPECT_EQ(read.addedAt.toSecsSinceEpoch(), stored);
    EXPECT_EQ(read.addedAt.timeSpec(), Qt::UTC);
    EXPECT_EQ(read.addedAt.time().msec(), 0);
    Favorite asWritten = read;
    asWritten.addedAt = written;
    EXPECT_NE(read, asWritten);
  }
}

TEST_F(RowsTest, BooleanColumnsAcceptOnlyZeroAndOne) {
  constexpr int kCheckFailed = 275;  // SQLITE_CONSTRAINT_CHECK
  const std::vector<std::string> inserts{
      "INSERT INTO accounts (id, name, kind, created_at, is_default) "
      "VALUES ('a2', 'B', 'm3u', 0, %1)",
      "INSERT INTO categories (account_id, kind, id, name, sort_index, is_adult) "
      "VALUES ('a1', 'live', 'k1', 'News', 0, %1)",
      "INSERT INTO watch_progress (account_id, kind, item_id, updated_at, completed) "
      "VALUES ('a1', 'movie', 'm1', 0, %1)",
  };
  for (const auto& insert : inserts) {
    SCOPED_TRACE(insert);
    const auto withValue = [&](int value) {
      return QString::fromStdString(insert).arg(value).toStdString();
    };
    try {
      execute(withValue(2));
      ADD_FAILURE() << "2 was accepted";
    } catch (const sqlite::Error& error) {
      EXPECT_EQ(error.code(), kCheckFailed) << error.what();
    }
    EXPECT_NO_THROW(execute(withValue(1)));
  }
  EXPECT_TRUE(rows<db::AccountsTable>("WHERE id = 'a2'").front().isDefault);
  EXPECT_TRUE(rows<db::CategoriesTable>().front().isAdult);
  EXPECT_TRUE(rows<db::WatchProgressEntriesTable>().front().completed);
}

struct UnknownNameCase {
  const char* name;
  const char* insert;
  void (*select)(db::Reader&);

  friend void PrintTo(const UnknownNameCase& unknownName, std::ostream* out) {
    *out << unknownName.name;
  }
};

class UnknownEnumerationName : public RowsTest,
                               public ::testing::WithParamInterface<UnknownNameCase> {};

TEST_P(UnknownEnumerationName, FailsTheRead) {
  execute(GetParam().insert);
  EXPECT_THROW(read([select = GetParam().select](db::Reader& reader) { select(reader); }),
               db::InvalidRowError);
}

// Names are matched exactly, case included.
INSTANTIATE_TEST_SUITE_P(
    Columns, UnknownEnumerationName,
    ::testing::Values(
        UnknownNameCase{
            "AccountKind",
            "INSERT INTO accounts (id, name, kind, created_at) VALUES ('a2', 'B', 'Xtream', 0)",
            [](db::Reader& reader) { reader.select<db::AccountsTable>(); }},
        UnknownNameCase{"AccountStatus",
                        "INSERT INTO accounts (id, name, kind, status, created_at) "
                        "VALUES ('a2', 'B', 'm3u', 'banned', 0)",
                        [](db::Reader& reader) { reader.select<db::AccountsTable>(); }},
        UnknownNameCase{"LockKind",
                        "INSERT INTO content_locks (account_id, kind, item_id) "
                        "VALUES ('a1', 'livecategory', 'k1')",
                        [](db::Reader& reader) { reader.select<db::ContentLocksTable>(); }},
        UnknownNameCase{
            "ProgressKind",
            "INSERT INTO watch_progress (account_id, kind, item_id, updated_at) "
            "VALUES ('a1', 'film', 'm1', 0)",
            [](db::Reader& reader) { reader.selectOne<db::WatchProgressEntriesTable>({}); }}),
    [](const ::testing::TestParamInfo<UnknownNameCase>& param) {
      return std::string(param.param.name);
    });

TEST_F(RowsTest, ReadsEachTableFromItsOffsetInAJoinedSelect) {
  execute(
      "INSERT INTO channels (account_id, id, name, number, logo, category_id, epg_id, stream_url, "
      "headers, catchup_days, sort_index, added_at) VALUES ('a1', 'c1', 'News', 7, NULL, 'k1', "
      R"('news.uk', 'http://tv/1.ts', '{"User-Agent":"Zelvo"}', 3, 4, NULL))");
  execute(
      "INSERT INTO channels (account_id, id, name, sort_index) VALUES ('a1', 'c2', 'Loose', 5)");
  execute(
      "INSERT INTO categories (account_id, kind, id, name, sort_index, is_adult) "
      "VALUES ('a1', 'live', 'k1', 'News & Weather', 2, 1)");

  const auto joined = read([](db::Reader& reader) {
    std::vector<std::pair<MediaCategory, Channel>> pairs;
    reader.query(
        "SELECT categories.*, channels.* FROM categories JOIN channels "
        "ON channels.account_id = categories.account_id AND channels.category_id = categories.id",
        {}, [&](const sqlite::Statement& row) {
          pairs.emplace_back(db::readRow<db::CategoriesTable>(row, 0),
                             db::readRow<db::ChannelsTable>(row, 6));
        });
    return pairs;
  });
  ASSERT_EQ(joined.size(), 1);
  EXPECT_TRUE(sameRecord(joined[0].first, kNewsCategory));
  EXPECT_TRUE(sameRecord(joined[0].second, kNewsChannel));

  // A channel without a category reads NULL where the category's columns are, and a category
  // must not be made of them.
  EXPECT_THROW(read([](db::Reader& reader) {
                 reader.query(
                     "SELECT channels.*, categories.* FROM channels LEFT JOIN categories "
                     "ON categories.id = channels.category_id WHERE channels.id = 'c2'",
                     {}, [](const sqlite::Statement& row) {
                       db::readRow<db::ChannelsTable>(row, 0);
                       db::readRow<db::CategoriesTable>(row, 12);
                     });
               }),
               db::InvalidRowError);
}

// Reading asks SQLite for a value's type only when the value reads as 0, 0.0 or no text: those
// must still be told apart from NULL, in lists and single rows alike.
TEST_F(RowsTest, NullIsToldApartFromZeroAndEmptyText) {
  execute(
      "INSERT INTO channels (account_id, id, name, number, logo, category_id, catchup_days, "
      "sort_index, added_at) VALUES ('a1', 'zero', '', 0, '', '', 0, 0, 0), "
      "('a1', 'null', 'n', NULL, NULL, NULL, 0, 1, NULL)");
  execute(
      "INSERT INTO movies (account_id, id, name, rating, sort_index) "
      "VALUES ('a1', 'zero', 'z', 0.0, 0), ('a1', 'null', 'n', NULL, 1)");

  for (const QList<Channel>& channels :
       {rows<db::ChannelsTable>("ORDER BY sort_index"), read([](db::Reader& reader) {
          return QList<Channel>{*reader.selectOne<db::ChannelsTable>("WHERE id = 'zero'"),
                                *reader.selectOne<db::ChannelsTable>("WHERE id = 'null'")};
        })}) {
    ASSERT_EQ(channels.size(), 2);
    const Channel& zero = channels[0];
    EXPECT_FALSE(zero.name.isNull());
    EXPECT_EQ(zero.number, std::optional<qint64>(0));
    EXPECT_EQ(zero.logo, std::optional(QString()));
    EXPECT_TRUE(zero.categoryId && !zero.categoryId->isNull());
    EXPECT_EQ(zero.addedAt, std::optional(QDateTime::fromSecsSinceEpoch(0, Qt::UTC)));
    const Channel& null = channels[1];
    EXPECT_EQ(null.number, std::nullopt);
    EXPECT_EQ(null.logo, std::nullopt);
    EXPECT_EQ(null.categoryId, std::nullopt);
    EXPECT_EQ(null.addedAt, std::nullopt);
  }
  const QList<Movie> movies = rows<db::MoviesTable>("ORDER BY sort_index");
  ASSERT_EQ(movies.size(), 2);
  EXPECT_EQ(movies[0].rating, std::optional(0.0));
  EXPECT_EQ(movies[1].rating, std::nullopt);
}

// NULL in a column that may not be null fails the read whatever the column's type; 0 there reads.
TEST_F(RowsTest, NullFailsTheReadOfAColumnThatMayNotBeNull) {
  struct Case {
    const char* sql;  // a category's columns
    bool fails;
  };
  for (const Case& row : {
           Case{"SELECT 'a1', 'live', 'k1', 'News', 0, 0", false},
           Case{"SELECT 'a1', 'live', 'k1', '', 0, 0", false},
           Case{"SELECT 'a1', 'live', 'k1', NULL, 0, 0", true},
           Case{"SELECT 'a1', NULL, 'k1', 'News', 0, 0", true},
           Case{"SELECT 'a1', 'live', 'k1', 'News', NULL, 0", true},
           Case{"SELECT 'a1', 'live', 'k1', 'News', 0, NULL", true},
       }) {
    const auto readIt = [this, &row] {
      read([&row](db::Reader& reader) {
        reader.query(row.sql, {}, [](const sqlite::Statement& statement) {
          db::readRow<db::CategoriesTable>(statement);
        });
      });
    };
    if (row.fails) {
      EXPECT_THROW(readIt(), db::InvalidRowError) << row.sql;
    } else {
      EXPECT_NO_THROW(readIt()) << row.sql;
    }
  }
}

// A list shares a text with the row before only where the two are equal: texts of the same
// length, an empty text and NULL between equal ones all read as stored.
TEST_F(RowsTest, AListSharesOnlyEqualTextsWithTheRowBefore) {
  const std::vector<std::optional<QString>> categories = {
      u"k1"_s, u"k1"_s, u"k2"_s, std::nullopt, u"k2"_s, u""_s, u"k12"_s, u"k1"_s, u""_s};
  write([&categories](db::Writer& writer) {
    for (std::size_t index = 0; index < categories.size(); ++index) {
      writer.insert<db::ChannelsTable>({.accountId = u"a1"_s,
                                        .id = QString::number(index),
                                        .name = index % 2 == 0 ? u"Even"_s : u"Odd!"_s,
                                        .categoryId = categories[index],
                                        .sortIndex = qint64(index)});
    }
  });
  const QList<Channel> channels = rows<db::ChannelsTable>("ORDER BY sort_index");
  ASSERT_EQ(channels.size(), qsizetype(categories.size()));
  for (qsizetype index = 0; index < channels.size(); ++index) {
    EXPECT_EQ(channels[index].categoryId, categories[std::size_t(index)]) << index;
    EXPECT_EQ(channels[index].id, QString::number(index));
    EXPECT_EQ(channels[index].name, index % 2 == 0 ? u"Even"_s : u"Odd!"_s);
    // The account's id, the same on every row, is held once.
    EXPECT_EQ(channels[index].accountId.constData(), channels[0].accountId.constData());
  }
}

TEST_F(RowsTest, WholeRecordInsertedReadsBackEqual) {
  const Favorite favorite{.accountId = u"a1"_s,
                          .kind = ContentKind::series,
                          .itemId = u"s1"_s,
                          .position = 3,
                          .addedAt = localTimeAt(1'700'000'000)};
  write([&favorite](db::Writer& writer) {
    writer.insertRow<db::FavoritesTable>(favorite);
    writer.insertRow<db::ChannelsTable>(kNewsChannel);
  });
  EXPECT_TRUE(sameRecord(rows<db::FavoritesTable>().front(), favorite));
  EXPECT_TRUE(sameRecord(rows<db::ChannelsTable>().front(), kNewsChannel));

  // Restoring a kept record replaces the row of the same key.
  Favorite moved = favorite;
  moved.position = 9;
  write([&moved](db::Writer& writer) {
    writer.insertRow<db::FavoritesTable>(moved, db::InsertMode::orReplace);
  });
  const auto favorites = rows<db::FavoritesTable>();
  ASSERT_EQ(favorites.size(), 1);
  EXPECT_TRUE(sameRecord(favorites.front(), moved));
}

}  // namespace
}  // namespace zelvo
