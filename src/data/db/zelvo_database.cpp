#include "data/db/zelvo_database.h"

#include "data/db/schema.h"

namespace zelvo {

ZelvoDatabase::ZelvoDatabase(QString filePath, const QString& temporaryFolder, QObject* parent)
    : QObject(parent),
      filePath_(std::move(filePath)),
      writer_([path = filePath_] {
        sqlite::Connection connection(path, sqlite::Connection::Mode::ReadWrite);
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
    // The reading connection opens the file only once the writer has created or upgraded it.
    co_await writer_.run([](sqlite::Connection&) {});
    writerOpen_ = true;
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
  disconnect(this, &ZelvoDatabase::changed, nullptr, nullptr);
  co_await writer_.close();
  co_await reader_.close();
}

}  // namespace zelvo
