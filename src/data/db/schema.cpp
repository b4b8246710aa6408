#include "data/db/schema.h"

#include <string>
#include <tuple>

#include "data/db/table_sql.h"
#include "data/db/tables.h"

namespace zelvo::db {
namespace {

constexpr int kSchemaVersion = 4;

bool indexExists(sqlite::Connection& connection, std::string_view name) {
  sqlite::Statement statement =
      connection.prepare("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?");
  statement.bind(1, name);
  return statement.step();
}

// The statements carry no IF NOT EXISTS; an index that a file already has is kept.
void createIndices(sqlite::Connection& connection, std::size_t first) {
  for (std::size_t index = first; index < kIndexStatements.size(); ++index) {
    if (!indexExists(connection, kIndexNames[index])) {
      connection.execute(kIndexStatements[index]);
    }
  }
}

void createSchema(sqlite::Connection& connection) {
  std::apply([&](auto... tables) { (connection.execute(createTableSql<decltype(tables)>()), ...); },
             AllTables{});
  createIndices(connection, 0);
}

void upgradeSchema(sqlite::Connection& connection, int from) {
  if (from < 2) {
    const auto& image = std::get<7>(EpgProgrammesTable::columns());
    connection.execute("ALTER TABLE " + quoted(EpgProgrammesTable::name) + " ADD COLUMN " +
                       columnDefinition(image) + ";");
  }
  if (from < 3) {
    constexpr std::size_t kFirstRatingIndex = 9;  // movies_by_rating, then series_by_rating
    createIndices(connection, kFirstRatingIndex);
  }
  if (from < 4) {
    constexpr std::size_t kChannelOrderIndex = 11;
    createIndices(connection, kChannelOrderIndex);
  }
}

}  // namespace

int storedVersion(sqlite::Connection& connection) {
  sqlite::Statement statement = connection.prepare("PRAGMA user_version;");
  return statement.step() ? static_cast<int>(statement.columnInt(0)) : 0;
}

void prepareSchema(sqlite::Connection& connection) {
  const int version = storedVersion(connection);
  if (version < kSchemaVersion) {
    sqlite::Transaction transaction(connection);
    if (version == 0) {
      createSchema(connection);
    } else {
      upgradeSchema(connection, version);
    }
    connection.execute("PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";");
    transaction.commit();
  }
  connection.execute("PRAGMA foreign_keys = ON");
  sqlite::Statement journal = connection.prepare("PRAGMA journal_mode = WAL");
  journal.run();
  // In WAL mode a commit need not wait for the disk; a power cut may lose the last commits but
  // never corrupts the file.
  connection.execute("PRAGMA synchronous = NORMAL");
}

}  // namespace zelvo::db
