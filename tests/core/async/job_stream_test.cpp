#include "core/async/job_stream.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Records what a listener hears, in order, as text.
struct Transcript {
  QStringList heard;

  JobStream<int>::Listener listener() {
    return {
        .onEvent = [this](int event) { heard << QString::number(event); },
        .onError = [this](const ZelvoFailure& failure) { heard << failure.toString(); },
        .onDone = [this] { heard << u"done"_s; },
    };
  }
};

void runPendingEvents() {
  QCoreApplication::processEvents();
}

TEST(JobStream, KeepsEventsUntilListenedToThenDeliversThemInOrder) {
  auto [sink, stream] = JobStream<int>::create();
  sink.add(1);
  sink.add(2);
  sink.close();

  QObject context;
  Transcript transcript;
  stream.listen(&context, transcript.listener());
  EXPECT_TRUE(transcript.heard.isEmpty()) << "delivery happens on a later turn of the event loop";
  runPendingEvents();
  EXPECT_EQ(transcript.heard, (QStringList{u"1"_s, u"2"_s, u"done"_s}));
}

TEST(JobStream, DeliversOnALaterTurnWhileTheJobRuns) {
  auto [sink, stream] = JobStream<int>::create();
  QObject context;
  Transcript transcript;
  stream.listen(&context, transcript.listener());

  sink.add(7);
  EXPECT_TRUE(transcript.heard.isEmpty());
  runPendingEvents();
  EXPECT_EQ(transcript.heard, QStringList{u"7"_s});

  sink.addError(ZelvoFailure(UnknownFailure{{}, u"boom"_s}));
  sink.add(8);  // after the end: dropped
  sink.close();
  runPendingEvents();
  EXPECT_EQ(transcript.heard, (QStringList{u"7"_s, u"UnknownFailure(boom)"_s, u"done"_s}));
}

TEST(JobStream, AFailureKeepsItsKindAndFields) {
  auto [sink, stream] = JobStream<int>::create();
  std::optional<ZelvoFailure> received;
  QObject context;
  stream.listen(&context, {.onEvent = [](int) {},
                           .onError = [&](const ZelvoFailure& failure) { received = failure; }});
  sink.addError(ZelvoFailure(ServerErrorFailure{503, u"example.test:8080"_s}));
  runPendingEvents();
  ASSERT_TRUE(received.has_value());
  const auto* serverError = received->as<ServerErrorFailure>();
  ASSERT_NE(serverError, nullptr);
  EXPECT_EQ(serverError->statusCode, 503);
  EXPECT_EQ(serverError->host, u"example.test:8080"_s);
}

TEST(JobStream, AListenerThatLeavesHearsNothingMoreAndTheJobGoesOn) {
  auto [sink, stream] = JobStream<int>::create();
  Transcript transcript;
  {
    auto context = std::make_unique<QObject>();
    stream.listen(context.get(), transcript.listener());
    sink.add(1);
  }  // the listener's context is destroyed before delivery
  sink.add(2);
  sink.close();
  runPendingEvents();
  EXPECT_TRUE(transcript.heard.isEmpty());

  auto [otherSink, otherStream] = JobStream<int>::create();
  QObject context;
  otherStream.listen(&context, transcript.listener());
  otherSink.add(1);
  otherStream.cancel();
  otherSink.add(2);
  runPendingEvents();
  EXPECT_TRUE(transcript.heard.isEmpty());
}

TEST(JobStream, HasOneListenerInItsLife) {
  auto [sink, stream] = JobStream<int>::create();
  QObject context;
  stream.listen(&context, {.onEvent = [](int) {}});
  EXPECT_THROW(stream.listen(&context, {.onEvent = [](int) {}}), std::logic_error);
}

}  // namespace
}  // namespace zelvo
