#include "core/async/detached_task.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <coroutine>
#include <functional>
#include <stdexcept>
#include <utility>

#include "core/failure/failure.h"
#include "support/message_log.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Holds the coroutine that awaits its passage until the test opens it, so that a task goes on
// after the code that started it has returned.
class Gate {
 public:
  struct Passage {
    Gate* gate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiter) { gate->waiter_ = waiter; }
    void await_resume() const noexcept {}
  };

  Passage passage() { return Passage{this}; }
  void open() { std::exchange(waiter_, {}).resume(); }

 private:
  std::coroutine_handle<> waiter_;
};

QCoro::Task<> afterGate(Gate& gate, std::function<void()> work) {
  co_await gate.passage();
  work();
}

struct FaultCase {
  const char* name;
  std::function<void()> fault;
  QString logged;
};

class DetachedFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(DetachedFaultTest, IsLoggedOnceAndEndsInTheFallback) {
  const testing::MessageLog log(u"zelvo.*=true"_s);
  Gate gate;
  int fallbacks = 0;
  runDetached(afterGate(gate, GetParam().fault), "splash decision", [&] { ++fallbacks; });
  EXPECT_EQ(testing::MessageLog::ours(), QStringList());

  gate.open();

  EXPECT_EQ(testing::MessageLog::ours(), QStringList{GetParam().logged});
  EXPECT_EQ(fallbacks, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, DetachedFaultTest,
    ::testing::Values(
        FaultCase{"StandardException", [] { throw std::logic_error("no route"); },
                  u"zelvo.async: splash decision failed: std::logic_error: no route"_s},
        FaultCase{"AddressInTheText",
                  [] {
                    throw std::runtime_error(
                        "no answer from http://u:pw@127.0.0.1:1/player_api.php?password=secret");
                  },
                  u"zelvo.async: splash decision failed: std::runtime_error: no answer from "
                  u"http://127.0.0.1:1/player_api.php"_s},
        FaultCase{"Failure", [] { throw ZelvoFailure::offline(); },
                  u"zelvo.async: splash decision failed: OfflineFailure"_s},
        FaultCase{"NotAStandardException", [] { throw 7; },
                  u"zelvo.async: splash decision failed: a value that is not a "
                  u"std::exception"_s}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

TEST(DetachedTaskTest, ATaskThatEndsWellLogsNothingAndNeedsNoFallback) {
  const testing::MessageLog log(u"zelvo.*=true"_s);
  Gate gate;
  bool ran = false;
  bool fellBack = false;
  runDetached(afterGate(gate, [&] { ran = true; }), "save", [&] { fellBack = true; });
  gate.open();

  EXPECT_TRUE(ran);
  EXPECT_FALSE(fellBack);
  EXPECT_EQ(testing::MessageLog::ours(), QStringList());
}

TEST(DetachedTaskTest, AFaultWithoutAFallbackIsLoggedOnly) {
  const testing::MessageLog log(u"zelvo.*=true"_s);
  Gate gate;
  runDetached(afterGate(gate, [] { throw std::runtime_error("disk full"); }), "save");
  gate.open();

  EXPECT_EQ(testing::MessageLog::ours(),
            QStringList{u"zelvo.async: save failed: std::runtime_error: disk full"_s});
}

// A fault is a warning, which is printed with no rule set.
TEST(DetachedTaskTest, FaultsArePrintedWithoutARule) {
  const testing::MessageLog log;
  Gate gate;
  runDetached(afterGate(gate, [] { throw std::runtime_error("disk full"); }), "save");
  gate.open();

  EXPECT_EQ(testing::MessageLog::ours(),
            QStringList{u"zelvo.async: save failed: std::runtime_error: disk full"_s});
}

}  // namespace
}  // namespace zelvo
