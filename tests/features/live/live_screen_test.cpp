#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQuickItem>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>

#include "data/db/tables.h"
#include "data/repositories/parental_service.h"
#include "data/session/session_providers.h"
#include "features/common/preview/live_preview_model.h"
#include "features/live/live_screen_view_model.h"
#include "features/player/fake_player_engine.h"
#include "features/player/screen/player_screen_model.h"
#include "shared/routing/router.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/live_screen_setup.h"
#include "support/screens/shell_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

QAccessibleInterface* accessible(QQuickItem* item) {
  return QAccessible::queryAccessibleInterface(item);
}

void press(QQuickItem* item) {
  accessible(item)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The live screen over the live catalogue (tests/support/screens/live_screen_setup.h) on fake
// engines; the most recently watched channel is "aljazeera".
class LiveScreenTest : public ScreenTest {
 protected:
  void SetUp() override { QAccessible::setActive(true); }

  void open(QSize size, ScreenLanguage language = ScreenLanguage::english) {
    prepareLiveScreen(screen);
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"LiveScreen"_s), {}, size);
    ASSERT_TRUE(settles([this] {
      return screen.find(u"channelRow_bbc-news") != nullptr &&
             model().selectedId() == u"aljazeera"_s;
    }));
  }

  LiveScreenViewModel& model() {
    return *screen.root()->property("model").value<LiveScreenViewModel*>();
  }
  Router& router() { return screen.providers().get(appRouterProvider); }
  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  QQuickItem* list() { return screen.item(u"channelList"); }
};

TEST_F(LiveScreenTest, InAWideWindowATapSelectsAndALongPressPlays) {
  open(kExpandedWindow);
  EXPECT_EQ(text(u"paneChannel"), u"الجزيرة"_s) << "the last watched channel, not in view";
  EXPECT_EQ(text(u"paneNumber"), u"· Channel 301"_s);
  const QString location = router().location();

  screen.click(u"channelRow_sky-news");
  ASSERT_TRUE(settles([&] { return text(u"paneChannel") == u"Sky News"_s; }));
  EXPECT_EQ(router().location(), location) << "a tap does not play";
  EXPECT_TRUE(screen.item(u"channelRow_sky-news")->property("playing").toBool());
  EXPECT_FALSE(screen.item(u"channelRow_bbc-news")->property("playing").toBool());
  EXPECT_EQ(text(u"paneTitle"), model().selectedTitle());
  EXPECT_NE(model().selectedTitle(), u"Sky News"_s) << "its programme, from the guide";
  EXPECT_GT(screen.findAll(u"scheduleRow0").size(), 0u) << "the schedule follows";

  screen.longPress(u"channelRow_cnn", 600ms);
  EXPECT_EQ(router().location(), u"/play/live/cnn"_s);
  EXPECT_EQ(model().selectedId(), u"sky-news"_s);

  // The choice heads the narrow layout once the window narrows.
  screen.resize(kCompactWindow);
  ASSERT_TRUE(settles([&] { return screen.find(u"cardChannelName") != nullptr; }));
  EXPECT_EQ(text(u"cardChannelName"), u"Sky News"_s);
}

TEST_F(LiveScreenTest, InANarrowWindowATapPlaysAndTheCardShowsTheSelection) {
  open(kCompactWindow);
  EXPECT_EQ(text(u"cardChannelName"), u"الجزيرة"_s);
  EXPECT_TRUE(screen.item(u"livePreview")->isVisible());
  EXPECT_EQ(screen.find(u"liveFilter"), nullptr) << "no filter field";
  screen.click(u"channelRow_bbc-news");
  EXPECT_EQ(router().location(), u"/play/live/bbc-news"_s);

  // The preview's full-screen button plays the selected channel.
  router().pop();
  screen.advance(100ms);
  screen.click(u"previewFullScreen");
  EXPECT_EQ(router().location(), u"/play/live/aljazeera"_s);
}

