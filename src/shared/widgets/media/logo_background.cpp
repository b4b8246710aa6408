#include "shared/widgets/media/logo_background.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>

#include "shared/design/picture_id_fields.h"

namespace zelvo {
namespace {

constexpr qreal kLargestSide = 1024;
constexpr qreal kLargestRatio = 8;
const QColor kBorderColor = QColor::fromRgbF(1, 1, 1, 0.10f);

}  // namespace

QString LogoBackgroundKey::id() const {
  return colorFieldText(gradient.light) + u'/' + colorFieldText(gradient.dark) + u'/' +
         QString::number(size) + u'/' + QString::number(devicePixelRatio);
}

std::optional<LogoBackgroundKey> LogoBackgroundKey::fromId(const QString& id) {
  const QStringList parts = id.split(u'/');
  if (parts.size() != 4) {
    return std::nullopt;
  }
  const std::optional<QColor> light = colorField(parts[0]);
  const std::optional<QColor> dark = colorField(parts[1]);
  const std::optional<qreal> size = numberField(parts[2], kLargestSide, false);
  const std::optional<qreal> ratio = numberField(parts[3], kLargestRatio, false);
  if (!light || !dark || !size || !ratio) {
    return std::nullopt;
  }
  return LogoBackgroundKey{.gradient = {*light, *dark}, .size = *size, .devicePixelRatio = *ratio};
}

QImage renderLogoBackground(const LogoBackgroundKey& key) {
  const int side = static_cast<int>(std::ceil(key.size * key.devicePixelRatio));
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(key.devicePixelRatio);
  image.fill(Qt::transparent);

  const qreal size = key.size;
  const qreal radius = channelLogoRadius(size);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Alignment (x, y) of a box lies at ((x + 1) / 2, (y + 1) / 2) of its width and height.
  QLinearGradient fill(QPointF(0.2 * size, 0), QPointF(0.8 * size, size));
  fill.setColorAt(0, key.gradient.light);
  fill.setColorAt(1, key.gradient.dark);
  QPainterPath square;
  square.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
  painter.fillPath(square, fill);

  painter.setPen(QPen(kBorderColor, 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), radius - 0.5, radius - 0.5);
  return image;
}

LogoBackgroundProvider::LogoBackgroundProvider()
    : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage LogoBackgroundProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const std::optional<LogoBackgroundKey> key = LogoBackgroundKey::fromId(id);
  const QImage image = key ? renderLogoBackground(*key) : QImage();
  if (size) {
    *size = image.size();
  }
  return image;
}

}  // namespace zelvo
