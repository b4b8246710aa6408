/*
 * Turns the ids of effect pictures into painted images and back, and hands the results to Qt
 * Quick. An id is split at its slashes, its fields are parsed within bounds, and the outcome is a
 * shadow, a glow or nothing. The image provider paints either kind, while the texture provider
 * takes glows alone and wraps the painted image in a factory that uploads it later. Both go
 * through the same parser, and the id writers must keep to the field order it reads.
 */
#include "shared/widgets/effects/shadow_image_provider.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QStringList>
#include <cmath>

#include "shared/design/picture_id_fields.h"

namespace zelvo {
namespace {

constexpr qreal kLargestRadius = kLargestShadowPicture / 2;
constexpr qreal kLargestSigma = 128;

bool fits(const QSize& size) {
  return size.width() <= kLargestShadowPicture && size.height() <= kLargestShadowPicture;
}

// Reads the fields by position without checking their count, so the caller must pass four parts.
std::optional<EffectPicture> shadowFrom(const QStringList& parts) {
  const std::optional<QSize> shape = sizeField(parts[0], kLargestShadowPicture);
  const std::optional<qreal> radius = numberField(parts[1], kLargestRadius, true);
  const std::optional<qreal> sigma = numberField(parts[2], kLargestSigma, true);
  const std::optional<QColor> color = colorField(parts[3]);
  if (!shape || !radius || !sigma || !color) {
    return std::nullopt;
  }
  const ShadowPicture picture{.shape = *shape, .radius = *radius, .sigma = *sigma, .color = *color};
  // The shape's own bound is not enough, since the blur's ink widens the picture on both sides: a
  // shape 2048 wide with an ink reach of 10 would need 2068 pixels.
  if (!fits(picture.pictureSize())) {
    return std::nullopt;
  }
  return picture;
}

std::optional<EffectPicture> ambientFrom(const QStringList& parts) {
  const std::optional<QSize> size = sizeField(parts[1], kLargestShadowPicture);
  const std::optional<QColor> color = colorField(parts[2]);
  if (!size || !color) {
    return std::nullopt;
  }
  return AmbientPicture{.size = *size, .color = *color};
}

}  // namespace

// QString::number keeps six significant digits, so radii or sigmas that differ only beyond them
// share an id, and the picture is painted from the rounded values.
QString shadowPictureId(const ShadowPicture& picture) {
  return QString::number(picture.shape.width()) + u'x' + QString::number(picture.shape.height()) +
         u'/' + QString::number(picture.radius) + u'/' + QString::number(picture.sigma) + u'/' +
         colorFieldText(picture.color);
}

QString ambientPictureId(const AmbientPicture& picture) {
  return QStringLiteral("ambient/") + QString::number(picture.size.width()) + u'x' +
         QString::number(picture.size.height()) + u'/' + colorFieldText(picture.color);
}

std::optional<EffectPicture> effectPictureFromId(const QString& id) {
  const QStringList parts = id.split(u'/');
  if (parts.size() == 4) {
    return shadowFrom(parts);
  }
  if (parts.size() == 3 && parts[0] == u"ambient") {
    return ambientFrom(parts);
  }
  return std::nullopt;
}

QImage paintAmbient(const AmbientPicture& picture) {
  if (picture.size.isEmpty()) {
    return {};
  }
  QImage image(picture.size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  const QRectF box(QPointF(0, 0), QSizeF(picture.size));
  // Beyond the radius the gradient keeps its last, transparent stop: a 400x300 glow has radius
  // 150, so its corners, 250 from the centre, stay clear.
  QRadialGradient gradient(box.center(), std::min(box.width(), box.height()) / 2);
  QColor middle = picture.color;
  middle.setAlphaF(picture.color.alphaF() * 0.6);
  QColor edge = picture.color;
  edge.setAlpha(0);
  gradient.setColorAt(0, picture.color);
  gradient.setColorAt(0.42, middle);
  gradient.setColorAt(1, edge);
  QPainter painter(&image);
  painter.fillRect(box, gradient);
  return image;
}

ZvShadowImageProvider::ZvShadowImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

QImage ZvShadowImageProvider::requestImage(const QString& id, QSize* size, const QSize&) {
  const std::optional<EffectPicture> picture = effectPictureFromId(id);
  QImage image;
  // The optional is tested before it is dereferenced; get_if then gives null for the other kind of
  // picture.
  if (const auto* shadow = picture ? std::get_if<ShadowPicture>(&*picture) : nullptr) {
    image = paintShadow(*shadow);
  } else if (const auto* ambient = picture ? std::get_if<AmbientPicture>(&*picture) : nullptr) {
    image = paintAmbient(*ambient);
  }
  if (size) {
    *size = image.size();
  }
  return image;
}

namespace {

// A picture uploaded as a texture of its own, outside the scene graph's atlas.
class OwnTextureFactory final : public QQuickTextureFactory {
 public:
  explicit OwnTextureFactory(QImage image) : image_(std::move(image)) {}

  QSGTexture* createTexture(QQuickWindow* window) const override {
    // Without the TextureCanUseAtlas option, Qt gives the image a texture outside the atlas.
    return window->createTextureFromImage(image_);
  }
  QSize textureSize() const override { return image_.size(); }
  // The largest glow, 2048x2048 at 4 bytes a pixel, takes 16777216 bytes, which fits an int.
  int textureByteCount() const override { return int(image_.sizeInBytes()); }
  QImage image() const override { return image_; }

 private:
  QImage image_;
};

}  // namespace

ZvAmbientTextureProvider::ZvAmbientTextureProvider()
    : QQuickImageProvider(QQuickImageProvider::Texture) {}

QQuickTextureFactory* ZvAmbientTextureProvider::requestTexture(const QString& id, QSize* size,
                                                               const QSize&) {
  const std::optional<EffectPicture> picture = effectPictureFromId(id);
  const auto* ambient = picture ? std::get_if<AmbientPicture>(&*picture) : nullptr;
  // A well-formed shadow id ends here too.
  if (!ambient) {
    return nullptr;
  }
  if (size) {
    *size = ambient->size;
  }
  return new OwnTextureFactory(paintAmbient(*ambient));
}

}  // namespace zelvo
