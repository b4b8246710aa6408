#include "data/db/sqlite.h"

#include <sqlite3.h>

#include <QFile>
#include <QStringEncoder>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

namespace zelvo::sqlite {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// The writing connection's page cache, in KiB. A catalogue or guide replace touches the pages of
// every index of its table; once they no longer fit, each page pushed out mid-transaction is
// written to the WAL and read back. SQLite's default of 2 MiB makes such a replace a quarter to
// a third slower.
constexpr int kWriterCacheKiB = 64 * 1024;

constexpr QFileDevice::Permissions kOwnerReadWrite =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kOthersRights =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A database may hold what no other user should read, such as stream addresses that carry a
// password. A missing file is created readable and writable by its owner alone before SQLite
// opens it, since SQLite would create it with the process's umask; SQLite gives the -wal, -shm
// and journal files it makes the database file's permissions. Files that an earlier run left
// open to others lose those rights; no right is ever added.
void keepFromOthers(const QString& path) {
  // Fails when the file exists already, and when it cannot be made, which SQLite then reports.
  QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerReadWrite);
  const QString files[] = {path, path + u"-wal", path + u"-shm", path + u"-journal"};
  for (const QString& name : files) {
    const QFileDevice::Permissions permissions = QFile::permissions(name);
    if (permissions & kOthersRights) {
      QFile::setPermissions(name, permissions & ~kOthersRights);
    }
  }
}

[[noreturn]] void fail(sqlite3* database, int result) {
  const char* message = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(result);
  const int code = database != nullptr ? sqlite3_extended_errcode(database) : result;
  throw Error(code, message != nullptr ? message : "unknown SQLite error");
}

}  // namespace

Error::Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

Statement::Statement(sqlite3* database, sqlite3_stmt* statement)
    : database_(database),
      statement_(statement),
      texts_(std::size_t(sqlite3_bind_parameter_count(statement))) {}

Statement::Statement(Statement&& other) noexcept
    : database_(other.database_),
      statement_(std::exchange(other.statement_, nullptr)),
      texts_(std::move(other.texts_)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    database_ = other.database_;
    statement_ = std::exchange(other.statement_, nullptr);
    texts_ = std::move(other.texts_);
  }
  return *this;
}

Statement::~Statement() {
  sqlite3_finalize(statement_);
}

void Statement::check(int result) const {
  if (result != SQLITE_OK) {
    fail(database_, result);
  }
}

void Statement::bindNull(int index) {
  check(sqlite3_bind_null(statement_, index));
}

void Statement::bind(int index, qint64 value) {
  check(sqlite3_bind_int64(statement_, index, value));
}

void Statement::bind(int index, double value) {
  check(sqlite3_bind_double(statement_, index, value));
}

void Statement::bind(int index, QStringView value) {
  if (index < 1 || index > static_cast<int>(texts_.size())) {
    check(sqlite3_bind_null(statement_, index));  // SQLite reports the bad index
  }
  // SQLite keeps text as UTF-8. Converting here, into a buffer the parameter keeps, is faster than
  // binding UTF-16, which SQLite converts itself into a new allocation for every value.
  std::vector<char>& buffer = texts_[std::size_t(index - 1)];
  QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  const auto needed = std::size_t(encoder.requiredSpace(value.size())) + 1;
  if (buffer.size() < needed) {
    buffer.resize(needed);
  }
  const char* end = encoder.appendToBuffer(buffer.data(), value);
  check(sqlite3_bind_text(statement_, index, buffer.data(), static_cast<int>(end - buffer.data()),
                          SQLITE_STATIC));
}

void Statement::bind(int index, std::string_view utf8) {
  check(sqlite3_bind_text(statement_, index, utf8.data(), static_cast<int>(utf8.size()),
                          SQLITE_STATIC));
}

bool Statement::step() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) {
    return true;
  }
  if (result == SQLITE_DONE) {
    return false;
  }
  sqlite3_reset(statement_);
  fail(database_, result);
}

void Statement::run() {
  while (step()) {
  }
}

void Statement::reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int Statement::columnCount() const {
  return sqlite3_column_count(statement_);
}

std::string_view Statement::columnName(int column) const {
  const char* name = sqlite3_column_name(statement_, column);
  return name != nullptr ? std::string_view(name) : std::string_view();
}

ValueType Statement::columnType(int column) const {
  return static_cast<ValueType>(sqlite3_column_type(statement_, column));
}

qint64 Statement::columnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double Statement::columnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

QString Statement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int bytes = sqlite3_column_bytes(statement_, column);
  return text != nullptr ? QString::fromUtf8(text, bytes) : QString();
}

