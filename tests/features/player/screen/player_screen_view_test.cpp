#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "data/db/tables.h"
#include "data/session/session_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/fake_player_engine.h"
#include "features/player/screen/player_screen_model.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"
#include "shared/widgets/badges/badge_style.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/shell_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kTwoHours = 7'200'000ms;

// The player screen on the stage over fake engines: a playlist account with a channel and a movie
// in the stage's own data, the router at "/live" below the player, and the window channel to a
// runner that serves "setFullScreen" and records every call. The runner is a base so that it
// outlives the stage, whose window bridge talks to it.
class PlayerScreenViewTest : protected FakeWindowRunner, public ScreenTest {
 protected:
  void SetUp() override {
    QAccessible::setActive(true);
    installShellServices(screen);
    installWindowRunner(providers());
    engines = installFakePlayer(providers());
    providers().override(activeAccountIdProvider,
                         std::make_shared<Observable<std::optional<QString>>>(kPlayerAccount));
    router().go(u"/live"_s);
  }

  Providers& providers() { return screen.providers(); }
  Router& router() { return providers().get(appRouterProvider); }
  FakePlayerEngine& engine() const { return engines->last(); }
  PlayerScreenModel& model() {
    return *screen.item(u"playerScreen")->findChild<PlayerScreenModel*>();
  }
  // The player screen's own engine: a page below it may play a preview on another, made later.
  FakePlayerEngine& playerEngine() {
    return dynamic_cast<FakePlayerEngine&>(*model().controller()->engine());
  }

  // Loads the whole program's view and waits until the player screen on top has resolved what it
  // plays and its own engine has opened the stream.
  void loadProgram() {
    screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, {1280, 800});
    ASSERT_TRUE(waitUntil([this] {
      return screen.find(u"playerScreen") != nullptr && model().controller() &&
             model().controller()->nowPlaying().value() != nullptr &&
             !playerEngine().opened().empty();
    }));
  }

  // Opens the player of `kind` and `id` at `size` over "/live" and waits until the item shows.
  void open(const QString& kind, const QString& id, QSize size = {1280, 800},
            ScreenLanguage language = ScreenLanguage::english, bool resolves = true) {
    openAt(u"/play/%1/%2"_s.arg(kind, id), QVariantMap{{u"kind"_s, kind}, {u"id"_s, id}}, size,
           language, resolves);
  }

  // Opens the player of the episode `id` of the series `series`, as open() does.
  void openEpisode(const QString& series, const QString& id, ScreenLanguage language) {
    openAt(u"/play/episode/%1/%2"_s.arg(series, id),
           QVariantMap{{u"kind"_s, u"episode"_s}, {u"series"_s, series}, {u"id"_s, id}},
           {1280, 800}, language, true);
  }

  void openAt(const QString& location, const QVariantMap& parameters, QSize size,
              ScreenLanguage language, bool resolves) {
    screen.setLanguage(language);
    router().push(location);
    screen.load(ScreenSource::type(u"PlayerScreen"_s), {{u"parameters"_s, parameters}}, size);
    ASSERT_TRUE(waitUntil([this, resolves] {
      return model().controller() &&
             (!resolves ||
              (engines->made() > 0 && model().controller()->nowPlaying().value() != nullptr));
    }));
    screen.advance(100ms);
  }

  // The engine reports moving video of `duration` at `position`.
  void play(milliseconds duration, milliseconds position = 0ms) {
    playerEngine().report([duration](EngineState& state) {
      showMovingVideo(state);
      state.duration = duration;
    });
    playerEngine().reportPosition(position);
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
    model().chrome()->toggleControls();
    screen.advance(300ms);
    ASSERT_FALSE(model().chrome()->controlsShown());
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
    EXPECT_FALSE(model().chrome()->controlsShown()) << "seeking leaves the chrome hidden";
  }

  // The centre of an item, in the window.
  QPointF centreOf(QStringView name) {
    QQuickItem* item = screen.item(name);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
  }

  // The chips that show, by name, in their order from the start edge.
  QStringList chipsFromTheStart(ScreenLanguage language) {
    std::vector<QQuickItem*> chips;
    for (const QString& name : {u"guideChip"_s, u"channelsChip"_s, u"aspectChip"_s, u"speedChip"_s,
                                u"qualityChip"_s, u"subtitleChip"_s, u"favoriteChip"_s}) {
      if (QQuickItem* chip = screen.find(name); chip != nullptr && chip->isVisible()) {
        chips.push_back(chip);
      }
    }
    const bool rightToLeft = language == ScreenLanguage::arabic;
    std::ranges::sort(chips, [rightToLeft](QQuickItem* a, QQuickItem* b) {
      const qreal ax = a->mapToScene(QPointF()).x();
      const qreal bx = b->mapToScene(QPointF()).x();
      return rightToLeft ? ax > bx : ax < bx;
    });
    QStringList names;
    for (const QQuickItem* chip : chips) {
      names << chip->objectName();
    }
    return names;
  }

  // The item lies inside the named item's rectangle.
  bool within(const QQuickItem* item, QStringView name) {
    return sceneRect(screen.item(name)).contains(sceneRect(item));
  }

  std::shared_ptr<FakeEngines> engines;
};

