#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QRegularExpression>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>

#include "app/routing/router.h"
#include "app/routing/routes.h"
#include "core/platform/message_channels_provider.h"
#include "core/session/session_providers.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "engine/channel_link.h"
#include "features/player/fake_player_engine.h"
#include "features/player/playback_controller.h"
#include "features/player/player_screen_model.h"
#include "support/screen_test.h"
#include "support/screens/shell_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace zelvo::testing {
namespace {

using std::chrono::milliseconds;

const QString kAccount = u"home"_s;
const QString kWindow = QString::fromLatin1(engine::kWindowChannel);
constexpr milliseconds kTwoHours = 7'200'000ms;

// The player screen on the stage over fake engines: a playlist account with a channel and a movie
// in the stage's own data, the router at "/live" below the player, and the window channel to a
// runner that serves "setFullScreen" and records every call.
// The runner's end of the window channel; it outlives the stage, whose window bridge talks to it.
struct WindowRunner {
  engine::ChannelLink link{QCoreApplication::instance()};
};

class PlayerScreenViewTest : private WindowRunner, public ScreenTest {
 protected:
  void SetUp() override {
    QAccessible::setActive(true);
    installShellServices(screen);
    link.platformChannels().setHandler(
        kWindow, [this](const QString& method, const QVariant& arguments) {
          windowCalls << method + u' ' +
                             QString::fromUtf8(
                                 QJsonDocument(QJsonObject::fromVariantMap(arguments.toMap()))
                                     .toJson(QJsonDocument::Compact));
          return method == u"setFullScreen"_s
                     ? engine::MethodResult::success(arguments.toMap().value(u"value"_s))
                     : engine::MethodResult::notImplemented();
        });
    providers().override(messageChannelsProvider,
                         std::shared_ptr<engine::MessageChannels>(&link.applicationChannels(),
                                                                  [](engine::MessageChannels*) {}));
    engines = FakeEngines::install(providers());
    providers().override(activeAccountIdProvider,
                         std::make_shared<Observable<std::optional<QString>>>(kAccount));
    zelvo::testing::waitFor(providers().get(databaseProvider).write([](db::Writer& writer) {
      writer.insert<db::AccountsTable>({.id = kAccount,
                                        .name = kAccount,
                                        .kind = AccountKind::m3u,
                                        .createdAt = QDateTime::fromSecsSinceEpoch(0)});
      writer.insert<db::ChannelsTable>({.accountId = kAccount,
                                        .id = u"ch1"_s,
                                        .name = u"Channel one"_s,
                                        .streamUrl = u"http://stream.test/ch1"_s,
                                        .sortIndex = 0});
      writer.insert<db::MoviesTable>({.accountId = kAccount,
                                      .id = u"m1"_s,
                                      .name = u"Film"_s,
                                      .streamUrl = u"http://stream.test/m1"_s,
                                      .sortIndex = 0});
    }));
    router().go(u"/live"_s);
  }

  Providers& providers() { return screen.providers(); }
  Router& router() { return providers().get(appRouterProvider); }
  FakePlayerEngine& engine() const { return engines->last(); }
  PlayerScreenModel& model() {
    return *screen.item(u"playerScreen")->findChild<PlayerScreenModel*>();
  }

  // Opens the player of `kind` and `id` at `size` over "/live" and waits until the item shows.
  void open(const QString& kind, const QString& id, QSize size = {1280, 800},
            ScreenLanguage language = ScreenLanguage::english, bool resolves = true) {
    screen.setLanguage(language);
    router().push(u"/play/%1/%2"_s.arg(kind, id));
    screen.load(ScreenSource::type(u"PlayerScreen"_s),
                {{u"parameters"_s, QVariantMap{{u"kind"_s, kind}, {u"id"_s, id}}}}, size);
    ASSERT_TRUE(waitUntil([this, resolves] {
      return model().controller() &&
             (!resolves ||
              (engines->made() > 0 && model().controller()->nowPlaying().value() != nullptr));
    }));
    screen.advance(100ms);
  }

