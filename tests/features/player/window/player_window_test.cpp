#include "features/player/window/player_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "engine/channel_link.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using engine::MessageChannels;
using engine::MethodResult;
using testing::waitUntil;

const QString kWindow = QString::fromLatin1(engine::kWindowChannel);

std::shared_ptr<MessageChannels> unowned(MessageChannels& channels) {
  return {&channels, [](MessageChannels*) {}};
}

// The application's and the runner's ends of real channels, the runner's serving only
// "setFullScreen" (answered by `fullScreenAnswer`, at first the state asked for) and recording
// every call that reaches it.
class PlayerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    link.platformChannels().setHandler(
        kWindow, [this](const QString& method, const QVariant& arguments) {
          calls << QVariant(QVariantList{method, arguments});
          return method == u"setFullScreen"_s ? fullScreenAnswer(arguments)
                                              : MethodResult::notImplemented();
        });
  }

  // A call from the runner to the application; gives the application's answer.
  MethodResult callFromRunner(const QString& method, const QVariant& arguments) {
    std::optional<MethodResult> answer;
    link.platformChannels().invoke(kWindow, method, arguments,
                                   [&answer](const MethodResult& result) { answer = result; });
    EXPECT_TRUE(waitUntil([&answer] { return answer.has_value(); }));
    return answer.value_or(MethodResult::notImplemented());
  }

  engine::ChannelLink link{QCoreApplication::instance()};
  std::function<MethodResult(const QVariant&)> fullScreenAnswer = [](const QVariant& arguments) {
    return MethodResult::success(arguments.toMap().value(u"value"_s));
  };
  QVariantList calls;
  PlayerWindow window{unowned(link.applicationChannels())};
};

TEST_F(PlayerWindowTest, WithOnlySetFullScreenServedTheOtherCallsCompleteWithTheirArguments) {
  testing::waitFor(window.setFullscreen(true));
  testing::waitFor(window.setBrightness(0.4));
  testing::waitFor(window.setBrightness(std::nullopt));
  testing::waitFor(window.setAutoPip(true, 1280, 720));
  testing::waitFor(window.setAutoPip(false, std::nullopt, std::nullopt));

  EXPECT_TRUE(window.fullscreen().value());
  EXPECT_FALSE(window.inPip().value());
  const QVariant none;
  EXPECT_EQ(calls,
            (QVariantList{
                QVariantList{u"setFullScreen"_s, QVariantMap{{u"value"_s, true}}},
                QVariantList{u"setBrightness"_s, QVariantMap{{u"value"_s, 0.4}}},
                QVariantList{u"setBrightness"_s, QVariantMap{{u"value"_s, -1.0}}},
                QVariantList{u"setAutoPip"_s,
                             QVariantMap{{u"enabled"_s, true}, {u"w"_s, 1280}, {u"h"_s, 720}}},
                QVariantList{u"setAutoPip"_s,
                             QVariantMap{{u"enabled"_s, false}, {u"w"_s, none}, {u"h"_s, none}}},
            }));
}

// Full screen holds only what the runner answered as a bool; anything else reads false.
TEST_F(PlayerWindowTest, UnansweredFullScreenReadsFalse) {
  const struct {
    const char* what;
    MethodResult answer;
    bool expected;
  } cases[] = {
      {"reached", MethodResult::success(true), true},
      {"refused", MethodResult::success(false), false},
      {"null", MethodResult::success(), false},
      {"text", MethodResult::success(u"true"_s), false},
      {"a number", MethodResult::success(1), false},
      {"an error", MethodResult::error(u"denied"_s, u"no window"_s), false},
      {"not implemented", MethodResult::notImplemented(), false},
  };
  const auto echo = fullScreenAnswer;
  for (const auto& [what, answer, expected] : cases) {
    SCOPED_TRACE(what);
    fullScreenAnswer = echo;
    testing::waitFor(window.setFullscreen(true));
    ASSERT_TRUE(window.isFullscreen());
    fullScreenAnswer = [answer](const QVariant&) { return answer; };
    testing::waitFor(window.setFullscreen(true));
    EXPECT_EQ(window.isFullscreen(), expected);
  }
}

// Holds the replies of the calls it passes on until the test gives them out, in any order, or
// drops them unanswered.
class HeldReplies final : public MessageChannels {
 public:
  explicit HeldReplies(MessageChannels& channels) : channels_(channels) {}

  void setHandler(const QString& channel, Handler handler) override {
    channels_.setHandler(channel, std::move(handler));
  }
  void invoke(const QString& channel, const QString& method, const QVariant& arguments,
              Reply reply) override {
    channels_.invoke(channel, method, arguments,
                     [this, reply = std::move(reply)](const MethodResult& result) {
                       held.push_back([reply, result] { reply(result); });
                     });
  }

