/*
 * Works out looks for the effect controls: glass colours and blur, the layout of a box shadow, and
 * the image source of an ambient glow. Free functions hold the glass and glow rules, and the
 * ZvEffects methods pass QML's values on to them. The glow's size and colour travel inside the
 * picture id, so the same inputs give the same source.
 */
#include "shared/widgets/effects/zv_effects.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <algorithm>
#include <cmath>

#include "shared/design/design_tokens.h"
#include "shared/widgets/effects/shadow_image_provider.h"
#include "shared/widgets/effects/shadow_painter.h"

namespace zelvo {
namespace {

QColor withAlpha(QColor color, qreal alpha) {
  color.setAlphaF(float(alpha));
  return color;
}

}  // namespace

GlassStyle glassStyle(bool light, const QColor& tint, const QColor& border) {
  const GlassStyle own =
      light ? GlassStyle{.sigma = 8,
                         .tint = withAlpha(Qt::white, 0.08),
                         .border = withAlpha(Qt::white, 0.12)}
            : GlassStyle{.sigma = 11,
                         .tint = withAlpha(QColor::fromRgba(tokens::glassPanelTint), 0.62),
                         .border = withAlpha(Qt::white, 0.08)};
  // Tint and border fall back separately, so a caller may replace one and keep the other.
  return GlassStyle{.sigma = own.sigma,
                    .tint = tint.isValid() ? tint : own.tint,
                    .border = border.isValid() ? border : own.border};
}

QString ambientSource(qreal width, qreal height, const QColor& color, qreal intensity) {
  // A colour of alpha 0.8 at intensity 1 gives 0.4 at the centre. Clamping lets NaN through, hence
  // the finite check below.
  const qreal centreAlpha = std::clamp(color.alphaF() * 0.5 * intensity, 0.0, 1.0);
  // A core of 100 × 40 gives a picture of 240 × 180.
  const QSize size(int(std::lround(width + 2 * kAmbientReach)),
                   int(std::lround(height + 2 * kAmbientReach)));
  if (!color.isValid() || !std::isfinite(centreAlpha) || centreAlpha <= 0 || size.isEmpty() ||
      size.width() > kLargestShadowPicture || size.height() > kLargestShadowPicture) {
    return {};
  }
  return QStringLiteral("image://") + QLatin1StringView(kZvAmbientProvider) + u'/' +
         ambientPictureId(AmbientPicture{.size = size, .color = withAlpha(color, centreAlpha)});
}

bool ZvEffects::drawsHollowShadows() const {
  return QQuickWindow::graphicsApi() != QSGRendererInterface::Software;
}

ZvShadowLayout ZvEffects::shadowLayout(qreal width, qreal height, qreal radius, qreal blur,
                                       qreal sigma, qreal spread, const QColor& color) const {
  return layoutShadow(QSizeF(width, height), radius, shadowSigma(blur, sigma), spread, color);
}

qreal ZvEffects::glassSigma(bool light) const {
  // Invalid colours leave the style's own in place; only sigma is read here.
  return glassStyle(light, {}, {}).sigma;
}

QColor ZvEffects::glassTint(bool light, const QColor& tint) const {
  return glassStyle(light, tint, {}).tint;
}

QColor ZvEffects::glassBorder(bool light, const QColor& border) const {
  return glassStyle(light, {}, border).border;
}

QString ZvEffects::ambientSource(qreal width, qreal height, const QColor& color,
                                 qreal intensity) const {
  // The qualified name picks the free function; unqualified, this method would call itself without
  // end.
  return zelvo::ambientSource(width, height, color, intensity);
}

}  // namespace zelvo
