#include <QAccessible>
#include <QColor>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <chrono>

#include "shared/widgets/interaction.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kListProbe = testsFileUrl(u"shared/widgets/lists/ListProbe.qml");

// The part of a row named `part` (its title, value, chevron, highlight).
QQuickItem* partOf(QQuickItem* row, const QString& part) {
  auto* found = row->findChild<QQuickItem*>(part);
  EXPECT_NE(found, nullptr) << part.toStdString();
  return found;
}

class ListRowTest : public ScreenTest {
 protected:
  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kListProbe));
  }

  qreal highlightAlpha(QStringView row) const {
    return partOf(screen.item(row), u"rowHighlight"_s)->property("color").value<QColor>().alphaF();
  }
};

class ListRowDirectionTest : public ListRowTest,
                             public ::testing::WithParamInterface<ScreenLanguage> {};

INSTANTIATE_TEST_SUITE_P(Languages, ListRowDirectionTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const ::testing::TestParamInfo<ScreenLanguage>& param) {
                           return param.param == ScreenLanguage::arabic ? "Arabic" : "English";
                         });

// The group is 360 wide at x 15: half the row is 180. The title starts after the 16 of padding, the
// 38 tile and 14 of spacing, from the left in English and from the right in Arabic.
TEST_P(ListRowDirectionTest, AValueOverHalfTheRowIsElidedAndTheTitleKeepsItsPlace) {
  load(GetParam());
  const bool arabic = GetParam() == ScreenLanguage::arabic;
  QQuickItem* longRow = screen.item(u"longRow");
  QQuickItem* value = partOf(longRow, u"rowValue"_s);
  QQuickItem* title = partOf(longRow, u"rowTitle"_s);
  EXPECT_EQ(longRow->width(), 360);
  EXPECT_LE(value->width(), 180) << "at most half the row";
  EXPECT_GT(value->width(), 170);
  EXPECT_EQ(title->property("lineCount").toInt(), 1) << "and no more than the title leaves";
  EXPECT_TRUE(value->property("truncated").toBool());

  const auto titleEdge = [&] {
    const QRectF rect = sceneRect(title);
    return arabic ? 15 + 360 - rect.right() : rect.left() - 15;
  };
  EXPECT_EQ(titleEdge(), 68);
  const QRectF valueRect = sceneRect(value);
  const QRectF chevron = sceneRect(partOf(longRow, u"rowChevron"_s));
  if (arabic) {
    EXPECT_EQ(chevron.left(), 15 + 16);
    EXPECT_EQ(valueRect.left(), chevron.right() + 14) << "the value stands at the end";
    EXPECT_GE(sceneRect(title).left(), valueRect.right());
  } else {
    EXPECT_EQ(chevron.right(), 15 + 360 - 16);
    EXPECT_EQ(valueRect.right(), chevron.left() - 14);
    EXPECT_LE(sceneRect(title).right(), valueRect.left());
  }
  EXPECT_EQ(partOf(longRow, u"rowChevron"_s)->property("mirror").toBool(), arabic)
      << "the chevron points to the end";

  screen.root()->setProperty("longValue", u"IPTV"_s);
  screen.advance(16ms);
  EXPECT_LT(value->width(), 180);
  EXPECT_FALSE(value->property("truncated").toBool());
  EXPECT_EQ(titleEdge(), 68) << "a short value leaves the title where it was";
}

