#pragma once

#include <QString>
#include <QStringView>
#include <memory>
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

  sqlite3_stmt* handle() const { return statement_; }

 private:
  friend class Connection;
  Statement(sqlite3* database, sqlite3_stmt* statement);
  void check(int result) const;

  sqlite3* database_;
  sqlite3_stmt* statement_;
  std::vector<std::vector<char>> texts_;  // per parameter, the UTF-8 of a bound QStringView
};

// A cached statement lent out for one use. When the use ends, also by an exception, the statement
// is reset: it keeps no read transaction open and no parameters bound.
class StatementUse {
 public:
  explicit StatementUse(Statement& statement) : statement_(&statement) {}
  StatementUse(StatementUse&& other) noexcept
      : statement_(std::exchange(other.statement_, nullptr)) {}
  StatementUse& operator=(StatementUse&&) = delete;
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  ~StatementUse() {
    if (statement_ != nullptr) {
      statement_->reset();
    }
  }

  Statement& operator*() const { return *statement_; }
  Statement* operator->() const { return statement_; }

 private:
  Statement* statement_;
};

// One SQLite connection, used from one thread at a time. Keeps the statements it prepared with
// cached() for reuse.
class Connection {
 public:
  // ReadWrite opens the file, creating it when missing. QueryOnly opens an existing file on which
  // the connection may only read (the writes of other connections show through WAL).
  enum class Mode { ReadWrite, QueryOnly };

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
  sqlite3* database_ = nullptr;
  std::unordered_map<std::string, std::unique_ptr<Statement>> cache_;
};

// A transaction on a connection: BEGIN IMMEDIATE on construction, ROLLBACK on destruction unless
// commit() was called.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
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
