/*
 * Draws rounded boxes, as triangles for the scene graph or as a painted picture, both from the
 * style that the subclass returns. Setters store a value through restyle, which asks for a redraw,
 * and signal only a real change. The plain box keeps two colours, the one asked for and the one
 * drawn; an animation moves the second towards the first when a duration is set.
 */
#include "shared/design/rounded_box.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>

namespace zelvo {

QImage clearPicture(QSizeF size, qreal devicePixelRatio) {
  // Rounded up so that a fractional size is covered to its edge: 10.5 logical pixels at ratio 1
  // take 11.
  QImage picture(int(std::ceil(size.width() * devicePixelRatio)),
                 int(std::ceil(size.height() * devicePixelRatio)),
                 QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(devicePixelRatio);
  // A new QImage holds uninitialised pixels, so it has to be cleared before shapes are blended
  // onto it.
  picture.fill(Qt::transparent);
  return picture;
}

QImage paintedRoundedBox(QSizeF size, const RoundedBoxStyle& style, qreal devicePixelRatio) {
  QImage picture = clearPicture(size, devicePixelRatio);
  // At most half the shorter side, so a 40 × 20 box with radius 999 gets 10 and becomes a pill.
  const double radius = std::clamp(style.radius, 0.0, std::min(size.width(), size.height()) / 2);
  const double border =
      std::clamp(style.borderWidth, 0.0, std::min(size.width(), size.height()) / 2);
  QPainterPath outline;
  outline.addRoundedRect(QRectF(QPointF(0, 0), size), radius, radius);
  QPainterPath inside;
  // The inner corners share their centres with the outer ones: radius 12 with a border of 2 leaves
  // 10, and a border wider than the radius leaves square corners.
  inside.addRoundedRect(QRectF(QPointF(0, 0), size).adjusted(border, border, -border, -border),
                        std::max(radius - border, 0.0), std::max(radius - border, 0.0));
  QLinearGradient fill(0, 0, size.width(), 0);
  fill.setColorAt(0, style.fillStart);
  fill.setColorAt(1, style.fillEnd);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(inside, fill);
  if (border > 0) {
    // Only the ring between the two outlines is filled, so a translucent border does not mix with
    // the fill.
    painter.fillPath(outline.subtracted(inside), style.border);
  }
  return picture;
}

RoundedBoxItem::RoundedBoxItem(QQuickItem* parent) : ColouredMeshItem(parent) {}

void RoundedBoxItem::setRadius(double radius) {
  if (restyle(radius_, radius)) {
    Q_EMIT radiusChanged();
  }
}

bool RoundedBoxItem::showsAnything() const {
  const RoundedBoxStyle style = boxStyle();
  return style.fillStart.alpha() > 0 || style.fillEnd.alpha() > 0 ||
         (style.borderWidth > 0 && style.border.alpha() > 0);
}

QSGNode* RoundedBoxItem::trianglesNode(QSGNode* node, bool shows, double fringe) const {
  // The cast relies on the node being one that this function returned earlier.
  auto* triangles = static_cast<ColouredMeshNode*>(node);
  if (!triangles) {
    triangles = new ColouredMeshNode;
  }
  const RoundedBoxStyle style = boxStyle();
  // Set on every call, because a kept node may have been laid out for a style of the other kind.
  triangles->setBlending(liesOnGround(style) ? ColouredMeshNode::Blending::opaque
                                             : ColouredMeshNode::Blending::blended);
  triangles->show(shows ? roundedBoxMesh(size(), style, fringe) : RoundedBoxMesh{});
  return triangles;
}

QImage RoundedBoxItem::picture(qreal devicePixelRatio) const {
  return paintedRoundedBox(size(), boxStyle(), devicePixelRatio);
}

ZvRoundedBox::ZvRoundedBox(QQuickItem* parent) : RoundedBoxItem(parent) {}

void ZvRoundedBox::setColor(const QColor& color) {
  // Compared with the colour asked for, not the one drawn, so repeating the target during a change
  // does not restart it.
  if (color_ == color) {
    return;
  }
  color_ = color;
  Q_EMIT colorChanged();
  // Colours set while QML is still creating the item are shown at once; only later ones are
  // animated.
  if (colorChangeDuration_ > 0 && isComponentComplete()) {
    changeColorGradually();
    return;
  }
  // A change still running would otherwise overwrite the new colour at its next step.
  if (colorChange_ != nullptr) {
    colorChange_->stop();
  }
  restyle(drawnColor_, color_);
}

void ZvRoundedBox::setColorChangeDuration(int duration) {
  if (colorChangeDuration_ != duration) {
    // Read when a change starts, so one already running keeps its old duration.
    colorChangeDuration_ = duration;
    Q_EMIT colorChangeDurationChanged();
  }
}

void ZvRoundedBox::changeColorGradually() {
  if (colorChange_ == nullptr) {
    // Owned by the item as its child and used again for later changes.
    colorChange_ = new QVariantAnimation(this);
    connect(colorChange_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& shown) { restyle(drawnColor_, shown.value<QColor>()); });
  }
  colorChange_->stop();
  colorChange_->setDuration(colorChangeDuration_);
  // Starting from the colour on screen avoids a jump when a new colour arrives halfway through a
  // change.
  colorChange_->setStartValue(drawnColor_);
  colorChange_->setEndValue(color_);
  colorChange_->start();
}

void ZvRoundedBox::setBorderColor(const QColor& color) {
  if (restyle(borderColor_, color)) {
    Q_EMIT borderColorChanged();
  }
}

void ZvRoundedBox::setGround(const QColor& ground) {
  if (restyle(ground_, ground)) {
    Q_EMIT groundChanged();
  }
}

void ZvRoundedBox::setBorderWidth(double width) {
  if (restyle(borderWidth_, width)) {
    Q_EMIT borderWidthChanged();
  }
}

RoundedBoxStyle ZvRoundedBox::boxStyle() const {
  // Both ends of the gradient get the same colour, which makes the fill flat.
  return {.fillStart = drawnColor_,
          .fillEnd = drawnColor_,
          .border = borderColor_,
          .borderWidth = borderWidth_,
          .radius = radius(),
          .ground = ground_};
}

}  // namespace zelvo
