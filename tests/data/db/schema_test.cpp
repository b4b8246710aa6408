/*
 * Pins the exact SQL text of the database's tables and indices, and what opening a file does to it
 * at stored versions 0 to 5. The two statement lists are the reference: they are compared with the
 * SQL built from the table types, used to write files of other versions, and turned into the text
 * expected in sqlite_master. An upgrade test first writes a file over a plain SQLite connection,
 * then reads it through the database under test, whose opening does the upgrade. The last tests
 * check that a file that can't be opened gives one lasting error.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <tuple>
#include <vector>

#include "data/db/sqlite.h"
#include "data/db/table_sql.h"
#include "data/db/tables.h"
#include "data/db/zelvo_database.h"
#include "support/database_test.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The schema of version 3, statement for statement, in creation order.
const std::vector<std::string> kTableStatements{
    R"(CREATE TABLE IF NOT EXISTS "accounts" ("id" TEXT NOT NULL, "name" TEXT NOT NULL, )"
    R"("kind" TEXT NOT NULL, "display_host" TEXT NULL, "status" TEXT NOT NULL DEFAULT 'unknown', )"
    R"("expires_at" INTEGER NULL, "max_connections" INTEGER NULL, )"
    R"("is_default" INTEGER NOT NULL DEFAULT 0 CHECK ("is_default" IN (0, 1)), )"
    R"("sort_order" INTEGER NOT NULL DEFAULT 0, "created_at" INTEGER NOT NULL, )"
    R"("last_used_at" INTEGER NULL, "last_synced_at" INTEGER NULL, "guide_updated_at" INTEGER NULL, )"
    R"("guide_source_count" INTEGER NOT NULL DEFAULT 0, "live_count" INTEGER NOT NULL DEFAULT 0, )"
    R"("movie_count" INTEGER NOT NULL DEFAULT 0, "series_count" INTEGER NOT NULL DEFAULT 0, )"
    R"("guide_shift_minutes" INTEGER NOT NULL DEFAULT 0, PRIMARY KEY ("id"));)",

    R"(CREATE TABLE IF NOT EXISTS "categories" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("kind" TEXT NOT NULL, "id" TEXT NOT NULL, "name" TEXT NOT NULL, )"
    R"("sort_index" INTEGER NOT NULL, )"
    R"("is_adult" INTEGER NOT NULL DEFAULT 0 CHECK ("is_adult" IN (0, 1)), )"
    R"(PRIMARY KEY ("account_id", "kind", "id"));)",

    R"(CREATE TABLE IF NOT EXISTS "channels" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("id" TEXT NOT NULL, "name" TEXT NOT NULL, "number" INTEGER NULL, "logo" TEXT NULL, )"
    R"("category_id" TEXT NULL, "epg_id" TEXT NULL, "stream_url" TEXT NULL, "headers" TEXT NULL, )"
    R"("catchup_days" INTEGER NOT NULL DEFAULT 0, "sort_index" INTEGER NOT NULL, )"
    R"("added_at" INTEGER NULL, PRIMARY KEY ("account_id", "id"));)",

    R"(CREATE TABLE IF NOT EXISTS "movies" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("id" TEXT NOT NULL, "name" TEXT NOT NULL, "poster" TEXT NULL, "rating" REAL NULL, )"
    R"("year" INTEGER NULL, "added_at" INTEGER NULL, "category_id" TEXT NULL, )"
    R"("container_ext" TEXT NULL, "stream_url" TEXT NULL, "sort_index" INTEGER NOT NULL, )"
    R"(PRIMARY KEY ("account_id", "id"));)",

    R"(CREATE TABLE IF NOT EXISTS "series" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("id" TEXT NOT NULL, "name" TEXT NOT NULL, "cover" TEXT NULL, "backdrop" TEXT NULL, )"
    R"("plot" TEXT NULL, "rating" REAL NULL, "year" INTEGER NULL, "genre" TEXT NULL, )"
    R"("updated_at" INTEGER NULL, "category_id" TEXT NULL, "sort_index" INTEGER NOT NULL, )"
    R"(PRIMARY KEY ("account_id", "id"));)",

    R"(CREATE TABLE IF NOT EXISTS "episodes" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("id" TEXT NOT NULL, "series_id" TEXT NOT NULL, "season" INTEGER NOT NULL, )"
    R"("episode" INTEGER NOT NULL, "title" TEXT NOT NULL, "container_ext" TEXT NULL, )"
    R"("stream_url" TEXT NULL, "duration_secs" INTEGER NULL, "plot" TEXT NULL, "still" TEXT NULL, )"
    R"("air_date" INTEGER NULL, PRIMARY KEY ("account_id", "id"));)",

    R"(CREATE TABLE IF NOT EXISTS "favorites" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("kind" TEXT NOT NULL, "item_id" TEXT NOT NULL, "position" INTEGER NOT NULL, )"
    R"("added_at" INTEGER NOT NULL, PRIMARY KEY ("account_id", "kind", "item_id"));)",

    R"(CREATE TABLE IF NOT EXISTS "watch_progress" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("kind" TEXT NOT NULL, "item_id" TEXT NOT NULL, "series_id" TEXT NULL, )"
    R"("position_ms" INTEGER NOT NULL DEFAULT 0, "duration_ms" INTEGER NOT NULL DEFAULT 0, )"
    R"("completed" INTEGER NOT NULL DEFAULT 0 CHECK ("completed" IN (0, 1)), )"
    R"("updated_at" INTEGER NOT NULL, PRIMARY KEY ("account_id", "kind", "item_id"));)",

    R"(CREATE TABLE IF NOT EXISTS "epg_programmes" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("channel_id" TEXT NOT NULL, "start" INTEGER NOT NULL, "stop" INTEGER NOT NULL, )"
    R"("title" TEXT NOT NULL, "description" TEXT NULL, "category" TEXT NULL, "image" TEXT NULL, )"
    R"(PRIMARY KEY ("account_id", "channel_id", "start"));)",

    R"(CREATE TABLE IF NOT EXISTS "content_locks" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("kind" TEXT NOT NULL, "item_id" TEXT NOT NULL, )"
    R"(PRIMARY KEY ("account_id", "kind", "item_id"));)",
};

// Order matters twice: the upgrade tests take the first nine or eleven entries as the indices of
// earlier versions, and the list is compared with creation order. A new index therefore belongs at
// the end. These texts have no IF NOT EXISTS and no ";", so they already equal what sqlite_master
// holds.
const std::vector<std::string> kIndexStatements{
    "CREATE INDEX channels_by_category ON channels (account_id, category_id, sort_index)",
    "CREATE INDEX channels_by_epg ON channels (account_id, epg_id)",
    "CREATE INDEX movies_by_category ON movies (account_id, category_id, sort_index)",
    "CREATE INDEX movies_by_added ON movies (account_id, added_at)",
    "CREATE INDEX series_by_category ON series (account_id, category_id, sort_index)",
    "CREATE INDEX series_by_updated ON series (account_id, updated_at)",
    "CREATE INDEX episodes_by_series ON episodes (account_id, series_id, season, episode)",
    "CREATE INDEX progress_by_recent ON watch_progress (account_id, updated_at)",
    "CREATE INDEX epg_by_stop ON epg_programmes (account_id, stop)",
    "CREATE INDEX movies_by_rating ON movies (account_id, rating)",
    "CREATE INDEX series_by_rating ON series (account_id, rating)",
    "CREATE INDEX channels_in_order ON channels (account_id, sort_index)",
};
// Files of versions 1 and 2 have the first nine, files of version 3 the first eleven.
constexpr std::ptrdiff_t kVersionTwoIndices = 9;
// Signed so that it can be added to an iterator. The first eleven entries take in the two rating
// indices and leave out only channels_in_order.
constexpr std::ptrdiff_t kVersionThreeIndices = 11;

// The guide programmes of version 1, before `image`.
const std::string kVersion1Programmes =
    R"(CREATE TABLE IF NOT EXISTS "epg_programmes" ()"
    R"("account_id" TEXT NOT NULL REFERENCES accounts (id) ON DELETE CASCADE, )"
    R"("channel_id" TEXT NOT NULL, "start" INTEGER NOT NULL, "stop" INTEGER NOT NULL, )"
    R"("title" TEXT NOT NULL, "description" TEXT NULL, "category" TEXT NULL, )"
    R"(PRIMARY KEY ("account_id", "channel_id", "start"));)";

// Zero-based position of epg_programmes in kTableStatements: accounts is 0 and watch_progress 7.
// It has to move with the entry if a table is put in before it.
constexpr int kEpgProgrammes = 8;

// The text SQLite keeps in sqlite_master for a statement: without IF NOT EXISTS and the ";".
std::string storedForm(std::string statement) {
  // The search text starts with a space, so one space stays behind: CREATE TABLE IF NOT EXISTS
  // "movies" becomes CREATE TABLE "movies". A statement without the clause passes through
  // unchanged.
  if (const auto at = statement.find(" IF NOT EXISTS"); at != std::string::npos) {
    statement.erase(at, std::string_view(" IF NOT EXISTS").size());
  }
  if (statement.ends_with(';')) {
    statement.pop_back();
  }
  return statement;
}

std::vector<std::string> storedForms(const std::vector<std::string>& statements) {
  std::vector<std::string> forms;
  for (const auto& statement : statements) {
    forms.push_back(storedForm(statement));
  }
  return forms;
}

// The expected result of a new file and of every completed upgrade: ten tables, then twelve
// indices. Vector equality compares the order too, so an upgrade that creates its indices in
// another order fails.
std::vector<std::string> versionFourSchema() {
  auto schema = storedForms(kTableStatements);
  for (const auto& statement : kIndexStatements) {
    schema.push_back(statement);
  }
  return schema;
}

// Adds to the shared fixture the means to write a file of a chosen version and to read back its
// schema and version. makeFile has to come before a test's first read or write, because the tests
// are about what opening does to a file that already exists.
class SchemaTest : public testing::DatabaseTest {
 protected:
  // Writes a file with these statements and this stored version, as an earlier or later program
  // would have left it.
  void makeFile(const std::vector<std::string>& statements, int version) {
    // A plain connection runs none of the create or upgrade steps, so the file holds just the
    // given statements. It is local, and so gone before the database under test is read.
    sqlite::Connection connection(database.path(), sqlite::Connection::Mode::ReadWrite);
    for (const auto& statement : statements) {
      connection.execute(statement);
    }
    connection.execute("PRAGMA user_version = " + std::to_string(version));
  }

  // The statements of the file's own tables and indices, in creation order.
  std::vector<std::string> schema() {
    return read([](db::Reader& reader) {
      std::vector<std::string> statements;
      // The name filter drops SQLite's own entries, such as the automatic indices behind the
      // primary keys, which have no SQL text. Ordering by rowid gives the order in which the
      // entries were added.
      reader.query("SELECT sql FROM sqlite_master WHERE name NOT LIKE 'sqlite_%' ORDER BY rowid",
                   {}, [&](const sqlite::Statement& row) {
                     statements.push_back(row.columnText(0).toStdString());
                   });
      return statements;
    });
  }

  qint64 version() {
    return read([](db::Reader& reader) { return reader.queryInt("PRAGMA user_version"); });
  }
};

TEST(SchemaStatements, TablesAreAssembledCharacterForCharacter) {
  std::vector<std::string> statements;
  // Unpacks the tuple of table types and uses only the type of each element. The comma fold runs
  // from left to right, so the order of AllTables is checked along with the text.
  std::apply(
      [&](auto... tables) { (statements.push_back(db::createTableSql<decltype(tables)>()), ...); },
      db::AllTables{});
  EXPECT_EQ(statements, kTableStatements);
}

// No file is written first, so the first read meets an empty database and the whole schema has to
// come from the create step.
TEST_F(SchemaTest, NewFileGetsTheTablesThenTheIndicesAtVersionFour) {
  EXPECT_EQ(schema(), versionFourSchema());
  EXPECT_EQ(version(), 4);
  // The journal mode is stored in the file, so a reader can report it.
  const QString journal = read([](db::Reader& reader) {
    QString mode;
    reader.query("PRAGMA journal_mode", {},
                 [&](const sqlite::Statement& row) { mode = row.columnText(0); });
    return mode;
  });
  EXPECT_EQ(journal, u"wal"_s);
  // Unlike the journal mode, foreign key enforcement is a setting of each connection and isn't
  // kept in the file, so it is the writer that has to be asked.
  EXPECT_EQ(write([](db::Writer& writer) { return writer.queryInt("PRAGMA foreign_keys"); }), 1);
}

TEST_F(SchemaTest, ForeignKeysRejectRowsOfUnknownAccountsAndCascadeDeletes) {
  // The account goes in first, since the favorite refers to it and the key is checked as the row
  // is inserted.
  write([](db::Writer& writer) {
    writer.execute(
        "INSERT INTO accounts (id, name, kind, created_at) VALUES ('a1', 'A', 'm3u', 0)");
    writer.execute(
        "INSERT INTO favorites (account_id, kind, item_id, position, added_at) "
        "VALUES ('a1', 'live', 'c1', 0, 0)");
  });
  // The row fills every required column and its key is new, so the unknown account is the only
  // reason left for the insert to fail.
  EXPECT_THROW(write([](db::Writer& writer) {
                 writer.execute(
                     "INSERT INTO favorites (account_id, kind, item_id, position, added_at) "
                     "VALUES ('nobody', 'live', 'c1', 0, 0)");
               }),
               sqlite::Error);

  write([](db::Writer& writer) { writer.execute("DELETE FROM accounts WHERE id = 'a1'"); });
  // Zero shows both that the delete cascaded to the favorite of a1 and that the refused row for
  // the unknown account was not kept.
  EXPECT_EQ(
      read([](db::Reader& reader) { return reader.queryInt("SELECT count(*) FROM favorites"); }),
      0);
}

TEST_F(SchemaTest, VersionOneFileGainsTheImageColumnAndKeepsEverythingElse) {
  auto statements = kTableStatements;
  // Only this one table differs in version 1; the other nine are the same as in version 4.
  statements[kEpgProgrammes] = kVersion1Programmes;
  statements.insert(statements.end(), kIndexStatements.begin(),
                    kIndexStatements.begin() + kVersionTwoIndices);
  statements.push_back(
      "INSERT INTO accounts (id, name, kind, created_at) VALUES ('a1', 'Home', 'xtream', 100)");
  statements.push_back(
      "INSERT INTO epg_programmes (account_id, channel_id, start, stop, title, description) VALUES "
      "('a1', 'bbc1', 1000, 2000, 'News', 'The news'), ('a1', 'bbc1', 2000, 3000, 'Film', NULL)");
  // The inserts run after the tables and indices exist, and before the version is set, so the
  // upgrade finds a file with data in it.
  makeFile(statements, 1);

  // SQLite adds the column after the last one, so the upgraded file reads like a new one.
  EXPECT_EQ(schema(), versionFourSchema());
  EXPECT_EQ(version(), 4);
  // Reading through the table type, and not by a plain count, shows that the upgraded rows still
  // map to its fields with the added column present.
  const auto programmes = read(
      [](db::Reader& reader) { return reader.select<db::EpgProgrammesTable>("ORDER BY start"); });
  ASSERT_EQ(programmes.size(), 2);
  EXPECT_EQ(programmes[0].title, u"News"_s);
  EXPECT_EQ(programmes[0].description, u"The news"_s);
  // The stored integer is a time in seconds since the epoch: the first programme was written with
  // stop 2000.
  EXPECT_EQ(programmes[0].stop.toSecsSinceEpoch(), 2000);
  EXPECT_EQ(programmes[1].description, std::nullopt);
  // Rows written before the column existed read as NULL in it, which arrives here as an empty
  // optional.
  for (const auto& programme : programmes) {
    EXPECT_EQ(programme.image, std::nullopt);
  }
  EXPECT_EQ(
      read([](db::Reader& reader) { return reader.queryInt("SELECT count(*) FROM accounts"); }), 1);
}

TEST_F(SchemaTest, VersionTwoFileGainsTheRatingIndicesAndKeepsItsRows) {
  auto statements = kTableStatements;
  // Nine of the twelve indices go in, so the upgrade has to add the two rating indices and then
  // channels_in_order, in that order, to match a new file.
  statements.insert(statements.end(), kIndexStatements.begin(),
                    kIndexStatements.begin() + kVersionTwoIndices);
  statements.push_back(
      "INSERT INTO accounts (id, name, kind, created_at) VALUES ('a1', 'Home', 'xtream', 100)");
  statements.push_back(
      "INSERT INTO movies (account_id, id, name, rating, sort_index) VALUES ('a1', 'm1', 'M', 7, "
      "0)");
  makeFile(statements, 2);

  EXPECT_EQ(schema(), versionFourSchema());
  EXPECT_EQ(version(), 4);
  EXPECT_EQ(read([](db::Reader& reader) { return reader.queryInt("SELECT count(*) FROM movies"); }),
            1);
}

TEST_F(SchemaTest, VersionThreeFileGainsTheChannelOrderIndexAndKeepsItsRows) {
  auto statements = kTableStatements;
  // Eleven of the twelve indices go in, which leaves only channels_in_order for the upgrade to
  // add. The rows below are inserted with c2 first, so insertion order differs from sort_index
  // order.
  statements.insert(statements.end(), kIndexStatements.begin(),
                    kIndexStatements.begin() + kVersionThreeIndices);
  statements.push_back(
      "INSERT INTO accounts (id, name, kind, created_at) VALUES ('a1', 'Home', 'xtream', 100)");
  statements.push_back(
      "INSERT INTO channels (account_id, id, name, stream_url, sort_index) VALUES "
      "('a1', 'c2', 'Two', 'http://127.0.0.1/2', 1), ('a1', 'c1', 'One', 'http://127.0.0.1/1', 0)");
  makeFile(statements, 3);

  EXPECT_EQ(schema(), versionFourSchema());
  EXPECT_EQ(version(), 4);
  // The account's channels come in their order straight from the index, with no sorting step.
  const auto plan = read([](db::Reader& reader) {
    std::vector<std::string> steps;
    // Each row of the plan is one step, and its fourth column, index 3, holds the readable
    // description.
    reader.query(
        "EXPLAIN QUERY PLAN SELECT * FROM channels WHERE account_id = 'a1' ORDER BY sort_index", {},
        [&](const sqlite::Statement& row) { steps.push_back(row.columnText(3).toStdString()); });
    return steps;
  });
  // A sort would show up as a further step of its own, so comparing the whole list rules it out as
  // well as naming the index.
  EXPECT_EQ(
      plan,
      (std::vector<std::string>{"SEARCH channels USING INDEX channels_in_order (account_id=?)"}));
  const auto channels = read(
      [](db::Reader& reader) { return reader.select<db::ChannelsTable>("ORDER BY sort_index"); });
  ASSERT_EQ(channels.size(), 2);
  EXPECT_EQ(channels[0].name, u"One"_s);
}

TEST_F(SchemaTest, VersionFourFileIsLeftAsItIs) {
  // Had the create step run, the missing tables and indices would have come back.
  makeFile({kTableStatements[0], kTableStatements[1]}, 4);

  // Eight tables and all indices are missing from this file, and they must stay missing: at
  // version 4 the stored number alone decides that there is nothing to do.
  EXPECT_EQ(schema(),
            (std::vector{storedForm(kTableStatements[0]), storedForm(kTableStatements[1])}));
  EXPECT_EQ(version(), 4);
  // Settings of the connection still have to be applied when the schema steps are skipped.
  EXPECT_EQ(write([](db::Writer& writer) { return writer.queryInt("PRAGMA foreign_keys"); }), 1);
}

TEST_F(SchemaTest, LaterVersionKeepsItsSchemaAndItsVersion) {
  // A later program's file; rewriting its version would make that program upgrade it again.
  auto statements = kTableStatements;
  // A table this program doesn't know makes the file differ from its own schema. The file also has
  // none of the twelve indices, so an upgrade step that ran by mistake would show in the
  // comparison below.
  statements.push_back("CREATE TABLE recordings (id TEXT PRIMARY KEY)");
  makeFile(statements, 5);

  auto expected = storedForms(kTableStatements);
  expected.push_back("CREATE TABLE recordings (id TEXT PRIMARY KEY)");
  EXPECT_EQ(schema(), expected);
  // A version above 4 is neither lowered nor treated as an error; the file stays usable, as the
  // reads here show.
  EXPECT_EQ(version(), 5);
  EXPECT_EQ(write([](db::Writer& writer) { return writer.queryInt("PRAGMA foreign_keys"); }), 1);
}

TEST_F(SchemaTest, HalfCreatedFileWithoutVersionIsCompleted) {
  // The tables and the first indices, as a program that created them one by one without a
  // transaction could have left them.
  auto statements = kTableStatements;
  // The three are channels_by_category, channels_by_epg and movies_by_category. Creating an index
  // whose name is taken is an error in SQLite, so the create step has to cope with those already
  // there and still add the other nine in order.
  statements.insert(statements.end(), kIndexStatements.begin(), kIndexStatements.begin() + 3);
  // 0 is also what SQLite reports for a brand new file, so this file takes the same path as an
  // empty one.
  makeFile(statements, 0);

  EXPECT_EQ(schema(), versionFourSchema());
  EXPECT_EQ(version(), 4);
}

// A file that cannot be opened fails the first statement, and every later statement fails with
// the same error.
void expectEveryStatementFailsAlike(const QString& path, const QString& temporaryFolder) {
  ZelvoDatabase database(path, temporaryFolder);
  // Runs a task to its end and turns its outcome into a code and a message that can be compared.
  // The message is copied into a string because the error is gone after the catch. An exception of
  // another type isn't caught and fails the test.
  const auto failure = [](auto task) -> std::pair<int, std::string> {
    try {
      testing::waitFor(std::move(task));
    } catch (const sqlite::Error& error) {
      return {error.code(), error.what()};
    }
    return {0, "no error"};
  };
  const auto count = [](db::Reader& reader) {
    return reader.queryInt("SELECT count(*) FROM accounts");
  };
  const auto first = failure(database.read(count));
  // Without this check the comparisons below would also hold if nothing failed, as each outcome
  // would then be 0 and "no error".
  EXPECT_NE(first.first, 0) << first.second;
  // Code and message both have to match, for a repeated read, for a write and for the size query,
  // which is given no statement by the caller.
  EXPECT_EQ(failure(database.read(count)), first);
  EXPECT_EQ(
      failure(database.write([](db::Writer& writer) { writer.execute("DELETE FROM accounts"); })),
      first);
  EXPECT_EQ(failure(database.sizeInBytes()), first);
}

TEST(SchemaOpenFailure, PathUnderAMissingFolder) {
  QTemporaryDir folder;
  // SQLite can create a missing file but not a missing folder, so the open itself fails.
  expectEveryStatementFailsAlike(folder.filePath(u"missing/zelvo.sqlite"_s), folder.path());
}

TEST(SchemaOpenFailure, FileOfGarbageBytes) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"zelvo.sqlite"_s);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // A SQLite file starts with a fixed header text, which these bytes lack, so the content is
  // refused although the file exists and can be read.
  file.write(QByteArray(8192, 'x'));
  // Closing writes out what QFile still buffers, so the database sees all 8192 bytes.
  file.close();
  expectEveryStatementFailsAlike(path, folder.path());
  // The file is left as it was.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The database was local to the helper and is gone by now, so this also covers anything it might
  // have written while closing. The comparison covers length as well as content.
  EXPECT_EQ(file.readAll(), QByteArray(8192, 'x'));
}

}  // namespace
}  // namespace zelvo
