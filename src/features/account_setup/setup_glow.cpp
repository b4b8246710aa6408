#include "features/account_setup/setup_glow.h"

#include <QColor>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>

#include "core/design/design_tokens.h"

namespace zelvo {
namespace {

// The centre lies at alignment (0, −0.3): 0.3 of the half height above the middle.
constexpr double kCentreRise = 0.3;
constexpr double kRadiusOfShorterSide = 0.62;
constexpr double kFadeEnd = 0.7;
constexpr double kGlowOpacity = 0.14;
// The texture has a pixel for every four by four of the screen.
constexpr int kReduction = 4;

}  // namespace

SetupGlow::SetupGlow(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setOpaquePainting(true);
  setSmooth(true);
  setAcceptedMouseButtons(Qt::NoButton);
}

void SetupGlow::paint(QPainter* painter) {
  const QRectF area(0, 0, width(), height());
  const QPointF centre(area.width() / 2, area.height() / 2 * (1 - kCentreRise));
  QRadialGradient glow(centre, kRadiusOfShorterSide * std::min(area.width(), area.height()));
  QColor green = QColor::fromRgba(tokens::success);
  green.setAlphaF(kGlowOpacity);
  const QColor background = QColor::fromRgba(tokens::background);
  // Over the background, so that the texture is opaque.
  painter->fillRect(area, background);
  glow.setColorAt(0, green);
  glow.setColorAt(kFadeEnd, background);
  painter->fillRect(area, glow);
}

void SetupGlow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
  QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
  if (newGeometry.size() != oldGeometry.size()) {
    const QSize reduced = (newGeometry.size() / kReduction).toSize();
    setTextureSize(reduced.expandedTo(QSize(1, 1)));
    update();
  }
}

}  // namespace zelvo
