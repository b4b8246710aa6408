#include <QColor>
#include <QQmlContext>
#include <QQmlProperty>
#include <QRectF>
#include <chrono>

#include "shared/design/icons/icon_table.h"
#include "shared/design/typography.h"
#include "shared/widgets/badges/badge_style.h"
#include "shared/widgets/badges/wrap_layout.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QUrl kBadges = testsFileUrl(u"shared/widgets/badges/BadgeProbe.qml");

QColor withAlpha(QRgb rgb, int alpha) {
  QColor color = QColor::fromRgb(rgb);
  color.setAlpha(alpha);
  return color;
}

TEST(BadgeStyleTest, EachToneHasItsTextFillAndBorder) {
  const QColor none(Qt::transparent);
  struct Case {
    ZvBadgeTone tone;
    BadgeColors colors;
  };
  const Case cases[] = {
      {ZvBadgeTone::uhd, {QColor(0x7CC4FF), withAlpha(0x0A1E32, 179), withAlpha(0x7CC4FF, 115)}},
      {ZvBadgeTone::hd, {QColor(0xF5F1EB), withAlpha(0x000000, 115), withAlpha(0xFFFFFF, 71)}},
      {ZvBadgeTone::live, {QColor(0xFFFFFF), QColor(0xC93F0E), none}},
      {ZvBadgeTone::fresh, {QColor(0x1C0C04), QColor(0xFF7A3D), none}},
      {ZvBadgeTone::soft, {QColor(0xB4B0BA), withAlpha(0xFFFFFF, 20), none}},
      {ZvBadgeTone::lock, {QColor(0xFFC65C), withAlpha(0xFFC65C, 31), withAlpha(0xFFC65C, 77)}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(int(row.tone));
    const BadgeColors colors = badgeColorsOf(row.tone);
    EXPECT_EQ(colors.text.rgba(), row.colors.text.rgba());
    EXPECT_EQ(colors.fill.rgba(), row.colors.fill.rgba());
    EXPECT_EQ(colors.border.alpha() > 0, row.colors.border.alpha() > 0);
    if (colors.hasBorder()) {
      EXPECT_EQ(colors.border.rgba(), row.colors.border.rgba());
    }
  }
}

TEST(BadgeStyleTest, QualityLabelsNamingUltraHighDefinitionInAnyCaseTakeTheUhdTone) {
  const std::pair<QString, ZvBadgeTone> cases[] = {
      {u"4k hdr"_s, ZvBadgeTone::uhd}, {u"2160p"_s, ZvBadgeTone::uhd}, {u"uhd"_s, ZvBadgeTone::uhd},
      {u"HDR10"_s, ZvBadgeTone::uhd},  {u"1080p"_s, ZvBadgeTone::hd},  {u"FHD"_s, ZvBadgeTone::hd},
      {u"HD"_s, ZvBadgeTone::hd},      {u"720p"_s, ZvBadgeTone::hd},   {QString(), ZvBadgeTone::hd},
  };
  for (const auto& [label, tone] : cases) {
    EXPECT_EQ(badgeToneOfQuality(label), tone) << label.toStdString();
  }
}

TEST(BadgeStyleTest, LabelsAreExtraBoldAndTrackedInLatinBoldAndUntrackedInArabic) {
  struct Case {
    const ZvTypography& typography;
    bool dense;
    qreal size;
    int weight;
    qreal spacing;
  };
  const Case cases[] = {
      {ZvTypography::en(), false, 10.5, 800, 0.42},
      {ZvTypography::en(), true, 9.5, 800, 0.38},
      {ZvTypography::ar(), false, 10.5, 700, 0},
      {ZvTypography::ar(), true, 9.5, 700, 0},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.typography.titleSmall.family.toStdString() + (row.dense ? " dense" : ""));
    const ZvTextStyle style = badgeLabelStyle(row.typography, row.dense);
    EXPECT_EQ(style.family, row.typography.titleSmall.family);
    EXPECT_DOUBLE_EQ(style.size, row.size);
    EXPECT_DOUBLE_EQ(style.lineBox(), row.size) << "one size per line";
    EXPECT_EQ(style.fontWeight(), row.weight);
    EXPECT_NEAR(style.spacing(), row.spacing, 1e-9);
  }
}

