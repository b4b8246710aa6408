#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <chrono>
#include <cmath>
#include <numbers>

#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kStateProbe = testsFileUrl(u"shared/widgets/lists/StateProbe.qml");

// The item named `name` drawn inside `item`, or null.
QQuickItem* descendant(QQuickItem* item, QStringView name) {
  for (QQuickItem* child : item->childItems()) {
    if (child->objectName() == name) {
      return child;
    }
    if (QQuickItem* found = descendant(child, name)) {
      return found;
    }
  }
  return nullptr;
}

QQuickItem* statePartOf(QQuickItem* item, QStringView name) {
  QQuickItem* found = descendant(item, name);
  EXPECT_NE(found, nullptr) << name.toString().toStdString();
  return found;
}

class StateTest : public ScreenTest {
 protected:
  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kStateProbe), {}, kMediumWindow);
  }

  QVariantList reports(const char* property) const {
    return screen.root()->property(property).toList();
  }
};

// ---- State views ----

TEST_F(StateTest, AStateViewWithoutActionsHasNoActionColumnAndNoGapForIt) {
  load();
  QQuickItem* bare = screen.item(u"bareView");
  EXPECT_EQ(descendant(bare, u"stateActions"), nullptr);
  QQuickItem* body = statePartOf(bare, u"stateBody");
  EXPECT_EQ(bare->height(), body->mapToItem(bare, QPointF(0, body->height())).y())
      << "the view ends with its body";
  EXPECT_FALSE(statePartOf(bare, u"stateDetail")->isVisible());
}

// The view is 300 wide at x 330: extras are centred on 480, 16 apart after the detail; the actions
// follow 16 below them.
TEST_F(StateTest, ExtrasAreCentredAndActionsStandInAColumnAsWideAsTheViewTenApart) {
  load();
  QQuickItem* full = screen.item(u"fullView");
  const QRectF detail = sceneRect(statePartOf(full, u"stateDetail"));
  const QRectF narrow = sceneRect(screen.item(u"narrowExtra"));
  const QRectF wide = sceneRect(screen.item(u"wideExtra"));
  EXPECT_EQ(narrow.center().x(), 480);
  EXPECT_EQ(wide.center().x(), 480);
  EXPECT_NEAR(narrow.top() - detail.bottom(), 16, 1e-6);
  EXPECT_NEAR(wide.top() - narrow.bottom(), 16, 1e-6);
  EXPECT_NEAR(sceneRect(screen.item(u"retryAction")).top() - wide.bottom(), 16, 1e-6);
  QQuickItem* actions = statePartOf(full, u"stateActions");
  EXPECT_EQ(actions->width(), 300);
  const QRectF retry = sceneRect(screen.item(u"retryAction"));
  const QRectF settings = sceneRect(screen.item(u"settingsAction"));
  EXPECT_EQ(retry.width(), 300);
  EXPECT_EQ(settings.width(), 300);
  EXPECT_NEAR(settings.top() - retry.bottom(), 10, 1e-6);
  EXPECT_NEAR(sceneRect(full).bottom(), settings.bottom(), 1e-6);
}

// The title is a heading; the detail reads left to right also in Arabic, the body does not.
TEST_F(StateTest, TheTitleIsAHeadingAndTheDetailAlwaysReadsLeftToRight) {
  load(ScreenLanguage::arabic);
  QQuickItem* full = screen.item(u"fullView");
  QQuickItem* title = statePartOf(full, u"stateTitle");
  EXPECT_EQ(attached(title, u"Accessible.role"_s).toInt(), QAccessible::Heading);
  EXPECT_EQ(attached(title, u"Accessible.name"_s).toString(), u"You are offline"_s);
  EXPECT_EQ(title->property("font").value<QFont>().pixelSize(), 20);
  EXPECT_EQ(statePartOf(full, u"stateDetail")->property("readingDirection").toInt(),
            Qt::LeftToRight);
  EXPECT_EQ(statePartOf(full, u"stateBody")->property("readingDirection").toInt(), Qt::RightToLeft);
}

// ---- State emblem ----

// The bare emblem is centred in a 300-wide view at (10, 10): its centre is at (160, 72). Along
// the ring, the middle of every dash is lit and the middle of every gap is dark.
TEST_F(StateTest, TheEmblemHas48Dashes) {
  load();
  QQuickItem* ring = statePartOf(screen.item(u"bareEmblem"), u"emblemRing");
  EXPECT_EQ(ring->property("dashCount").toInt(), 48);
  EXPECT_EQ(ring->width(), 124);

  const QImage picture = screen.grab();
  const QPointF centre = sceneRect(ring).center();
  const auto brightness = [&](double angle) {
    int brightest = 0;
    for (const double radius : {60.5, 61.5, 62.5}) {
      const QColor pixel =
          picture.pixelColor(static_cast<int>(std::floor(centre.x() + radius * std::cos(angle))),
                             static_cast<int>(std::floor(centre.y() + radius * std::sin(angle))));
      brightest = std::max(brightest, pixel.red());
    }
    return brightest;
  };
  const double step = std::numbers::pi / 48;
  int litDashes = 0;
  int darkGaps = 0;
  for (int dash = 0; dash < 48; ++dash) {
    litDashes += brightness((2 * dash + 0.5) * step) > 6 ? 1 : 0;
    darkGaps += brightness((2 * dash + 1.5) * step) <= 2 ? 1 : 0;
  }
  EXPECT_EQ(litDashes, 48);
  EXPECT_EQ(darkGaps, 48);
}

