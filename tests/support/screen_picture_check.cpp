/*
 * Reads all arguments before the picture, then tests its size, its blankness and each requested
 * region in that order. The first failure prints one message to stderr through fail() and ends the
 * program with 1, the same code as a usage error. Later steps lean on earlier ones: pixel (0, 0)
 * is read only from a picture that loaded, and channelSpread() gets only regions found to lie
 * inside it.
 */
#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>

// Checks a picture of the visual lane:
//
//   screen_picture_check FILE WIDTH HEIGHT [--even X,Y,W,H,LEVELS]...
//
// exits with 0 when the PNG exists, has exactly that size and is not blank (more than a few
// colours, and a real share of pixels differs from the top-left corner, the screen's background),
// and, for each --even region, no colour channel varies by more than LEVELS of 255 inside it (a
// blurred surface is even where the picture under it is not).
namespace {

struct EvenRegion {
  QRect area;
  // Inclusive: a region whose spread equals this still passes.
  int levels = 0;
};

int fail(const QString& text) {
  std::fputs(qPrintable(text + u'\n'), stderr);
  return 1;
}

// Takes exactly five whole numbers, none negative: "10,20,100,50,8" is a 100 x 50 area at (10, 20)
// with 8 levels, while a trailing comma adds an empty sixth part and is refused. A zero width or
// height gets through here and is caught in main.
std::optional<EvenRegion> evenRegion(const QString& text) {
  const QStringList numbers = text.split(u',');
  if (numbers.size() != 5) {
    return std::nullopt;
  }
  QList<int> values;
  for (const QString& number : numbers) {
    bool ok = false;
    values.append(number.toInt(&ok));
    if (!ok || values.back() < 0) {
      return std::nullopt;
    }
  }
  return EvenRegion{.area = QRect(values[0], values[1], values[2], values[3]), .levels = values[4]};
}

// The largest spread of one colour channel over the area.
int channelSpread(const QImage& picture, const QRect& area) {
  // Inverted at the start so that the first pixel sets both ends. An empty area would leave them
  // so and give -255, below every limit, which is why main refuses empty areas first.
  int low[3] = {255, 255, 255};
  int high[3] = {0, 0, 0};
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
      for (int channel = 0; channel < 3; ++channel) {
        low[channel] = std::min(low[channel], channels[channel]);
        high[channel] = std::max(high[channel], channels[channel]);
      }
    }
  }
  // Channels are never mixed: pixels (10, 20, 30) and (14, 20, 25) spread by 4, 0 and 5, so the
  // result is 5.
  return std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
}

}  // namespace

int main(int argc, char** argv) {
  const QString usage =
      QStringLiteral("usage: screen_picture_check FILE WIDTH HEIGHT [--even X,Y,W,H,LEVELS]...");
  // Options come in pairs after the three fixed arguments, so argv[index + 1] exists in the loop
  // below.
  if (argc < 4 || (argc - 4) % 2 != 0) {
    return fail(usage);
  }
  QList<EvenRegion> evenRegions;
  for (int index = 4; index < argc; index += 2) {
    const std::optional<EvenRegion> region =
        QString::fromLocal8Bit(argv[index]) == u"--even"
            ? evenRegion(QString::fromLocal8Bit(argv[index + 1]))
            : std::nullopt;
    if (!region) {
      return fail(usage);
    }
    evenRegions.append(*region);
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  const QImage picture(file, "PNG");
  if (picture.isNull()) {
    return fail(file + QStringLiteral(": missing or not a PNG"));
  }
  // Text that is no number becomes 0, which no loaded picture measures, so it fails as a wrong
  // size.
  const int width = QString::fromLocal8Bit(argv[2]).toInt();
  const int height = QString::fromLocal8Bit(argv[3]).toInt();
  if (picture.width() != width || picture.height() != height) {
    return fail(QStringLiteral("%1: %2x%3, expected %4x%5")
                    .arg(file)
                    .arg(picture.width())
                    .arg(picture.height())
                    .arg(width)
                    .arg(height));
  }
  const QRgb background = picture.pixel(0, 0);
  QSet<QRgb> colours;
  qint64 differing = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb pixel = picture.pixel(x, y);
      colours.insert(pixel);
      differing += pixel != background ? 1 : 0;
    }
  }
  const qint64 pixels = qint64(picture.width()) * picture.height();
  // The corner's own colour counts among the 16, and at least one pixel in a hundred must differ
  // from it: 100 of the 10000 in a 100 x 100 picture.
  if (colours.size() < 16 || differing * 100 < pixels) {
    return fail(QStringLiteral("%1: blank (%2 colours, %3 of %4 pixels drawn)")
                    .arg(file)
                    .arg(colours.size())
                    .arg(differing)
                    .arg(pixels));
  }
  for (const EvenRegion& region : evenRegions) {
    if (!picture.rect().contains(region.area) || region.area.isEmpty()) {
      return fail(QStringLiteral("%1: the region (%2, %3, %4 x %5) is not inside the picture")
                      .arg(file)
                      .arg(region.area.x())
                      .arg(region.area.y())
                      .arg(region.area.width())
                      .arg(region.area.height()));
    }
    const int spread = channelSpread(picture, region.area);
    if (spread > region.levels) {
      return fail(QStringLiteral("%1: the region (%2, %3, %4 x %5) varies by %6 levels, at most %7")
                      .arg(file)
                      .arg(region.area.x())
                      .arg(region.area.y())
                      .arg(region.area.width())
                      .arg(region.area.height())
                      .arg(spread)
                      .arg(region.levels));
    }
  }
  return 0;
}
