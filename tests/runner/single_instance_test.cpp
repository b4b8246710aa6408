#include "runner/single_instance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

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
  QTemporaryDir folder;
};

TEST_F(SingleInstanceTest, ASecondStartAsksTheFirstToRaiseItsWindow) {
  SingleInstance first(folder.path());
  ASSERT_EQ(first.claim(), SingleInstance::Claim::first);
  int raises = 0;
  ASSERT_TRUE(first.listen([&raises] { ++raises; }));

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
    ASSERT_TRUE(first.listen([] {}));
  }
  SingleInstance next(folder.path());
  EXPECT_EQ(next.claim(), SingleInstance::Claim::first);
  EXPECT_TRUE(next.listen([] {}));
}

TEST_F(SingleInstanceTest, AFolderThatCannotHoldTheLockLeavesTheStartUnguarded) {
  SingleInstance instance(folder.filePath(u"missing/folder"_s));
  EXPECT_EQ(instance.claim(), SingleInstance::Claim::unguarded);
}

}  // namespace
}  // namespace zelvo::runner