TEST(BadgeStyleTest, TheLiveDotIsWholeAtTheEndsOfItsCycleAndSmallestAndFaintestHalfway) {
  struct Case {
    qreal phase;
    qreal scale;
    qreal opacity;
  };
  // Between the ends the shrinking follows the ease curve: ease(0.5) = 0.8024.
  const Case cases[] = {
      {0, 1, 1}, {0.25, 0.75928, 0.47844}, {0.5, 0.7, 0.35}, {0.75, 0.75928, 0.47844}, {1, 1, 1}};
  for (const Case& row : cases) {
    SCOPED_TRACE(row.phase);
    const PulseLook look = pulseLookAt(row.phase);
    EXPECT_NEAR(look.scale, row.scale, 1e-4);
    EXPECT_NEAR(look.opacity, row.opacity, 1e-4);
  }
  EXPECT_NEAR(easeCurve(0.25), 0.40851, 1e-4);
  EXPECT_NEAR(easeCurve(0.75), 0.96046, 1e-4);
}

TEST(WrapLayoutTest, EntriesRunAlongTheLineWrapWhenFullAndCentreInTheirRun) {
  const QList<QSizeF> sizes = {{40, 20}, {3, 3}, {30, 10}, {3, 3}, {50, 16}};
  struct Case {
    qreal width;
    bool mirrored;
    QList<QPointF> positions;
    qreal height;
  };
  const Case cases[] = {
      // One run: 40 + 7 + 3 + 7 + 30 + 7 + 3 + 7 + 50 = 154.
      {154, false, {{0, 0}, {47, 8.5}, {57, 5}, {94, 8.5}, {104, 2}}, 20},
      {154, true, {{114, 0}, {104, 8.5}, {67, 5}, {57, 8.5}, {0, 2}}, 20},
      // The last entry goes to a second run 4 below the first.
      {150, false, {{0, 0}, {47, 8.5}, {57, 5}, {94, 8.5}, {0, 24}}, 40},
      // Too narrow for anything but one entry per run.
      {10, false, {{0, 0}, {0, 24}, {0, 31}, {0, 45}, {0, 52}}, 68},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.width);
    const WrapLayout layout = wrapEntries(sizes, row.width, 7, 4, row.mirrored);
    EXPECT_EQ(layout.positions, row.positions);
    EXPECT_DOUBLE_EQ(layout.height, row.height);
    EXPECT_DOUBLE_EQ(layout.singleRunWidth, 154);
  }
  EXPECT_DOUBLE_EQ(wrapEntries({}, 100, 7, 4, false).height, 0);
}