// A new list from the database (a sync) keeps the rows where they are: the view does not jump
// back to the top and the selection stays.
TEST_F(LiveScreenTest, ARefreshOfTheListKeepsItsPlaceAndTheSelection) {
  open(kExpandedWindow);
  screen.click(screen.scrollUntilShown(u"channelList", u"channelRow_mbc-drama"));
  ASSERT_TRUE(settles([&] { return model().selectedId() == u"mbc-drama"_s; }));
  const qreal scrolled = list()->property("contentY").toReal();
  ASSERT_GT(scrolled, 1000);

  writeRows(screen.providers(), [](db::Writer& writer) {
    writer.update<db::ChannelsTable>({.name = u"Dubai One HD"_s}, {"id = ?", {u"dubai-one"_s}});
    writer.insert<db::ChannelsTable>({.accountId = kPlayerAccount,
                                      .id = u"late-news"_s,
                                      .name = u"Late News"_s,
                                      .sortIndex = 100});
  });
  ASSERT_TRUE(settles([&] { return model().count() == 40; }));
  EXPECT_EQ(list()->property("contentY").toReal(), scrolled);
  EXPECT_EQ(screen.item(u"channelRow_dubai-one")->property("name").toString(), u"Dubai One HD"_s);
  EXPECT_TRUE(screen.item(u"channelRow_mbc-drama")->property("playing").toBool());
  EXPECT_EQ(text(u"paneChannel"), u"MBC Drama"_s);
}

TEST_F(LiveScreenTest, TheSortSheetOffersFourOrdersWithTheCurrentOneMarked) {
  open(kExpandedWindow);
  screen.click(u"liveSort");
  screen.advance(400ms);
  EXPECT_EQ(text(u"sheetTitle"), u"Sort channels"_s);
  struct Option {
    int sort;
    QString label;
  };
  for (const Option& option : {Option{0, u"Channel number"_s}, Option{1, u"Name A–Z"_s},
                               Option{2, u"Recently watched"_s}, Option{3, u"Favorites first"_s}}) {
    QQuickItem* row = screen.item(QString(u"sortOption"_s + QString::number(option.sort)));
    EXPECT_EQ(accessible(row)->text(QAccessible::Name), option.label);
    EXPECT_EQ(row->property("selected").toBool(), option.sort == 0);
  }
  screen.click(u"sortOption2");
  screen.advance(400ms);
  EXPECT_EQ(screen.find(u"sheetTitle"), nullptr);
  EXPECT_EQ(model().sort(), LiveScreenViewModel::Recent);
  ASSERT_TRUE(settles([&] { return model().channels()->row(0).id == u"aljazeera"_s; }));
  EXPECT_EQ(model().channels()->row(1).id, u"bbc-news"_s);
  EXPECT_EQ(model().channels()->row(2).id, u"cartoon-network"_s);

  // Dismissed, the sheet changes nothing.
  screen.click(u"liveSort");
  screen.advance(400ms);
  EXPECT_TRUE(screen.item(u"sortOption2")->property("selected").toBool());
  screen.pressKey(Qt::Key_Escape);
  screen.advance(400ms);
  EXPECT_EQ(model().sort(), LiveScreenViewModel::Recent);
}

// The filter typed in the wide layout stays in force in the narrow one, and the wide layout's
// field, made anew, shows it.
TEST_F(LiveScreenTest, TheFilterFieldFiltersAndTheQueryOutlivesTheLayout) {
  open(kExpandedWindow);
  screen.scrollUntilShown(u"channelList", u"channelRow_mbc-drama");
  ASSERT_GT(list()->property("contentY").toReal(), list()->property("originY").toReal());
  screen.click(u"searchInput");
  screen.type(u"  NEWS "_s);
  ASSERT_TRUE(settles([&] { return model().count() == 3; }));
  EXPECT_EQ(list()->property("contentY").toReal(), list()->property("originY").toReal())
      << "a new filter starts the list over at its first row";
  EXPECT_NE(screen.find(u"channelRow_bbc-news"), nullptr);
  EXPECT_NE(screen.find(u"channelRow_sky-news"), nullptr);
  EXPECT_NE(screen.find(u"channelRow_euronews"), nullptr);
  EXPECT_EQ(screen.find(u"channelRow_cnn"), nullptr);

  screen.resize(kCompactWindow);
  ASSERT_TRUE(settles([&] { return screen.find(u"liveNarrow") != nullptr; }));
  EXPECT_EQ(model().count(), 3);
  screen.resize(kExpandedWindow);
  ASSERT_TRUE(settles([&] { return screen.find(u"liveWide") != nullptr; }));
  EXPECT_EQ(text(u"searchInput"), u"  NEWS "_s);
  EXPECT_EQ(model().count(), 3);

  // A filter that matches nothing shows the empty state.
  screen.click(u"searchInput");
  screen.type(u"zzz"_s);
  ASSERT_TRUE(settles([&] { return model().count() == 0; }));
  EXPECT_TRUE(screen.item(u"noChannels")->isVisible());
  EXPECT_EQ(text(u"stateTitle"), u"No channels here"_s);
}

