#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>

#include "features/home/home_view_model.h"
#include "features/home/rail_pacer.h"
#include "shared/routing/router.h"
#include "support/accessible_reading.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/home_setup.h"
#include "support/time/manual_scheduler.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// How many hero pictures the visual tree below `item` holds (a repeater's and a loader's items are
// not among their QObject children).
int heroPicturesBelow(const QQuickItem& item) {
  int count = 0;
  for (const QQuickItem* child : item.childItems()) {
    count += (child->objectName() == u"heroImage"_s ? 1 : 0) + heroPicturesBelow(*child);
  }
  return count;
}

// The home over its catalogue (tests/support/screens/home_setup.h): the first hero film is
// "m2", "الطريق الطويل", a favourite.
class HomeScreenTest : public ScreenTest {
 protected:
  void SetUp() override { QAccessible::setActive(true); }

  void open(QSize size, ScreenLanguage language = ScreenLanguage::english) {
    prepareHome(screen);
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"HomeScreen"_s), {}, size);
    ASSERT_TRUE(settles([this] { return model().heroItems().size() == 5; }));
    screen.advance(700ms);
  }

  HomeViewModel& model() { return *screen.root()->property("model").value<HomeViewModel*>(); }
  Router& router() { return screen.providers().get(appRouterProvider); }

  // Presses Tab (or `key`) until the item named `name` has the keyboard focus.
  bool tabTo(const QString& name, Qt::Key key = Qt::Key_Tab) {
    for (int presses = 0; presses < 60; ++presses) {
      screen.pressKey(key);
      screen.advance(kFrame);
      if (const QQuickItem* focused = screen.focusedItem();
          focused && focused->objectName() == name && focused->isVisible()) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(HomeScreenTest, TheKeyboardOpensTheHeroFilmAndPlaysIt) {
  open(kExpandedWindow);
  ASSERT_TRUE(tabTo(u"heroMoreInfo"_s));
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(router().location(), u"/movie/m2"_s);
  router().pop();
  screen.advance(kFrame);

  ASSERT_TRUE(tabTo(u"heroPlay"_s, Qt::Key_Backtab)) << "the focus stayed on More info";
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(router().location(), u"/play/movie/m2"_s);
}

TEST_F(HomeScreenTest, TheHeroMovesOnEveryEightSecondsAndTheRailsLeadToTheirScreens) {
  open(kMediumWindow, ScreenLanguage::arabic);
  const int first = screen.item(u"hero")->property("current").toInt();
  screen.advance(8s);
  EXPECT_EQ(screen.item(u"hero")->property("current").toInt(), (first + 1) % 5);

  const struct {
    const char* rail;
    QString location;
  } rails[] = {{"recentRail", u"/movies"_s}, {"popularSeriesRail", u"/series"_s}};
  for (const auto& item : rails) {
    SCOPED_TRACE(item.rail);
    QMetaObject::invokeMethod(screen.item(QString::fromUtf8(item.rail)), "action");
    EXPECT_EQ(router().location(), item.location);
  }
}

// The hero makes the pictures of the film it shows and of the films either side of it, whichever
// way it moves next: a new list of five films makes three pictures, and moving on makes the next.
TEST_F(HomeScreenTest, TheHeroMakesOnlyThePicturesItShowsOrShowsNext) {
  open(kExpandedWindow);
  const auto pictures = [this] { return heroPicturesBelow(*screen.item(u"hero")); };

  EXPECT_EQ(pictures(), 3) << "the film shown and the films either side of it, of five";
  QQuickItem* hero = screen.item(u"hero");
  const int first = hero->property("current").toInt();
  for (int frames = 0; frames < 1000 && hero->property("current").toInt() == first; ++frames) {
    screen.advance(kFrame);
  }
  screen.advance(100ms);
  EXPECT_EQ(pictures(), 3) << "the film fading out and the one fading in, with the film after it";
  screen.advance(700ms);
  EXPECT_EQ(pictures(), 3);
}

// A hero made in parts keeps its buttons' place while they wait for their turn: its text stands
// where it will stand with them, on every layout (the phone's and compact's text sit on the
// hero's foot, the tablet's on its middle, so a place left empty would move it).
TEST_F(HomeScreenTest, TheHeroTextStandsStillWhileItsButtonsWait) {
  open(kExpandedWindow);
  for (const QSize size : {kCompactWindow, kMediumWindow, kExpandedWindow}) {
    SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
    screen.resize(size);
    screen.advance(700ms);
    QQuickItem* hero = screen.item(u"hero");
    const auto textPlaces = [&] {
      return QList<QRectF>{sceneRect(screen.item(u"heroTitle")),
                           sceneRect(screen.item(u"heroMeta"))};
    };
    const QList<QRectF> made = textPlaces();
    hero->setProperty("buttonsMade", false);
    screen.advance(kFrame);
    ASSERT_EQ(screen.root()->findChild<QQuickItem*>(u"heroPlay"_s), nullptr);
    EXPECT_EQ(textPlaces(), made);
    hero->setProperty("buttonsMade", true);
    screen.advance(kFrame);
    EXPECT_EQ(textPlaces(), made);
  }
}

// The shown film's picture drifts by steps one can just see, at the box's edge, on the tablet's
// and the phone's hero alike, and a window draws nothing new for it in between; under reduce
// motion it stands.
TEST_F(HomeScreenTest, TheHeroPictureDriftsByVisibleStepsAndStandsUnderReducedMotion) {
  open(kExpandedWindow);
  for (const QSize size : {kExpandedWindow, kMediumWindow}) {
    SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height());
    screen.resize(size);
    screen.advance(700ms);
    QQuickItem* hero = screen.item(u"hero");
    const int first = hero->property("current").toInt();
    for (int frames = 0; frames < 1000 && hero->property("current").toInt() == first; ++frames) {
      screen.advance(kFrame);
    }
    screen.advance(700ms);  // the film before has faded out
    QQuickItem* picture = nullptr;
    const std::function<void(QQuickItem&)> findShown = [&](QQuickItem& item) {
      for (QQuickItem* child : item.childItems()) {
        if (child->objectName() == u"heroImage"_s && child->isVisible()) {
          picture = child;
        }
        findShown(*child);
      }
    };
    findShown(*hero);
    ASSERT_NE(picture, nullptr);
    const QSizeF box = picture->size();
    const double ratio = screen.window().effectiveDevicePixelRatio();
    const auto placing = [picture] {
      return std::pair(picture->property("zoom").toDouble(), picture->property("shift").toPointF());
    };

    auto shown = placing();
    int frames = 0;
    int moves = 0;
    for (; frames < 400; ++frames) {
      screen.advance(kFrame);
      const auto now = placing();
      if (now == shown) {
        continue;
      }
      double farthest = 0;
      for (const double x : {-box.width() / 2, box.width() / 2}) {
        for (const double y : {-box.height() / 2, box.height() / 2}) {
          const QPointF moved =
              QPointF(x, y) * (now.first - shown.first) + (now.second - shown.second);
          farthest = std::max(farthest, std::hypot(moved.x(), moved.y()) * ratio);
        }
      }
      EXPECT_GE(farthest, 0.5) << "frame " << frames;
      EXPECT_LE(farthest, 0.52) << "frame " << frames;
      shown = now;
      ++moves;
    }
    EXPECT_GT(moves, 10) << "the picture drifts";
    EXPECT_LT(moves, frames / 4) << "it moves far less often than the window could draw";

    screen.setReduceMotion(true);
    const auto stood = placing();
    screen.advance(3s);
    EXPECT_EQ(placing(), stood);
    screen.setReduceMotion(false);
  }
}

// The wide header's search entry opens search from a screen reader or a robot as from a tap.
TEST_F(HomeScreenTest, AssistiveTechnologyPressesTheSearchEntry) {
  open(kExpandedWindow, ScreenLanguage::arabic);
  QQuickItem* entry = screen.item(u"homeSearchField");
  EXPECT_EQ(announced(entry),
            std::pair(QAccessible::Button, u"ابحث في القنوات والأفلام والمسلسلات"_s));
  QAccessible::queryAccessibleInterface(entry)->actionInterface()->doAction(
      QAccessibleActionInterface::pressAction());
  EXPECT_EQ(router().location(), u"/search"_s);
}

// Following a window, the next rail takes its tiles in the turn after the window's next frame has
// begun, never within that frame (its items would be made in the frame's own turn); a window
// that draws no frame is waited for a little longer than a frame, not for ever.
TEST(RailPacerFollowingAWindow, TheNextRailTakesItsTilesInTheTurnAfterAFrame) {
  const auto scheduler = std::make_shared<ManualScheduler>();
  QQuickWindow window;
  RailPacer pacer(scheduler);
  pacer.followFrames(&window);
  HomeRailModel first;
  HomeRailModel second;
  HomeRailModel third;
  const auto tiles = [](const QString& key) {
    return QList<HomeTile>{HomeTile{.key = key, .itemId = key, .title = key}};
  };
  pacer.show(first, tiles(u"a"_s));
  pacer.show(second, tiles(u"b"_s));
  pacer.show(third, tiles(u"c"_s));
  EXPECT_EQ(first.count(), 1) << "nothing waited";
  scheduler->advance(RailPacer::kFrame);
  EXPECT_EQ(second.count(), 0) << "no frame has begun";

  Q_EMIT window.afterAnimating();
  EXPECT_EQ(second.count(), 0) << "made within the frame";
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(second.count(), 1);

  scheduler->advance(RailPacer::kNoFrame - 1ms);
  EXPECT_EQ(third.count(), 0);
  scheduler->advance(1ms);
  EXPECT_EQ(third.count(), 1) << "the window drew no frame";
}

// A rail takes at most a few tiles it did not show in one turn, from its start, and the rest in
// the frames after, before the next rail: the rows each turn makes (inserted, or all of them when
// the model is made anew).
TEST(RailPacerPacing, ARailTakesAFewNewTilesATurn) {
  const auto keyed = [](std::initializer_list<int> numbers) {
    QList<HomeTile> tiles;
    for (const int number : numbers) {
      const QString key = QString::number(number);
      tiles.append(HomeTile{.key = key, .itemId = key, .title = key});
    }
    return tiles;
  };
  const struct {
    const char* name;
    QList<HomeTile> before;
    QList<HomeTile> after;
    QList<int> madeEachTurn;
  } cases[] = {
      {"filled anew", {}, keyed({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), {5, 5, 2}},
      {"grown", keyed({0, 1, 2}), keyed({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), {5, 2}},
      {"new tiles between kept ones", keyed({0, 1}), keyed({5, 0, 6, 7, 8, 1, 9, 10}), {5, 1}},
      {"turned round, made anew",
       keyed({0, 1, 2, 3, 4, 5, 6}),
       keyed({6, 5, 4, 3, 2, 1, 0}),
       {5, 2}},
      {"one tile gone, one new", keyed({0, 1, 2, 3, 4, 5, 6}), keyed({0, 1, 2, 4, 5, 6, 7}), {1}},
  };
  for (const auto& item : cases) {
    SCOPED_TRACE(item.name);
    const auto scheduler = std::make_shared<ManualScheduler>();
    RailPacer pacer(scheduler);
    HomeRailModel rail;
    HomeRailModel next;
    rail.show(item.before);
    QList<int> made;
    int madeThisTurn = 0;
    QObject::connect(
        &rail, &QAbstractItemModel::rowsInserted,
        [&](const QModelIndex&, int first, int last) { madeThisTurn += last - first + 1; });
    QObject::connect(&rail, &QAbstractItemModel::modelReset, [&] { madeThisTurn += rail.count(); });
    pacer.show(rail, item.after);
    pacer.show(next, keyed({100}));
    for (int turn = 0; turn < 10 && next.count() == 0; ++turn) {
      if (madeThisTurn > 0) {
        made.append(std::exchange(madeThisTurn, 0));
      }
      EXPECT_EQ(next.count(), 0);
      scheduler->advance(RailPacer::kFrame);
    }
    EXPECT_EQ(made, item.madeEachTurn);
    EXPECT_EQ(rail.rows(), item.after);
    EXPECT_EQ(next.count(), 1) << "the next rail follows";
  }
}

// While the library loads, the placeholders stand from the start edge, as the rails and the hero
// will: on the right in Arabic.
class HomeLoadingTest : public ScreenTest, public ::testing::WithParamInterface<ScreenLanguage> {};

TEST_P(HomeLoadingTest, ThePlaceholdersStandFromTheStartEdge) {
  prepareHomeLoading(screen);
  screen.setLanguage(GetParam());
  screen.load(ScreenSource::type(u"HomeScreen"_s), {}, kCompactWindow);
  screen.advance(300ms);
  const bool arabic = GetParam() == ScreenLanguage::arabic;
  // How far `name` lies from the start edge of `within`.
  const auto fromStart = [&](QStringView name, QStringView within) {
    const QRectF item = sceneRect(screen.item(name));
    const QRectF frame = sceneRect(screen.item(within));
    return arabic ? frame.right() - item.right() : item.left() - frame.left();
  };
  QQuickItem* rails = screen.item(u"railSkeleton");
  ASSERT_TRUE(rails->isVisible());
  const qreal inset = rails->property("inset").toReal();
  EXPECT_GT(inset, 0);
  EXPECT_EQ(fromStart(u"heroSkeletonTitle", u"heroSkeleton"), 0);
  EXPECT_EQ(fromStart(u"railSkeletonTitle", u"railSkeleton"), inset);
  EXPECT_EQ(fromStart(u"railSkeletonPosters", u"railSkeleton"), inset);
}

INSTANTIATE_TEST_SUITE_P(Languages, HomeLoadingTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic));

}  // namespace
}  // namespace zelvo::testing