  std::vector<std::function<void()>> held;

 private:
  MessageChannels& channels_;
};

TEST_F(PlayerWindowTest, OverlappingCallsStoreTheirAnswersInTheOrderTheyArrive) {
  HeldReplies replies(link.applicationChannels());
  PlayerWindow held(unowned(replies));
  QList<bool> stored;
  held.fullscreen().watch(&held, [&stored](bool value) { stored << value; });

  auto entering = held.setFullscreen(true);
  auto leaving = held.setFullscreen(false);
  ASSERT_TRUE(waitUntil([&replies] { return replies.held.size() == 2; }));
  replies.held[1]();
  replies.held[0]();
  testing::waitFor(std::move(entering));
  testing::waitFor(std::move(leaving));
  EXPECT_EQ(stored, (QList<bool>{false, true}));

  // A reply dropped unanswered is no result.
  auto unanswered = held.setFullscreen(true);
  ASSERT_TRUE(waitUntil([&replies] { return replies.held.size() == 3; }));
  replies.held.clear();
  testing::waitFor(std::move(unanswered));
  EXPECT_EQ(stored, (QList<bool>{false, true, false}));
}

TEST_F(PlayerWindowTest, ExitImmersiveLeavesFullScreenOnlyWhenItIsOn) {
  window.enterImmersive();
  testing::waitFor(window.exitImmersive());
  EXPECT_TRUE(calls.isEmpty());

  testing::waitFor(window.setFullscreen(true));
  testing::waitFor(window.exitImmersive());
  EXPECT_FALSE(window.isFullscreen());
  EXPECT_EQ(calls.last(),
            QVariant(QVariantList{u"setFullScreen"_s, QVariantMap{{u"value"_s, false}}}));
}

TEST_F(PlayerWindowTest, FollowsPictureInPictureAnnouncedByTheRunner) {
  const struct {
    const char* what;
    QVariant argument;
    bool expected;
  } cases[] = {
      {"false", false, false},     {"true", true, true},
      {"null", QVariant(), false}, {"text", u"true"_s, false},
      {"a number", 1, false},      {"a map", QVariantMap{{u"value"_s, true}}, false},
  };
  // Nothing listens before the first outgoing call.
  EXPECT_EQ(callFromRunner(u"pipChanged"_s, true).kind, MethodResult::Kind::notImplemented);
  EXPECT_FALSE(window.isInPip());

  testing::waitFor(window.setBrightness(std::nullopt));
  for (const auto& [what, argument, expected] : cases) {
    SCOPED_TRACE(what);
    ASSERT_EQ(callFromRunner(u"pipChanged"_s, true).kind, MethodResult::Kind::success);
    ASSERT_TRUE(window.isInPip());
    const MethodResult answer = callFromRunner(u"pipChanged"_s, argument);
    EXPECT_EQ(answer.kind, MethodResult::Kind::success);
    EXPECT_EQ(answer.value, QVariant());
    EXPECT_EQ(window.isInPip(), expected);
  }

  // Other calls are answered with null and change nothing.
  const MethodResult other = callFromRunner(u"setFullScreen"_s, QVariantMap{{u"value"_s, true}});
  EXPECT_EQ(other.kind, MethodResult::Kind::success);
  EXPECT_FALSE(window.isInPip());
  EXPECT_FALSE(window.isFullscreen());
}

TEST_F(PlayerWindowTest, QmlPropertiesFollowTheObservableValues) {
  int fullscreenNotices = 0;
  int inPipNotices = 0;
  QObject::connect(&window, &PlayerWindow::fullscreenChanged, [&] { ++fullscreenNotices; });
  QObject::connect(&window, &PlayerWindow::inPipChanged, [&] { ++inPipNotices; });

  testing::waitFor(window.setFullscreen(true));
  testing::waitFor(window.setFullscreen(true));
  callFromRunner(u"pipChanged"_s, true);

  EXPECT_EQ(window.property("fullscreen"), QVariant(true));
  EXPECT_EQ(window.property("inPip"), QVariant(true));
  EXPECT_EQ(fullscreenNotices, 1);
  EXPECT_EQ(inPipNotices, 1);
}

TEST_F(PlayerWindowTest, ABridgeThatIsGoneNeitherStoresNorListens) {
  auto gone = std::make_unique<PlayerWindow>(unowned(link.applicationChannels()));
  auto pending = gone->setFullscreen(true);
  gone.reset();
  testing::waitFor(std::move(pending));
  EXPECT_EQ(callFromRunner(u"pipChanged"_s, true).kind, MethodResult::Kind::notImplemented);
}

}  // namespace
}  // namespace zelvo
