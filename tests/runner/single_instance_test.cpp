#include "runner/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "support/time/manual_scheduler.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::runner {
namespace {

// Runs the event loop until `done` holds, for at most a few seconds.
template <typename Condition>
bool serveUntil(Condition done) {
  const QDeadlineTimer deadline(5000);
  while (!done() && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return done();
}

class SingleInstanceTest : public ::testing::Test {
 protected:
  // A connection to the first instance's socket, as a later start or anyone else may make.
  std::unique_ptr<QLocalSocket> connectToFirst() const {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(QDir(folder.path()).filePath(u"zelvo.socket"_s));
    EXPECT_TRUE(socket->waitForConnected(2000));
    return socket;
  }

  static bool closed(const QLocalSocket& socket) {
    return socket.state() == QLocalSocket::UnconnectedState;
  }

  // A second start: it asks the first to raise its window and ends.
  void startAgain() const {
    SingleInstance second(folder.path());
    EXPECT_EQ(second.claim(), SingleInstance::Claim::second);
  }

  QTemporaryDir folder;
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
};

TEST_F(SingleInstanceTest, ASecondStartAsksTheFirstToRaiseItsWindow) {
  SingleInstance first(folder.path());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  int raises = 0;
  ASSERT_TRUE(first.listen([&raises] { ++raises; }, scheduler));

  SingleInstance second(folder.path());
  EXPECT_EQ(second.claim(), SingleInstance::Claim::second);
  EXPECT_TRUE(serveUntil([&raises] { return raises == 1; }));
}

TEST_F(SingleInstanceTest, ASecondStartBeforeTheFirstListensJustEnds) {
  SingleInstance first(folder.path());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  SingleInstance second(folder.path());
  EXPECT_EQ(second.claim(), SingleInstance::Claim::second);
}

TEST_F(SingleInstanceTest, TheLockIsFreedWhenTheFirstEnds) {
  {
    SingleInstance first(folder.path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
    ASSERT_TRUE(first.listen([] {}, scheduler));
  }
  SingleInstance next(folder.path());
  EXPECT_EQ(next.claim(), SingleInstance::Claim::first);
  EXPECT_TRUE(next.listen([] {}, scheduler));
}

// A connection that never sends its whole request would hold a descriptor for good.
TEST_F(SingleInstanceTest, AConnectionWithoutAWholeRequestIsClosedAfterItsTime) {
  SingleInstance first(folder.path());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  int raises = 0;
  ASSERT_TRUE(first.listen([&raises] { ++raises; }, scheduler));
  const std::unique_ptr<QLocalSocket> partial = connectToFirst();
  partial->write("rai");
  ASSERT_TRUE(partial->waitForBytesWritten(2000));
  // Connections are taken in turn: once a later start is heard, the partial one is held.
  startAgain();
  ASSERT_TRUE(serveUntil([&raises] { return raises == 1; }));

  scheduler->advance(SingleInstance::kRequestTimeout - std::chrono::milliseconds(1));
  QCoreApplication::processEvents();
  EXPECT_FALSE(closed(*partial)) << "still within its time";

  scheduler->advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(serveUntil([&] { return closed(*partial); }));
  EXPECT_EQ(raises, 1);
}

TEST_F(SingleInstanceTest, ConnectionsBeyondTheBoundAreClosedAtOnceAndTheRestAfterTheirTime) {
  SingleInstance first(folder.path());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  int raises = 0;
  ASSERT_TRUE(first.listen([&raises] { ++raises; }, scheduler));
  std::vector<std::unique_ptr<QLocalSocket>> idle;
  for (int index = 0; index <= SingleInstance::kMostPendingConnections; ++index) {
    idle.push_back(connectToFirst());
  }

  EXPECT_TRUE(serveUntil([&] { return closed(*idle.back()); })) << "one too many";
  for (int index = 0; index < SingleInstance::kMostPendingConnections; ++index) {
    EXPECT_FALSE(closed(*idle[index])) << index;
  }

  scheduler->advance(SingleInstance::kRequestTimeout);
  EXPECT_TRUE(serveUntil([&] {
    return std::all_of(idle.begin(), idle.end(),
                       [](const auto& socket) { return closed(*socket); });
  }));
  startAgain();
  EXPECT_TRUE(serveUntil([&raises] { return raises == 1; })) << "later starts are heard again";
}

TEST_F(SingleInstanceTest, AnInstanceThatEndsClosesTheConnectionsStillWaiting) {
  std::vector<std::unique_ptr<QLocalSocket>> waiting;
  {
    SingleInstance first(folder.path());
    ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
    int raises = 0;
    ASSERT_TRUE(first.listen([&raises] { ++raises; }, scheduler));
    waiting.push_back(connectToFirst());
    waiting.push_back(connectToFirst());
    waiting.back()->write("ra");
    startAgain();
    ASSERT_TRUE(serveUntil([&raises] { return raises == 1; }));
  }
  EXPECT_TRUE(serveUntil([&] { return closed(*waiting[0]) && closed(*waiting[1]); }));
}

TEST_F(SingleInstanceTest, AFolderThatCannotHoldTheLockLeavesTheStartUnguarded) {
  SingleInstance instance(folder.filePath(u"missing/folder"_s));
  EXPECT_EQ(instance.claim(), SingleInstance::Claim::unguarded);
}

}  // namespace
}  // namespace zelvo::runner