TEST_F(PlayerScreenViewTest, LiveChromeCentresPlayUnderTheSpinnerAndEndsItsChipsWithTheHeart) {
  const struct {
    ScreenLanguage language;
    QSize size;
    QString favorite;
  } cases[] = {
      {ScreenLanguage::english, {1280, 800}, u"Favorite"_s},
      {ScreenLanguage::english, {390, 844}, u"Favorite"_s},
      {ScreenLanguage::arabic, {1280, 800}, u"المفضلة"_s},
      {ScreenLanguage::arabic, {390, 844}, u"المفضلة"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.width());
    SCOPED_TRACE(int(c.language));
    open(u"live"_s, u"ch1"_s, c.size, c.language);
    screen.advance(300ms);
    ASSERT_EQ(screen.item(u"playerSpinner")->opacity(), 1) << "a live channel opening spins";
    EXPECT_EQ(centreOf(u"playerSpinner"), centreOf(u"playerPlayPause"));
    EXPECT_EQ(chipsFromTheStart(c.language),
              (QStringList{u"guideChip"_s, u"channelsChip"_s, u"aspectChip"_s, u"favoriteChip"_s}));
    EXPECT_EQ(attached(screen.item(u"favoriteChip"), u"Accessible.name"_s).toString(), c.favorite);
    screen.close();
    router().go(u"/live"_s);
  }
}

// The whole name shows in the top row with the live and quality badges: beside the name where
// both fit, else on the line below it.
TEST_F(PlayerScreenViewTest, TheLiveTopRowShowsTheWholeNameAndKeepsItsBadges) {
  const struct {
    ScreenLanguage language;
    QSize size;
    bool badgesBeside;
  } cases[] = {
      {ScreenLanguage::english, {1280, 800}, true},
      {ScreenLanguage::english, {390, 844}, false},
      {ScreenLanguage::arabic, {1280, 800}, true},
      {ScreenLanguage::arabic, {390, 844}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.width());
    SCOPED_TRACE(int(c.language));
    open(u"live"_s, u"ch1"_s, c.size, c.language);
    play(0ms);
    QQuickItem* title = screen.item(u"playerTitle"_s);
    EXPECT_TRUE(title->isVisible());
    EXPECT_FALSE(title->property("truncated").toBool()) << "the name is not cut short";
    QQuickItem* badges =
        screen.item(c.badgesBeside ? u"playerBadgesBeside"_s : u"playerBadgesBelow"_s);
    ASSERT_TRUE(badges->isVisible());
    EXPECT_FALSE(screen.item(c.badgesBeside ? u"playerBadgesBelow"_s : u"playerBadgesBeside"_s)
                     ->isVisible());
    EXPECT_FALSE(sceneRect(title).intersects(sceneRect(badges)));
    const QList<QQuickItem*> shownBadges = badges->childItems();
    EXPECT_EQ(std::ranges::count_if(
                  shownBadges,
                  [](QQuickItem* badge) { return badge->isVisible() && badge->width() > 0; }),
              2)
        << "LIVE and FHD";
    EXPECT_TRUE(within(title, u"playerTopRow"_s));
    EXPECT_TRUE(within(badges, u"playerTopRow"_s));
    // The quality badge takes the high-definition tone, and the ultra one for 4K.
    QQuickItem* quality = screen.item(u"playerLiveQuality"_s);
    EXPECT_EQ(quality->property("tone").toInt(), int(ZvBadgeTone::hd));
    engine().report([](EngineState& state) { state.height = 2160; });
    screen.advance(16ms);
    EXPECT_EQ(quality->property("label").toString(), u"4K"_s);
    EXPECT_EQ(quality->property("tone").toInt(), int(ZvBadgeTone::uhd));
    screen.close();
    router().go(u"/live"_s);
  }
}