TEST_F(LiveScreenTest, RowsCategoriesChipsButtonsAndTheFieldSpeakAndPress) {
  open(kExpandedWindow);
  QAccessibleInterface* row = accessible(screen.item(u"channelRow_bbc-news"));
  EXPECT_EQ(row->role(), QAccessible::Button);
  EXPECT_TRUE(row->text(QAccessible::Name).startsWith(u"101, BBC News, "_s))
      << row->text(QAccessible::Name).toStdString();
  press(screen.item(u"channelRow_bbc-news"));
  EXPECT_EQ(model().selectedId(), u"bbc-news"_s);
  // A locked row says so and shows an empty bar, although the guide has its programme.
  QQuickItem* nba = screen.scrollUntilShown(u"channelList", u"channelRow_nba-tv");
  EXPECT_TRUE(accessible(nba)->text(QAccessible::Name).contains(u"Locked by parental control"_s));
  EXPECT_EQ(nba->property("progress"), QVariant(0.0));

  QQuickItem* favorites = screen.item(u"category___fav");
  EXPECT_EQ(accessible(favorites)->role(), QAccessible::Button);
  EXPECT_EQ(accessible(favorites)->text(QAccessible::Name), u"Favorites 5"_s);
  press(favorites);
  EXPECT_EQ(model().categoryKey(), u"__fav"_s);
  EXPECT_TRUE(screen.item(u"category___locked")->property("warning").toBool());

  QAccessibleInterface* field = accessible(screen.item(u"searchInput"));
  EXPECT_EQ(field->role(), QAccessible::EditableText);
  EXPECT_EQ(field->text(QAccessible::Name), u"Filter \u2068Favorites\u2069"_s);
  EXPECT_EQ(accessible(screen.item(u"liveSort"))->text(QAccessible::Name), u"Sort channels"_s);
  QAccessibleInterface* guide = accessible(screen.item(u"paneGuide"));
  EXPECT_EQ(guide->role(), QAccessible::Button);
  EXPECT_EQ(guide->text(QAccessible::Name), u"Guide"_s);
  QAccessibleInterface* title = accessible(screen.item(u"liveTitle"));
  EXPECT_EQ(title->role(), QAccessible::Heading);
  EXPECT_EQ(title->text(QAccessible::Name), u"Live TV"_s);
  press(screen.item(u"paneGuide"));
  EXPECT_EQ(router().location(), u"/guide"_s);
}

TEST_F(LiveScreenTest, TheNarrowHeaderAndChipsSpeakAndPressInArabic) {
  open(kCompactWindow, ScreenLanguage::arabic);
  QQuickItem* chip = screen.item(u"chip___fav");
  EXPECT_EQ(accessible(chip)->role(), QAccessible::Button);
  EXPECT_EQ(accessible(chip)->text(QAccessible::Name), u"المفضلة 5"_s);
  // Mirrored: the first chip is at the right.
  EXPECT_GT(screen.item(u"chip___all")->mapToScene(QPointF()).x(), chip->mapToScene(QPointF()).x());
  press(chip);
  EXPECT_EQ(model().categoryKey(), u"__fav"_s);
  EXPECT_TRUE(chip->property("selected").toBool());

  EXPECT_EQ(accessible(screen.item(u"liveSearch"))->text(QAccessible::Name), u"بحث"_s);
  EXPECT_EQ(accessible(screen.item(u"liveGuide"))->text(QAccessible::Name), u"الدليل"_s);
  QAccessibleInterface* heading = accessible(screen.item(u"screenTitle"));
  EXPECT_EQ(heading->role(), QAccessible::Heading);
  EXPECT_EQ(heading->text(QAccessible::Name), u"البث المباشر"_s);
  press(screen.item(u"liveSearch"));
  EXPECT_EQ(router().location(), u"/search"_s);
}

// The whole program over the live catalogue on fake engines.
class LiveShellTest : protected FakeWindowRunner, public ScreenTest {
 protected:
  // Puts the program's services and the catalogue in place, before anything reads them.
  void prepare() {
    installShellServices(screen);
    installWindowRunner(screen.providers());
    engines = FakeEngines::install(screen.providers());
    installLiveCatalog(screen);
  }

  // Loads the program at `location` in a wide window.
  void start(const QString& location) {
    router().go(location);
    screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kExpandedWindow);
  }

  Router& router() { return screen.providers().get(appRouterProvider); }

  std::shared_ptr<FakeEngines> engines;
};

// The whole program on the keyboard alone: from home to live TV on the rail, a filter typed, a
// channel chosen and its preview pressed, and the player plays the channel.
using LiveKeyboardTest = LiveShellTest;

