#include "core/network/network_settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "engine/channel_link.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using engine::MethodResult;

class OpenNetworkSettings : public ::testing::TestWithParam<MethodResult::Kind> {};

TEST_P(OpenNetworkSettings, CompletesWhateverTheRunnerAnswers) {
  engine::ChannelLink link(QCoreApplication::instance());
  QStringList calls;
  const MethodResult::Kind answer = GetParam();
  link.platformChannels().setHandler(
      u"app.zelvo.player/window"_s, [&calls, answer](const QString& method, const QVariant&) {
        calls << method;
        return answer == MethodResult::Kind::success ? MethodResult::success()
               : answer == MethodResult::Kind::error
                   ? MethodResult::error(u"failed"_s, u"no shell"_s)
                   : MethodResult::notImplemented();
      });
  testing::waitFor(openNetworkSettings(WindowChannelClient(link.applicationChannels())));
  EXPECT_EQ(calls, QStringList{u"openNetworkSettings"_s});
}

INSTANTIATE_TEST_SUITE_P(Answers, OpenNetworkSettings,
                         ::testing::Values(MethodResult::Kind::success, MethodResult::Kind::error,
                                           MethodResult::Kind::notImplemented));

TEST(OpenNetworkSettingsWithoutHandler, CompletesWhenNobodyServesTheChannel) {
  engine::ChannelLink link(QCoreApplication::instance());
  testing::waitFor(openNetworkSettings(WindowChannelClient(link.applicationChannels())));
  SUCCEED();
}

}  // namespace
}  // namespace zelvo