// A strip of chips opens at its first chip, also where it reads from the right, and marks every
// side where a chip is cut by its edge as one to scroll to.
TEST_F(PlayerScreenViewTest, AChipStripOpensAtItsFirstChipAndMarksEachCutSide) {
  const struct {
    ScreenLanguage language;
    QSize size;
    QString kind;
    QString id;
    QString strip;
    QString first;
  } cases[] = {
      {ScreenLanguage::english,
       {390, 844},
       u"live"_s,
       u"ch1"_s,
       u"playerLiveChips"_s,
       u"guideChip"_s},
      {ScreenLanguage::arabic,
       {390, 844},
       u"live"_s,
       u"ch1"_s,
       u"playerLiveChips"_s,
       u"guideChip"_s},
      {ScreenLanguage::english,
       {360, 640},
       u"movie"_s,
       u"m1"_s,
       u"playerVodChips"_s,
       u"aspectChip"_s},
      {ScreenLanguage::arabic,
       {360, 640},
       u"movie"_s,
       u"m1"_s,
       u"playerVodChips"_s,
       u"aspectChip"_s},
      {ScreenLanguage::english,
       {1280, 800},
       u"movie"_s,
       u"m1"_s,
       u"playerVodChips"_s,
       u"aspectChip"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.width());
    SCOPED_TRACE(int(c.language));
    open(c.kind, c.id, c.size, c.language);
    play(kTwoHours);
    QQuickItem* strip = screen.item(c.strip);
    const QRectF box = sceneRect(strip);
    EXPECT_TRUE(box.contains(sceneRect(screen.item(c.first)))) << "the first chip shows whole";
    bool cutLeft = false;
    bool cutRight = false;
    for (QQuickItem* chip : strip->findChildren<QQuickItem*>()) {
      if (!chip->objectName().endsWith(u"Chip"_s) || !chip->isVisible()) {
        continue;
      }
      const QRectF rect = sceneRect(chip);
      cutLeft = cutLeft || rect.left() < box.left();
      cutRight = cutRight || rect.right() > box.right();
    }
    EXPECT_EQ(strip->property("moreOnLeft").toBool(), cutLeft);
    EXPECT_EQ(strip->property("moreOnRight").toBool(), cutRight);

    // The first chip's focus ring shows whole, though it lies outside the chip.
    QQuickItem* first = screen.item(c.first);
    first->forceActiveFocus(Qt::TabFocusReason);
    screen.advance(16ms);
    QQuickItem* clipping = first->parentItem();
    while (clipping && !clipping->clip()) {
      clipping = clipping->parentItem();
    }
    ASSERT_NE(clipping, nullptr);
    bool ringShown = false;
    for (QQuickItem* part : first->findChildren<QQuickItem*>()) {
      if (part->isVisible() && !sceneRect(first).contains(sceneRect(part))) {
        ringShown = true;
        EXPECT_TRUE(sceneRect(clipping).contains(sceneRect(part))) << "the ring is cut";
      }
    }
    EXPECT_TRUE(ringShown);
    screen.close();
    router().go(u"/live"_s);
  }
}

// Where the strip cuts a chip, its edge fades out, whatever draws the window (these tests draw
// with the software renderer): the chip's fill is faint at the edge and whole further in.
TEST_F(PlayerScreenViewTest, AChipCutByTheStripsEdgeFadesOut) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    SCOPED_TRACE(int(language));
    open(u"live"_s, u"ch1"_s, {390, 844}, language);
    play(0ms);
    screen.advance(300ms);
    const bool rightToLeft = language == ScreenLanguage::arabic;
    QQuickItem* strip = screen.item(u"playerLiveChips");
    ASSERT_TRUE(strip->property(rightToLeft ? "moreOnLeft" : "moreOnRight").toBool());
    const QRectF box = sceneRect(strip);
    const qreal edge = rightToLeft ? box.left() : box.right();
    QQuickItem* cut = nullptr;
    for (QQuickItem* chip : strip->findChildren<QQuickItem*>()) {
      const QRectF rect = sceneRect(chip);
      if (chip->objectName().endsWith(u"Chip"_s) && chip->isVisible() && rect.left() < edge &&
          rect.right() > edge) {
        cut = chip;
      }
    }
    ASSERT_NE(cut, nullptr);
    const int y = int(sceneRect(cut).top()) + 4;  // inside the pill, above its label
    const int inward = rightToLeft ? 1 : -1;
    const QImage picture = screen.grab();
    const int atEdge = qGray(picture.pixel(int(edge) + inward * 2, y));
    const int furtherX = int(edge) + inward * 44;
    ASSERT_TRUE(sceneRect(cut).contains(QPointF(furtherX, y)));
    const int further = qGray(picture.pixel(furtherX, y));
    EXPECT_GT(further, 15) << "the chip's fill";
    EXPECT_LT(atEdge, further / 2) << "faded at the edge";
    screen.close();
    router().go(u"/live"_s);
  }
}