TEST_F(ListRowTest, ARowWithoutOnTapTakesNoInputAndShowsNoHighlight) {
  load();
  EXPECT_EQ(screen.tabOrder(), (QStringList{u"languageRow"_s, u"longRow"_s, u"autoplaySwitch"_s}));

  screen.hover(u"plainRow");
  screen.advance(200ms);
  EXPECT_EQ(highlightAlpha(u"plainRow"), 0);
  QQuickItem* plain = screen.item(u"plainRow");
  EXPECT_EQ(plain->opacity(), 1) << "plain content, not a disabled control";
  EXPECT_NE(attached(plain, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(plain, u"Accessible.name"_s).toString(), u"Version, 1.0"_s);

  // Tab came round to the first row: focus leaves it, so that only the hover lights it.
  screen.root()->forceActiveFocus();
  screen.advance(200ms);
  ASSERT_EQ(highlightAlpha(u"languageRow"), 0);
  screen.hover(u"languageRow");
  screen.advance(70ms);
  EXPECT_GT(highlightAlpha(u"languageRow"), 0);
  // Half way: 0.04 is stored as 10 of 255, a little under 0.04.
  EXPECT_LT(highlightAlpha(u"languageRow"), 0.03) << "the highlight fades in over 140 ms";
  screen.advance(100ms);
  EXPECT_NEAR(highlightAlpha(u"languageRow"), 0.04, 0.002);
}

TEST_F(ListRowTest, ATapOrAKeyCallsOnTapAndKeyboardFocusShowsTheRing) {
  load();
  QQuickItem* row = screen.item(u"languageRow");
  EXPECT_EQ(attached(row, u"Accessible.role"_s).toInt(), QAccessible::Button);
  EXPECT_EQ(attached(row, u"Accessible.name"_s).toString(), u"Language, Interface, English"_s);

  screen.click(row);
  EXPECT_EQ(screen.root()->property("languageTaps").toInt(), 1);
  EXPECT_FALSE(partOf(row, u"rowFocusRing"_s)->isVisible()) << "a click shows no ring";
  EXPECT_EQ(row->scale(), 1) << "rows never shrink";

  screen.hoverAway();
  screen.pressKey(Qt::Key_Tab);
  ASSERT_EQ(screen.focusedItem(), row);
  QQuickItem* ring = partOf(row, u"rowFocusRing"_s);
  EXPECT_TRUE(ring->isVisible());
  // The group clips to its box: the ring (a 3-pixel gap and a 2-pixel line around its shape) is
  // drawn inside the row, a pixel clear of the group's border, rounded like the group's corners.
  constexpr qreal around = 3 + 2;
  EXPECT_EQ(sceneRect(ring).adjusted(-around, -around, around, around),
            sceneRect(row).adjusted(1, 1, -1, -1));
  EXPECT_EQ(ring->property("radius").toReal() + around, 20 - 1);
  screen.advance(200ms);
  EXPECT_NEAR(highlightAlpha(u"languageRow"), 0.04, 0.002);
  screen.pressKey(Qt::Key_Return);
  EXPECT_EQ(screen.root()->property("languageTaps").toInt(), 2);
  QMetaObject::invokeMethod(row, "activate");
  EXPECT_EQ(screen.root()->property("languageTaps").toInt(), 3);
}

// The highlight is a colour change: reduce motion leaves it as it is.
TEST_F(ListRowTest, UnderReduceMotionTheHighlightStillFadesInOver140Ms) {
  load();
  screen.setReduceMotion(true);
  screen.hover(u"languageRow");
  screen.advance(70ms);
  EXPECT_GT(highlightAlpha(u"languageRow"), 0);
  EXPECT_LT(highlightAlpha(u"languageRow"), 0.03);
  screen.advance(100ms);
  EXPECT_NEAR(highlightAlpha(u"languageRow"), 0.04, 0.002);
}

TEST_F(ListRowTest, ALeadingControlTakesThePlaceOfTheIconTile) {
  load();
  QQuickItem* tile = partOf(screen.item(u"languageRow"), u"rowIconTile"_s);
  EXPECT_TRUE(tile->isVisible());
  EXPECT_EQ(sceneRect(tile), QRectF(15 + 16, 20 + 11, 38, 38));

  QQuickItem* row = screen.item(u"leadingRow");
  EXPECT_FALSE(partOf(row, u"rowIconTile"_s)->isVisible());
  QQuickItem* avatar = screen.item(u"avatar");
  EXPECT_TRUE(avatar->isVisible());
  EXPECT_EQ(sceneRect(avatar).left(), 15 + 16);
  EXPECT_EQ(sceneRect(partOf(row, u"rowTitle"_s)).left(), 15 + 16 + 44 + 14);
  EXPECT_EQ(row->height(), 60);
}

TEST_F(ListRowTest, ATrailingSwitchWorksInARowWithoutOnTap) {
  load();
  screen.click(u"autoplaySwitch");
  EXPECT_TRUE(screen.root()->property("autoplay").toBool());
  const QRectF toggle = sceneRect(screen.item(u"autoplaySwitch"));
  EXPECT_EQ(toggle.right(), 15 + 360 - 16);
}

// Five rows are shown: four dividers, the first and last rows rounded at the group's corners.
// Showing the sixth row adds a divider and makes it the last.
TEST_F(ListRowTest, TheGroupStretchesItsRowsAndDividesThoseShown) {
  load();
  const auto shownDividers = [&] {
    int shown = 0;
    for (QQuickItem* divider : screen.findAll(u"groupDivider")) {
      shown += divider->isVisible() ? 1 : 0;
    }
    return shown;
  };
  const auto corners = [&](QStringView name) {
    QQuickItem* row = screen.item(name);
    return std::pair(row->property("topCornerRadius").toReal(),
                     row->property("bottomCornerRadius").toReal());
  };
  EXPECT_EQ(shownDividers(), 4);
  for (const QString& name : {u"languageRow"_s, u"plainRow"_s, u"switchRow"_s}) {
    EXPECT_EQ(screen.item(name)->width(), 360) << name.toStdString();
  }
  EXPECT_EQ(corners(u"languageRow"), std::pair(20.0, 0.0));
  EXPECT_EQ(corners(u"plainRow"), std::pair(0.0, 0.0));
  EXPECT_EQ(corners(u"switchRow"), std::pair(0.0, 20.0));
  EXPECT_EQ(screen.item(u"group")->height(), 5 * 60 + 4);

  screen.root()->setProperty("hiddenShown", true);
  screen.advance(16ms);
  EXPECT_EQ(shownDividers(), 5);
  EXPECT_EQ(corners(u"switchRow"), std::pair(0.0, 0.0));
  EXPECT_EQ(corners(u"hiddenRow"), std::pair(0.0, 20.0));
  EXPECT_EQ(screen.item(u"group")->height(), 6 * 60 + 5);
}

}  // namespace
}  // namespace zelvo::testing
