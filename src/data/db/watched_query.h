#pragma once

#include <QMetaObject>
#include <QPointer>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/async/background_release.h"
#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "core/time/scheduler.h"
#include "data/db/table_changes.h"
#include "qcoro/qcorotask.h"

namespace zelvo::db {

// How watched queries treat large results (lists of thousands of rows, such as every channel of
// an account), whose each run costs a read of every row and work on the UI thread:
// - while writes to its tables keep arriving (a catalogue sync), a query whose last result was
//   large runs again at most once per `interval` after that result, and once more after the last
//   write, so that the end state always shows; the first write after a quiet interval runs it at
//   once, as it does a query of a small result;
// - a large result that a new one replaces is let go on a worker thread, where freeing its rows
//   does not hold up the UI thread.
struct LargeResults {
  std::shared_ptr<Scheduler> scheduler;
  std::chrono::milliseconds interval{1000};
  // A result of this many rows or more is large.
  qsizetype rows = 1000;
};

// Which results a watched query paces as LargeResults says.
enum class Pacing {
  // Large results only.
  largeResults,
  // Every result, when LargeResults are given: for a short list whose run reads far more rows
  // than it returns (the best rated of a whole catalogue), which a sync's writes would otherwise
  // run again after each of its batches.
  everyResult,
};

// How many rows a result holds: the size of a list, a set or a map; one for anything else.
template <typename Result>
qsizetype rowCountOf(const Result& result) {
  if constexpr (requires { result.size(); }) {
    return qsizetype(result.size());
  } else {
    return 1;
  }
}

// The live result of a query over some tables: runs at once, then again after every write that
// changes one of them, at most once per turn of the event loop (and, for a large result, as
// LargeResults says). Watchers hear changed() each time a different result, a failure or the end
// of a failure arrives; a run that finds the rows of the last result changes nothing. A watched
// query destroyed while it runs gets nothing.
template <typename Result>
class WatchedQuery final : public ObservableBase {
 public:
  // Starts one run of the query, handed the last result when there is one; the task owns
  // everything it needs. It gives none when the rows it read equal that result, which it finds
  // out where it reads them, off the UI thread.
  using Runner = std::function<QCoro::Task<std::optional<Result>>(std::optional<Result> last)>;

  WatchedQuery(TableSet tables, Runner runner,
               std::optional<LargeResults> largeResults = std::nullopt,
               Pacing pacing = Pacing::largeResults)
      : tables_(tables),
        runner_(std::move(runner)),
        largeResults_(std::move(largeResults)),
        pacing_(pacing) {
    scheduleRun();
  }

  // The last result; none until the first run has finished.
  const std::optional<Result>& value() const { return value_; }
  // The failure of the last run, if it failed.
  std::exception_ptr error() const { return error_; }
  // How many runs have finished, those that found the last result again included.
  int runCount() const { return runCount_; }

  // Called with what a write changed.
  void tablesChanged(const std::vector<TableChange>& changes) {
    if (!tablesOf(changes).intersects(tables_)) {
      return;
    }
    if (pause_.isActive()) {
      owed_ = true;
      return;
    }
    scheduleRun();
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
          if (pause_.isActive()) {
            owed_ = true;
          } else {
            startRun();
          }
        },
        Qt::QueuedConnection);
  }

  void startRun() {
    if (running_) {
      runAgain_ = true;
      return;
    }
    running_ = true;
    runDetached(runOnce(QPointer<WatchedQuery>(this), runner_(value_)), "watched query");
  }

  static QCoro::Task<> runOnce(QPointer<WatchedQuery> self,
                               QCoro::Task<std::optional<Result>> run) {
    std::optional<Result> result;
    std::exception_ptr error;
    try {
      result = co_await std::move(run);
    } catch (...) {
      error = std::current_exception();
    }
    if (self) {
      self->deliver(std::move(result), error);
    }
  }

  // Takes a run's outcome: a new result, none when the rows were those of the last one, or a
  // failure.
  void deliver(std::optional<Result> result, std::exception_ptr error) {
    running_ = false;
    ++runCount_;
    const bool news = result || error || error_;
    error_ = error;
    std::optional<Result> replaced;
    if (result) {
      replaced = std::exchange(value_, std::move(result));
    }
    const bool largeReplaced = replaced && isLarge(*replaced);
    const QPointer<WatchedQuery> self(this);
    if (news) {
      Q_EMIT changed();
    }
    // The watchers have taken the new result by now, so this is the last hold on the old one.
    if (largeReplaced) {
      releaseInBackground(std::move(replaced));
    }
    if (self) {
      pace();
    }
  }

  // After a run: a paced result pauses the runs, else a write during the run runs it again.
  void pace() {
    const bool again = std::exchange(runAgain_, false);
    if (value_ && (isLarge(*value_) || (pacing_ == Pacing::everyResult && largeResults_))) {
      owed_ = owed_ || again;
      pause_ = largeResults_->scheduler->singleShot(largeResults_->interval, [this] { resume(); });
    } else if (again) {
      startRun();
    }
  }

  // The end of the pause after a large result: the run that writes during it asked for.
  void resume() {
    if (std::exchange(owed_, false)) {
      startRun();
    }
  }

  bool isLarge(const Result& result) const {
    return largeResults_ && rowCountOf(result) >= largeResults_->rows;
  }

  TableSet tables_;
  Runner runner_;
  std::optional<LargeResults> largeResults_;
  Pacing pacing_;
  std::optional<Result> value_;
  std::exception_ptr error_;
  int runCount_ = 0;
  bool scheduled_ = false;
  bool running_ = false;
  bool runAgain_ = false;
  // After a large result: runs wait until the pause ends, and writes meanwhile owe one run.
  TimerHandle pause_;
  bool owed_ = false;
};

}  // namespace zelvo::db
