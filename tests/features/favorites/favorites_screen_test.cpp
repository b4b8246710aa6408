#include <QAccessible>
#include <QQuickItem>
#include <chrono>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "features/favorites/favorites_view_model.h"
#include "shared/routing/router.h"
#include "support/player_fakes.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/favorites_setup.h"
#include "support/screens/live_screen_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The favourites over the home catalogue (tests/support/screens/favorites_setup.h): channels
// "bbc-news", "bein-1", "aljazeera", "mtv-hits" and "late-lounge" in that order.
class FavoritesScreenTest : public ScreenTest {
 protected:
  void open(const QVariantMap& properties = {}) {
    prepareFavorites(screen);
    screen.load(ScreenSource::type(u"FavoritesScreen"_s), properties, kCompactWindow);
    ASSERT_TRUE(settles([this] { return shown().size() == 5; }));
  }

  FavoritesViewModel& model() {
    return *screen.root()->property("model").value<FavoritesViewModel*>();
  }
  Router& router() { return screen.providers().get(appRouterProvider); }

  QStringList shown() {
    QStringList ids;
    for (const FavoriteRow& row : model().rows()->rows()) {
      ids.append(row.itemId);
    }
    return ids;
  }

  // The stored channel favourites by position.
  QStringList stored() {
    const QList<Favorite> rows = zelvo::testing::waitFor(
        screen.providers().get(databaseProvider).read([](db::Reader& reader) {
          return reader.select<db::FavoritesTable>("WHERE account_id = ? ORDER BY position",
                                                   {kPlayerAccount});
        }));
    QStringList ids;
    for (const Favorite& row : rows) {
      if (row.kind == ContentKind::live) {
        ids.append(row.itemId + u'@' + QString::number(row.position));
      }
    }
    return ids;
  }
};

TEST_F(FavoritesScreenTest, DraggingAHandleReordersAtOnceAndStoresTheOrder) {
  open({{u"editing"_s, true}});
  // Two rows down: the first channel lands third.
  screen.drag(screen.item(u"dragHandle_bbc-news"), QPointF(0, 2 * 72), 600ms);
  ASSERT_TRUE(settles([this] { return shown().value(2) == u"bbc-news"; }));
  EXPECT_EQ(shown(), (QStringList{u"bein-1"_s, u"aljazeera"_s, u"bbc-news"_s, u"mtv-hits"_s,
                                  u"late-lounge"_s}));
  ASSERT_TRUE(settles([this] { return stored().value(0).startsWith(u"bein-1"); }));
  EXPECT_EQ(stored(), (QStringList{u"bein-1@0"_s, u"aljazeera@1"_s, u"bbc-news@2"_s,
                                   u"mtv-hits@3"_s, u"late-lounge@4"_s}));
  screen.advance(400ms);
  EXPECT_EQ(screen.item(u"favoriteEditRow_bbc-news")
                ->findChild<QQuickItem*>(u"place"_s)
                ->property("text")
                .toString(),
            u"03"_s);
}

TEST_F(FavoritesScreenTest, TheArrowKeysMoveAFocusedHandlesRowAPlaceAtATime) {
  open({{u"editing"_s, true}});
  screen.item(u"dragHandle_aljazeera")->forceActiveFocus();
  screen.pressKey(Qt::Key_Up);
  ASSERT_TRUE(settles([this] { return shown().value(1) == u"aljazeera"; }));
  EXPECT_EQ(shown(), (QStringList{u"bbc-news"_s, u"aljazeera"_s, u"bein-1"_s, u"mtv-hits"_s,
                                  u"late-lounge"_s}));
  ASSERT_TRUE(settles([this] { return stored().value(1).startsWith(u"aljazeera"); }));
  // The handle keeps the focus, so the next key moves the same row on.
  ASSERT_TRUE(settles([this] {
    return screen.focusedItem() && screen.focusedItem()->objectName() == u"dragHandle_aljazeera";
  }));
  screen.pressKey(Qt::Key_Up);
  ASSERT_TRUE(settles([this] { return stored().value(0).startsWith(u"aljazeera"); }));
  EXPECT_EQ(shown().value(0), u"aljazeera"_s);
}

TEST_F(FavoritesScreenTest, TheMinusRemovesAndTheSnacksUndoPutsTheChannelBack) {
  open({{u"editing"_s, true}});
  screen.click(u"removeFavorite_bein-1");
  ASSERT_TRUE(settles([this] { return shown().size() == 4; }));
  EXPECT_EQ(screen.item(u"snackMessage")->property("text").toString(),
            u"\u2068beIN Sports 1\u2069 removed from favorites"_s);
  screen.advance(400ms);
  screen.click(u"snackAction");
  ASSERT_TRUE(settles([this] { return shown().size() == 5; }));
  EXPECT_EQ(shown(), (QStringList{u"bbc-news"_s, u"bein-1"_s, u"aljazeera"_s, u"mtv-hits"_s,
                                  u"late-lounge"_s}));
}

TEST_F(FavoritesScreenTest, ChannelsPlayOnTapAndPostersOpenTheirPages) {
  open();
  screen.click(u"favoriteChannel_bbc-news");
  EXPECT_EQ(router().location(), u"/play/live/bbc-news"_s);
  router().pop();
  screen.click(u"tab_1");
  ASSERT_TRUE(settles([this] { return screen.find(u"favoritePoster_m20") != nullptr; }));
  screen.click(u"favoritePoster_m20");
  EXPECT_EQ(router().location(), u"/movie/m20"_s);
}

TEST_F(FavoritesScreenTest, AnEmptyTabLeadsToLiveTv) {
  prepareEmptyAccount(screen);
  screen.load(ScreenSource::type(u"FavoritesScreen"_s), {}, kCompactWindow);
  ASSERT_TRUE(settles([this] { return screen.find(u"browseLiveTv") != nullptr; }));
  EXPECT_FALSE(screen.item(u"favoritesEdit")->isVisible());
  screen.click(u"browseLiveTv");
  EXPECT_EQ(router().location(), u"/live"_s);
}

}  // namespace
}  // namespace zelvo::testing
