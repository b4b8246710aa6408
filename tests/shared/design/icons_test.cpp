/*
 * Follows icons from number programs to painted pixels and to the ids they are requested by. The
 * program tests compare decoded paths element by element; the set tests walk all icons, reading
 * their data or rendering them and comparing ink boxes; the key tests turn an id into a key and
 * back and try malformed ids on the image provider. Rendered pictures are measured in device
 * pixels, while label paths are in the units of a 24-unit grid, so the tests convert between the
 * two.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QRect>
#include <QStringList>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "shared/design/icons/icon_image_provider.h"
#include "shared/design/icons/icon_painter.h"
#include "shared/design/icons/icon_path.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Fully opaque, so the alpha of a drawn pixel is its coverage, which inkBox measures.
const QColor kIconColor(0xF5, 0xF1, 0xEB);

// Relies on the enum's values running from 0 to kZvIconCount - 1 without gaps. Icons come in enum
// order, and tests below depend on that order.
std::vector<ZvIcons> allIcons() {
  std::vector<ZvIcons> icons;
  for (int index = 0; index < kZvIconCount; ++index) {
    icons.push_back(static_cast<ZvIcons>(index));
  }
  return icons;
}

// The smallest rectangle holding every pixel the glyph covers by more than a quarter.
QRect inkBox(const QImage& image) {
  // Starts as a null rectangle, which a union ignores, so the first inked pixel sets the box alone
  // and a blank image gives an empty one.
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(image.pixel(x, y)) > 64) {
        box |= QRect(x, y, 1, 1);
      }
    }
  }
  return box;
}

QString nameOf(ZvIcons icon) {
  return QString(zvIconData(icon).name);
}

// The path as (element type, x, y) triples, for comparison.
std::vector<std::tuple<int, double, double>> elements(const QPainterPath& path) {
  std::vector<std::tuple<int, double, double>> result;
  for (int index = 0; index < path.elementCount(); ++index) {
    const QPainterPath::Element element = path.elementAt(index);
    result.emplace_back(int(element.type), element.x, element.y);
  }
  return result;
}

// Plain integers, as elements() stores the type. QPainterPath keeps a cubic as three elements: the
// first control point is the curve element, the second control point and the end are data
// elements.
constexpr int kMove = QPainterPath::MoveToElement;
constexpr int kLine = QPainterPath::LineToElement;
constexpr int kCurve = QPainterPath::CurveToElement;
constexpr int kCurveData = QPainterPath::CurveToDataElement;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ProgramCase {
  const char* what;
  std::vector<double> program;
  std::vector<std::tuple<int, double, double>> path;
};

TEST(IconProgramTest, DecodesMovesLinesCubicsAndClosesAndEndsWhereAProgramIsCutShort) {
  // Opcode 0 moves and 1 draws a line, each with one point; 2 draws a cubic with three points;
  // anything else closes and takes no operands. So {0, 1, 1, NaN, 1, 2, 2} reads as a move to (1,
  // 1), a close that adds nothing to a lone move, and a line to (2, 2). An opcode with too few
  // operands ends the program, and what came before is kept.
  const ProgramCase cases[] = {
      {"a move, a line and a cubic",
       {0, 1, 2, 1, 3, 4, 2, 5, 6, 7, 8, 9, 10},
       {{kMove, 1, 2}, {kLine, 3, 4}, {kCurve, 5, 6}, {kCurveData, 7, 8}, {kCurveData, 9, 10}}},
      {"a close draws back to the contour's start",
       {0, 1, 1, 1, 5, 1, 3},
       {{kMove, 1, 1}, {kLine, 5, 1}, {kLine, 1, 1}}},
      {"opcodes are the integer part", {0.9, 1, 1, 1.99, 2, 2}, {{kMove, 1, 1}, {kLine, 2, 2}}},
      {"a program of closes only", {3, 7, -1, 3}, {}},
      {"an opcode that is not a number closes",
       {0, 1, 1, kNaN, 1, 2, 2},
       {{kMove, 1, 1}, {kLine, 2, 2}}},
      {"an opcode far out of range closes",
       {0, 1, 1, 1e300, 1, 2, 2},
       {{kMove, 1, 1}, {kLine, 2, 2}}},
      {"a move cut short", {0, 1}, {}},
      {"a line cut short after a move", {0, 1, 1, 1, 4}, {{kMove, 1, 1}}},
      {"a cubic cut short", {0, 1, 1, 2, 2, 2, 3, 3, 4}, {{kMove, 1, 1}}},
      {"a lone opcode", {2}, {}},
      {"nothing", {}, {}},
  };
  for (const auto& [what, program, path] : cases) {
    const QPainterPath decoded = decodeIconProgram(program);
    // A path on which nothing was drawn can still hold an initial move to the origin, so it is
    // judged by isEmpty, which disregards a lone move. Cases that expect one move have to compare
    // elements instead.
    if (path.empty()) {
      EXPECT_TRUE(decoded.isEmpty()) << what;
    } else {
      EXPECT_EQ(elements(decoded), path) << what;
    }
    // QPainterPath starts with the odd-even rule, so the decoder has to set winding itself, for
    // empty programs too.
    EXPECT_EQ(decoded.fillRule(), Qt::WindingFill) << what;
  }
}

TEST(IconSetTest, ExactlyBackTheSideChevronsAndBackspaceMirrorAndTheSkipsAreLabelled) {
  QStringList mirrored;
  QStringList labelled;
  for (const ZvIcons icon : allIcons()) {
    if (zvIconData(icon).mirrorInRtl) {
      mirrored << nameOf(icon);
    }
    if (const auto label = zvIconData(icon).label) {
      labelled << u"%1 %2"_s.arg(nameOf(icon)).arg(label->x);
    }
  }
  // Both lists follow enum order and are compared whole, so reordering these icons or flagging
  // another one fails here.
  EXPECT_EQ(mirrored, (QStringList{u"chevR"_s, u"chevL"_s, u"back"_s, u"backspace"_s}));
  EXPECT_EQ(labelled, (QStringList{u"rew 12.5"_s, u"fwd 11.5"_s}));
}

TEST(IconSetTest, DisplayNamesHyphenateInnerCapitals) {
  const std::pair<ZvIcons, QString> cases[] = {
      {ZvIcons::heartFill, u"heart-fill"_s}, {ZvIcons::userPlus, u"user-plus"_s},
      {ZvIcons::chevR, u"chev-r"_s},         {ZvIcons::wifiOff, u"wifi-off"_s},
      {ZvIcons::eyeOff, u"eye-off"_s},       {ZvIcons::home, u"home"_s},
  };
  for (const auto& [icon, displayName] : cases) {
    EXPECT_EQ(QString(zvIconData(icon).displayName), displayName);
  }
}

// Every glyph draws something, keeps clear of its box's edges and differs from every other.
TEST(IconSetTest, EveryGlyphIsDrawnInsideItsBoxAndDiffersFromTheOthers) {
  std::vector<QImage> glyphs;
  for (const ZvIcons icon : allIcons()) {
    const QImage glyph = renderZvIcon(icon, 48, kIconColor, 1);
    const QRect ink = inkBox(glyph);
    EXPECT_FALSE(ink.isEmpty()) << nameOf(icon).toStdString();
    // Pixels 1 to 46 of 0 to 47, which leaves a margin of one pixel on each side.
    EXPECT_TRUE(QRect(1, 1, 46, 46).contains(ink)) << nameOf(icon).toStdString();
    // Glyphs are stored in enum order, so a position in the list is also the icon's value, used to
    // name the pair. The current glyph is added only after the loop, or it would be compared with
    // itself.
    for (std::size_t other = 0; other < glyphs.size(); ++other) {
      EXPECT_NE(glyph, glyphs[other])
          << nameOf(icon).toStdString() << " and " << nameOf(ZvIcons(other)).toStdString();
    }
    glyphs.push_back(glyph);
  }
}

// The grid scales with the box: every coordinate and stroke width doubles from 24 to 48.
TEST(IconSetTest, A48PixelGlyphsInkIsTwiceThe24PixelOne) {
  for (const ZvIcons icon : allIcons()) {
    const QRect small = inkBox(renderZvIcon(icon, 24, kIconColor, 1));
    const QRect large = inkBox(renderZvIcon(icon, 48, kIconColor, 1));
    const std::string name = nameOf(icon).toStdString();
    // Edges in pixel boundaries: a box from 3 to 21 doubles to one from 6 to 42.
    EXPECT_NEAR(large.left(), 2 * small.left(), 1) << name;
    EXPECT_NEAR(large.top(), 2 * small.top(), 1) << name;
    // QRect's right and bottom are the last pixels inside, one less than the boundary: a box from
    // 3 to 21 has right 20, and 20 + 1 doubles to 42. The tolerance of one pixel allows for edges
    // that antialiasing puts on either side of the ink threshold.
    EXPECT_NEAR(large.right() + 1, 2 * (small.right() + 1), 1) << name;
    EXPECT_NEAR(large.bottom() + 1, 2 * (small.bottom() + 1), 1) << name;
  }
}

TEST(IconSetTest, ABareIconIsDrawnInTheGivenColourAtTheDevicePixelRatio) {
  // Size 24 at ratio 2 gives 48 by 48 device pixels, and pixelColor counts in those: (16, 24) is
  // grid point (8, 12), and (24, 24) is the centre.
  const QImage glyph = renderZvIcon(ZvIcons::pause, 24, kIconColor, 2);
  EXPECT_EQ(glyph.size(), QSize(48, 48));
  EXPECT_EQ(glyph.devicePixelRatio(), 2);
  // Inside the left bar of the pause glyph.
  EXPECT_EQ(glyph.pixelColor(16, 24), kIconColor);
  EXPECT_EQ(glyph.pixelColor(24, 24).alpha(), 0) << "between the bars";
}

// The "10" of the skip glyphs is 7.5 grid units tall in Manrope ExtraBold: 6.25 pixels in a
// 20-pixel box, its ink as high as the digits' at that size.
TEST(IconSetTest, TheSkipLabelIsSetAtSevenAndAHalfUnits) {
  QFont font(u"Manrope"_s);
  font.setWeight(QFont::ExtraBold);
  // A hundred times 6.25, so the outline is measured at a whole pixel size and then scaled down
  // without size rounding.
  font.setPixelSize(625);
  const QRawFont raw = QRawFont::fromFont(font);
  // With a substituted family the digit heights below would be those of another font.
  ASSERT_EQ(raw.familyName(), u"Manrope"_s);
  // Each glyph's box is relative to its own origin, so the union is useful for its top and bottom,
  // not for the width of "10".
  QRectF digits;
  for (const quint32 glyph : raw.glyphIndexesForString(u"10"_s)) {
    digits |= raw.boundingRect(glyph);
  }
  const qreal expectedHeight = digits.height() / 100;  // at 6.25 pixels

  const QRectF label = zvIconLabelPath(ZvIcons::rew).boundingRect();
  // Pixels per grid unit in a 20-pixel box: 7.5 units * 20 / 24 = 6.25 pixels.
  const qreal scale = 20.0 / 24.0;
  EXPECT_NEAR(label.height() * scale, expectedHeight, 0.05);
  // The digits' bottom is measured from the baseline in pixels, so dividing by the scale turns it
  // into units before it is added to the baseline at 15.4.
  EXPECT_NEAR(label.bottom(), 15.4 + digits.bottom() / 100 / scale, 0.05) << "on the baseline";
  // The ink's centre may lie slightly off the label's x, as digits have unequal space at their
  // sides.
  EXPECT_NEAR(label.center().x(), 12.5, 0.3);
  EXPECT_NEAR(zvIconLabelPath(ZvIcons::fwd).boundingRect().center().x(), 11.5, 0.3);
  EXPECT_TRUE(zvIconLabelPath(ZvIcons::play).isEmpty());
}

TEST(IconKeyTest, IdsNameTheIconSizeColourAndRatio) {
  const ZvIconKey key{.icon = ZvIcons::chevR,
                      .size = 17.5,
                      .color = QColor(0xFF, 0x7A, 0x3D, 41),
                      .devicePixelRatio = 1.5};
  // The colour is written alpha first, in eight hex digits: alpha 41 is 29, followed by ff7a3d.
  EXPECT_EQ(key.id(), u"chevR/17.5/29ff7a3d/1.5"_s);
  EXPECT_EQ(ZvIconKey::fromId(key.id()), key);

  // Every part must be present and in range, with none left over: a known name, a finite positive
  // size below some bound, eight hex digits of colour and a ratio above zero but not as high as
  // 64. Six colour digits are refused, not taken as opaque.
  const QString refused[] = {
      u""_s,
      u"noSuchIcon/24/fff5f1eb/1"_s,
      u"play/0/fff5f1eb/1"_s,
      u"play/-24/fff5f1eb/1"_s,
      u"play/nan/fff5f1eb/1"_s,
      u"play/inf/fff5f1eb/1"_s,
      u"play/100000/fff5f1eb/1"_s,
      u"play/24/f5f1eb/1"_s,
      u"play/24/zzzzzzzz/1"_s,
      u"play/24/fff5f1eb/0"_s,
      u"play/24/fff5f1eb/64"_s,
      u"play/24/fff5f1eb"_s,
      u"play/24/fff5f1eb/1/extra"_s,
  };
  for (const QString& id : refused) {
    EXPECT_FALSE(ZvIconKey::fromId(id)) << id.toStdString();
    // The provider gets the same text and has to answer with a null image, not with a default
    // icon.
    ZvIconImageProvider provider;
    QSize size(-1, -1);
    EXPECT_TRUE(provider.requestImage(id, &size, {}).isNull()) << id.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
