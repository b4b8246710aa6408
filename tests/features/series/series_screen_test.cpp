/*
 * Runs the series screen in Qt Quick and checks it from outside, through clicks, key presses,
 * accessible actions, item properties, the view model and the router's location. Most tests load
 * the screen alone over a prepared catalogue; one gives it an account without series, and the last
 * starts the whole program and uses only the keyboard. Data arrives after loading, so a test first
 * waits for an item or a state that shows the content is there and only then makes its checks. The
 * clock is moved on by hand around the filter's sheet.
 */
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QQuickItem>
#include <chrono>
#include <functional>
#include <ostream>

#include "data/db/tables.h"
#include "data/repositories/repository_providers.h"
#include "features/player/fake_player_engine.h"
#include "features/series/series_screen_view_model.h"
#include "shared/routing/router.h"
#include "support/accessible_reading.h"
#include "support/container_data.h"
#include "support/player_fakes.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/series_setup.h"
#include "support/screens/shell_setup.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

using zelvo::testing::accessibleInterface;

// The series screen over the series catalogue (tests/support/screens/series_setup.h).
class SeriesScreenTest : public ScreenTest {
 protected:
  // Names are read and items pressed through accessible interfaces, so accessibility is switched
  // on before a test loads its screen.
  void SetUp() override { QAccessible::setActive(true); }

  // Data and language are set before the screen loads. It returns once both a genre tile and the
  // featured series exist, so a test can look up parts of the landing straight away.
  void open(QSize size, ScreenLanguage language = ScreenLanguage::english) {
    prepareSeriesScreen(screen);
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"SeriesScreen"_s), {}, size);
    ASSERT_TRUE(settles([this] {
      return screen.find(u"genreTile_drama") != nullptr &&
             screen.find(u"featuredSeries") != nullptr;
    }));
  }

  // Valid only after the series screen itself has been loaded as the root, since the root's
  // "model" property is dereferenced unchecked.
  SeriesScreenViewModel& model() {
    return *screen.root()->property("model").value<SeriesScreenViewModel*>();
  }
  Router& router() { return screen.providers().get(appRouterProvider); }
  // Reads the text an item displays, whereas nameOf reads the name it gives to assistive
  // technology; the two may differ.
  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  QString nameOf(QQuickItem* item) { return accessibleInterface(item)->text(QAccessible::Name); }
  // Triggers the item's accessible press action and sends no pointer event, so this also covers
  // activation by a screen reader.
  void press(QQuickItem* item) {
    accessibleInterface(item)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
  }
  // The ids of the listing in its order.
  QStringList listed() {
    // Reads the model and not the tiles, so rows outside the visible part of the grid count too.
    QStringList ids;
    PosterListModel& series = *model().series();
    for (int row = 0; row < series.rowCount(); ++row) {
      ids.append(series.data(series.index(row), PosterListModel::ItemIdRole).toString());
    }
    return ids;
  }
  // Chooses an order from the filter's sheet.
  void sortBy(SeriesScreenViewModel::Sort sort) {
    // The options are named after the integer value of the sort, so renumbering the enum changes
    // which item gets clicked. Time moves on after each click, before the next step touches the
    // screen.
    screen.click(u"seriesFilterButton");
    screen.advance(400ms);
    screen.click(screen.item(u"sortOption%1"_s.arg(int(sort))));
    screen.advance(400ms);
  }
};

