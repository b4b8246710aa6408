#include "data/db/watched_query.h"

#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

#include "support/time/manual_scheduler.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using db::TableChange;
using db::TableId;

// Where a result's rows were freed: set by the last copy of the result to go.
struct FreedOn {
  std::atomic<QThread*> thread = nullptr;
};

// A result of `count` rows that tells where it was freed.
struct Rows {
  class Tracker {
   public:
    explicit Tracker(std::shared_ptr<FreedOn> freed) : freed_(std::move(freed)) {}
    Tracker(const Tracker&) = delete;
    Tracker& operator=(const Tracker&) = delete;
    ~Tracker() { freed_->thread = QThread::currentThread(); }

   private:
    std::shared_ptr<FreedOn> freed_;
  };

  Rows(qsizetype rows, std::shared_ptr<FreedOn> freed)
      : count(rows), tracker(std::make_shared<Tracker>(std::move(freed))) {}

  qsizetype size() const { return count; }
  friend bool operator==(const Rows& one, const Rows& other) { return one.count == other.count; }

  qsizetype count;
  std::shared_ptr<Tracker> tracker;
};

// What one run of the scripted query gives: new rows, none for the rows of the last result, or a
// failure.
struct Unchanged {};
struct Fails {};
using Outcome = std::variant<Rows, Unchanged, Fails>;

QCoro::Task<std::optional<Rows>> give(Outcome outcome) {
  if (std::holds_alternative<Fails>(outcome)) {
    throw std::runtime_error("the read failed");
  }
  if (const Rows* rows = std::get_if<Rows>(&outcome)) {
    co_return *rows;
  }
  co_return std::nullopt;
}

// A watched query whose runs give the outcomes of a script in turn, with large results from
// three rows on.
class ScriptedQuery {
 public:
  explicit ScriptedQuery(std::deque<Outcome> script)
      : script_(std::move(script)),
        query_(
            db::TableSet{TableId::channels},
            // The last result is dropped here, so that only the query holds the results it had.
            [this](std::optional<Rows>) {
              Outcome next = script_.front();
              script_.pop_front();
              return give(std::move(next));
            },
            db::LargeResults{
                .scheduler = scheduler_, .interval = std::chrono::seconds(1), .rows = 3}) {
    QObject::connect(&query_, &ObservableBase::changed, [this] { ++heard_; });
  }

  // A write to the query's table, then as much time as a pause lasts.
  void write() {
    query_.tablesChanged({TableChange{TableId::channels, db::ChangeKind::insert}});
    scheduler_->advance(std::chrono::seconds(1));
  }
  bool ranTimes(int runs) const {
    return testing::waitUntil([&] { return query_.runCount() == runs; });
  }

  const db::WatchedQuery<Rows>& query() const { return query_; }
  int heard() const { return heard_; }

 private:
  std::shared_ptr<ManualScheduler> scheduler_ = std::make_shared<ManualScheduler>();
  std::deque<Outcome> script_;
  db::WatchedQuery<Rows> query_;
  int heard_ = 0;
};

// Watchers hear of a new result, of a failure and of the end of a failure; a run that finds the
// rows of the last result tells no one and leaves the result in place.
TEST(WatchedQueryTest, WatchersHearOfNewsOnly) {
  const auto freed = std::make_shared<FreedOn>();
  ScriptedQuery scripted({Rows(1, freed), Unchanged{}, Fails{}, Unchanged{}, Rows(2, freed)});
  ASSERT_TRUE(scripted.ranTimes(1));
  EXPECT_EQ(scripted.heard(), 1);
  const struct {
    const char* what;
    int heard;
    bool failed;
    qsizetype rows;
  } steps[] = {
      {"the same rows", 1, false, 1},
      {"a failure", 2, true, 1},
      {"the same rows after a failure", 3, false, 1},
      {"new rows", 4, false, 2},
  };
  int runs = 1;
  for (const auto& step : steps) {
    scripted.write();
    ASSERT_TRUE(scripted.ranTimes(++runs)) << step.what;
    EXPECT_EQ(scripted.heard(), step.heard) << step.what;
    EXPECT_EQ(scripted.query().error() != nullptr, step.failed) << step.what;
    EXPECT_EQ(scripted.query().value()->count, step.rows) << step.what;
  }
}

// Freeing a large result's rows on the UI thread would hold it up; a small one is freed at once.
TEST(WatchedQueryTest, AReplacedLargeResultIsFreedOffTheUiThread) {
  const auto large = std::make_shared<FreedOn>();
  const auto small = std::make_shared<FreedOn>();
  const auto last = std::make_shared<FreedOn>();
  ScriptedQuery scripted({Rows(3, large), Rows(2, small), Rows(5, last)});
  ASSERT_TRUE(scripted.ranTimes(1));

  scripted.write();
  ASSERT_TRUE(scripted.ranTimes(2));
  QThreadPool::globalInstance()->waitForDone();
  ASSERT_NE(large->thread, nullptr);
  EXPECT_NE(large->thread, QThread::currentThread());

  scripted.write();
  ASSERT_TRUE(scripted.ranTimes(3));
  EXPECT_EQ(small->thread, QThread::currentThread());
  EXPECT_EQ(last->thread, nullptr);
}

}  // namespace
}  // namespace zelvo
