#pragma once

#include <QMetaObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "data/db/table_changes.h"
#include "qcoro/qcorotask.h"

namespace zelvo::db {

// The live result of a query over some tables: runs at once, then again after every write that
// changes one of them, at most once per turn of the event loop. Watchers hear changed() each time
// a new result (or a failure) arrives. A watched query destroyed while it runs gets nothing.
template <typename Result>
class WatchedQuery final : public ObservableBase {
 public:
  // Starts one run of the query; the task owns everything it needs.
  using Runner = std::function<QCoro::Task<Result>()>;

  WatchedQuery(TableSet tables, Runner runner) : tables_(tables), runner_(std::move(runner)) {
    scheduleRun();
  }

  // The last result; none until the first run has finished.
  const std::optional<Result>& value() const { return value_; }
  // The failure of the last run, if it failed.
  std::exception_ptr error() const { return error_; }
  // How many runs have finished.
  int runCount() const { return runCount_; }

  // Called with what a write changed.
  void tablesChanged(const std::vector<TableChange>& changes) {
    if (tablesOf(changes).intersects(tables_)) {
      scheduleRun();
    }
  }

 private:
  void scheduleRun() {
    if (scheduled_) {
      return;
    }
    scheduled_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          scheduled_ = false;
          startRun();
        },
        Qt::QueuedConnection);
  }

  void startRun() {
    if (running_) {
      runAgain_ = true;
      return;
    }
    running_ = true;
    runDetached(runOnce(QPointer<WatchedQuery>(this), runner_()), "watched query");
  }

  static QCoro::Task<> runOnce(QPointer<WatchedQuery> self, QCoro::Task<Result> run) {
    std::optional<Result> result;
    std::exception_ptr error;
    try {
      result.emplace(co_await std::move(run));
    } catch (...) {
      error = std::current_exception();
    }
    if (self) {
      self->deliver(std::move(result), error);
    }
  }

  void deliver(std::optional<Result> result, std::exception_ptr error) {
    running_ = false;
    ++runCount_;
    error_ = error;
    if (result) {
      value_ = std::move(result);
    }
    Q_EMIT changed();
    if (std::exchange(runAgain_, false)) {
      startRun();
    }
  }

  TableSet tables_;
  Runner runner_;
  std::optional<Result> value_;
  std::exception_ptr error_;
  int runCount_ = 0;
  bool scheduled_ = false;
  bool running_ = false;
  bool runAgain_ = false;
};

}  // namespace zelvo::db