TEST_F(SeriesScreenTest, TheLandingFeaturesTheSeriesInProgressAndListsItsRailsAndGenres) {
  open(kExpandedWindow);
  // The first continue item's series, resumed at its episode.
  QQuickItem* featured = screen.item(u"featuredSeries");
  EXPECT_EQ(nameOf(featured), u"The Bear"_s);
  EXPECT_EQ(screen.item(u"featuredPlay")->property("label").toString(), u"Resume S1 · E3"_s);
  EXPECT_EQ(text(u"featuredOverline"), u"FEATURED SERIES"_s);
  // Rails are capped or short: 20 posters here, while a full listing of the same catalogue has 24
  // series.
  EXPECT_EQ(screen.item(u"continueRail")->property("count").toInt(), 2);
  EXPECT_EQ(screen.item(u"popularRail")->property("count").toInt(), 20);
  EXPECT_EQ(screen.item(u"recentRail")->property("count").toInt(), 20);
  EXPECT_EQ(nameOf(screen.item(u"continueThumb")), u"The Bear, S1 · E3"_s);

  // Nine categories hold series: the ninth, "history", gets no tile, nor does the empty one.
  for (const QStringView id :
       {u"drama", u"crime", u"comedy", u"scifi", u"arabic", u"docs", u"kids", u"anime"}) {
    EXPECT_NE(screen.find(QString(u"genreTile_" + id.toString())), nullptr)
        << id.toString().toStdString();
  }
  EXPECT_EQ(screen.find(u"genreTile_history"), nullptr);
  EXPECT_EQ(screen.find(u"genreTile_reality"), nullptr);
  QQuickItem* crime = screen.item(u"genreTile_crime");
  EXPECT_EQ(nameOf(crime), u"Crime"_s);
  // Looked up inside the tile, so the count checked is that of "crime" and not of another genre.
  EXPECT_EQ(crime->findChild<QQuickItem*>(u"genreCount"_s)->property("text").toString(),
            u"4 series"_s);

  // The title stands between Unicode isolate marks, which keep its writing direction from
  // reordering the text around it.
  EXPECT_EQ(text(u"continueLine"), u"\u2068Brigade\u2069 · 30 min left"_s);
  // The button and the rail's thumbnail must lead to the same episode. The pop returns to the
  // landing so that the second control can be clicked.
  for (const QStringView control : {u"featuredPlay", u"continueThumb"}) {
    screen.click(control);
    EXPECT_EQ(router().location(), u"/play/episode/the-bear/the-bear-s1e3"_s);
    router().pop();
  }
  // The featured item itself opens the series page, unlike its play button, which goes straight to
  // the player.
  press(featured);
  EXPECT_EQ(router().location(), u"/series/the-bear"_s);
  router().pop();
  press(screen.item(u"popularPoster_the-wire"));
  EXPECT_EQ(router().location(), u"/series/the-wire"_s);
}

TEST_F(SeriesScreenTest, GenreTilesTakeFourColumnsFrom700OfInnerWidth) {
  // 64 of side insets in a medium window: 763 leaves 699 inside them, 764 leaves 700.
  open(QSize(763, 1000));
  const double narrow = screen.item(u"genreTile_drama")->width();
  // Two columns share 699 less one gap of 12, which makes 343.5 each.
  EXPECT_DOUBLE_EQ(narrow, (699 - 12) / 2.0);
  screen.resize(QSize(764, 1000));
  // The new layout may not be there right after the resize, so wait for the tile to shrink before
  // measuring it.
  ASSERT_TRUE(settles([&] { return screen.item(u"genreTile_drama")->width() < narrow; }));
  // Four columns have three gaps of 12, so each tile gets (700 - 36) / 4 = 166.
  EXPECT_DOUBLE_EQ(screen.item(u"genreTile_drama")->width(), (700 - 36) / 4.0);
}

TEST_F(SeriesScreenTest, SortsListEverySeriesAndAllReturnsToTheLanding) {
  open(kMediumWindow);
  sortBy(SeriesScreenViewModel::Name);
  // Still loading: nothing below the chips.
  ASSERT_TRUE(settles([&] { return model().listing() == SeriesScreenViewModel::Series; }));
  // A sort without a category lists the whole catalogue of 24, not just the landing's rails.
  ASSERT_EQ(listed().size(), 24);
  EXPECT_EQ(listed().mid(0, 2), (QStringList{u"abbott"_s, u"andor"_s}));
  EXPECT_EQ(screen.find(u"seriesLanding"), nullptr);
  // The filter button's icon takes this accent colour while an order is chosen.
  EXPECT_EQ(screen.item(u"seriesFilterButton")->property("iconColor").value<QColor>(),
            QColor(0xFF, 0x7A, 0x3D));

  // A category after a sort keeps the sort.
  screen.click(screen.scrollUntilShown(u"categoryList", u"chip_crime"));
  // Four is the count that the crime tile shows on the landing; waiting for it tells the new list
  // from the 24 rows before it.
  ASSERT_TRUE(settles([&] { return listed().size() == 4; }));
  EXPECT_EQ(listed(),
            (QStringList{u"fargo"_s, u"mindhunter"_s, u"the-wire"_s, u"true-detective"_s}));
  EXPECT_EQ(model().sort(), SeriesScreenViewModel::Name);

  // The sheet marks the order chosen; dismissing it changes nothing.
  screen.click(u"seriesFilterButton");
  screen.advance(400ms);
  // Option 3 is Name, the order chosen above; option 2 is checked as well, so that a sheet marking
  // several options would fail.
  EXPECT_TRUE(screen.item(u"sortOption3")->property("selected").toBool());
  EXPECT_FALSE(screen.item(u"sortOption2")->property("selected").toBool());
  screen.pressKey(Qt::Key_Escape);
  screen.advance(400ms);
  EXPECT_EQ(model().sort(), SeriesScreenViewModel::Name);

  // "All" must clear the sort as well as the category, because either one alone would keep a
  // listing on screen.
  screen.click(screen.scrollUntilShown(u"categoryList", u"chipAll"));
  ASSERT_TRUE(settles([&] { return screen.find(u"seriesLanding") != nullptr; }));
  EXPECT_EQ(model().sort(), SeriesScreenViewModel::NoSort);
  EXPECT_FALSE(model().category().isValid());
}

