/*
 * Checks what a caller gets back from a call over the window channel, and that the method name and
 * arguments arrive unchanged at the other end. A table of answers is served through a linked pair
 * of channels, and a stub that drops its replies covers the call nobody answers.
 */
#include "core/platform/window_channel_client.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "engine/channel_link.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using engine::MethodResult;

// Only a success carries a result; the runner's failures and silences all read as none.
TEST(WindowChannelClientTest, GivesTheRunnersValueOrNoResult) {
  const struct {
    const char* what;
    MethodResult answer;
    QVariant expected;
  } cases[] = {
      {"a value", MethodResult::success(true), QVariant(true)},
      {"a map", MethodResult::success(QVariantMap{{u"w"_s, 1280}}),
       QVariant(QVariantMap{{u"w"_s, 1280}})},
      {"null", MethodResult::success(), QVariant()},
      {"an error", MethodResult::error(u"e"_s, u"failed"_s), QVariant()},
      {"not implemented", MethodResult::notImplemented(), QVariant()},
  };
  // A new link for each row keeps the handler of one case from serving the next.
  for (const auto& [what, answer, expected] : cases) {
    SCOPED_TRACE(what);
    engine::ChannelLink link(QCoreApplication::instance());
    QVariant received;
    link.platformChannels().setHandler(QString::fromLatin1(engine::kWindowChannel),
                                       [&](const QString& method, const QVariant& value) {
                                         // Name and arguments are stored as one value, so a single
                                         // comparison covers both.
                                         received = QVariantList{method, value};
                                         return answer;
                                       });
    const WindowChannelClient client(link.applicationChannels());
    const QVariantMap arguments{{u"value"_s, true}};
    const QVariant result = testing::waitFor(client.call(u"setFullScreen"_s, arguments));
    // A success without a value and a failure both give an invalid QVariant, so the result alone
    // does not tell them apart.
    EXPECT_EQ(result, expected);
    EXPECT_EQ(received, QVariant(QVariantList{u"setFullScreen"_s, arguments}));
  }
}

// Channels that lose the call: the reply is dropped without being called.
class SilentChannels final : public engine::MessageChannels {
 public:
  void setHandler(const QString&, Handler) override {}
  // The reply is destroyed on return without having run, and the waiting call has to end all the
  // same.
  void invoke(const QString&, const QString&, const QVariant&, Reply) override {}
};

TEST(WindowChannelClientTest, NoAnswerIsNoResult) {
  SilentChannels channels;
  EXPECT_EQ(testing::waitFor(WindowChannelClient(channels).call(u"getBrightness"_s)), QVariant());
}

}  // namespace
}  // namespace zelvo