TEST_F(StateTest, TheEmblemBeatsOnlyWhileShownAndMotionIsNotReduced) {
  load();
  QQuickItem* emblem = screen.item(u"pulsingEmblem");
  QQuickItem* icon = statePartOf(emblem, u"emblemIcon");
  EXPECT_TRUE(emblem->property("beating").toBool());
  EXPECT_FALSE(screen.item(u"bareEmblem")->property("beating").toBool()) << "no pulse asked";
  screen.advance(96ms);
  EXPECT_GT(icon->scale(), 1.05);

  screen.setReduceMotion(true);
  screen.advance(16ms);
  EXPECT_FALSE(emblem->property("beating").toBool());
  EXPECT_EQ(icon->scale(), 1);
  screen.advance(700ms);
  EXPECT_EQ(icon->scale(), 1) << "a still icon";

  screen.setReduceMotion(false);
  screen.advance(96ms);
  EXPECT_TRUE(emblem->property("beating").toBool());
  EXPECT_GT(icon->scale(), 1.05);

  screen.root()->setProperty("emblemShown", false);
  screen.advance(16ms);
  EXPECT_FALSE(emblem->property("beating").toBool());
  const qreal phase = emblem->property("phase").toReal();
  screen.advance(500ms);
  EXPECT_EQ(emblem->property("phase").toReal(), phase) << "a hidden emblem costs no frames";
}

// ---- Favourite button ----

class FavoriteTest : public StateTest {
 protected:
  QQuickItem* favorite() const { return screen.item(u"favorite"); }
  QQuickItem* ring(QStringView button) const {
    return statePartOf(screen.item(button), u"favoriteRing");
  }
  QQuickItem* heart(QStringView button) const {
    return statePartOf(screen.item(button), u"favoriteHeart");
  }
  qreal filledOpacity(QStringView button) const {
    return statePartOf(screen.item(button), u"favoriteFilled")->opacity();
  }
};

TEST_F(FavoriteTest, AButtonWhoseOwnerDoesNotPassTheNewStateBackNeitherChangesNorAnimates) {
  load();
  screen.click(u"ignoringFavorite");
  EXPECT_EQ(reports("ignoredReports"), (QVariantList{true}));
  bool animated = false;
  for (int frame = 0; frame < 60; ++frame) {
    screen.advance(16ms);
    animated = animated || ring(u"ignoringFavorite")->isVisible() ||
               heart(u"ignoringFavorite")->scale() != 1 ||
               screen.item(u"ignoringFavorite")->property("bursting").toBool();
  }
  EXPECT_FALSE(animated);
  EXPECT_EQ(filledOpacity(u"ignoringFavorite"), 0) << "still the outlined heart";
  QQuickItem* button = screen.item(u"ignoringFavorite");
  EXPECT_FALSE(button->property("isFavorite").toBool());
  EXPECT_FALSE(attached(button, u"Accessible.checked"_s).toBool());

  screen.click(u"ignoringFavorite");
  EXPECT_EQ(reports("ignoredReports"), (QVariantList{true, true})) << "it asks for on again";
}

// The ring spreads and fades over the first 630 ms while the heart pops; 900 ms in, all rests.
TEST_F(FavoriteTest, TurningOnSpreadsTheRingAndPopsTheHeartTurningOffDoesNot) {
  load();
  screen.click(favorite());
  EXPECT_EQ(reports("favoriteReports"), (QVariantList{true}));
  EXPECT_TRUE(favorite()->property("isFavorite").toBool());
  screen.advance(320ms);
  EXPECT_TRUE(ring(u"favorite")->isVisible());
  EXPECT_NEAR(ring(u"favorite")->scale(), 0.6 + 1.2 * (0.32 / 0.9 / 0.7), 0.05);
  EXPECT_LT(heart(u"favorite")->scale(), 1.35);
  screen.advance(400ms);
  EXPECT_FALSE(ring(u"favorite")->isVisible()) << "the ring is gone after 630 ms";
  screen.advance(200ms);
  EXPECT_FALSE(favorite()->property("bursting").toBool());
  EXPECT_EQ(heart(u"favorite")->scale(), 1);
  EXPECT_EQ(filledOpacity(u"favorite"), 1);

  screen.click(favorite());
  EXPECT_EQ(reports("favoriteReports"), (QVariantList{true, false}));
  screen.advance(32ms);
  EXPECT_FALSE(favorite()->property("bursting").toBool());
  EXPECT_FALSE(ring(u"favorite")->isVisible());
}

