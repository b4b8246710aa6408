#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <optional>

#include "shared/widgets/media/channel_logo.h"

namespace zelvo {

// The name the logo backgrounds are served under: image://zvlogo/<id>.
inline constexpr auto kZvLogoBackgroundProvider = "zvlogo";

// One logo background: its gradient, the side of its square in logical pixels and the device
// pixel ratio. Each distinct key is drawn once and shared through Qt's pixmap cache, so a list of
// rows draws one picture per pair and size instead of a gradient per row.
struct LogoBackgroundKey {
  LogoGradient gradient;
  qreal size;
  qreal devicePixelRatio;

  // "<light AARRGGBB>/<dark AARRGGBB>/<size>/<ratio>", e.g. "ff2f7dff/ff13306b/42/2".
  QString id() const;
  // The key an id names; none for a malformed id or a size or ratio that is not a positive number
  // within bounds (sides up to 1024, ratios up to 8).
  static std::optional<LogoBackgroundKey> fromId(const QString& id);

  friend bool operator==(const LogoBackgroundKey&, const LogoBackgroundKey&) = default;
};

// The rounded square of a logo (corner radius channelLogoRadius), filled with the gradient from
// (−0.6, −1) to (0.6, 1) of the square's half-extents, with a 1-pixel border of white at 10 %
// inside its edge.
QImage renderLogoBackground(const LogoBackgroundKey& key);

// Draws the logo backgrounds that ZvChannelLogo asks for.
class LogoBackgroundProvider final : public QQuickImageProvider {
 public:
  LogoBackgroundProvider();

  // The background of the id's key; an empty image for an id that names none.
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

}  // namespace zelvo
