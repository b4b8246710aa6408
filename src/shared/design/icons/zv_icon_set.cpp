/*
 * Answers QML's questions about icons, which arrive as plain integers. Each method first checks
 * the number against the icon count and falls back to an empty or false answer; a known icon is
 * looked up in the table or turned into a picture address.
 */
#include "shared/design/icons/zv_icon_set.h"

#include <optional>

#include "shared/design/icons/icon_image_provider.h"
#include "shared/design/icons/icon_path.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

std::optional<ZvIcons> iconOf(int icon) {
  if (icon < 0 || icon >= kZvIconCount) {
    return std::nullopt;
  }
  return static_cast<ZvIcons>(icon);
}

}  // namespace

QString ZvIconSet::displayName(int icon) const {
  const auto known = iconOf(icon);
  return known ? QString(zvIconData(*known).displayName) : QString();
}

bool ZvIconSet::mirrorInRtl(int icon) const {
  const auto known = iconOf(icon);
  return known && zvIconData(*known).mirrorInRtl;
}

QString ZvIconSet::source(int icon, qreal size, const QColor& color, qreal devicePixelRatio) const {
  const auto known = iconOf(icon);
  if (!known) {
    return {};
  }
  const ZvIconKey key{
      .icon = *known, .size = size, .color = color, .devicePixelRatio = devicePixelRatio};
  return u"image://%1/%2"_s.arg(QLatin1StringView(kZvIconProvider), key.id());
}

}  // namespace zelvo
