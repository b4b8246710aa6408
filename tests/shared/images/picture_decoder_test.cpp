#include "shared/images/picture_decoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QtEndian>

#include "shared/images/picture_effects.h"

namespace zelvo {
namespace {

QByteArray encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

QImage filled(QSize size, QColor color) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

// The head of a BMP file that claims `width` × `height` pixels, with no pixels after it.
QByteArray bmpHead(qint32 width, qint32 height) {
  QByteArray head(54, '\0');
  const auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, head.data() + at); };
  head[0] = 'B';
  head[1] = 'M';
  put32(2, 54);
  put32(10, 54);
  put32(14, 40);
  put32(18, quint32(width));
  put32(22, quint32(height));
  qToLittleEndian(quint16(1), head.data() + 26);
  qToLittleEndian(quint16(24), head.data() + 28);
  return head;
}

TEST(PictureDecoderTest, PlansTheSizeAndPartOfThePictureForItsBox) {
  struct Case {
    const char* name;
    QSize original;
    PictureTarget target;
    DecodePlan plan;
  };
  const Case cases[] = {
      {"no box width: its own size",
       {300, 200},
       {.box = {0, 0}, .radius = 4},
       {{300, 200}, {0, 0, 300, 200}, 4, 0}},
      {"unshaped: the box's width, its own proportions",
       {2000, 3000},
       {.box = {120, 0}},
       {{120, 180}, {0, 0, 120, 180}, 0, 0}},
      {"never scaled up", {100, 50}, {.box = {400, 0}}, {{100, 50}, {0, 0, 100, 50}, 0, 0}},
      {"cover: cropped to the box, centred",
       {400, 200},
       {.box = {100, 100}, .radius = 10},
       {{200, 100}, {50, 0, 100, 100}, 10, 0}},
      {"cover: the crop follows the alignment",
       {400, 200},
       {.box = {100, 100}, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .radius = 10},
       {{200, 100}, {0, 0, 100, 100}, 10, 0}},
      {"cover: aligned to the end",
       {400, 200},
       {.box = {100, 100}, .alignment = Qt::AlignRight | Qt::AlignVCenter, .blurSigma = 5},
       {{200, 100}, {100, 0, 100, 100}, 0, 5}},
      {"cover: a tall picture aligned to the top",
       {100, 400},
       {.box = {100, 100}, .alignment = Qt::AlignHCenter | Qt::AlignTop, .radius = 6},
       {{100, 400}, {0, 0, 100, 100}, 6, 0}},
      {"cover: a small picture keeps its pixels; corners and blur scale with it",
       {50, 50},
       {.box = {200, 100}, .radius = 20, .blurSigma = 8},
       {{50, 50}, {0, 12, 50, 25}, 5, 2}},
      {"contain: fitted whole",
       {400, 200},
       {.box = {100, 100}, .fit = PictureFit::contain, .radius = 8},
       {{100, 50}, {0, 0, 100, 50}, 8, 0}},
      {"contain: a small picture keeps its pixels",
       {40, 20},
       {.box = {160, 160}, .fit = PictureFit::contain, .radius = 8},
       {{40, 20}, {0, 0, 40, 20}, 2, 0}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const DecodePlan plan = planDecode(row.original, row.target);
    EXPECT_EQ(plan.scaledSize, row.plan.scaledSize);
    EXPECT_EQ(plan.clip, row.plan.clip);
    EXPECT_DOUBLE_EQ(plan.radius, row.plan.radius);
    EXPECT_DOUBLE_EQ(plan.blurSigma, row.plan.blurSigma);
  }
}

TEST(PictureDecoderTest, DecodesAtTheBoxWidthInEveryFormat) {
  const QImage poster = filled({600, 900}, QColor(0x2F, 0x7D, 0xFF));
  for (const char* format : {"JPG", "PNG", "BMP"}) {
    SCOPED_TRACE(format);
    const QImage decoded = decodePicture(encoded(poster, format), {.box = {120, 0}});
    EXPECT_EQ(decoded.size(), QSize(120, 180));
  }
}

TEST(PictureDecoderTest, AJpegReducedBeforeScalingLooksLikeTheWholePictureScaled) {
  struct Row {
    QSize original;
    PictureTarget target;
    QSize expected;
  };
  const Row rows[] = {
      {{1000, 1500}, {.box = {141, 0}}, {141, 211}},  // reduced by 4 first
      {{333, 501}, {.box = {141, 0}}, {141, 212}},    // reduced by 2, sides not even
      {{185, 278}, {.box = {141, 0}}, {141, 212}},    // no reduction fits
      {{999, 1501}, {.box = {141, 212}, .radius = 8}, {141, 212}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.original.width());
    QImage gradient(row.original, QImage::Format_RGB32);
    for (int y = 0; y < gradient.height(); ++y) {
      for (int x = 0; x < gradient.width(); ++x) {
        gradient.setPixel(x, y, qRgb(255 * x / gradient.width(), 255 * y / gradient.height(), 90));
      }
    }
    const QByteArray bytes = encoded(gradient, "JPG");
    const QImage decoded = decodePicture(bytes, row.target).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(decoded.size(), row.expected);
    const QImage whole = QImage::fromData(bytes).scaled(row.expected, Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation);
    const QPoint middle(row.expected.width() / 2, row.expected.height() / 2);
    for (const QPoint at : {middle, middle / 2, middle * 3 / 2}) {
      const QColor got = decoded.pixelColor(at);
      const QColor want = whole.pixelColor(at);
      EXPECT_NEAR(got.red(), want.red(), 6);
      EXPECT_NEAR(got.green(), want.green(), 6);
      EXPECT_NEAR(got.blue(), want.blue(), 6);
    }
  }
}

TEST(PictureDecoderTest, BytesThatAreNoPictureOrTooLargeAPictureDecodeToNothing) {
  const QByteArray inputs[] = {
      QByteArray(),
      QByteArray("<html>Not found</html>"),
      encoded(filled({64, 64}, Qt::red), "PNG").left(40),  // cut off
      bmpHead(8000, 7000),                                 // 56 megapixels
      bmpHead(-1, 10),
  };
  for (const QByteArray& bytes : inputs) {
    EXPECT_TRUE(decodePicture(bytes, {.box = {120, 0}}).isNull()) << bytes.left(16).toHex().data();
  }
}

TEST(PictureDecoderTest, AShapedPictureHasItsCornersCutAndItsBlurInsideTheBox) {
  QImage halves = filled({200, 100}, Qt::white);
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      halves.setPixel(x, y, qRgb(0, 0, 0));
    }
  }
  const QImage card =
      decodePicture(encoded(halves, "PNG"), {.box = {200, 100}, .radius = 20, .blurSigma = 5});
  ASSERT_EQ(card.size(), QSize(200, 100));
  EXPECT_EQ(qAlpha(card.pixel(0, 0)), 0) << "corner cut";
  EXPECT_EQ(qAlpha(card.pixel(199, 99)), 0) << "corner cut";
  EXPECT_EQ(qAlpha(card.pixel(100, 50)), 255);
  EXPECT_EQ(QColor(card.pixel(30, 50)), QColor(Qt::black)) << "far from the edge: unblurred";
  const int middle = qRed(card.pixel(100, 50));
  EXPECT_GT(middle, 60);
  EXPECT_LT(middle, 200);
  // The edges repeat outwards, so the white half stays white up to the picture's edge.
  EXPECT_EQ(QColor(card.pixel(199, 50)), QColor(Qt::white));
}

TEST(PictureEffectsTest, NoBlurAndNoRadiusLeaveThePictureAsItIs) {
  const QImage picture = filled({10, 10}, Qt::green);
  EXPECT_EQ(blurPicture(picture, 0), picture);
  EXPECT_EQ(roundPictureCorners(picture, 0), picture);
}

}  // namespace
}  // namespace zelvo
