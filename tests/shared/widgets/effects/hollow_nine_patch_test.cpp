#include "shared/widgets/effects/hollow_nine_patch.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QRectF>
#include <algorithm>

#include "shared/widgets/effects/shadow_layout.h"
#include "shared/widgets/effects/shadow_painter.h"

namespace zelvo {
namespace {

// A shadow as ZvShadow places its hollow picture: the item over the picture moved by the offset,
// and the opaque shape's box in the item's coordinates.
struct PlacedShadow {
  ZvShadowLayout layout;
  QRectF item;
  QRectF shape;
};

PlacedShadow placeShadow(const QSizeF& box, qreal radius, qreal blur, qreal spread,
                         const QPointF& offset) {
  const ZvShadowLayout layout =
      layoutShadow(box, radius, shadowSigma(blur, -1), spread, QColor::fromRgbF(0, 0, 0, 0.8f));
  const QRectF item = layout.picture.translated(offset);
  return PlacedShadow{.layout = layout, .item = item, .shape = QRectF(-item.topLeft(), box)};
}

HollowNinePatch patchOf(const PlacedShadow& shadow, const QList<QRectF>& holes) {
  // A short axis's picture holds its whole shape: as long as the item.
  const auto length = [](int border, qreal item) {
    return border > 0 ? 2 * border + 1 : int(item);
  };
  const QSize picture(length(shadow.layout.horizontalBorder, shadow.item.width()),
                      length(shadow.layout.verticalBorder, shadow.item.height()));
  return hollowNinePatch(shadow.item.size(), picture, shadow.layout.horizontalBorder,
                         shadow.layout.verticalBorder, holes);
}

// The cells left out, as one rectangle; empty when every cell is drawn. Fails the test when the
// left-out cells do not make one rectangle.
QRectF leftOut(const HollowNinePatch& patch) {
  QRectF hole;
  qreal area = 0;
  for (qsizetype row = 0; row + 1 < patch.rows.size(); ++row) {
    for (qsizetype column = 0; column + 1 < patch.columns.size(); ++column) {
      if (patch.drawsCell(int(column), int(row))) {
        continue;
      }
      const QRectF cell(QPointF(patch.columns[column].position, patch.rows[row].position),
                        QPointF(patch.columns[column + 1].position, patch.rows[row + 1].position));
      hole = hole.united(cell);
      area += cell.width() * cell.height();
    }
  }
  EXPECT_DOUBLE_EQ(area, hole.width() * hole.height()) << "the left-out cells make one rectangle";
  return hole;
}

// Each line shows the picture where the nine-patch shows it: the corners pixel for pixel, the
// middle pixel stretched between them.
void expectLinesOnTheNinePatch(const QList<PatchLine>& lines, qreal length, int border) {
  const qreal picture = border > 0 ? 2 * border + 1 : length;
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.front(), (PatchLine{0, 0}));
  EXPECT_EQ(lines.back(), (PatchLine{length, 1}));
  for (const PatchLine& line : lines) {
    SCOPED_TRACE(::testing::Message() << "line at " << line.position);
    if (border == 0) {
      EXPECT_DOUBLE_EQ(line.picture, line.position / length);
    } else if (line.position <= border) {
      EXPECT_DOUBLE_EQ(line.picture, line.position / picture);
    } else if (line.position >= length - border) {
      EXPECT_DOUBLE_EQ(line.picture, (picture - (length - line.position)) / picture);
    } else {
      EXPECT_GE(line.picture, qreal(border) / picture);
      EXPECT_LE(line.picture, qreal(border + 1) / picture);
    }
  }
}

TEST(HollowNinePatchTest, TheHoleLiesInsideTheOpaqueCardClearOfItsCornersWhereverTheOffsetPutsIt) {
  struct Case {
    const char* name;
    QSizeF box;
    qreal radius;
    qreal blur;
    qreal spread;
    QPointF offset;
    QRectF expectedShapeHole;  // in the shape's box
  };
  const Case cases[] = {
      // ceil(14 × (1 − 1/√2)) + 2 = 7 on every side.
      {"a poster at rest", {120, 180}, 14, 28, -12, {0, 12}, {7, 7, 106, 166}},
      {"a raised poster", {120, 180}, 14, 40, -14, {0, 20}, {7, 7, 106, 166}},
      {"a wide poster", {278, 417}, 14, 28, -12, {0, 12}, {7, 7, 264, 403}},
      {"an offset to the left and up", {120, 180}, 14, 28, -12, {-9, -15}, {7, 7, 106, 166}},
      {"square corners", {100, 60}, 0, 20, 0, {3, 4}, {2, 2, 96, 56}},
      // The shape reaches past the picture: only the part over the picture is left out. The
      // picture starts 150 + 12 − 39 below the shape, its ink reaching 39 pixels past its shape.
      {"a shape beyond the picture", {120, 180}, 14, 28, -12, {0, 150}, {7, 123, 106, 50}},
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(given.name);
    const PlacedShadow shadow =
        placeShadow(given.box, given.radius, given.blur, given.spread, given.offset);
    ASSERT_FALSE(shadow.layout.source.isEmpty());
    const QRectF hole = opaqueShapeHole(shadow.shape, given.radius);
    const HollowNinePatch patch = patchOf(shadow, {hole});

    const QRectF expected = given.expectedShapeHole.translated(shadow.shape.topLeft());
    EXPECT_EQ(leftOut(patch), expected);
    EXPECT_TRUE(shadow.shape.contains(expected));
    expectLinesOnTheNinePatch(patch.columns, shadow.item.width(), shadow.layout.horizontalBorder);
    expectLinesOnTheNinePatch(patch.rows, shadow.item.height(), shadow.layout.verticalBorder);
  }
}

TEST(HollowNinePatchTest, WithoutAHoleItIsTheBorderImagesNinePatch) {
  const PlacedShadow shadow = placeShadow({120, 180}, 14, 28, -12, {0, 12});
  const qreal width = shadow.item.width();
  const qreal height = shadow.item.height();
  const int border = shadow.layout.horizontalBorder;
  const qreal picture = 2 * border + 1;
  for (const QRectF& hole : {QRectF(), QRectF(-50, -50, 20, 400), QRectF(10, 10, 0, 30)}) {
    SCOPED_TRACE(::testing::Message() << "hole " << hole.x() << ", " << hole.y() << ", "
                                      << hole.width() << " × " << hole.height());
    const HollowNinePatch patch = patchOf(shadow, {hole});
    EXPECT_EQ(leftOut(patch), QRectF());
    EXPECT_EQ(patch.columns, (QList<PatchLine>{{0, 0},
                                               {qreal(border), border / picture},
                                               {width - border, (border + 1) / picture},
                                               {width, 1}}));
    EXPECT_EQ(patch.rows.size(), 4);
    EXPECT_EQ(patch.rows[2].position, height - shadow.layout.verticalBorder);
  }
}

TEST(HollowNinePatchTest, TheCardsBesideAShadowLeaveOutWhatTheyCoverOfItToo) {
  // A poster at rest between two others 12 pixels away, as a row of a grid lays them out, and one
  // too far to reach its shadow; the shadow's ink reaches 27 pixels past its card's sides.
  const PlacedShadow shadow = placeShadow({120, 180}, 8, 28, -12, {0, 12});
  const auto cardAt = [&](qreal x) { return opaqueShapeHole(shadow.shape.translated(x, 0), 8); };
  const QList<QRectF> cards{cardAt(0), cardAt(-132), cardAt(132), cardAt(264)};
  const HollowNinePatch patch = patchOf(shadow, cards);

  EXPECT_EQ(patch.holes.size(), 3);
  const QRectF item(QPointF(0, 0), shadow.item.size());
  qreal expectedArea = 0;
  for (const QRectF& card : cards) {
    const QRectF part = card.intersected(item);
    expectedArea += part.isEmpty() ? 0 : part.width() * part.height();
  }
  // Its own card's covered part, and 10-pixel strips of the neighbours' either side.
  EXPECT_EQ(cardAt(0).intersected(item).width(), 110);
  EXPECT_EQ(cardAt(-132).intersected(item).width(), 10);
  EXPECT_EQ(cardAt(132).intersected(item).width(), 10);
  qreal leftOutArea = 0;
  for (qsizetype row = 0; row + 1 < patch.rows.size(); ++row) {
    for (qsizetype column = 0; column + 1 < patch.columns.size(); ++column) {
      const QRectF cell(QPointF(patch.columns[column].position, patch.rows[row].position),
                        QPointF(patch.columns[column + 1].position, patch.rows[row + 1].position));
      const bool covered = std::any_of(cards.begin(), cards.end(), [&](const QRectF& card) {
        return card.contains(cell.center());
      });
      SCOPED_TRACE(::testing::Message() << "cell at " << cell.x() << ", " << cell.y());
      EXPECT_EQ(patch.drawsCell(int(column), int(row)), !covered);
      leftOutArea += covered ? cell.width() * cell.height() : 0;
    }
  }
  EXPECT_DOUBLE_EQ(leftOutArea, expectedArea);
  expectLinesOnTheNinePatch(patch.columns, shadow.item.width(), shadow.layout.horizontalBorder);
  expectLinesOnTheNinePatch(patch.rows, shadow.item.height(), shadow.layout.verticalBorder);
}

TEST(HollowNinePatchTest, AShortAxisStretchesTheWholePictureAndStillTakesTheHole) {
  // A picture of the whole shape along an axis too short for corners of its own.
  const HollowNinePatch patch =
      hollowNinePatch(QSizeF(300, 40), QSize(301, 40), 150, 0, {QRectF(20, 10, 260, 20)});
  EXPECT_EQ(patch.rows, (QList<PatchLine>{{0, 0}, {10, 0.25}, {30, 0.75}, {40, 1}}));
  EXPECT_EQ(leftOut(patch), QRectF(20, 10, 260, 20));
}

TEST(HollowNinePatchTest, AShapeTooSmallForAHoleHasNone) {
  struct Case {
    QRectF box;
    qreal radius;
    QRectF expected;
  };
  const Case cases[] = {
      {{0, 0, 8, 40}, 4, {}},                     // inset 4 on either side leaves nothing
      {{0, 0, 14, 14}, 7, {5, 5, 4, 4}},          // a circle keeps its middle
      {{10, 20, 100, 20}, 10, {15, 25, 90, 10}},  // a pill
      {{0, 0, 3, 3}, 0, {}},
      {{0, 0, 30, 30}, -4, {2, 2, 26, 26}},  // no negative corners
  };
  for (const Case& given : cases) {
    SCOPED_TRACE(::testing::Message() << given.box.width() << " × " << given.box.height()
                                      << ", radius " << given.radius);
    EXPECT_EQ(opaqueShapeHole(given.box, given.radius), given.expected);
  }
}

}  // namespace
}  // namespace zelvo
