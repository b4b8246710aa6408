/*
 * Checks that QML and C++ see the same window bridge, in both directions: a call from the
 * application to the platform, and a message from the platform back. A channel link joins the two
 * sides inside the process, and a probe item exposes the bound values as properties.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QUrl>
#include <memory>
#include <optional>

#include "core/platform/message_channels_provider.h"
#include "engine/channel_link.h"
#include "features/player/window/player_window.h"
#include "support/screen_test.h"
#include "support/test_files.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

using engine::MethodResult;

const QUrl kPlayerWindowProbe = testsFileUrl(u"features/player/PlayerWindowProbe.qml");

using PlayerWindowQmlTest = ScreenTest;

TEST_F(PlayerWindowQmlTest, QmlBindsToTheContainersBridge) {
  // The channels outlive the stage's container, as the host's outlive the application's.
  const auto link = std::make_shared<engine::ChannelLink>(QCoreApplication::instance());
  const QString channel = QString::fromLatin1(engine::kWindowChannel);
  // Answers any method with the `value` entry of its arguments, so a request is granted as asked.
  link->platformChannels().setHandler(channel, [](const QString&, const QVariant& arguments) {
    return MethodResult::success(arguments.toMap().value(u"value"_s));
  });
  // The pointer aims at the application's side but shares ownership of the whole link. The
  // override comes before the probe loads, so its bindings find this link.
  screen.providers().override(messageChannelsProvider, std::shared_ptr<engine::MessageChannels>(
                                                           link, &link->applicationChannels()));
  QQuickItem* probe = screen.load(ScreenSource::file(kPlayerWindowProbe));
  EXPECT_FALSE(probe->property("fullscreen").toBool());
  EXPECT_FALSE(probe->property("inPip").toBool());

  zelvo::testing::waitFor(screen.providers().get(playerWindowProvider).setFullscreen(true));
  std::optional<MethodResult> answer;
  link->platformChannels().invoke(channel, u"pipChanged"_s, true,
                                  [&answer](const MethodResult& result) { answer = result; });
  // The reply shows that the message was handled, so the properties can be read without a further
  // wait.
  ASSERT_TRUE(waitUntil([&answer] { return answer.has_value(); }));

  EXPECT_TRUE(probe->property("fullscreen").toBool());
  EXPECT_TRUE(probe->property("inPip").toBool());
}

}  // namespace
}  // namespace zelvo::testing
