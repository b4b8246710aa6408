/*
 * Opens the database file through two connections, one that writes and one that only reads, and
 * tells watchers what each write changed. The writer's factory also brings the schema up to date,
 * so reads pass through ensureOpen() before they use the second connection. Closing goes in the
 * order of opening: the writer first, then the reader.
 */
#include "data/db/zelvo_database.h"

#include "core/logging/exception_text.h"
#include "data/core/log_categories.h"
#include "data/db/schema.h"

namespace zelvo {

ZelvoDatabase::ZelvoDatabase(QString filePath, const QString& temporaryFolder,
                             std::optional<db::LargeResults> largeResults, QObject* parent)
    : QObject(parent),
      filePath_(std::move(filePath)),
      largeResults_(std::move(largeResults)),
      writer_([path = filePath_] {
        sqlite::Connection connection(path, sqlite::Connection::Mode::ReadWrite);
        // A throw here hands over no connection, so no write job meets a file whose schema is not
        // ready.
        db::prepareSchema(connection);
        return connection;
      }),
      reader_([path = filePath_] {
        return sqlite::Connection(path, sqlite::Connection::Mode::QueryOnly);
      }) {
  sqlite::setTemporaryDirectoryOnce(temporaryFolder);
}

ZelvoDatabase::~ZelvoDatabase() = default;

QCoro::Task<> ZelvoDatabase::ensureOpen() {
  if (!writerOpen_) {
    const QPointer<ZelvoDatabase> self(this);
    // The reading connection opens the file only once the writer has created or upgraded it.
    auto opening = writer_.run([](sqlite::Connection&) {});
    co_await std::move(opening);
    if (self.isNull()) {
      throw db::DatabaseClosedError();
    }
    // Reached only after the empty job succeeded; when opening throws, the flag stays false and
    // the next read tries again.
    writerOpen_ = true;
  }
}

void ZelvoDatabase::emptyLogAfterFailure(sqlite::Connection& connection) noexcept {
  try {
    // TRUNCATE cuts the log to zero bytes once its pages are copied.
    connection.execute("PRAGMA wal_checkpoint(TRUNCATE)");
  } catch (...) {
    // The failure of the write is the one that counts.
    qCInfo(dbLog).noquote() << u"the write-ahead log stays as it is after a failed write:"
                            << exceptionText(std::current_exception());
  }
}

void ZelvoDatabase::publish(const std::vector<db::TableChange>& changes) {
  if (!changes.empty()) {
    Q_EMIT changed(db::withPropagatedChanges(changes));
  }
}

QCoro::Task<qint64> ZelvoDatabase::sizeInBytes() {
  return read([](db::Reader& reader) {
    return reader.queryInt("PRAGMA page_count") * reader.queryInt("PRAGMA page_size");
  });
}

QCoro::Task<> ZelvoDatabase::close() {
  // Comes before the first wait, so a write that finishes while the connections close reaches no
  // watcher.
  disconnect(this, &ZelvoDatabase::changed, nullptr, nullptr);
  const QPointer<ZelvoDatabase> self(this);
  auto closingWriter = writer_.close();
  co_await std::move(closingWriter);
  if (!self.isNull()) {
    auto closingReader = reader_.close();
    co_await std::move(closingReader);
  }
}

}  // namespace zelvo
