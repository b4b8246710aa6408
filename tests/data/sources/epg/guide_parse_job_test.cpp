/*
 * Checks the guide parse that runs in the background: its progress, its result, its failures, and
 * what happens when the listener leaves early. Guides are written to temporary files and passed by
 * path. Progress comes through a callback and the result through the awaited task, so the tests
 * watch the order of the two and the thread the callback runs on. The last test sends the progress
 * on through a JobStream, as a longer job would.
 */
#include "data/sources/epg/guide_parse_job.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QThread>
#include <filesystem>
#include <memory>
#include <string>

#include "core/async/job_stream.h"
#include "core/failure/failure.h"
#include "data/sources/epg/guide_files.h"
#include "support/failure_summary.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// About 4 MB of guide: many chunks of the file, so many progress shares.
constexpr int kGuideProgrammes = 20'000;

class GuideParseJobTest : public ::testing::Test {
 protected:
  testing::GuideFiles files_;
};

TEST_F(GuideParseJobTest, DeliversEveryShareOnTheCallingThreadBeforeTheResult) {
  const QByteArray guide = testing::largeGuide(kGuideProgrammes, 50);
  // Shares count the file's bytes: the plain file is read in many chunks, the gzip one in one.
  const struct {
    QByteArray file;
    // The least number of progress calls that is accepted for this file.
    qsizetype fewestShares;
  } cases[] = {{guide, 10}, {testing::gzipped(guide), 1}};
  for (const auto& [file, fewestShares] : cases) {
    QList<double> shares;
    bool completed = false;
    bool offThread = false;
    // Wrapping the parse in a coroutine lets `completed` be set as soon as the result arrives, so
    // a share that came later would be caught. The captures live in `run` itself, which therefore
    // has to outlast the task; the wait below sees to that.
    auto run = [&]() -> QCoro::Task<XmltvResult> {
      QCoro::Task<XmltvResult> parse =
          parseGuideInBackground(files_.write(u"guide.xml"_s, file), {}, [&](double share) {
            // Remembers a single call on the wrong thread, even if later ones are on the right
            // one.
            offThread = offThread || QThread::currentThread() != qApp->thread();
            EXPECT_FALSE(completed) << "a share arrived after the result";
            shares << share;
          });
      XmltvResult result = co_await std::move(parse);
      completed = true;
      co_return result;
    };

    const XmltvResult result = testing::waitFor(run());

    EXPECT_EQ(result.programmes.size(), kGuideProgrammes);
    EXPECT_FALSE(offThread);
    // Stops the test here if there are too few shares, since back() below needs at least one.
    ASSERT_GE(shares.size(), fewestShares);
    // The number of calls stays bounded, however many chunks the file takes.
    EXPECT_LE(shares.size(), 101);
    // Looks for a neighbouring pair that does not rise, such as 0.2 followed by 0.2. Reaching the
    // end means the shares rise strictly.
    EXPECT_TRUE(std::adjacent_find(shares.begin(), shares.end(),
                                   [](double a, double b) { return b <= a; }) == shares.end());
    EXPECT_EQ(shares.back(), 1.0);
  }
}

TEST_F(GuideParseJobTest, FailuresArriveAsTheParseThrewThem) {
  const struct {
    const char* label;
    QByteArray guide;
    std::string failure;
  } cases[] = {
      {"empty", "", "InvalidGuideFailure message=Empty guide"},
      {"cut inside a tag", "<tv><programme",
       "InvalidGuideFailure message=Document ends inside a tag"},
      {"no tv", "<guide/>", "InvalidGuideFailure message=Not an XMLTV document"},
  };
  for (const auto& [label, guide, failure] : cases) {
    // The expected text holds the failure's type as well as its message, so both have to survive
    // the way back from the background.
    EXPECT_EQ(testing::failureOf(parseGuideInBackground(files_.write(u"bad.xml"_s, guide))),
              failure)
        << label;
  }
  // The suffix turns the written file's path into one that does not exist. A file that cannot be
  // found is reported as a file system error, not as an invalid guide.
  EXPECT_THROW(testing::waitFor(parseGuideInBackground(files_.write(u"x"_s, "x") + u"-gone"_s)),
               std::filesystem::filesystem_error);
}

// A long job in the shape of a guide refresh: it forwards the parse's progress into its stream
// and runs to its end whether or not anyone still listens.
QCoro::Task<> forwardParse(QString path, JobSink<double> sink, bool* finished) {
  // The callback refers to the sink in this coroutine's own frame. That holds because the frame
  // lives until the parse has been awaited; the path and sink are taken by value for the same
  // reason.
  QCoro::Task<XmltvResult> parse =
      parseGuideInBackground(std::move(path), {}, [&sink](double share) { sink.add(share); });
  const XmltvResult result = co_await std::move(parse);
  // One more event after the shares, so there is something to deliver even at the very end of the
  // job.
  sink.add(double(result.programmes.size()));
  sink.close();
  *finished = true;
}

TEST_F(GuideParseJobTest, TheParseGoesOnWhenItsListenerLeaves) {
  const QString path = files_.write(u"guide.xml"_s, testing::largeGuide(kGuideProgrammes, 50));
  // The listener can leave in two ways, by cancelling the stream or by the destruction of its
  // context object.
  for (const bool byCancel : {true, false}) {
    auto [sink, stream] = JobStream<double>::create();
    auto context = std::make_unique<QObject>();
    int delivered = 0;
    bool finished = false;
    stream.listen(context.get(), {.onEvent = [&delivered](double) { ++delivered; }});
    QCoro::Task<> job = forwardParse(path, std::move(sink), &finished);

    // Waits for a first event, which proves that the listener was connected before it leaves.
    ASSERT_TRUE(testing::waitUntil([&] { return delivered > 0; }));
    if (byCancel) {
      stream.cancel();
    } else {
      context.reset();
    }
    const int deliveredWhenLeaving = delivered;
    // The flag is set on the job's last line, so this shows that the job ran to its end without a
    // listener.
    ASSERT_TRUE(testing::waitUntil([&] { return finished; }));
    // Gives events still in the queue their chance to arrive; otherwise a late delivery could
    // escape the count.
    QCoreApplication::processEvents();
    EXPECT_EQ(delivered, deliveredWhenLeaving) << (byCancel ? "cancelled" : "context destroyed");
  }
}

}  // namespace
}  // namespace zelvo
