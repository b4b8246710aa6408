#pragma once

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <optional>
#include <variant>

#include "shared/widgets/effects/shadow_painter.h"

namespace zelvo {

// The names the pictures are served under: shadows as image://zvshadow/<id>, glows as
// image://zvambient/<id>.
inline constexpr auto kZvShadowProvider = "zvshadow";
inline constexpr auto kZvAmbientProvider = "zvambient";

// Every picture side is at most this many pixels: larger boxes are drawn as nine-patches of a
// smaller picture, and an id asking for more names no picture.
inline constexpr int kLargestShadowPicture = 2048;

// The soft radial glow placed behind screens, `size` pixels, `color` at its centre.
struct AmbientPicture {
  QSize size;
  QColor color;

  friend bool operator==(const AmbientPicture&, const AmbientPicture&) = default;
};

// The id of each kind of picture:
//   shadow:  "<width>x<height>/<radius>/<sigma>/<AARRGGBB>", e.g. "29x29/4/16.66/cc000000"
//   ambient: "ambient/<width>x<height>/<AARRGGBB>"
QString shadowPictureId(const ShadowPicture& picture);
QString ambientPictureId(const AmbientPicture& picture);

// The picture an id names; none for an id that is malformed, holds a number that is not finite
// or out of bounds, or asks for a picture larger than kLargestShadowPicture on a side.
using EffectPicture = std::variant<ShadowPicture, AmbientPicture>;
std::optional<EffectPicture> effectPictureFromId(const QString& id);

// Fills `size` with a radial gradient from the centre: `color` at the centre, 60 % of its alpha at
// 42 % of the radius and nothing at the edge, the radius being half the shorter side.
QImage paintAmbient(const AmbientPicture& picture);

// Draws the pictures ZvShadow asks for (and any other picture an id names), on the thread that asks
// (the GUI thread for a synchronous image). Qt's pixmap cache keeps one texture per id.
class ZvShadowImageProvider final : public QQuickImageProvider {
 public:
  ZvShadowImageProvider();

  // The picture the id names; an empty image for an id that names none.
  QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// Draws the glows ZvAmbient asks for, each uploaded as a texture of its own. In the scene graph's
// shared atlas, the first of these large pictures would make the atlas, which on a software
// OpenGL costs the window's first frame (the splash shows two glows) tens of milliseconds.
class ZvAmbientTextureProvider final : public QQuickImageProvider {
 public:
  ZvAmbientTextureProvider();

  // The glow the id names; none for an id that names no glow.
  QQuickTextureFactory* requestTexture(const QString& id, QSize* size,
                                       const QSize& requestedSize) override;
};

}  // namespace zelvo
