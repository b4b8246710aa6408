#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/async/observable.h"
#include "data/db/database_session.h"
#include "data/db/database_thread.h"
#include "data/db/table_changes.h"
#include "data/db/watched_query.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// The program's one database: the file "zelvo.sqlite", its ten tables and eleven indices at schema
// version 3. Used from the UI thread; no SQL runs there. Writes run one at a time on a writing
// connection of their own thread; reads and watched queries run on a second connection on another
// thread, which reads the last committed state through WAL, so a screen never waits behind a long
// write. Results come back on the UI thread. The file is opened, created or upgraded by the first
// statement.
class ZelvoDatabase final : public QObject {
  Q_OBJECT

 public:
  // `temporaryFolder` is handed to SQLite for its temporary files, once per process. Watched
  // queries treat large results as `largeResults` says; without it, like any other.
  ZelvoDatabase(QString filePath, const QString& temporaryFolder,
                std::optional<db::LargeResults> largeResults = std::nullopt,
                QObject* parent = nullptr);
  ~ZelvoDatabase() override;

  // Runs `job(reader)` on the reading connection.
  template <typename Job>
  auto read(Job job) -> QCoro::Task<std::invoke_result_t<Job&, db::Reader&>> {
    co_await ensureOpen();
    // Tasks are made before they are awaited: GCC 12 destroys a lambda written inside a co_await
    // expression twice.
    auto task = reader_.run([job = std::move(job)](sqlite::Connection& connection) mutable {
      db::Reader reader(connection);
      return job(reader);
    });
    co_return co_await std::move(task);
  }

  // Runs `job(writer)` on the writing connection, then tells every watcher of the tables it
  // changed, also when the job failed after some of its writes were done.
  template <typename Job>
  auto write(Job job) -> QCoro::Task<std::invoke_result_t<Job&, db::Writer&>> {
    using Result = std::invoke_result_t<Job&, db::Writer&>;
    auto changes = std::make_shared<std::vector<db::TableChange>>();
    std::exception_ptr error;
    std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>> result{};
    const QPointer<ZelvoDatabase> self(this);
    try {
      auto task = writer_.run(writeJob(std::move(job), changes));
      if constexpr (std::is_void_v<Result>) {
        co_await std::move(task);
      } else {
        result = co_await std::move(task);
      }
    } catch (...) {
      error = std::current_exception();
    }
    // A database destroyed meanwhile ran the job before it closed: the change is stored, and no
    // one is left to tell.
    if (!self.isNull()) {
      publish(*changes);
    }
    if (error) {
      std::rethrow_exception(error);
    }
    if constexpr (!std::is_void_v<Result>) {
      co_return std::move(*result);
    }
  }

  // A query that runs now and again whenever a write changes one of `tables`, at most once per
  // turn of the event loop however many changes arrive, and paced as `pacing` says while writes
  // keep arriving; a run whose rows equal the last result's (compared on the reading thread)
  // changes nothing.
  template <typename Query>
  std::unique_ptr<db::WatchedQuery<std::invoke_result_t<Query&, db::Reader&>>> watch(
      db::TableSet tables, Query query, db::Pacing pacing = db::Pacing::largeResults);

  // The size of the file: page count times page size.
  QCoro::Task<qint64> sizeInBytes();

  // Ends every watched query and closes both connections; later statements fail. Destroying the
  // database meanwhile closes them too.
  QCoro::Task<> close();

 Q_SIGNALS:
  // After a write: what it changed, the cascades of account deletes included, each change once.
  void changed(const std::vector<zelvo::db::TableChange>& changes);

 private:
  // One read for a watched query: owns copies of what it needs, so the watcher may go meanwhile.
  template <typename Query>
  static auto readWith(QPointer<ZelvoDatabase> database, Query query)
      -> QCoro::Task<std::invoke_result_t<Query&, db::Reader&>> {
    if (database.isNull()) {
      throw db::DatabaseClosedError();
    }
    auto task = database->read(std::move(query));
    co_return co_await std::move(task);
  }

  template <typename Job>
  static auto writeJob(Job job, std::shared_ptr<std::vector<db::TableChange>> changes) {
    return [job = std::move(job), changes](sqlite::Connection& connection) mutable {
      db::Writer writer(connection);
      struct Collect {
        db::Writer& writer;
        std::vector<db::TableChange>& into;
        ~Collect() { into = writer.takeChanges(); }
      } collect{writer, *changes};
      try {
        return job(writer);
      } catch (...) {
        emptyLogAfterFailure(connection);
        throw;
      }
    };
  }

  // A write that failed, above all for want of disk space, may leave the write-ahead log as
  // large as what it tried to write; the log is copied into the file and emptied, so that the
  // space goes back at once. Nothing more happens when that fails too.
  static void emptyLogAfterFailure(sqlite::Connection& connection) noexcept;

  // Opens the writing connection first; throws db::DatabaseClosedError when the database was
  // destroyed while it opened.
  QCoro::Task<> ensureOpen();
  void publish(const std::vector<db::TableChange>& changes);

  QString filePath_;
  std::optional<db::LargeResults> largeResults_;
  bool writerOpen_ = false;
  db::DatabaseThread writer_;
  db::DatabaseThread reader_;
};

}  // namespace zelvo

namespace zelvo {

template <typename Query>
std::unique_ptr<db::WatchedQuery<std::invoke_result_t<Query&, db::Reader&>>> ZelvoDatabase::watch(
    db::TableSet tables, Query query, db::Pacing pacing) {
  using Result = std::invoke_result_t<Query&, db::Reader&>;
  auto watched = std::make_unique<db::WatchedQuery<Result>>(
      tables,
      [database = QPointer<ZelvoDatabase>(this),
       query = std::move(query)](std::optional<Result> last) {
        // The last result goes to the reading thread with the query and ends there.
        return readWith(
            database,
            [query, last = std::move(last)](db::Reader& reader) mutable -> std::optional<Result> {
              std::optional<Result> result(query(reader));
              if constexpr (std::equality_comparable<Result>) {
                if (last && *last == *result) {
                  return std::nullopt;
                }
              }
              return result;
            });
      },
      largeResults_, pacing);
  connect(this, &ZelvoDatabase::changed, watched.get(),
          [target = watched.get()](const std::vector<db::TableChange>& changes) {
            target->tablesChanged(changes);
          });
  return watched;
}

}  // namespace zelvo
