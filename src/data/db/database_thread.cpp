/*
 * Confines one connection to a single pool thread; closing is queued there like any job, so the
 * state needs no lock.
 */
#include "data/db/database_thread.h"

namespace zelvo::db {

sqlite::Connection& DatabaseThread::State::connection() {
  // Comes first because close() empties `open`: a later job would otherwise reopen the database.
  if (closed) {
    throw DatabaseClosedError();
  }
  if (openError) {
    std::rethrow_exception(openError);
  }
  if (!open) {
    try {
      open.emplace(opener());
    } catch (...) {
      openError = std::current_exception();
      throw;
    }
  }
  return *open;
}

DatabaseThread::DatabaseThread(Opener opener) : state_(std::make_shared<State>()) {
  state_->opener = std::move(opener);
  pool_.setMaxThreadCount(1);
  // A negative timeout keeps the idle thread alive between jobs.
  pool_.setExpiryTimeout(-1);
}

DatabaseThread::~DatabaseThread() {
  pool_.start([state = state_] {
    state->closed = true;
    state->open.reset();
  });
  pool_.waitForDone();
}

QCoro::Task<> DatabaseThread::close() {
  return runOnPool(&pool_, [state = state_] {
    state->closed = true;
    // Does nothing when no job has opened the connection.
    state->open.reset();
  });
}

}  // namespace zelvo::db
