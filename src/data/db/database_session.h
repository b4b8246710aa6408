#pragma once

#include <QList>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/db/sqlite.h"
#include "data/db/table_changes.h"
#include "data/db/table_sql.h"

namespace zelvo::db {

// Typed and raw reads on one connection. Lives on the database's thread for the length of one job.
class Reader {
 public:
  explicit Reader(sqlite::Connection& connection) : connection_(connection) {}

  // `SELECT * FROM "table" <clause>`, e.g. clause "WHERE account_id = ? ORDER BY sort_index".
  // Room for `expectedRows` is made before the first: a long list that grows as it is read
  // copies its rows and touches fresh memory at each growth.
  template <TableSpec Table>
  QList<typename Table::Row> select(std::string_view clause = {},
                                    const std::vector<SqlArg>& args = {},
                                    qsizetype expectedRows = 0) {
    const sqlite::StatementUse statement = prepared(selectSql<Table>(clause), args);
    QList<typename Table::Row> rows;
    rows.reserve(expectedRows);
    RowReader<Table> reader;
    while (statement->step()) {
      // Made in place: a long list would otherwise move every row once more.
      reader.readInto(*statement, rows.emplaceBack());
    }
    return rows;
  }

  template <TableSpec Table>
  std::optional<typename Table::Row> selectOne(std::string_view clause,
                                               const std::vector<SqlArg>& args = {}) {
    const sqlite::StatementUse statement = prepared(selectSql<Table>(clause), args);
    if (!statement->step()) {
      return std::nullopt;
    }
    return readRow<Table>(*statement);
  }

  // A raw select: calls `onRow(statement)` for each result row.
  template <typename OnRow>
  void query(const std::string& sql, const std::vector<SqlArg>& args, OnRow&& onRow) {
    const sqlite::StatementUse statement = prepared(sql, args);
    while (statement->step()) {
      onRow(std::as_const(*statement));
    }
  }

  // The first column of the first row of a raw select, as an integer.
  qint64 queryInt(const std::string& sql, const std::vector<SqlArg>& args = {});

  sqlite::Connection& connection() { return connection_; }

 protected:
  sqlite::StatementUse prepared(const std::string& sql, const std::vector<SqlArg>& args) {
    sqlite::StatementUse statement = connection_.cached(sql);
    bindArgs(*statement, args, 1);
    return statement;
  }

 private:
  template <TableSpec Table>
  static std::string selectSql(std::string_view clause) {
    return "SELECT * FROM " + quoted(Table::name) + (clause.empty() ? "" : " ") +
           std::string(clause);
  }

  sqlite::Connection& connection_;
};

// Typed writes, raw statements and transactions on the writing connection. Collects the change
// report of every typed write: inserts always, updates and deletes when a row changed, writes
// inside a transaction only once it commits. Raw statements report nothing.
class Writer : public Reader {
 public:
  using Reader::Reader;

  template <TableSpec Table>
  void insert(const typename Table::Companion& companion, InsertMode mode = InsertMode::plain) {
    validateForInsert<Table>(companion);
    const sqlite::StatementUse statement = connection().cached(insertSql<Table>(mode));
    bindInsert<Table>(*statement, companion);
    statement->run();
    report({Table::id, ChangeKind::insert});
  }

  // Inserts many rows with one prepared statement in one transaction (joining the caller's), e.g. a
  // whole catalogue section. Every row is checked before anything is written.
  template <TableSpec Table>
  void insertAll(const QList<typename Table::Companion>& companions,
                 InsertMode mode = InsertMode::plain) {
    for (const auto& companion : companions) {
      validateForInsert<Table>(companion);
    }
    transaction([&] {
      const sqlite::StatementUse statement = connection().cached(insertSql<Table>(mode));
      for (const auto& companion : companions) {
        bindInsert<Table>(*statement, companion);
        statement->run();
        statement->reset();
      }
      report({Table::id, ChangeKind::insert});
    });
  }

