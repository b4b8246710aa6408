// Draws the program's window icon from the logo mark at the sizes desktops ask for, as PNG files
// named zelvo-<size>.png in the given folder: the mark (ring, triangle and resting dot, without
// glows) on the application's background in a rounded square, so that it reads on light and dark
// panels alike. Run at build time; the runner embeds the files.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cstdio>

#include "shared/design/design_tokens.h"
#include "shared/widgets/badges/logo_geometry.h"
#include "shared/widgets/badges/logo_picture.h"

namespace {

constexpr std::array kSizes{16, 20, 24, 32, 40, 48, 64, 128, 256};
// The mark's share of the square, and the corner radius as a share of the side.
constexpr qreal kMarkShare = 0.78;
constexpr qreal kCornerShare = 0.22;

QImage drawIcon(int side) {
  QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath square;
  square.addRoundedRect(QRectF(0, 0, side, side), side * kCornerShare, side * kCornerShare);
  painter.fillPath(square, QColor::fromRgba(zelvo::tokens::background));

  const qreal markSize = side * kMarkShare;
  const QPointF markOrigin((side - markSize) / 2, (side - markSize) / 2);
  const zelvo::LogoPicture body =
      zelvo::paintLogoPart(zelvo::LogoPart::body, markSize, /*glow=*/false, 1);
  painter.drawImage(markOrigin - body.anchor, body.image);
  const zelvo::LogoPicture dot =
      zelvo::paintLogoPart(zelvo::LogoPart::restingDot, markSize, /*glow=*/false, 1);
  const QPointF dotCentre = markOrigin + zelvo::logoGeometry(markSize).restingDotCentre;
  painter.drawImage(dotCentre - dot.anchor, dot.image);
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  for (const int side : kSizes) {
    const QString path = folder.filePath(QStringLiteral("zelvo-%1.png").arg(side));
    if (!drawIcon(side).save(path)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
