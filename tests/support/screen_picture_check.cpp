#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>
#include <cstdio>

// Checks a picture of the visual lane: `screen_picture_check FILE WIDTH HEIGHT` exits with 0 when
// the PNG exists, has exactly that size and is not blank (more than a few colours, and a real
// share of pixels differs from the top-left corner, the screen's background).
namespace {

int fail(const QString& text) {
  std::fputs(qPrintable(text + u'\n'), stderr);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    return fail(QStringLiteral("usage: screen_picture_check FILE WIDTH HEIGHT"));
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  const QImage picture(file, "PNG");
  if (picture.isNull()) {
    return fail(file + QStringLiteral(": missing or not a PNG"));
  }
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
  if (colours.size() < 16 || differing * 100 < pixels) {
    return fail(QStringLiteral("%1: blank (%2 colours, %3 of %4 pixels drawn)")
                    .arg(file)
                    .arg(colours.size())
                    .arg(differing)
                    .arg(pixels));
  }
  return 0;
}
