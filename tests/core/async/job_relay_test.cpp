#include "core/async/job_relay.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// A thread with an event loop and a context object there, as a job's thread has.
class JobThread {
 public:
  JobThread() {
    context_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, context_, &QObject::deleteLater);
    thread_.start();
  }
  ~JobThread() {
    thread_.quit();
    thread_.wait();
  }

  JobThread(const JobThread&) = delete;
  JobThread& operator=(const JobThread&) = delete;

  // Runs `work` on the thread with its context object.
  void run(std::function<void(QObject* context)> work) {
    QMetaObject::invokeMethod(
        context_, [context = context_, work = std::move(work)] { work(context); },
        Qt::QueuedConnection);
  }

 private:
  QThread thread_;
  QObject* context_ = new QObject;  // deleted on the thread as it finishes
};

// Starts a job on `thread` that adds 1 to `count` and then ends as `end` says (nothing: close).
JobStream<int> startJob(JobRelay<int>& relay, JobThread& thread, int count,
                        std::optional<ZelvoFailure> end) {
  auto [feed, stream] = relay.open();
  thread.run([feed = std::move(feed), count, end](QObject* context) mutable {
    auto [sink, events] = JobStream<int>::create();
    std::move(feed).follow(std::move(events), context);
    for (int event = 1; event <= count; ++event) {
      sink.add(event);
    }
    if (end) {
      sink.addError(*end);
    } else {
      sink.close();
    }
  });
  return stream;
}

// Everything a listener hears, as text; "done" when the stream ended.
struct RelayTranscript {
  QStringList heard;
  bool ended = false;

  JobStream<int>::Listener listener() {
    return {
        .onEvent = [this](int event) { heard << QString::number(event); },
        .onError = [this](const ZelvoFailure& failure) { heard << failure.toString(); },
        .onDone = [this] { ended = true; },
    };
  }
};

QStringList numbers(int count) {
  QStringList list;
  for (int number = 1; number <= count; ++number) {
    list << QString::number(number);
  }
  return list;
}

TEST(JobRelay, BringsEventsAndTheEndInOrderFromTheJobsThread) {
  constexpr int kEvents = 2000;
  JobThread thread;
  JobRelay<int> relay;
  const ZelvoFailure boom(UnknownFailure{{}, u"boom"_s});
  struct Case {
    const char* name;
    std::optional<ZelvoFailure> end;
    QStringList last;
  };
  const Case cases[] = {
      {"closed", std::nullopt, {numbers(kEvents).constLast()}},
      {"failed", boom, {numbers(kEvents).constLast(), u"UnknownFailure(boom)"_s}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    QObject context;
    RelayTranscript transcript;
    startJob(relay, thread, kEvents, test.end).listen(&context, transcript.listener());
    ASSERT_TRUE(testing::waitUntil([&] { return transcript.ended; }));
    QCoreApplication::processEvents();  // anything after the end would arrive now
    EXPECT_EQ(transcript.heard.mid(0, kEvents), numbers(kEvents));
    EXPECT_EQ(transcript.heard.mid(kEvents - 1), test.last);
  }
}

TEST(JobRelay, KeepsWhatArrivesUntilTheStreamIsListenedTo) {
  JobThread thread;
  JobRelay<int> relay;
  JobStream<int> first = startJob(relay, thread, 3, std::nullopt);
  QObject context;
  RelayTranscript second;
  startJob(relay, thread, 1, std::nullopt).listen(&context, second.listener());
  // The jobs run one after another on the thread, so the first has ended when the second has.
  ASSERT_TRUE(testing::waitUntil([&] { return second.ended; }));

  RelayTranscript late;
  first.listen(&context, late.listener());
  ASSERT_TRUE(testing::waitUntil([&] { return late.ended; }));
  EXPECT_EQ(late.heard, numbers(3));
}

TEST(JobRelay, JobsUnderWayWhenTheRelayGoesDeliverNothingMore) {
  JobThread thread;
  auto relay = std::make_unique<JobRelay<int>>();
  QObject context;
  RelayTranscript transcript;
  startJob(*relay, thread, 5000, std::nullopt).listen(&context, transcript.listener());
  relay.reset();

  // A later job on the same thread runs after the first, so once it is heard the first has ended.
  JobRelay<int> next;
  RelayTranscript after;
  startJob(next, thread, 1, std::nullopt).listen(&context, after.listener());
  ASSERT_TRUE(testing::waitUntil([&] { return after.ended; }));
  QCoreApplication::processEvents();
  EXPECT_FALSE(transcript.ended);
}

}  // namespace
}  // namespace zelvo
