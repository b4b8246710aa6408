#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zelvo::sqlite {

// An error reported by SQLite, with its extended result code and message.
class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& message);
  int code() const { return code_; }

 private:
  int code_;
};

// The storage class of a result column's value.
enum class ValueType { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };

// One prepared statement. A QStringView is bound as a UTF-8 copy that the statement keeps; a UTF-8
// text is not copied: it must stay alive until the statement has been stepped to its end or reset.
class Statement {
 public:
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  // Parameters are numbered from 1.
  void bindNull(int index);
  void bind(int index, qint64 value);
  void bind(int index, double value);
  void bind(int index, QStringView value);
  void bind(int index, std::string_view utf8);

  // Runs to the next row: true when a row is available, false when the statement is done.
  bool step();
  // Steps a statement that returns no rows.
  void run();
  // Makes the statement ready to run again, with all parameters unbound.
  void reset();

  int columnCount() const;
  std::string_view columnName(int column) const;
  ValueType columnType(int column) const;
  qint64 columnInt(int column) const;
  double columnDouble(int column) const;
  QString columnText(int column) const;
  // A column's value, or none for NULL: one call into SQLite for most values, where asking for
  // the type first takes two.
  std::optional<qint64> columnIntOrNull(int column) const;
  std::optional<double> columnDoubleOrNull(int column) const;
  // The UTF-8 bytes of a text column, valid until the next step or reset.
  std::optional<std::string_view> columnUtf8OrNull(int column) const;

  sqlite3_stmt* handle() const { return statement_; }

 private:
  friend class Connection;
  Statement(sqlite3* database, sqlite3_stmt* statement);
  void check(int result) const;

  sqlite3* database_;
  sqlite3_stmt* statement_;
  std::vector<std::vector<char>> texts_;  // per parameter, the UTF-8 of a bound QStringView
};

// A statement lent out for one use: one of the connection's cache, or one prepared for this use
// alone when the cached one is in use already. When the use ends, also by an exception, the
// statement is reset: it keeps no read transaction open and no parameters bound. Until then the
// cache neither finalizes it nor lends it to another use.
class StatementUse {
 public:
  StatementUse(StatementUse&& other) noexcept
      : statement_(std::exchange(other.statement_, nullptr)),
        lent_(std::exchange(other.lent_, nullptr)),
        own_(std::move(other.own_)) {}
  StatementUse& operator=(StatementUse&&) = delete;
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  ~StatementUse();

  Statement& operator*() const { return *statement_; }
  Statement* operator->() const { return statement_; }

 private:
  friend class Connection;
  // A cached statement; `lent` is its mark in the cache, cleared when the use ends.
  StatementUse(Statement& statement, bool& lent);
  explicit StatementUse(std::unique_ptr<Statement> own);

  Statement* statement_;
  bool* lent_ = nullptr;
  std::unique_ptr<Statement> own_;
};

// One SQLite connection, used from one thread at a time. Keeps the statements it prepared with
// cached() for reuse, up to kCachedStatements of them.
class Connection {
 public:
  // ReadWrite opens the file, creating it when missing, and keeps it from other users: a new file
  // is readable and writable by its owner alone, so are the -wal, -shm and journal files SQLite
  // makes beside it, and such files that others could read lose those rights. QueryOnly opens an
  // existing file on which the connection may only read (the writes of other connections show
  // through WAL).
  enum class Mode { ReadWrite, QueryOnly };

  // Statements kept for reuse: room for every statement the program writes by hand or derives
  // from a table, while texts that vary with their arguments (such as IN lists) cannot grow the
  // cache without end. The least recently used statement that is not lent out goes first.
  static constexpr std::size_t kCachedStatements = 128;

  // Throws Error when the file cannot be opened.
  Connection(const QString& path, Mode mode);
  Connection(Connection&&) noexcept;
  Connection& operator=(Connection&&) noexcept;
  ~Connection();

  // Runs one or more statements that return no rows.
  void execute(std::string_view sql);
  // Prepares a statement for one use.
  Statement prepare(std::string_view sql);
  // The prepared statement for this text, made on first use and kept; lent out for one use.
  StatementUse cached(const std::string& sql);

  // Rows changed by the last INSERT, UPDATE or DELETE.
  qint64 changes() const;
  bool inTransaction() const;

  sqlite3* handle() const { return database_; }

 private:
  struct CachedStatement {
    std::string sql;
    Statement statement;
    bool lent = false;
  };
  using Cache = std::list<CachedStatement>;

  void closeDatabase();
  void evictBeyondCapacity();

  sqlite3* database_ = nullptr;
  Cache cache_;  // the most recently used first
  std::unordered_map<std::string_view, Cache::iterator> cacheIndex_;  // by `sql` of the entry
};

// A transaction on a connection: BEGIN IMMEDIATE on construction for writing, or a plain BEGIN
// that holds one state of the database for several reads; ROLLBACK on destruction unless commit()
// was called (all a reading one needs).
class Transaction {
 public:
  enum class Purpose { write, read };

  explicit Transaction(Connection& connection, Purpose purpose = Purpose::write);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void commit();

 private:
  Connection& connection_;
  bool open_ = true;
};

// Hands SQLite the folder for its temporary files. Takes effect once per process: later calls do
// nothing, whether or not the first one had a folder.
void setTemporaryDirectoryOnce(const QString& folder);

}  // namespace zelvo::sqlite