TEST_F(SeriesScreenTest, SeeAllListsEverySeriesInTheRailsOrder) {
  open(kMediumWindow);
  // Both rails have a child called "sectionAction", so the button is searched for within its own
  // rail.
  screen.click(screen.item(u"popularRail")->findChild<QQuickItem*>(u"sectionAction"_s));
  // All 24 series are listed, beyond the 20 that the rail holds.
  ASSERT_TRUE(settles([&] { return listed().size() == 24; }));
  EXPECT_EQ(listed().mid(0, 2), (QStringList{u"the-wire"_s, u"bluey"_s}));
  EXPECT_EQ(listed().last(), u"home-movies"_s) << "unrated last";

  // The recent rail exists only on the landing, so go back there and wait for it before using its
  // button.
  screen.click(screen.scrollUntilShown(u"categoryList", u"chipAll"));
  ASSERT_TRUE(settles([&] { return screen.find(u"recentRail") != nullptr; }));
  screen.click(screen.item(u"recentRail")->findChild<QQuickItem*>(u"sectionAction"_s));
  ASSERT_TRUE(settles([&] { return listed().size() == 24; }));
  EXPECT_EQ(listed().mid(0, 3), (QStringList{u"the-bear"_s, u"one-piece"_s, u"shogun"_s}));
  screen.click(u"seriesFilterButton");
  screen.advance(400ms);
  // "See all" goes through the same sort as the sheet, so opening the sheet afterwards shows that
  // order as selected.
  EXPECT_TRUE(screen.item(u"sortOption%1"_s.arg(int(SeriesScreenViewModel::RecentlyAdded)))
                  ->property("selected")
                  .toBool());
}

// A listing is a poster grid alone: the header offers no grid/list switch, as the movies tab does.
TEST_F(SeriesScreenTest, AListingShowsAsAGridAndAnEmptyOneSaysSo) {
  open(kMediumWindow);
  screen.click(screen.scrollUntilShown(u"categoryList", u"chip_comedy"));
  // Read right after the click, without waiting. Until the first list arrives, neither the landing
  // nor the empty message may appear, or a category with series would briefly claim to have none.
  EXPECT_EQ(model().listing(), SeriesScreenViewModel::Loading) << "until the first list";
  EXPECT_EQ(screen.find(u"seriesLanding"), nullptr);
  EXPECT_EQ(screen.find(u"emptyCategory"), nullptr);
  ASSERT_TRUE(settles([&] { return screen.find(u"seriesTile_the-bear") != nullptr; }));
  EXPECT_EQ(listed().size(), 5) << "in playlist order";
  EXPECT_EQ(listed().first(), u"the-bear"_s);

  EXPECT_EQ(screen.find(u"listViewButton"), nullptr);
  EXPECT_EQ(screen.find(u"gridViewButton"), nullptr);
  screen.click(u"seriesTile_the-bear");
  EXPECT_EQ(router().location(), u"/series/the-bear"_s);
  router().pop();

  // "reality" holds no series, so its query ends in Empty, a state distinct from Loading.
  screen.click(screen.scrollUntilShown(u"categoryList", u"chip_reality"));
  ASSERT_TRUE(settles([&] { return screen.find(u"emptyCategory") != nullptr; }));
  EXPECT_EQ(model().listing(), SeriesScreenViewModel::Empty);

  // A listing shown before comes back at once, without waiting for its query again.
  screen.click(screen.scrollUntilShown(u"categoryList", u"chip_comedy"));
  // Checked directly after the click with no wait in between; a pass through Loading would fail
  // here.
  EXPECT_EQ(model().listing(), SeriesScreenViewModel::Series);
  EXPECT_EQ(listed().size(), 5);
}