  // The engine reports moving video of `duration` at `position`.
  void play(milliseconds duration, milliseconds position = 0ms) {
    engine().report([duration](EngineState& state) {
      state.playing = true;
      state.buffering = false;
      state.width = 1920;
      state.height = 1080;
      state.duration = duration;
    });
    engine().reportPosition(position);
    screen.advance(16ms);
  }

  QStringList engineCalls(const QString& prefix) const {
    return engine().calls().filter(QRegularExpression(u"^"_s + prefix));
  }

  QString textOf(QStringView name) { return screen.item(name)->property("text").toString(); }

  // With the chrome hidden, Arrow Left twice within 800 ms, then Arrow Right.
  void checkSeekBadges(ScreenLanguage language, const QString& back, const QString& forward) {
    open(u"movie"_s, u"m1"_s, {1000, 600}, language);
    play(kTwoHours, 1'000'000ms);
    ASSERT_TRUE(waitUntil([this] {
      screen.advance(16ms);
      return screen.item(u"playerScreen")->property("started").toBool();
    })) << "the screen starts after its first frame";
    model().toggleControls();
    screen.advance(300ms);
    ASSERT_FALSE(model().controlsShown());
    ASSERT_EQ(screen.item(u"playerChrome")->opacity(), 0);

    screen.pressKey(Qt::Key_Left);
    screen.advance(400ms);
    screen.pressKey(Qt::Key_Left);
    QQuickItem* badge = screen.item(u"playerSeekBadge");
    EXPECT_TRUE(badge->isVisible());
    EXPECT_EQ(badge->property("text").toString(), back);
    EXPECT_EQ(badge->x(), 120) << "its left edge 12 % of the width from the left";
    EXPECT_EQ(engineCalls(u"seek"_s).size(), 2);

    screen.pressKey(Qt::Key_Right);
    EXPECT_EQ(badge->property("text").toString(), forward);
    EXPECT_EQ(badge->x() + badge->width(), 880) << "its right edge 12 % from the right";
    screen.advance(800ms);
    EXPECT_FALSE(badge->isVisible());
    EXPECT_FALSE(model().controlsShown()) << "seeking leaves the chrome hidden";
  }