// Beside the 300-wide channel panel the live chrome keeps to the strip that is left: what does not
// fit there is left out, and nothing that shows overlaps the panel or another part. A compact
// window has no strip to speak of: there the panel stands between the top row and the bottom
// block, which keep the whole width, and only the transport gives way to it.
TEST_F(PlayerScreenViewTest, BesideTheChannelPanelTheLiveChromeShowsOnlyWhatFits) {
  const struct {
    ScreenLanguage language;
    QSize size;
    QStringList shown;
    QStringList hidden;
  } cases[] = {
      {ScreenLanguage::english,
       {1280, 800},
       {u"playerBack"_s, u"playerNameBlock"_s, u"playerLockButton"_s, u"playerZapColumn"_s,
        u"playerTransport"_s, u"playerGuideRow"_s, u"playerLiveChips"_s},
       {}},
      {ScreenLanguage::english,
       {390, 844},
       {u"playerBack"_s, u"playerNameBlock"_s, u"playerLockButton"_s, u"playerZapColumn"_s,
        u"playerGuideRow"_s, u"playerLiveChips"_s},
       {u"playerTransport"_s}},
      {ScreenLanguage::arabic,
       {390, 844},
       {u"playerBack"_s, u"playerNameBlock"_s, u"playerLockButton"_s, u"playerZapColumn"_s,
        u"playerGuideRow"_s, u"playerLiveChips"_s},
       {u"playerTransport"_s}},
      {ScreenLanguage::english,
       {700, 1000},
       {u"playerBack"_s, u"playerNameBlock"_s, u"playerLockButton"_s, u"playerZapColumn"_s,
        u"playerTransport"_s, u"playerGuideRow"_s, u"playerLiveChips"_s},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size.width());
    SCOPED_TRACE(int(c.language));
    open(u"live"_s, u"ch1"_s, c.size, c.language);
    play(0ms);
    model().chrome()->openPanel(PlayerPanel::Channels);
    screen.advance(300ms);
    ASSERT_TRUE(model().chrome()->controlsShown());
    const QRectF panel = sceneRect(screen.item(u"playerChannelPanel"_s));
    ASSERT_EQ(panel.width(), 300);
    std::vector<QQuickItem*> parts;
    for (const QString& name : c.shown) {
      SCOPED_TRACE(name.toStdString());
      QQuickItem* part = screen.item(name);
      EXPECT_TRUE(part->isVisible());
      EXPECT_FALSE(sceneRect(part).intersects(panel));
      parts.push_back(part);
    }
    for (const QString& name : c.hidden) {
      EXPECT_FALSE(screen.item(name)->isVisible()) << name.toStdString();
    }
    for (std::size_t a = 0; a < parts.size(); ++a) {
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        const bool nested = parts[a]->isAncestorOf(parts[b]) || parts[b]->isAncestorOf(parts[a]);
        EXPECT_TRUE(nested || !sceneRect(parts[a]).intersects(sceneRect(parts[b])))
            << parts[a]->objectName().toStdString() << " and "
            << parts[b]->objectName().toStdString();
      }
    }
    screen.close();
    router().go(u"/live"_s);
  }
}

