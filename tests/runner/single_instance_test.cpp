/*
 * Runs several starts of the program inside one test process and checks which one becomes the
 * first and what happens to the others. A test claims a folder's lock, then listens on its socket
 * with a callback that counts raises, and then makes further starts or bare socket connections
 * against the same folder. Effects that travel through a socket arrive later, so they are awaited
 * with waitUntil, while the time allowed for a request passes as the test advances its
 * ManualScheduler. The second fixture repeats the idea one level up, where guardThisInstance is
 * given a data folder and the runtime folder comes from the environment.
 */
#include "runner/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "support/file_modes.h"
#include "support/time/manual_scheduler.h"
#include "support/wait_until.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::runner {
namespace {

using zelvo::testing::waitUntil;

// An instance with its lock file and socket in `folder`.
SingleInstance instanceIn(const QString& folder) {
  return SingleInstance(QDir(folder).filePath(u"instance.lock"_s),
                        QDir(folder).filePath(u"zelvo.socket"_s));
}

// Each test has its own temporary folder, so no lock or socket is shared between tests.
class SingleInstanceTest : public ::testing::Test {
 protected:
  // Every call makes a separate object on the same two paths, so two of them compete as two
  // processes would.
  SingleInstance instance() const { return instanceIn(folder.path()); }

  // A connection to the first instance's socket, as a later start or anyone else may make.
  std::unique_ptr<QLocalSocket> connectToFirst() const {
    auto socket = std::make_unique<QLocalSocket>();
    socket->connectToServer(QDir(folder.path()).filePath(u"zelvo.socket"_s));
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and so need a
    // void function.
    EXPECT_TRUE(socket->waitForConnected(2000));
    return socket;
  }

  static bool closed(const QLocalSocket& socket) {
    return socket.state() == QLocalSocket::UnconnectedState;
  }

  // A second start: it asks the first to raise its window and ends.
  void startAgain() const {
    // The claim itself carries the request to raise, so nothing else is called on `second`, which
    // is gone when this returns. An instance must already hold the lock.
    SingleInstance second = instance();
    EXPECT_EQ(second.claim(), SingleInstance::Claim::second);
  }

