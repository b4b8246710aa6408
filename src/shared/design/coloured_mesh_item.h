#pragma once

#include <QImage>
#include <QQuickItem>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include "shared/design/rounded_box_mesh.h"

namespace zelvo {

// Coloured triangles as one node of the scene graph. Blended, they are drawn over what lies below
// in the scene graph's pass of see-through nodes; opaque (every colour without transparency), in
// its opaque pass, where nothing else drawn in a frame waits on them to be batched together.
class ColouredMeshNode final : public QSGGeometryNode {
 public:
  enum class Blending { blended, opaque };

  explicit ColouredMeshNode(Blending blending = Blending::blended);

  void show(const RoundedBoxMesh& mesh);
  void setBlending(Blending blending);

 private:
  QSGGeometry geometry_;
  QSGVertexColorMaterial material_;
};

// An item drawn as coloured triangles, which the scene graph draws together with every other such
// item's in a frame; the software scene graph, which draws no coloured triangles, gets the same
// shapes as a painted picture instead. What it draws is the subclass's: an item with nothing to
// show draws nothing.
class ColouredMeshItem : public QQuickItem {
  Q_OBJECT

 public:
  explicit ColouredMeshItem(QQuickItem* parent = nullptr);

 protected:
  // Whether anything would be drawn at all, size aside.
  virtual bool showsAnything() const = 0;
  // The node of the triangles that draw the item at its size, smoothed over an edge `fringe` wide:
  // `node` as this function made it before, laid out again, or a new one when it is null. While
  // the item `shows` nothing it keeps its node, empty: the items of lists and guides are hidden
  // and shown again as their slots are used again.
  virtual QSGNode* trianglesNode(QSGNode* node, bool shows, double fringe) const = 0;
  // The same shapes painted at the screen's resolution, for the software scene graph.
  virtual QImage picture(qreal devicePixelRatio) const = 0;

  // Sets a field the item is drawn from to `value` and draws it again; whether it changed.
  template <typename T>
  bool restyle(T& field, const T& value) {
    if (field == value) {
      return false;
    }
    field = value;
    update();
    return true;
  }

  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
};

}  // namespace zelvo