// SQLite reads NULL as 0, 0.0 or no text: only such a value needs its type asked for.
std::optional<qint64> Statement::columnIntOrNull(int column) const {
  const qint64 value = sqlite3_column_int64(statement_, column);
  if (value == 0 && columnType(column) == ValueType::Null) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> Statement::columnDoubleOrNull(int column) const {
  const double value = sqlite3_column_double(statement_, column);
  if (value == 0 && columnType(column) == ValueType::Null) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::string_view> Statement::columnUtf8OrNull(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // No text is NULL, or a memory failure, which the type tells apart.
  if (text == nullptr && columnType(column) == ValueType::Null) {
    return std::nullopt;
  }
  return std::string_view(text == nullptr ? "" : text,
                          std::size_t(sqlite3_column_bytes(statement_, column)));
}

StatementUse::StatementUse(Statement& statement, bool& lent)
    : statement_(&statement), lent_(&lent) {
  lent = true;
}

StatementUse::StatementUse(std::unique_ptr<Statement> own)
    : statement_(own.get()), own_(std::move(own)) {}

StatementUse::~StatementUse() {
  if (statement_ != nullptr) {
    statement_->reset();
  }
  if (lent_ != nullptr) {
    *lent_ = false;
  }
}

Connection::Connection(const QString& path, Mode mode) {
  if (mode == Mode::ReadWrite) {
    keepFromOthers(path);
  }
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                    (mode == Mode::ReadWrite ? SQLITE_OPEN_CREATE : 0);
  const int result = sqlite3_open_v2(path.toUtf8().constData(), &database_, flags, nullptr);
  // The destructor does not run for a constructor that throws: close the handle here.
  try {
    if (result != SQLITE_OK) {
      fail(database_, result);
    }
    sqlite3_extended_result_codes(database_, 1);
    sqlite3_busy_timeout(database_, kBusyTimeoutMs);
    if (mode == Mode::QueryOnly) {
      execute("PRAGMA query_only = 1");
    } else {
      execute("PRAGMA cache_size = -" + std::to_string(kWriterCacheKiB));
    }
  } catch (...) {
    sqlite3_close_v2(database_);
    database_ = nullptr;
    throw;
  }
}

Connection::Connection(Connection&& other) noexcept
    : database_(std::exchange(other.database_, nullptr)),
      cache_(std::move(other.cache_)),
      cacheIndex_(std::move(other.cacheIndex_)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    closeDatabase();
    database_ = std::exchange(other.database_, nullptr);
    cache_ = std::move(other.cache_);
    cacheIndex_ = std::move(other.cacheIndex_);
  }
  return *this;
}

Connection::~Connection() {
  closeDatabase();
}

void Connection::closeDatabase() {
  cacheIndex_.clear();
  cache_.clear();
  sqlite3_close_v2(database_);
}

void Connection::execute(std::string_view sql) {
  const std::string text(sql);
  char* message = nullptr;
  const int result = sqlite3_exec(database_, text.c_str(), nullptr, nullptr, &message);
  if (result != SQLITE_OK) {
    const std::string reason = message != nullptr ? message : sqlite3_errstr(result);
    sqlite3_free(message);
    throw Error(sqlite3_extended_errcode(database_), reason);
  }
}

Statement Connection::prepare(std::string_view sql) {
  sqlite3_stmt* statement = nullptr;
  const int result = sqlite3_prepare_v3(database_, sql.data(), static_cast<int>(sql.size()),
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (result != SQLITE_OK) {
    fail(database_, result);
  }
  return Statement(database_, statement);
}

StatementUse Connection::cached(const std::string& sql) {
  if (const auto found = cacheIndex_.find(sql); found != cacheIndex_.end()) {
    const Cache::iterator entry = found->second;
    if (entry->lent) {
      // Stepping or resetting the statement here would disturb the use that holds it.
      return StatementUse(std::make_unique<Statement>(prepare(sql)));
    }
    cache_.splice(cache_.begin(), cache_, entry);
    return StatementUse(entry->statement, entry->lent);
  }
  CachedStatement& entry = cache_.emplace_front(sql, prepare(sql));
  cacheIndex_.emplace(entry.sql, cache_.begin());
  StatementUse use(entry.statement, entry.lent);
  evictBeyondCapacity();
  return use;
}

void Connection::evictBeyondCapacity() {
  // From the least recently used on, passing over the statements that are lent out.
  auto entry = cache_.end();
  while (cache_.size() > kCachedStatements && entry != cache_.begin()) {
    --entry;
    if (!entry->lent) {
      cacheIndex_.erase(entry->sql);
      entry = cache_.erase(entry);
    }
  }
}

qint64 Connection::changes() const {
  return sqlite3_changes64(database_);
}

bool Connection::inTransaction() const {
  return sqlite3_get_autocommit(database_) == 0;
}

Transaction::Transaction(Connection& connection, Purpose purpose) : connection_(connection) {
  connection_.execute(purpose == Purpose::write ? "BEGIN IMMEDIATE" : "BEGIN");
}

Transaction::~Transaction() {
  if (open_) {
    sqlite3_exec(connection_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

void Transaction::commit() {
  connection_.execute("COMMIT");
  open_ = false;
}

void setTemporaryDirectoryOnce(const QString& folder) {
  static std::atomic_flag done = ATOMIC_FLAG_INIT;
  if (done.test_and_set()) {
    return;
  }
  if (folder.isEmpty()) {
    return;
  }
  // SQLite keeps the pointer for the life of the process.
  const QByteArray utf8 = folder.toUtf8();
  char* copy = static_cast<char*>(sqlite3_malloc64(static_cast<sqlite3_uint64>(utf8.size()) + 1));
  std::memcpy(copy, utf8.constData(), static_cast<size_t>(utf8.size()) + 1);
  sqlite3_temp_directory = copy;
}

}  // namespace zelvo::sqlite
