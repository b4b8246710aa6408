#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QImage>

#include "shared/design/coloured_mesh_item.h"
#include "shared/design/rounded_box_mesh.h"

class QVariantAnimation;

namespace zelvo {

// A transparent picture of `size` at the screen's resolution, to paint shapes on in logical pixels.
QImage clearPicture(QSizeF size, qreal devicePixelRatio);

// The box of `style` as a picture of `size` at the screen's resolution, painted as Rectangle paints
// one: the border inside the edge, beside the fill rather than over it.
QImage paintedRoundedBox(QSizeF size, const RoundedBoxStyle& style, qreal devicePixelRatio);

// An item that draws a rounded box filling it from the few, narrow triangles of roundedBoxMesh.
// The scene graph's own rounded rectangle lays every corner's rows across the whole width, which
// a software rasteriser pays for by the tile, and a page shows dozens of such boxes (chips,
// badges, thumbnails, rows, blocks). The box is the subclass's; a box with nothing to show draws
// nothing, and the software scene graph, which draws no coloured triangles, gets the box as a
// painted picture. Every box has its corners' `radius`.
class RoundedBoxItem : public ColouredMeshItem {
  Q_OBJECT
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY radiusChanged)

 public:
  explicit RoundedBoxItem(QQuickItem* parent = nullptr);

  double radius() const { return radius_; }
  void setRadius(double radius);

 Q_SIGNALS:
  void radiusChanged();

 protected:
  virtual RoundedBoxStyle boxStyle() const = 0;

  bool showsAnything() const override;
  QSGNode* trianglesNode(QSGNode* node, bool shows, double fringe) const override;
  QImage picture(qreal devicePixelRatio) const override;

 private:
  double radius_ = 0;
};

// A rounded box in one colour inside an optional border, drawn as Rectangle draws one with the
// same radius, colour and border, at a fraction of the cost:
//
//   ZvRoundedBox { radius: 12; color: ZvTheme.fieldFill; borderWidth: 1; borderColor: ... }
//
// Transparent until given a colour. A box that lies on one opaque colour may be given it as its
// `ground`: drawn opaque, blended with it beforehand, it leaves what lies over it free to be drawn
// in one batch with its like over other boxes.
//
// With a `colorChangeDuration`, a colour given once the box is made is shown over that many
// milliseconds, from the colour drawn then, as a ColorAnimation would show it; without the cost
// that a Behavior adds to every box made.
class ZvRoundedBox : public RoundedBoxItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
  Q_PROPERTY(int colorChangeDuration READ colorChangeDuration WRITE setColorChangeDuration NOTIFY
                 colorChangeDurationChanged)
  Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor NOTIFY borderColorChanged)
  Q_PROPERTY(double borderWidth READ borderWidth WRITE setBorderWidth NOTIFY borderWidthChanged)
  Q_PROPERTY(QColor ground READ ground WRITE setGround NOTIFY groundChanged)

 public:
  explicit ZvRoundedBox(QQuickItem* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);
  QColor borderColor() const { return borderColor_; }
  void setBorderColor(const QColor& color);
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width);
  QColor ground() const { return ground_; }
  void setGround(const QColor& ground);
  int colorChangeDuration() const { return colorChangeDuration_; }
  void setColorChangeDuration(int duration);

 Q_SIGNALS:
  void colorChanged();
  void colorChangeDurationChanged();
  void borderColorChanged();
  void borderWidthChanged();
  void groundChanged();

 protected:
  RoundedBoxStyle boxStyle() const override;

 private:
  // Moves the colour drawn to `color_` over the change's duration.
  void changeColorGradually();

  QColor color_ = Qt::transparent;
  // The colour drawn: `color_`, or on its way there.
  QColor drawnColor_ = Qt::transparent;
  int colorChangeDuration_ = 0;
  // Made at the first gradual change.
  QVariantAnimation* colorChange_ = nullptr;
  QColor borderColor_ = Qt::transparent;
  double borderWidth_ = 0;
  QColor ground_ = Qt::transparent;
};

}  // namespace zelvo