// A meta line: "8.4" 40 wide, dot, "2024" 30 wide, dot, "2h 40m" 50 wide; one run is 154.
TEST(WrapLayoutTest, SeparatedEntriesBreakAtADotWhichGoesAndNeverLeaveTheLastAlone) {
  const QList<QSizeF> sizes = {{40, 20}, {3, 3}, {30, 10}, {3, 3}, {50, 16}};
  struct Case {
    const char* name;
    qreal width;
    QList<QPointF> positions;
    QList<bool> shown;
  };
  const Case cases[] = {
      {"one run", 154, {{0, 0}, {47, 8.5}, {57, 5}, {94, 8.5}, {104, 2}}, {1, 1, 1, 1, 1}},
      {"the last two together rather than the last alone",
       150,
       {{0, 0}, {0, 0}, {0, 27}, {37, 30.5}, {47, 24}},
       {1, 0, 1, 1, 1}},
      {"the last alone when the two would not fit together",
       90,
       {{0, 0}, {47, 8.5}, {57, 5}, {0, 0}, {0, 24}},
       {1, 1, 1, 0, 1}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const WrapLayout layout = wrapSeparatedEntries(sizes, row.width, 7, 4, false);
    EXPECT_EQ(layout.shown, row.shown);
    for (qsizetype i = 0; i < sizes.size(); ++i) {
      if (row.shown[i]) {
        EXPECT_EQ(layout.positions[i], row.positions[i]) << "entry " << i;
      }
    }
  }
  const WrapLayout mirrored = wrapSeparatedEntries(sizes, 150, 7, 4, true);
  EXPECT_EQ(mirrored.positions[0], QPointF(110, 0));
  EXPECT_EQ(mirrored.positions[4], QPointF(53, 24));
}

class BadgeTest : public ScreenTest {
 protected:
  void load(ScreenLanguage language = ScreenLanguage::english) {
    screen.setLanguage(language);
    screen.load(ScreenSource::file(kBadges));
  }

  QQuickItem* dot() const { return screen.item(u"live")->findChild<QQuickItem*>(u"pulseDot"_s); }
  qreal phase() const { return dot()->property("phase").toReal(); }
};

TEST_F(BadgeTest, ReadyMadeBadgesSpeakTheirLabelsAndPinStaysLatinInArabic) {
  struct Case {
    const char16_t* name;
    QString english;
    QString arabic;
  };
  const Case cases[] = {
      {u"live", u"LIVE"_s, u"مباشر"_s},
      {u"pin", u"PIN"_s, u"PIN"_s},
      {u"fresh", u"NEW"_s, u"جديد"_s},
      {u"quality", u"4k hdr"_s, u"4k hdr"_s},
  };
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    ScreenStage stage;
    stage.setLanguage(language);
    stage.load(ScreenSource::file(kBadges));
    for (const Case& row : cases) {
      QQuickItem* badge = stage.item(row.name);
      const QString expected = language == ScreenLanguage::arabic ? row.arabic : row.english;
      SCOPED_TRACE(expected.toStdString());
      EXPECT_EQ(badge->property("label").toString(), expected);
      EXPECT_EQ(attached(badge, u"Accessible.name"_s).toString(), expected);
      EXPECT_EQ(attached(badge, u"Accessible.role"_s).toInt(), QAccessible::StaticText);
    }
    stage.close();
  }
}

TEST_F(BadgeTest, BadgesTakeTheirToneAndHeightAndThePinCarriesTheLockIcon) {
  load();
  QQuickItem* quality = screen.item(u"quality");
  EXPECT_EQ(quality->property("tone").toInt(), int(ZvBadgeTone::uhd));
  EXPECT_EQ(quality->property("color").value<QColor>().rgba(), qRgba(0x0A, 0x1E, 0x32, 179));
  EXPECT_EQ(screen.item(u"fresh")->property("color").value<QColor>(), QColor(0xFF7A3D));
  EXPECT_EQ(screen.item(u"pin")->height(), 20);
  EXPECT_EQ(screen.item(u"densePin")->height(), 17);
  EXPECT_EQ(screen.item(u"pin")->property("icon").toInt(), int(ZvIcons::lock));
  EXPECT_EQ(screen.item(u"quality")->property("icon").toInt(), -1);
  // The label sits between 6-pixel paddings.
  QQuickItem* soft = screen.item(u"soft");
  QQuickItem* label = soft->findChild<QQuickItem*>(u"badgeLabel"_s);
  const QRectF box = label->mapRectToItem(soft, QRectF(0, 0, label->width(), label->height()));
  EXPECT_NEAR(box.left(), 6, 0.5);
  EXPECT_NEAR(soft->width() - box.right(), 6, 0.5);
  EXPECT_NEAR(box.center().y(), 10, 0.5);
}

