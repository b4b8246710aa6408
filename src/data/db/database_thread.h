#pragma once

#include <QThreadPool>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "data/core/background.h"
#include "data/db/sqlite.h"
#include "qcoro/qcorotask.h"

namespace zelvo::db {

// The error of a statement sent to a closed database.
class DatabaseClosedError : public std::logic_error {
 public:
  DatabaseClosedError() : std::logic_error("the database is closed") {}
};

// One connection on a thread of its own: jobs run there one at a time, in the order they were
// sent. The connection is opened by the first job; when opening fails, that job and every later
// one fail with the same error.
class DatabaseThread {
 public:
  using Opener = std::function<sqlite::Connection()>;

  explicit DatabaseThread(Opener opener);
  DatabaseThread(const DatabaseThread&) = delete;
  DatabaseThread& operator=(const DatabaseThread&) = delete;
  // Waits for the jobs under way and closes the connection.
  ~DatabaseThread();

  template <typename Job>
  auto run(Job job) -> QCoro::Task<std::invoke_result_t<Job&, sqlite::Connection&>> {
    return runOnPool(&pool_, [state = state_, job = std::move(job)]() mutable {
      return job(state->connection());
    });
  }

  // Closes the connection once the jobs sent before have run; later jobs fail.
  QCoro::Task<> close();

 private:
  // Touched only on the pool's one thread.
  struct State {
    Opener opener;
    std::optional<sqlite::Connection> open;
    std::exception_ptr openError;
    bool closed = false;

    sqlite::Connection& connection();
  };

  std::shared_ptr<State> state_;
  QThreadPool pool_;
};

}  // namespace zelvo::db
