/*
 * Checks that the request to open the network settings completes whether the other side of the
 * channel succeeds, fails, does not know the method or has no handler at all. Each case registers
 * at most one handler on the platform end of a link, sends the request from the application end
 * and waits for it.
 */
#include "core/network/network_settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QStringList>
#include <optional>

#include "engine/channel_link.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using engine::MethodResult;

// What the runner does with the call: serves it with one of its answers, or serves nothing.
using RunnerAnswer = std::optional<MethodResult::Kind>;

class OpenNetworkSettings : public ::testing::TestWithParam<RunnerAnswer> {};

TEST_P(OpenNetworkSettings, CompletesWhateverTheRunnerAnswers) {
  engine::ChannelLink link(QCoreApplication::instance());
  QStringList calls;
  if (const RunnerAnswer answer = GetParam()) {
    // The kind is captured by value because the answer's scope ends with this if, while the
    // handler runs later, during the wait.
    link.platformChannels().setHandler(
        u"app.zelvo.player/window"_s,
        [&calls, kind = *answer](const QString& method, const QVariant&) {
          calls << method;
          return kind == MethodResult::Kind::success ? MethodResult::success()
                 : kind == MethodResult::Kind::error
                     ? MethodResult::error(u"failed"_s, u"no shell"_s)
                     : MethodResult::notImplemented();
        });
  }
  // The wait fails the test when the call is never answered.
  testing::waitFor(openNetworkSettings(WindowChannelClient(link.applicationChannels())));
  // Exactly one entry is expected when a handler exists, so a repeated call after a failure would
  // fail here as well.
  EXPECT_EQ(calls, GetParam() ? QStringList{u"openNetworkSettings"_s} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Answers, OpenNetworkSettings,
                         ::testing::Values(RunnerAnswer(MethodResult::Kind::success),
                                           RunnerAnswer(MethodResult::Kind::error),
                                           RunnerAnswer(MethodResult::Kind::notImplemented),
                                           RunnerAnswer()));

}  // namespace
}  // namespace zelvo