  QStringList windowCalls;
  std::shared_ptr<FakeEngines> engines;
};

TEST_F(PlayerScreenViewTest, ArrowsWithTheChromeHiddenShowOneBadgeAtTwelvePercentFromEachSide) {
  checkSeekBadges(ScreenLanguage::english, u"\u221220 s"_s, u"+10 s"_s);
}

TEST_F(PlayerScreenViewTest, InArabicTheBadgesKeepTheirSides) {
  checkSeekBadges(ScreenLanguage::arabic, u"\u221220 ث"_s, u"+10 ث"_s);
}

TEST_F(PlayerScreenViewTest, WithTheChromeShownArrowsMoveTheFocusAndSpaceStaysTheScreens) {
  open(u"movie"_s, u"m1"_s);
  play(kTwoHours);
  QQuickItem* playPause = screen.item(u"playerPlayPause");
  playPause->forceActiveFocus(Qt::TabFocusReason);
  ASSERT_TRUE(playPause->hasActiveFocus());

  screen.pressKey(Qt::Key_Left);
  EXPECT_TRUE(screen.item(u"playerBack10")->hasActiveFocus()) << "the key reached the focus";
  EXPECT_FALSE(model().seekBadgeVisible());
  EXPECT_TRUE(engineCalls(u"seek"_s).isEmpty());

  QQuickItem* lock = screen.item(u"playerLockButton");
  lock->forceActiveFocus(Qt::TabFocusReason);
  screen.pressKey(Qt::Key_Space);
  EXPECT_EQ(engineCalls(u"pause"_s).size(), 1) << "Space toggles playback once";
  EXPECT_FALSE(model().locked()) << "the focused button did not take Space";
}

TEST_F(PlayerScreenViewTest, EscapeClosesThePanelThenLeavesFullScreenThenThePlayer) {
  open(u"movie"_s, u"m1"_s);
  play(kTwoHours);
  screen.click(u"playerSettingsButton");
  ASSERT_EQ(model().panel(), PlayerPanel::Settings);
  ASSERT_NE(screen.find(u"playerSettingsPanel"), nullptr);
  model().toggleFullscreen();
  ASSERT_TRUE(waitUntil([this] { return model().fullscreen(); }));

  screen.pressKey(Qt::Key_Escape);
  EXPECT_EQ(model().panel(), PlayerPanel::None);
  EXPECT_TRUE(model().fullscreen());

  const qsizetype before = windowCalls.size();
  screen.pressKey(Qt::Key_Escape);
  ASSERT_TRUE(waitUntil([this] { return !model().fullscreen(); }));
  EXPECT_EQ(windowCalls.mid(before), QStringList{u"setFullScreen {\"value\":false}"_s});
  EXPECT_EQ(router().location(), u"/play/movie/m1"_s);

  screen.pressKey(Qt::Key_Escape);
  EXPECT_EQ(router().location(), u"/live"_s);
}

TEST_F(PlayerScreenViewTest, LockedEscapeOnlyShowsTheLockHint) {
  open(u"movie"_s, u"m1"_s);
  play(kTwoHours);
  screen.click(u"playerLockButton");
  ASSERT_TRUE(model().locked());
  screen.advance(3'100ms);
  EXPECT_FALSE(screen.item(u"playerTopPill")->isVisible());

  screen.pressKey(Qt::Key_Escape);
  QQuickItem* pill = screen.item(u"playerTopPill");
  EXPECT_TRUE(pill->isVisible());
  EXPECT_EQ(textOf(u"playerTopPillText"), u"Controls locked · tap to unlock"_s);
  EXPECT_EQ(attached(pill, u"Accessible.name"_s).toString(), u"Unlock controls"_s);
  EXPECT_EQ(router().location(), u"/play/movie/m1"_s);
  EXPECT_EQ(screen.item(u"playerChrome")->opacity(), 0) << "locked, the chrome is hidden";

  screen.click(pill);
  EXPECT_FALSE(model().locked());
}

TEST_F(PlayerScreenViewTest, SettingsPanelFrameFollowsTheWindowWidth) {
  const struct {
    int width;
    double panelWidth;
    double radius;
    bool column;
  } cases[] = {{1000, 600, 28, true}, {800, 600, 28, false}, {700, 700, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    open(u"movie"_s, u"m1"_s, {c.width, 600});
    play(kTwoHours, 12'000ms);
    model().openPanel(PlayerPanel::Settings);
    screen.advance(300ms);

    EXPECT_EQ(engineCalls(u"pause"_s).size(), 1) << "the panel pauses a playing movie";
    EXPECT_EQ(screen.item(u"playerSettingsPanelFrame")->width(), c.panelWidth);
    EXPECT_EQ(screen.item(u"playerSettingsPanelFrame")->x(), c.width - c.panelWidth);
    EXPECT_EQ(screen.item(u"playerSettingsPanelBox")->property("radius").toDouble(), c.radius);
    QQuickItem* column = screen.item(u"playerSettingsInfo");
    EXPECT_EQ(column->isVisible(), c.column);
    if (c.column) {
      EXPECT_EQ(column->width(), 348);
      EXPECT_EQ(textOf(u"playerSettingsStatus"), u"Paused · 00:12"_s);
    }
    EXPECT_EQ(screen.item(u"playerChrome")->opacity(), 0) << "the panel hides the chrome";

    model().closePanel();
    EXPECT_EQ(engineCalls(u"play"_s).size(), 1) << "closing resumes the movie";
    screen.close();
    router().go(u"/live"_s);
  }
}

TEST_F(PlayerScreenViewTest, AMissingChannelShowsTheFailureViewWithRetryAndBack) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    open(u"live"_s, u"nope"_s, {1280, 800}, language, false);
    ASSERT_TRUE(waitUntil([this] { return screen.find(u"playerFailureState") != nullptr; }));
    screen.advance(16ms);
    QQuickItem* state = screen.item(u"playerFailureState");
    if (language == ScreenLanguage::english) {
      EXPECT_EQ(state->property("title").toString(), u"Can't play this stream"_s);
      EXPECT_EQ(state->property("body").toString(), u"This isn’t a valid M3U playlist."_s);
      EXPECT_EQ(attached(screen.item(u"playerRetry"), u"Accessible.name"_s).toString(), u"Retry"_s);
    } else {
      EXPECT_EQ(state->property("title").toString(), u"تعذّر تشغيل هذا البث"_s);
    }
    EXPECT_EQ(state->property("detail").toString(), u"Channel not found"_s);

    screen.click(u"playerFailureBack");
    EXPECT_EQ(router().location(), u"/live"_s);
    screen.close();
  }
}

TEST_F(PlayerScreenViewTest, AnEngineErrorShowsTheProviderSentenceWithoutTheAddress) {
  open(u"movie"_s, u"m1"_s);
  engine().report([](EngineState& state) {
    state.error =
        u"Cannot open http://user:s3cr3t@stream.test/movie/user/s3cr3t/m1.mp4: "
        "HTTP error 404 Not Found"_s;
  });
  ASSERT_TRUE(waitUntil([this] { return screen.find(u"playerFailureState") != nullptr; }));
  QQuickItem* state = screen.item(u"playerFailureState");
  EXPECT_EQ(state->property("title").toString(), u"Can't play this stream"_s);
  EXPECT_EQ(state->property("body").toString(),
            u"The provider didn't send a playable stream. It may be offline, busy or not allowed "
            "on this connection."_s);
  const QString detail = state->property("detail").toString();
  EXPECT_TRUE(detail.contains(u"404"_s)) << detail.toStdString();
  EXPECT_FALSE(detail.contains(u"s3cr3t"_s)) << detail.toStdString();

  const std::size_t opened = engine().opened().size();
  screen.click(u"playerRetry");
  ASSERT_TRUE(waitUntil([&] { return engine().opened().size() > opened; }));
}

// The whole program's view, as the router moves: the play routes open the player screen.
TEST_F(PlayerScreenViewTest, ThePlayRoutesOpenThePlayerScreenAndLeavingRestoresThePage) {
  router().go(Routes::playLive(u"ch1"_s));
  screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, {1280, 800});
  screen.advance(600ms);
  QQuickItem* live = screen.item(u"playerScreen");
  ASSERT_TRUE(waitUntil([&] { return engines->made() > 0 && !engine().opened().empty(); }));
  EXPECT_EQ(engine().opened().front().address, u"http://stream.test/ch1"_s);
  EXPECT_TRUE(live->findChild<PlayerScreenModel*>()->live());

  router().push(Routes::playMovie(u"m1"_s));
  screen.advance(600ms);
  ASSERT_TRUE(waitUntil([&] { return engines->made() == 2 && !engine().opened().empty(); }));
  EXPECT_EQ(engine().opened().front().address, u"http://stream.test/m1"_s);
  EXPECT_EQ(screen.findAll(u"playerScreen").size(), 2);

  screen.pressKey(Qt::Key_Escape);
  screen.advance(600ms);
  EXPECT_EQ(router().location(), u"/play/live/ch1"_s);
  EXPECT_EQ(screen.findAll(u"playerScreen").size(), 1);
}

}  // namespace
}  // namespace zelvo::testing
