/*
 * Reads a database file through SQLite's C API with failures thrown as exceptions, renders query
 * plans as indented text, and keeps a process-wide log of the queries that traced connections run.
 * The trace callback fills the log and printPlans reads it through seen(), so record() has to come
 * before the program opens its database, and the program's queries before printPlans. A
 * RawStatement holds a reference to its RawDatabase, which must outlive it.
 */
#include "bench/raw_sqlite.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <stdexcept>

namespace zelvo::bench {

RawDatabase::RawDatabase(const QString& path) {
  const int opened =
      sqlite3_open_v2(path.toUtf8().constData(), &database_, SQLITE_OPEN_READONLY, nullptr);
  if (opened != SQLITE_OK) {
    // The message is copied before the close because its text belongs to the connection. The close
    // stands here since a constructor that throws never reaches the destructor.
    const std::string message = sqlite3_errmsg(database_);
    sqlite3_close(database_);
    throw std::runtime_error(message);
  }
}

RawDatabase::~RawDatabase() {
  sqlite3_close(database_);
}

void RawDatabase::check(int result) const {
  if (result != SQLITE_OK && result != SQLITE_DONE && result != SQLITE_ROW) {
    throw std::runtime_error(sqlite3_errmsg(database_));
  }
}

std::string RawDatabase::plan(std::string_view sql) const {
  RawStatement explained(*this, "EXPLAIN QUERY PLAN " + std::string(sql));
  // Columns: id, parent, unused, detail. A step's depth is one more than its parent's.
  std::map<qint64, int> depths{{0, -1}};
  std::string lines;
  while (explained.step()) {
    const auto parent = depths.find(explained.integer(1));
    // Top-level steps name parent 0, seeded with depth -1, so they get depth 0 and no indent. A
    // row with id 3 and parent 0 has depth 0; one with parent 3 then has depth 1 and two spaces.
    const int depth = parent == depths.end() ? 0 : parent->second + 1;
    depths[explained.integer(0)] = depth;
    lines += std::string(std::size_t(2 * depth), ' ') + explained.text(3).toStdString() + '\n';
  }
  return lines;
}

RawStatement::RawStatement(const RawDatabase& database, std::string_view sql)
    : database_(database) {
  // On an error SQLite leaves statement_ null, so nothing is left to finalize when this throws.
  // The length is passed because a string_view need not end in a null.
  database_.check(
      sqlite3_prepare_v2(database_.handle(), sql.data(), int(sql.size()), &statement_, nullptr));
}

RawStatement::~RawStatement() {
  sqlite3_finalize(statement_);
}

RawStatement& RawStatement::bind(int index, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  database_.check(
      sqlite3_bind_text(statement_, index, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT));
  return *this;
}

RawStatement& RawStatement::bind(int index, qint64 value) {
  database_.check(sqlite3_bind_int64(statement_, index, value));
  return *this;
}

bool RawStatement::step() {
  const int result = sqlite3_step(statement_);
  database_.check(result);
  return result == SQLITE_ROW;
}

void RawStatement::reset() {
  // The result is dropped: sqlite3_reset repeats the failure of the last step, which step() has
  // already thrown.
  sqlite3_reset(statement_);
}

int RawStatement::columnIndex(std::string_view name) const {
  for (int column = 0; column < sqlite3_column_count(statement_); ++column) {
    if (name == sqlite3_column_name(statement_, column)) {
      return column;
    }
  }
  throw std::runtime_error("no column " + std::string(name));
}

QString RawStatement::text(int column) const {
  if (isNull(column)) {
    return {};
  }
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The byte count is asked for after the text, so that it counts the UTF-8 form just produced.
  return QString::fromUtf8(bytes, sqlite3_column_bytes(statement_, column));
}

void RawStatement::touchColumns() const {
  for (int column = 0; column < sqlite3_column_count(statement_); ++column) {
    if (sqlite3_column_type(statement_, column) == SQLITE_TEXT) {
      (void)sqlite3_column_text(statement_, column);
    } else {
      (void)sqlite3_column_int64(statement_, column);
    }
  }
}

bool usesTemporaryTree(const std::string& plan) {
  return plan.find("TEMP B-TREE") != std::string::npos;
}

void printPlan(std::string_view heading, const std::string& plan) {
  std::printf("%.*s%s\n%s", int(heading.size()), heading.data(),
              usesTemporaryTree(plan) ? " (sorts in a temporary B-tree)" : "", plan.c_str());
  std::fflush(stdout);
}

void printPlans(const RawDatabase& database, std::string_view what,
                std::string_view programFragment, std::string_view floorSql) {
  const std::string heading(what);
  const std::vector<std::string> program = statement_log::seen(programFragment);
  // An empty result is reported rather than passed over, and the floor's plan is still printed.
  if (program.empty()) {
    std::printf("%s: the program ran no statement holding \"%.*s\"\n", heading.c_str(),
                int(programFragment.size()), programFragment.data());
  }
  for (const std::string& statement : program) {
    printPlan(heading + ", the program's statement:\n  " + statement, database.plan(statement));
  }
  printPlan(heading + ", the floor's statement:\n  " + std::string(floorSql),
            database.plan(floorSql));
}

namespace statement_log {
namespace {

struct Log {
  std::mutex mutex;
  std::vector<std::string> texts;
};

Log& log() {
  static Log instance;
  return instance;
}

// Queries only: the writes of a benchmark's setup would fill the log with their inserts.
int traced(unsigned type, void*, void* statement, void*) {
  // This is the text with its placeholders, so runs that differ only in bound values count as one
  // statement.
  const char* sql =
      type == SQLITE_TRACE_STMT ? sqlite3_sql(static_cast<sqlite3_stmt*>(statement)) : nullptr;
  // The EXPLAIN statements of plan() fail this test too, so printing plans adds nothing to the
  // log.
  if (sql == nullptr || (std::string_view(sql).substr(0, 6) != "SELECT" &&
                         std::string_view(sql).substr(0, 4) != "WITH")) {
    return 0;
  }
  Log& entries = log();
  const std::lock_guard lock(entries.mutex);
  if (std::find(entries.texts.begin(), entries.texts.end(), sql) == entries.texts.end()) {
    entries.texts.emplace_back(sql);
  }
  return 0;
}

// Runs while a connection is being opened; an error returned here makes that open fail.
int traceConnection(sqlite3* database, const char**, const sqlite3_api_routines*) {
  return sqlite3_trace_v2(database, SQLITE_TRACE_STMT, traced, nullptr);
}

}  // namespace

void record() {
  // SQLite registers an entry point once however often it is given.
  sqlite3_auto_extension(reinterpret_cast<void (*)()>(traceConnection));
}

std::vector<std::string> seen(std::string_view fragment) {
  Log& entries = log();
  // Statements are traced on whichever thread runs them. The matches are returned as copies, so
  // the caller can run further queries without holding the lock.
  const std::lock_guard lock(entries.mutex);
  std::vector<std::string> found;
  std::copy_if(
      entries.texts.begin(), entries.texts.end(), std::back_inserter(found),
      [fragment](const std::string& text) { return text.find(fragment) != std::string::npos; });
  return found;
}

}  // namespace statement_log
}  // namespace zelvo::bench
