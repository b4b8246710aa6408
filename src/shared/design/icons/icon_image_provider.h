#pragma once

#include <QColor>
#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <optional>

#include "shared/design/icons/icon_table.h"

namespace zelvo {

// The name the icon pictures are served under: image://zvicon/<id>.
inline constexpr auto kZvIconProvider = "zvicon";

// One picture of an icon: which icon, at what size in logical pixels, in what colour, for what
// device pixel ratio. Each distinct key is drawn once and kept by Qt's pixmap cache.
struct ZvIconKey {
  ZvIcons icon;
  qreal size;
  QColor color;
  qreal devicePixelRatio;

  // "<name>/<size>/<AARRGGBB>/<ratio>", e.g. "play/24/fff5f1eb/2".
  QString id() const;
  // The key an id names; none for an id that names no icon or holds a size or ratio that is not a
  // positive number within bounds (sizes up to 1024, ratios up to 8).
  static std::optional<ZvIconKey> fromId(const QString& id);

  friend bool operator==(const ZvIconKey&, const ZvIconKey&) = default;
};

// Draws the icon pictures that ZvIcon asks for, on the thread that asks (the GUI thread for a
// synchronous Image).
class ZvIconImageProvider final : public QQuickImageProvider {
 public:
  ZvIconImageProvider();

  // The icon at the id's size and ratio; an empty image for an id that names no picture.
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace zelvo