  QTemporaryDir folder;
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
};

TEST_F(SingleInstanceTest, ASecondStartAsksTheFirstToRaiseItsWindow) {
  SingleInstance first = instance();
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  int raises = 0;
  ASSERT_TRUE(first.listen([&raises] { ++raises; }, scheduler));

  SingleInstance second = instance();
  EXPECT_EQ(second.claim(), SingleInstance::Claim::second);
  // The claim has returned by now, but the callback runs when the first instance's side of the
  // socket is served, so the count is awaited.
  EXPECT_TRUE(waitUntil([&raises] { return raises == 1; }));
}

TEST_F(SingleInstanceTest, ASecondStartBeforeTheFirstListensJustEnds) {
  SingleInstance first = instance();
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  // Nobody listens on the socket yet, so the request has no taker. The start must still be told it
  // is the second, or two instances would run.
  SingleInstance second = instance();
  EXPECT_EQ(second.claim(), SingleInstance::Claim::second);
}

TEST_F(SingleInstanceTest, TheLockIsFreedWhenTheFirstEnds) {
  {
    // The inner scope ends this instance before the next one claims. The later listen shows that
    // the socket's path can be taken again as well as the lock.
    SingleInstance first = instance();
    ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
    ASSERT_TRUE(first.listen([] {}, scheduler));
  }
  SingleInstance next = instance();
  EXPECT_EQ(next.claim(), SingleInstance::Claim::first);
  EXPECT_TRUE(next.listen([] {}, scheduler));
}

// A connection that never sends its whole request would hold a descriptor for good.
TEST_F(SingleInstanceTest, AConnectionWithoutAWholeRequestIsClosedAfterItsTime) {
  SingleInstance first = instance();
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  int raises = 0;
  ASSERT_TRUE(first.listen([&raises] { ++raises; }, scheduler));
  const std::unique_ptr<QLocalSocket> partial = connectToFirst();
  // Part of a request must not count as one: `raises` stays at 1 to the end, from startAgain
  // alone.
  partial->write("rai");
  ASSERT_TRUE(partial->waitForBytesWritten(2000));
  // Connections are taken in turn: once a later start is heard, the partial one is held.
  startAgain();
  ASSERT_TRUE(waitUntil([&raises] { return raises == 1; }));

  scheduler->advance(SingleInstance::kRequestTimeout - std::chrono::milliseconds(1));
  // Lets a close that came too early reach this socket. Without it the check below could pass just
  // because the close had not been noticed yet.
  QCoreApplication::processEvents();
  EXPECT_FALSE(closed(*partial)) << "still within its time";

  // The two steps add up to exactly kRequestTimeout, so the connection must end at the limit and
  // not a millisecond before.
  scheduler->advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(waitUntil([&] { return closed(*partial); }));
  EXPECT_EQ(raises, 1);
}

TEST_F(SingleInstanceTest, ConnectionsBeyondTheBoundAreClosedAtOnceAndTheRestAfterTheirTime) {
  SingleInstance first = instance();
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  int raises = 0;
  ASSERT_TRUE(first.listen([&raises] { ++raises; }, scheduler));
  std::vector<std::unique_ptr<QLocalSocket>> idle;
  // `<=` opens one connection more than the bound, so the last one, at index
  // kMostPendingConnections, is the one to be turned away.
  for (int index = 0; index <= SingleInstance::kMostPendingConnections; ++index) {
    idle.push_back(connectToFirst());
  }

  EXPECT_TRUE(waitUntil([&] { return closed(*idle.back()); })) << "one too many";
  for (int index = 0; index < SingleInstance::kMostPendingConnections; ++index) {
    EXPECT_FALSE(closed(*idle[index])) << index;
  }

  // The idle connections have sent nothing at all, and their time runs out just like that of a
  // partial request.
  scheduler->advance(SingleInstance::kRequestTimeout);
  EXPECT_TRUE(waitUntil([&] {
    return std::all_of(idle.begin(), idle.end(),
                       [](const auto& socket) { return closed(*socket); });
  }));
  startAgain();
  EXPECT_TRUE(waitUntil([&raises] { return raises == 1; })) << "later starts are heard again";
}

TEST_F(SingleInstanceTest, AnInstanceThatEndsClosesTheConnectionsStillWaiting) {
  // Declared outside the scope below so that the client ends outlive the instance and can see it
  // close them.
  std::vector<std::unique_ptr<QLocalSocket>> waiting;
  {
    SingleInstance first = instance();
    ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
    int raises = 0;
    ASSERT_TRUE(first.listen([&raises] { ++raises; }, scheduler));
    waiting.push_back(connectToFirst());
    waiting.push_back(connectToFirst());
    // One connection stays silent and the other has sent part of a request, so both kinds are
    // waiting when the instance ends.
    waiting.back()->write("ra");
    startAgain();
    ASSERT_TRUE(waitUntil([&raises] { return raises == 1; }));
  }
  EXPECT_TRUE(waitUntil([&] { return closed(*waiting[0]) && closed(*waiting[1]); }));
}

TEST_F(SingleInstanceTest, AFolderThatCannotHoldTheLockLeavesTheStartUnguarded) {
  // Neither `missing` nor `folder` exists, so the lock file cannot be created. That is reported
  // apart from `second`, as no other instance was found.
  SingleInstance unguarded = instanceIn(folder.filePath(u"missing/folder"_s));
  EXPECT_EQ(unguarded.claim(), SingleInstance::Claim::unguarded);
}

// Starts given the same data folder but another runtime folder (another session's, or none)
// would otherwise write the same database and secrets file at once.
class InstanceGuardTest : public ::testing::Test {
 protected:
  // The old value is saved before any start changes it. Both runtime folders get mode 0700, the
  // access the XDG base directory rules ask for.
  InstanceGuardTest() : runtimeBefore_(qgetenv("XDG_RUNTIME_DIR")) {
    for (const QString& runtime : {u"runtime-a"_s, u"runtime-b"_s}) {
      QDir(home.path()).mkdir(runtime);
      QFile::setPermissions(home.filePath(runtime),
                            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  ~InstanceGuardTest() override { qputenv("XDG_RUNTIME_DIR", runtimeBefore_); }

  // A start with `runtime` as its runtime folder.
  InstanceGuard start(const QString& dataFolder, const QString& runtime) const {
    // The variable stays set after the call, so whatever follows runs with the runtime folder of
    // the latest start.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(runtime)));
    return guardThisInstance(home.filePath(dataFolder));
  }

  QTemporaryDir home;
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();

 private:
  QByteArray runtimeBefore_;
};

TEST_F(InstanceGuardTest, OneDataFolderHoldsOneInstanceWhateverTheRuntimeFolder) {
  // Kept in a variable for the whole test, as the claim lasts as long as the instance it holds.
  const InstanceGuard first = start(u"data/zelvo"_s, u"runtime-a"_s);
  ASSERT_FALSE(first.anotherRuns);
  ASSERT_TRUE(first.instance);
  int raises = 0;
  ASSERT_TRUE(first.instance->listen([&raises] { ++raises; }, scheduler));
  EXPECT_EQ(testing::modeOf(home.filePath(u"data/zelvo"_s)), 0700u) << "made private";

  EXPECT_TRUE(start(u"data/zelvo"_s, u"runtime-b"_s).anotherRuns) << "another session's folder";

  // Another data folder runs beside it, listening in the same runtime folder without taking the
  // first one's later starts.
  const InstanceGuard beside = start(u"other/zelvo"_s, u"runtime-a"_s);
  ASSERT_FALSE(beside.anotherRuns);
  int besideRaises = 0;
  ASSERT_TRUE(beside.instance->listen([&besideRaises] { ++besideRaises; }, scheduler));
  // Both listeners use runtime-a, so this start has to find the one that belongs to its data
  // folder. `besideRaises` is read after the first one's raise has arrived, when a misdirected
  // request would have had its chance.
  EXPECT_TRUE(start(u"data/zelvo"_s, u"runtime-a"_s).anotherRuns);
  EXPECT_TRUE(waitUntil([&raises] { return raises == 1; }));
  EXPECT_EQ(besideRaises, 0);
}

}  // namespace
}  // namespace zelvo::runner