// The account comes first, then its category, then it is made active, and only then is the screen
// loaded, so the screen starts on the empty account.
TEST_F(SeriesScreenTest, AnAccountWithoutSeriesShowsOnlyTheHeaderAndChips) {
  giveStageItsOwnData(screen);
  addPlaylistAccount(screen.providers(), u"empty"_s, u"Empty"_s);
  // One category without series, to know when the account's lists have arrived.
  writeRows(screen.providers(), [](db::Writer& writer) {
    writer.insert<db::CategoriesTable>({.accountId = u"empty"_s,
                                        .kind = ContentKind::series,
                                        .id = u"reality"_s,
                                        .name = u"Reality"_s,
                                        .sortIndex = 0,
                                        .isAdult = false});
  });
  activateAccount(screen.providers(), u"empty"_s);
  screen.load(ScreenSource::type(u"SeriesScreen"_s), {}, kMediumWindow);
  ASSERT_TRUE(settles([&] { return screen.find(u"chip_reality") != nullptr; }));
  // Absence cannot be waited for, so another second passes to give a section that should stay away
  // the time to turn up.
  screen.advance(1s);
  // Without a category or sort the state stays Landing even with nothing to show; Empty is for a
  // chosen listing.
  EXPECT_EQ(model().listing(), SeriesScreenViewModel::Landing);
  EXPECT_TRUE(screen.item(u"chipAll")->isVisible());
  for (const QStringView name : {u"featuredSeries", u"continueRail", u"popularRail", u"recentRail",
                                 u"genreSection", u"emptyCategory"}) {
    // A section may be missing altogether or exist but stay hidden, and both are accepted, hence
    // find and a null check.
    const QQuickItem* item = screen.find(name);
    EXPECT_TRUE(item == nullptr || !item->isVisible()) << name.toString().toStdString();
  }
}

TEST_F(SeriesScreenTest, TheHeaderSpeaksArabicAndMirrors) {
  open(kCompactWindow, ScreenLanguage::arabic);
  EXPECT_EQ(nameOf(screen.item(u"screenTitle")), u"مسلسلات"_s);
  EXPECT_EQ(nameOf(screen.item(u"seriesFilterButton")), u"تصفية"_s);
  // Season and episode are each isolated, so their letters and digits stay together within the
  // right-to-left label.
  EXPECT_EQ(screen.item(u"featuredPlay")->property("label").toString(),
            u"استئناف \u2068م1\u2069 · \u2068ح3\u2069"_s);
  QQuickItem* chip = screen.item(u"chip_drama");
  // "All" leads the chips, so in a mirrored layout it lies to the right of "drama". Scene
  // coordinates make the two positions comparable whatever their parents.
  EXPECT_GT(screen.item(u"chipAll")->mapToScene(QPointF()).x(), chip->mapToScene(QPointF()).x());
  press(screen.item(u"seriesSearchButton"));
  EXPECT_EQ(router().location(), u"/search"_s);
}

// The whole program on the keyboard alone: from another tab to the series tab, then a series' page.
class SeriesKeyboardTest : protected FakeWindowRunner, public SeriesScreenTest {};

// Services, window runner, player engines and catalogue are installed before the program loads,
// since it may ask for them as it starts. The route is set to the movies tab first, so that
// reaching the series tab takes a real change of tab.
TEST_F(SeriesKeyboardTest, FromTheSeriesTabASeriesOpens) {
  installShellServices(screen);
  installWindowRunner(screen.providers());
  FakeEngines::install(screen.providers());
  installSeriesCatalog(screen);
  router().go(u"/movies"_s);
  screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kExpandedWindow);
  ASSERT_TRUE(settles([&] { return screen.find(u"moviesScreen") != nullptr; }));

  // The rail's fifth destination is the series tab.
  screen.tabTo(u"railButton_4");
  // Buttons are numbered from zero, so 4 is the fifth. Checking the name makes a reordered rail
  // fail here and not further on.
  EXPECT_EQ(nameOf(screen.focusedItem()), u"Series"_s);
  screen.pressKey(Qt::Key_Return);
  // The poster appears only once the tab has loaded its data, and the focus cannot move to it
  // before then.
  ASSERT_TRUE(settles([&] { return screen.find(u"popularPoster_bluey") != nullptr; }));
  EXPECT_EQ(router().location(), u"/series"_s);
  screen.tabTo(u"popularPoster_bluey");
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(router().location(), u"/series/bluey"_s);
}

}  // namespace
}  // namespace zelvo::testing