// Overlines read in capitals in the Latin type set and as written in Arabic: the live chrome's
// "Now · " line over the programme, and the up-next card's countdown.
TEST_F(PlayerScreenViewTest, TheNowLineAndTheUpNextCountdownAreOverlines) {
  const QDateTime now = screen.time().clock().now();
  writeRows(providers(), [now](db::Writer& writer) {
    writer.insert<db::EpgProgrammesTable>({.accountId = kPlayerAccount,
                                           .channelId = u"stream:ch1"_s,
                                           .start = now.addSecs(-600),
                                           .stop = now.addSecs(1200),
                                           .title = u"Evening news"_s});
    writer.insert<db::SeriesTable>(
        {.accountId = kPlayerAccount, .id = u"s1"_s, .name = u"Show"_s, .sortIndex = 0});
    for (const QString& id : {u"e1"_s, u"e2"_s}) {
      writer.insert<db::EpisodesTable>({.accountId = kPlayerAccount,
                                        .id = id,
                                        .seriesId = u"s1"_s,
                                        .season = 1,
                                        .episode = id.back().digitValue(),
                                        .title = id,
                                        .streamUrl = streamOf(id)});
    }
  });
  const struct {
    ScreenLanguage language;
    QString now;
    QString upNext;
  } cases[] = {
      {ScreenLanguage::english, u"NOW · "_s, u"UP NEXT IN 10"_s},
      {ScreenLanguage::arabic, u"الآن · "_s, u"التالي خلال 10"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.language));
    open(u"live"_s, u"ch1"_s, {1280, 800}, c.language);
    play(0ms);
    ASSERT_TRUE(screen.item(u"playerNowRange")->isVisible());
    EXPECT_TRUE(textOf(u"playerNowRange").startsWith(c.now))
        << textOf(u"playerNowRange").toStdString();
    screen.close();
    router().go(u"/live"_s);

    openEpisode(u"s1"_s, u"e1"_s, c.language);
    play(60'000ms, 59'000ms);
    engine().report([](EngineState& state) {
      state.completed = true;
      state.playing = false;
    });
    screen.advance(300ms);
    EXPECT_EQ(textOf(u"upNextCountdown"), c.upNext);
    screen.close();
    router().go(u"/live"_s);
  }
}

// The heart reads the stored favourites: it fills once the write has reached the database.
TEST_F(PlayerScreenViewTest, TheFavoriteChipAddsAndRemovesTheChannel) {
  open(u"live"_s, u"ch1"_s);
  QQuickItem* chip = screen.item(u"favoriteChip");
  ASSERT_FALSE(model().info()->favorite());
  EXPECT_FALSE(attached(chip, u"Accessible.checked"_s).toBool());

  screen.click(chip);
  ASSERT_TRUE(waitUntil([this] { return model().info()->favorite(); }));
  EXPECT_TRUE(attached(chip, u"Accessible.checked"_s).toBool());

  screen.click(chip);
  ASSERT_TRUE(waitUntil([this] { return !model().info()->favorite(); }));
  EXPECT_FALSE(attached(chip, u"Accessible.checked"_s).toBool());
}

TEST_F(PlayerScreenViewTest, TheSubtitleChipFollowsTheAspectSpeedAndQualityOnceThereAreSubtitles) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    SCOPED_TRACE(int(language));
    open(u"movie"_s, u"m1"_s, {1280, 800}, language);
    play(kTwoHours);
    EXPECT_EQ(chipsFromTheStart(language),
              (QStringList{u"aspectChip"_s, u"speedChip"_s, u"qualityChip"_s}));

    engine().report([](EngineState& state) {
      state.tracks = std::make_shared<const EngineTracks>(
          tracksOf({}, {}, {track(u"1"_s, u"fre"_s), track(u"2"_s)}));
      state.track.subtitle = u"1"_s;
    });
    screen.advance(16ms);
    EXPECT_EQ(chipsFromTheStart(language),
              (QStringList{u"aspectChip"_s, u"speedChip"_s, u"qualityChip"_s, u"subtitleChip"_s}));
    EXPECT_EQ(attached(screen.item(u"subtitleChip"), u"Accessible.name"_s).toString(),
              u"Français"_s);

    screen.click(u"subtitleChip");
    EXPECT_EQ(model().chrome()->panel(), PlayerPanel::Settings);
    screen.close();
    router().go(u"/live"_s);
  }
}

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
  EXPECT_FALSE(model().input()->seekBadgeVisible());
  EXPECT_TRUE(engineCalls(u"seek"_s).isEmpty());

  QQuickItem* lock = screen.item(u"playerLockButton");
  lock->forceActiveFocus(Qt::TabFocusReason);
  screen.pressKey(Qt::Key_Space);
  EXPECT_EQ(engineCalls(u"pause"_s).size(), 1) << "Space toggles playback once";
  EXPECT_FALSE(model().chrome()->locked()) << "the focused button did not take Space";
}

