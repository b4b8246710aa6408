#include "engine/channel_link.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <optional>

namespace zelvo::engine {
namespace {

using namespace Qt::Literals::StringLiterals;

const QString kWindow = u"app.zelvo.player/window"_s;

// What a caller was answered, once it has been.
struct Answer {
  std::optional<MethodResult> result;
  int count = 0;

  MessageChannels::Reply reply() {
    return [this](const MethodResult& answered) {
      result = answered;
      ++count;
    };
  }
};

void deliverQueuedCalls() {
  QCoreApplication::processEvents();
}

class ChannelLinkTest : public ::testing::Test {
 protected:
  ChannelLink link{QCoreApplication::instance()};
};

TEST_F(ChannelLinkTest, TheOtherEndServesACallOnALaterTurn) {
  QVariant received;
  link.platformChannels().setHandler(kWindow, [&](const QString& method, const QVariant& value) {
    received = value;
    return MethodResult::success(method == u"setFullScreen"_s);
  });
  // The application's listener on the same channel name serves the runner's calls only.
  int applicationHandlerCalls = 0;
  link.applicationChannels().setHandler(kWindow, [&](const QString&, const QVariant&) {
    ++applicationHandlerCalls;
    return MethodResult::success();
  });

  Answer answer;
  const QVariantMap arguments{{u"value"_s, true}};
  link.applicationChannels().invoke(kWindow, u"setFullScreen"_s, arguments, answer.reply());
  EXPECT_EQ(answer.count, 0);

  deliverQueuedCalls();
  ASSERT_EQ(answer.count, 1);
  EXPECT_EQ(answer.result->kind, MethodResult::Kind::success);
  EXPECT_EQ(answer.result->value, QVariant(true));
  EXPECT_EQ(received, QVariant(arguments));
  EXPECT_EQ(applicationHandlerCalls, 0);
}

TEST_F(ChannelLinkTest, ErrorsCrossWithTheirDetails) {
  link.platformChannels().setHandler(kWindow, [](const QString&, const QVariant&) {
    return MethodResult::error(u"denied"_s, u"not now"_s, QVariantList{1, u"x"_s});
  });
  Answer answer;
  link.applicationChannels().invoke(kWindow, u"openNetworkSettings"_s, {}, answer.reply());
  deliverQueuedCalls();
  ASSERT_EQ(answer.count, 1);
  EXPECT_EQ(answer.result->kind, MethodResult::Kind::error);
  EXPECT_EQ(answer.result->errorCode, u"denied"_s);
  EXPECT_EQ(answer.result->errorDetails, QVariant(QVariantList{1, u"x"_s}));
}

TEST_F(ChannelLinkTest, AnswersNotImplementedWhenNothingServesTheCall) {
  int handlerCalls = 0;
  const auto counting = [&](const QString&, const QVariant&) {
    ++handlerCalls;
    return MethodResult::success(QDate(2026, 1, 1));  // an answer with no encoding
  };
  link.platformChannels().setHandler(kWindow, counting);

  Answer noHandler, removedBeforeDelivery, unencodableCall, unencodableAnswer;
  link.applicationChannels().invoke(u"app.zelvo.player/other"_s, u"m"_s, {}, noHandler.reply());
  link.applicationChannels().invoke(kWindow, u"m"_s, {}, removedBeforeDelivery.reply());
  link.platformChannels().setHandler(kWindow, nullptr);
  deliverQueuedCalls();

  link.platformChannels().setHandler(kWindow, counting);
  link.applicationChannels().invoke(kWindow, u"m"_s, QVariantList{QDate(2026, 1, 1)},
                                    unencodableCall.reply());
  deliverQueuedCalls();
  EXPECT_EQ(handlerCalls, 0);

  link.applicationChannels().invoke(kWindow, u"m"_s, {}, unencodableAnswer.reply());
  deliverQueuedCalls();
  EXPECT_EQ(handlerCalls, 1);

  for (const Answer* answer :
       {&noHandler, &removedBeforeDelivery, &unencodableCall, &unencodableAnswer}) {
    ASSERT_EQ(answer->count, 1);
    EXPECT_EQ(answer->result->kind, MethodResult::Kind::notImplemented);
  }
}

TEST(ChannelLinkLifetimeTest, ACallOnItsWayWhenTheLinkGoesIsAnsweredNotImplemented) {
  Answer answer;
  {
    ChannelLink link(QCoreApplication::instance());
    link.platformChannels().setHandler(
        kWindow, [](const QString&, const QVariant&) { return MethodResult::success(true); });
    link.applicationChannels().invoke(kWindow, u"setFullScreen"_s, {}, answer.reply());
  }
  deliverQueuedCalls();
  ASSERT_EQ(answer.count, 1);
  EXPECT_EQ(answer.result->kind, MethodResult::Kind::notImplemented);
}

}  // namespace
}  // namespace zelvo::engine