TEST_F(FavoriteTest, UnderReduceMotionTheHeartsOnlyCrossFade) {
  load();
  screen.setReduceMotion(true);
  screen.click(favorite());
  screen.advance(64ms);
  EXPECT_FALSE(favorite()->property("bursting").toBool());
  EXPECT_FALSE(ring(u"favorite")->isVisible());
  EXPECT_GT(filledOpacity(u"favorite"), 0);
  EXPECT_LT(filledOpacity(u"favorite"), 1);
  screen.advance(96ms);
  EXPECT_EQ(filledOpacity(u"favorite"), 1);
  EXPECT_EQ(statePartOf(favorite(), u"favoriteOutline")->opacity(), 0);
}

TEST_F(FavoriteTest, AButtonShownAsAFavoriteFromTheStartDoesNotAnimate) {
  load();
  EXPECT_FALSE(screen.item(u"inertFavorite")->property("bursting").toBool());
  EXPECT_EQ(filledOpacity(u"inertFavorite"), 1);
}

TEST_F(FavoriteTest, AButtonNobodyListensToTakesNoInputAndIsDimmed) {
  load();
  QQuickItem* inert = screen.item(u"inertFavorite");
  EXPECT_DOUBLE_EQ(inert->opacity(), 0.4);
  EXPECT_DOUBLE_EQ(favorite()->opacity(), 1);
  EXPECT_NE(screen.tabOrder().indexOf(u"favorite"_s), -1);
  EXPECT_EQ(screen.tabOrder().indexOf(u"inertFavorite"_s), -1);
}

class FavoriteLanguageTest : public FavoriteTest,
                             public ::testing::WithParamInterface<ScreenLanguage> {};

INSTANTIATE_TEST_SUITE_P(Languages, FavoriteLanguageTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const ::testing::TestParamInfo<ScreenLanguage>& param) {
                           return param.param == ScreenLanguage::arabic ? "Arabic" : "English";
                         });

TEST_P(FavoriteLanguageTest, ItReadsAsAToggleNamedForWhatATapDoes) {
  load(GetParam());
  const bool arabic = GetParam() == ScreenLanguage::arabic;
  EXPECT_EQ(attached(favorite(), u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_TRUE(attached(favorite(), u"Accessible.checkable"_s).toBool());
  EXPECT_FALSE(attached(favorite(), u"Accessible.checked"_s).toBool());
  EXPECT_EQ(attached(favorite(), u"Accessible.name"_s).toString(),
            arabic ? u"إضافة إلى المفضلة"_s : u"Add to favorites"_s);

  QMetaObject::invokeMethod(favorite(), "activate");
  EXPECT_TRUE(attached(favorite(), u"Accessible.checked"_s).toBool());
  EXPECT_EQ(attached(favorite(), u"Accessible.name"_s).toString(),
            arabic ? u"إزالة من المفضلة"_s : u"Remove from favorites"_s);
}

// ---- Play glow ----

// The glow's shape is the 56-pixel disc grown by the spread: tight at the start of the loop,
// 14 pixels out and faded at its middle (1,200 ms).
TEST_F(StateTest, ThePlayGlowBreathesOnlyWhileShownAndMotionIsNotReduced) {
  load();
  QQuickItem* glow = screen.item(u"playGlow");
  QQuickItem* shadow = statePartOf(glow, u"playGlowShadow");
  QQuickItem* shape = statePartOf(shadow, u"shadowShape");
  EXPECT_EQ(glow->width(), 56);
  EXPECT_TRUE(glow->property("glowing").toBool());
  EXPECT_NEAR(shape->width(), 56, 0.5);
  EXPECT_NEAR(shadow->property("color").value<QColor>().alphaF(), 0.55, 0.02);
  screen.advance(1200ms);
  EXPECT_NEAR(shape->width(), 56 + 2 * 14, 0.5);
  EXPECT_NEAR(shadow->property("color").value<QColor>().alphaF(), 0, 0.02);
  EXPECT_NEAR(shape->property("radius").toReal(), 28 + 14, 0.5) << "a circle";

  screen.setReduceMotion(true);
  screen.advance(16ms);
  EXPECT_FALSE(glow->property("glowing").toBool());
  EXPECT_FALSE(shadow->isVisible()) << "nothing is drawn while stopped";

  screen.setReduceMotion(false);
  screen.advance(16ms);
  EXPECT_TRUE(shadow->isVisible());
  screen.root()->setProperty("glowShown", false);
  screen.advance(16ms);
  EXPECT_FALSE(glow->property("glowing").toBool());
  const qreal phase = glow->property("phase").toReal();
  screen.advance(500ms);
  EXPECT_EQ(glow->property("phase").toReal(), phase);
}

}  // namespace
}  // namespace zelvo::testing