TEST_F(PlayerScreenViewTest, EscapeClosesThePanelThenLeavesFullScreenThenThePlayer) {
  open(u"movie"_s, u"m1"_s);
  play(kTwoHours);
  screen.click(u"playerSettingsButton");
  ASSERT_EQ(model().chrome()->panel(), PlayerPanel::Settings);
  ASSERT_NE(screen.find(u"playerSettingsPanel"), nullptr);
  model().toggleFullscreen();
  ASSERT_TRUE(waitUntil([this] { return model().fullscreen(); }));

  screen.pressKey(Qt::Key_Escape);
  EXPECT_EQ(model().chrome()->panel(), PlayerPanel::None);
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
  ASSERT_TRUE(model().chrome()->locked());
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
  EXPECT_FALSE(model().chrome()->locked());
}

// Through the whole program's view: while the controls are locked, every other way back is
// refused as Escape is and only shows the lock hint; unlocked, Alt+Left leaves full screen and the
// player.
TEST_F(PlayerScreenViewTest, LockedEveryOtherWayBackOnlyShowsTheLockHint) {
  router().go(u"/nowhere"_s);
  router().push(Routes::playMovie(u"m1"_s));
  loadProgram();
  screen.advance(600ms);
  play(kTwoHours);
  model().toggleFullscreen();
  ASSERT_TRUE(waitUntil([this] { return model().fullscreen(); }));
  model().chrome()->setLocked(true);

  QQuickWindow* window = screen.item(u"playerScreen")->window();
  const struct {
    const char* path;
    std::function<void()> attempt;
  } attempts[] = {
      {"Alt+Left", [this] { screen.pressKey(Qt::Key_Left, Qt::AltModifier); }},
      {"the platform's back key", [this] { screen.pressKey(Qt::Key_Back); }},
      {"the mouse's back button",
       [window] { QTest::mouseClick(window, Qt::BackButton, Qt::NoModifier, QPoint(640, 400)); }},
      {"a page's Back button", [this] { router().back(); }},
      {"a replacement", [this] { router().replace(u"/guide"_s); }},
      {"going elsewhere", [this] { router().go(u"/home"_s); }},
  };
  for (const auto& [path, attempt] : attempts) {
    SCOPED_TRACE(path);
    screen.advance(3'100ms);
    ASSERT_FALSE(screen.item(u"playerTopPill")->isVisible()) << "the last hint has gone";
    attempt();
    screen.advance(16ms);
    EXPECT_EQ(router().location(), u"/play/movie/m1"_s);
    EXPECT_TRUE(screen.item(u"playerTopPill")->isVisible());
    EXPECT_EQ(textOf(u"playerTopPillText"), u"Controls locked · tap to unlock"_s);
    EXPECT_TRUE(model().fullscreen());
  }

  screen.click(u"playerTopPill");
  ASSERT_FALSE(model().chrome()->locked());
  const qsizetype before = windowCalls.size();
  const QPointer<PlayerScreenModel> player(&model());
  screen.pressKey(Qt::Key_Left, Qt::AltModifier);
  screen.advance(600ms);
  EXPECT_EQ(router().location(), u"/nowhere"_s);
  // The page that left is deleted later, as the program's event loop would.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(player, nullptr);
  EXPECT_TRUE(waitUntil(
      [&] { return windowCalls.mid(before).contains(u"setFullScreen {\"value\":false}"_s); }));
}

// Through the whole program's view: the Guide chip goes to the guide in the player's place, and
// with the channel panel open it closes the panel first instead of being refused.
TEST_F(PlayerScreenViewTest, TheGuideChipGoesToTheGuideAlsoWithTheChannelPanelOpen) {
  for (const bool panelOpen : {false, true}) {
    SCOPED_TRACE(panelOpen ? "panel open" : "panel closed");
    router().go(u"/live"_s);
    router().push(Routes::playLive(u"ch1"_s));
    loadProgram();
    screen.advance(600ms);
    play(0ms);
    if (panelOpen) {
      screen.click(u"channelsChip");
      screen.advance(300ms);
      ASSERT_EQ(model().chrome()->panel(), PlayerPanel::Channels);
    }
    const QPointer<PlayerScreenModel> player(&model());

    screen.click(u"guideChip");
    screen.advance(600ms);
    EXPECT_EQ(router().location(), u"/guide"_s);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(player, nullptr) << "the player has gone";
    screen.close();
  }
}

// A finger or a pen dragging over the picture scrubs (sideways) and changes the volume (upwards);
// a mouse dragging there does neither.
TEST_F(PlayerScreenViewTest, OnlyTouchAndPenDragsScrubAndChangeTheVolume) {
  const struct {
    const char* name;
    void (ScreenStage::*drag)(QQuickItem*, QPointF, milliseconds);
    bool acts;
  } cases[] = {
      {"mouse", &ScreenStage::drag, false},
      {"touch", &ScreenStage::touchDrag, true},
      {"pen", &ScreenStage::penDrag, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(u"movie"_s, u"m1"_s, {1000, 600});
    play(kTwoHours, 1'000'000ms);
    // The chrome leaves the middle of the picture free (a mouse that moves brings it back).
    const auto hideChrome = [this] {
      if (model().chrome()->controlsShown()) {
        model().chrome()->toggleControls();
      }
      screen.advance(300ms);
    };
    QQuickItem* surface = screen.item(u"playerGestures");

    hideChrome();
    (screen.*c.drag)(surface, QPointF(0, -200), 300ms);
    screen.advance(16ms);
    EXPECT_EQ(engineCalls(u"volume"_s).isEmpty(), !c.acts)
        << engine().calls().join(u", "_s).toStdString();
    hideChrome();
    (screen.*c.drag)(surface, QPointF(-250, 0), 300ms);
    screen.advance(16ms);
    const QStringList seeks = engineCalls(u"seek"_s);
    ASSERT_EQ(seeks.size(), c.acts ? 1 : 0) << engine().calls().join(u", "_s).toStdString();
    if (c.acts) {
      // A quarter of the width is a quarter of five minutes back, counted from where the drag
      // became one.
      EXPECT_NEAR(seeks.front().section(u' ', 1).toDouble(), 925'000.0, 6'000.0);
    }
    screen.close();
    router().go(u"/live"_s);
  }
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
    model().chrome()->openPanel(PlayerPanel::Settings);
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

    model().chrome()->closePanel();
    EXPECT_EQ(engineCalls(u"play"_s).size(), 1) << "closing resumes the movie";
    screen.close();
    router().go(u"/live"_s);
  }
}

// The panel's one edge line, on its start side, lies on the panel's own fill: no video shows
// through it, and none at the window's edges where the panel is as wide as the window.
TEST_F(PlayerScreenViewTest, TheSettingsPanelDrawsItsStartLineOnItsOwnFill) {
  const QColor sheet(0x12, 0x12, 0x18);
  const QColor line(0x2E, 0x2E, 0x34);  // white at 12 % over the sheet
  const struct {
    int width;
    ScreenLanguage language;
    int start;  // the x of the panel's start column of pixels
    int end;    // the x of its end column
  } cases[] = {
      {700, ScreenLanguage::english, 0, 699},
      {700, ScreenLanguage::arabic, 699, 0},
      {1000, ScreenLanguage::english, 400, 999},
      {1000, ScreenLanguage::arabic, 599, 0},
  };
  const auto near = [](const QColor& shown, const QColor& expected) {
    return std::abs(shown.red() - expected.red()) <= 2 &&
           std::abs(shown.green() - expected.green()) <= 2 &&
           std::abs(shown.blue() - expected.blue()) <= 2;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.width);
    SCOPED_TRACE(int(c.language));
    open(u"movie"_s, u"m1"_s, {c.width, 600}, c.language);
    play(kTwoHours, 12'000ms);
    model().chrome()->openPanel(PlayerPanel::Settings);
    screen.advance(300ms);
    const QImage picture = screen.grab();
    const QColor start = picture.pixelColor(c.start, 300);
    const QColor end = picture.pixelColor(c.end, 300);
    EXPECT_TRUE(near(start, line)) << start.name().toStdString();
    EXPECT_TRUE(near(end, sheet)) << end.name().toStdString();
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
  screen.advance(300ms);
  EXPECT_EQ(screen.item(u"playerChrome")->opacity(), 0) << "nothing shows through the backdrop";

  const std::size_t opened = engine().opened().size();
  screen.click(u"playerRetry");
  ASSERT_TRUE(waitUntil([&] { return engine().opened().size() > opened; }));
  screen.advance(300ms);
  EXPECT_EQ(screen.item(u"playerChrome")->opacity(), 1) << "the retry brings the chrome back";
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
