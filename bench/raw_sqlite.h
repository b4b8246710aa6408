#pragma once

#include <sqlite3.h>

#include <QString>
#include <QtGlobal>
#include <string>
#include <string_view>
#include <vector>

// The floors that the benchmarks hold the program's reads against: the same rows read from the
// same file with hand-written SQL on SQLite's C API, and the plans SQLite picks for both.

namespace zelvo::bench {

// A read-only connection to a database file.
class RawDatabase {
 public:
  explicit RawDatabase(const QString& path);
  ~RawDatabase();
  RawDatabase(const RawDatabase&) = delete;
  RawDatabase& operator=(const RawDatabase&) = delete;

  sqlite3* handle() const { return database_; }
  // Throws with SQLite's message when `result` reports a failure.
  void check(int result) const;
  // The lines of EXPLAIN QUERY PLAN for `sql` (its parameters left unbound), each indented by
  // its depth in the plan.
  std::string plan(std::string_view sql) const;

 private:
  sqlite3* database_ = nullptr;
};

// A prepared statement on a RawDatabase.
class RawStatement {
 public:
  RawStatement(const RawDatabase& database, std::string_view sql);
  ~RawStatement();
  RawStatement(const RawStatement&) = delete;
  RawStatement& operator=(const RawStatement&) = delete;

  // Parameters count from 1; text is copied into the statement.
  RawStatement& bind(int index, const QString& text);
  RawStatement& bind(int index, qint64 value);
  // Steps to the next row: false once there is none.
  bool step();
  // Ready to run again, with the same parameters.
  void reset();

  // The index of the column named `name`; throws when there is none.
  int columnIndex(std::string_view name) const;
  qint64 integer(int column) const { return sqlite3_column_int64(statement_, column); }
  bool isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }
  // The text of `column` as a QString (null for NULL).
  QString text(int column) const;
  // Reads every column of the current row, as a reader of whole rows does.
  void touchColumns() const;

 private:
  const RawDatabase& database_;
  sqlite3_stmt* statement_ = nullptr;
};

// Whether a plan sorts or groups its rows in a temporary B-tree.
bool usesTemporaryTree(const std::string& plan);

// Prints a plan under its heading on standard output, beside the benchmark's figures.
void printPlan(std::string_view heading, const std::string& plan);

// The statements that SQLite connections opened after record() run, from then on: how a
// benchmark finds the program's own statements to show their plans.
namespace statement_log {
// Idempotent.
void record();
// The distinct statement texts seen so far that hold `fragment`, in the order first run.
std::vector<std::string> seen(std::string_view fragment);
}  // namespace statement_log

// A member placed before a database's owner, so that the connections it opens are recorded.
struct StatementRecording {
  StatementRecording() { statement_log::record(); }
};

// Prints the plans of the program's statements for `what` (those recorded that hold
// `programFragment`) and of its floor's statement.
void printPlans(const RawDatabase& database, std::string_view what,
                std::string_view programFragment, std::string_view floorSql);

}  // namespace zelvo::bench
