/*
 * Turns an icon picture's id into an image, and a key into its id. A request is parsed into a key,
 * each field checked against its bounds, and the key is then drawn by the icon painter. The id's
 * text is the only thing that passes between the two directions, so both must keep the same four
 * fields in the same order.
 */
#include "shared/design/icons/icon_image_provider.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "shared/design/icons/icon_painter.h"
#include "shared/design/icons/icon_path.h"
#include "shared/design/picture_id_fields.h"

namespace zelvo {
namespace {

constexpr qreal kLargestSize = 1024;
constexpr qreal kLargestRatio = 8;

std::optional<ZvIcons> iconNamed(QStringView name) {
  const auto& icons = icon_table::kIcons;
  const auto found = std::find_if(icons.begin(), icons.end(),
                                  [&](const ZvIconData& icon) { return icon.name == name; });
  if (found == icons.end()) {
    return std::nullopt;
  }
  // The position in the table is the enum's value, so the two must stay in the same order.
  return static_cast<ZvIcons>(found - icons.begin());
}

}  // namespace

QString ZvIconKey::id() const {
  // Numbers are written with six significant digits, so sizes that differ only beyond those share
  // an id.
  return QString(zvIconData(icon).name) + u'/' + QString::number(size) + u'/' +
         colorFieldText(color) + u'/' + QString::number(devicePixelRatio);
}

std::optional<ZvIconKey> ZvIconKey::fromId(const QString& id) {
  const QStringList parts = id.split(u'/');
  // The colour's length is checked here because the conversion below would also take fewer digits,
  // such as "fff".
  if (parts.size() != 4 || parts[2].size() != 8) {
    return std::nullopt;
  }
  const std::optional<ZvIcons> icon = iconNamed(parts[0]);
  const std::optional<qreal> size = numberField(parts[1], kLargestSize, false);
  bool colorOk = false;
  const QRgb color = parts[2].toUInt(&colorOk, 16);
  const std::optional<qreal> ratio = numberField(parts[3], kLargestRatio, false);
  if (!icon || !size || !colorOk || !ratio) {
    return std::nullopt;
  }
  return ZvIconKey{
      .icon = *icon, .size = *size, .color = QColor::fromRgba(color), .devicePixelRatio = *ratio};
}

ZvIconImageProvider::ZvIconImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ZvIconImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const std::optional<ZvIconKey> key = ZvIconKey::fromId(id);
  // The size comes from the id alone; the one requested beside it is not used.
  const QImage image =
      key ? renderZvIcon(key->icon, key->size, key->color, key->devicePixelRatio) : QImage();
  if (size) {
    *size = image.size();
  }
  return image;
}

}  // namespace zelvo