TEST_F(BadgeTest, TheLiveDotPulsesFromWholeToSmallestAndBack) {
  load();
  EXPECT_TRUE(dot()->isVisible());
  EXPECT_EQ(screen.item(u"fresh")->findChild<QQuickItem*>(u"pulseDot"_s), nullptr);
  EXPECT_DOUBLE_EQ(dot()->scale(), 1);
  screen.advance(800ms);
  EXPECT_NEAR(dot()->scale(), 0.7, 0.01);
  EXPECT_NEAR(dot()->opacity(), 0.35, 0.02);
  screen.advance(800ms);
  EXPECT_NEAR(dot()->scale(), 1, 0.01);
}

TEST_F(BadgeTest, ReducedMotionFreezesTheDotWhereItIsAndHidingStopsIt) {
  load();
  screen.advance(400ms);
  screen.setReduceMotion(true);
  const qreal frozen = phase();
  EXPECT_GT(frozen, 0.2);
  screen.advance(1s);
  EXPECT_EQ(phase(), frozen);
  EXPECT_FALSE(dot()->property("pulsing").toBool());

  screen.setReduceMotion(false);
  screen.advance(100ms);
  EXPECT_NE(phase(), frozen);

  screen.root()->setProperty("liveShown", false);
  EXPECT_FALSE(dot()->property("pulsing").toBool());
  const qreal hidden = phase();
  screen.advance(1s);
  EXPECT_EQ(phase(), hidden);
}

TEST_F(BadgeTest, ALiveBadgeAppearingUnderReducedMotionShowsItsDotWholeAndStill) {
  load();
  screen.root()->setProperty("liveShown", false);
  screen.setReduceMotion(true);
  screen.root()->setProperty("liveShown", true);
  screen.advance(1s);
  EXPECT_FALSE(dot()->property("pulsing").toBool());
  EXPECT_DOUBLE_EQ(dot()->scale(), 1);
  EXPECT_DOUBLE_EQ(dot()->opacity(), 1);
}

TEST_F(BadgeTest, AMetaLinePutsADotBetweenNeighboursAndMirrorsInArabic) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    ScreenStage stage;
    stage.setLanguage(language);
    stage.load(ScreenSource::file(kBadges));
    QQuickItem* meta = stage.item(u"meta");
    QQuickItem* rating = stage.item(u"rating");
    EXPECT_EQ(rating->parentItem()->parentItem(), meta) << "the rating is placed as it is";
    std::vector<QQuickItem*> separators;
    for (QQuickItem* separator : stage.findAll(u"metaSeparator")) {
      if (meta->isAncestorOf(separator)) {
        separators.push_back(separator);
      }
    }
    ASSERT_EQ(separators.size(), 3u);
    const qreal ratingX = rating->mapToItem(meta, QPointF(0, 0)).x();
    if (language == ScreenLanguage::arabic) {
      EXPECT_NEAR(ratingX + rating->width(), meta->width(), 0.5) << "the first item at the right";
    } else {
      EXPECT_EQ(ratingX, 0);
    }
    // Entries are centred on one another.
    const QPointF ratingCentre = rating->mapToItem(meta, QPointF(0, rating->height() / 2));
    const QPointF dotCentre =
        separators.front()->mapToItem(meta, QPointF(0, separators.front()->height() / 2));
    EXPECT_NEAR(ratingCentre.y(), dotCentre.y(), 0.01);

    EXPECT_GT(stage.item(u"single")->height(), 0);
    EXPECT_EQ(stage.item(u"empty")->height(), 0);
    EXPECT_EQ(stage.item(u"empty")->width(), 0);
    stage.close();
  }
  load();
  for (QQuickItem* separator : screen.findAll(u"metaSeparator")) {
    EXPECT_FALSE(screen.item(u"single")->isAncestorOf(separator)) << "one item, no separator";
  }
}

TEST_F(BadgeTest, ARatingReadsItsValue) {
  load();
  QQuickItem* rating = screen.item(u"rating");
  EXPECT_EQ(attached(rating, u"Accessible.name"_s).toString(), u"8.4"_s);
}

}  // namespace
}  // namespace zelvo::testing