  // Inserts a whole row record, e.g. to restore a removed row as it was.
  template <TableSpec Table>
  void insertRow(const typename Table::Row& row, InsertMode mode = InsertMode::plain) {
    const sqlite::StatementUse statement = connection().cached(insertSql<Table>(mode));
    bindRow<Table>(*statement, row);
    statement->run();
    report({Table::id, ChangeKind::insert});
  }

  // Inserts `companion`, or, when its key exists, writes the present fields of `update` (by
  // default those of `companion`) with `update`'s values.
  template <TableSpec Table>
  void upsert(const typename Table::Companion& companion,
              const std::optional<typename Table::Companion>& update = std::nullopt) {
    validateForInsert<Table>(companion);
    const auto& changes = update ? *update : companion;
    const sqlite::StatementUse statement = connection().cached(upsertSql<Table>(changes));
    bindInsert<Table>(*statement, companion);
    bindPresent<Table>(*statement, changes, columnCount<Table>() + 1);
    statement->run();
    report({Table::id, ChangeKind::insert});
  }

  // Writes the present fields to the rows matching the condition (every row for an empty one);
  // returns how many changed.
  template <TableSpec Table>
  qint64 update(const typename Table::Companion& companion, const Condition& where) {
    const std::string set = assignments<Table>(companion);
    if (set.empty()) {
      return 0;
    }
    const sqlite::StatementUse statement =
        connection().cached("UPDATE " + quoted(Table::name) + " SET " + set + whereClause(where));
    bindArgs(*statement, where.args, bindPresent<Table>(*statement, companion, 1));
    statement->run();
    return reportIfChanged(Table::id, ChangeKind::update);
  }

  // Deletes the rows matching the condition (every row for an empty one); returns how many went.
  template <TableSpec Table>
  qint64 remove(const Condition& where) {
    const sqlite::StatementUse statement =
        connection().cached("DELETE FROM " + quoted(Table::name) + whereClause(where));
    bindArgs(*statement, where.args, 1);
    statement->run();
    return reportIfChanged(Table::id, ChangeKind::remove);
  }

  // Copies the write-ahead log into the file and empties it, so that the disk space of a large
  // delete or a VACUUM is given back instead of lingering in a log as large as the change. Does
  // less, without failing, while a reader still needs older pages of the log.
  void truncateLog() { execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

  // Runs `body` in one transaction: committed when it returns, rolled back when it throws, when
  // its reports are dropped. A transaction inside another joins the outer one.
  template <typename Body>
  decltype(auto) transaction(Body&& body) {
    if (transactionDepth_ > 0) {
      return body();
    }
    sqlite::Transaction transaction(connection());
    ++transactionDepth_;
    struct DepthGuard {
      Writer& writer;
      ~DepthGuard() {
        --writer.transactionDepth_;
        writer.uncommitted_.clear();
      }
    } guard{*this};
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      transaction.commit();
      committed();
    } else {
      auto result = body();
      transaction.commit();
      committed();
      return result;
    }
  }

  // A raw statement: reports nothing.
  void execute(const std::string& sql, const std::vector<SqlArg>& args = {}) {
    prepared(sql, args)->run();
  }

  // The reports collected so far, handed over once.
  std::vector<TableChange> takeChanges() { return std::exchange(changes_, {}); }

 private:
  void report(TableChange change) {
    auto& target = transactionDepth_ > 0 ? uncommitted_ : changes_;
    if (std::find(target.begin(), target.end(), change) == target.end()) {
      target.push_back(change);
    }
  }
  static std::string whereClause(const Condition& where) {
    return where.sql.empty() ? std::string() : " WHERE " + where.sql;
  }
  qint64 reportIfChanged(TableId table, ChangeKind kind) {
    const qint64 changed = connection().changes();
    if (changed > 0) {
      report({table, kind});
    }
    return changed;
  }
  void committed() {
    for (const TableChange& change : uncommitted_) {
      if (std::find(changes_.begin(), changes_.end(), change) == changes_.end()) {
        changes_.push_back(change);
      }
    }
  }

  std::vector<TableChange> changes_;
  std::vector<TableChange> uncommitted_;
  int transactionDepth_ = 0;
};

}  // namespace zelvo::db