TEST_F(LiveKeyboardTest, FromTheShellTheKeyboardFindsAChannelAndPlaysIt) {
  prepare();
  start(u"/home"_s);
  screen.advance(600ms);

  screen.tabTo(u"railButton_1");
  screen.pressKey(Qt::Key_Return);
  ASSERT_TRUE(settles([&] { return screen.find(u"channelRow_bbc-news") != nullptr; }));
  EXPECT_EQ(router().location(), u"/live"_s);

  screen.tabTo(u"liveFilter");
  screen.type(u"sky"_s);
  ASSERT_TRUE(settles([&] { return screen.find(u"channelRow_bbc-news") == nullptr; }));
  screen.tabTo(u"channelRow_sky-news");
  screen.pressKey(Qt::Key_Return);
  screen.advance(kFrame);
  EXPECT_EQ(router().location(), u"/live"_s) << "Return on a row chooses it";
  screen.tabTo(u"livePreview");
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(router().location(), u"/play/live/sky-news"_s);

  ASSERT_TRUE(settles([&] {
    const QQuickItem* player = screen.find(u"playerScreen");
    return player != nullptr && !engines->last().opened().empty() &&
           engines->last().opened().front().address == streamOf(u"sky-news"_s);
  }));
  EXPECT_TRUE(screen.item(u"playerScreen")->findChild<PlayerScreenModel*>()->live());
}

// A locked channel closes the preview while a PIN is set; once the PIN is entered elsewhere, the
// preview plays the channel when the live tab is shown again.
TEST_F(LiveShellTest, BackOnTheLiveTabAfterAnUnlockThePreviewPlaysTheLockedChannel) {
  prepare();
  ParentalService& parental = screen.providers().get(parentalProvider);
  zelvo::testing::waitFor(parental.setPin(u"1234"_s));
  parental.relock();
  start(u"/live"_s);
  const auto preview = [this] {
    return screen.item(u"livePreview")->findChild<LivePreviewModel*>(u"livePreviewModel"_s);
  };
  ASSERT_TRUE(settles([&] { return screen.find(u"livePreview") != nullptr; }));
  ASSERT_TRUE(settles([&] { return preview()->engine() != nullptr; }));
  // The preview may play the last watched channel before the list has its rows, which are read
  // and compared off the UI thread.
  ASSERT_TRUE(settles([&] { return screen.find(u"channelRow_bbc-news") != nullptr; }));

  screen.click(screen.scrollUntilShown(u"channelList", u"channelRow_nba-tv"));
  ASSERT_TRUE(settles([&] { return preview()->engine() == nullptr; })) << "locked: closed";

  parental.unlock();
  router().go(u"/home"_s);
  screen.advance(600ms);
  router().go(u"/live"_s);
  ASSERT_TRUE(settles([&] { return preview()->engine() != nullptr; }));
  ASSERT_TRUE(settles([&] { return !engines->last().opened().empty(); }));
  EXPECT_EQ(engines->last().opened().back().address, streamOf(u"nba-tv"_s));
}

// Playing a channel of the live tab goes through the PIN gate: a locked one asks for the PIN, and
// Cancel comes back to the live tab.
TEST_F(LiveShellTest, PlayingALockedChannelAsksForThePinFirst) {
  prepare();
  ParentalService& parental = screen.providers().get(parentalProvider);
  zelvo::testing::waitFor(parental.setPin(u"1234"_s));
  parental.relock();
  start(u"/live"_s);
  ASSERT_TRUE(settles([&] { return screen.find(u"channelRow_bbc-news") != nullptr; }));

  const auto play = [this] {
    screen.longPress(screen.scrollUntilShown(u"channelList", u"channelRow_nba-tv"), 600ms);
  };
  play();
  ASSERT_TRUE(settles([&] { return screen.find(u"pinEntry") != nullptr; }));
  EXPECT_EQ(router().location(), u"/play/live/nba-tv"_s);
  EXPECT_EQ(screen.find(u"playerScreen"), nullptr);
  screen.advance(600ms);  // the page comes in
  screen.click(u"pinCancel");
  ASSERT_TRUE(settles([&] { return router().location() == u"/live"_s; }));

  screen.advance(600ms);  // the page goes
  play();
  ASSERT_TRUE(settles([&] { return screen.find(u"pinEntry") != nullptr; }));
  screen.advance(600ms);
  screen.type(u"1234"_s);
  ASSERT_TRUE(settles([&] {
    return screen.find(u"playerScreen") != nullptr && !engines->last().opened().empty() &&
           engines->last().opened().front().address == streamOf(u"nba-tv"_s);
  }));
}

}  // namespace
}  // namespace zelvo::testing
