#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QImage>
#include <QSizeF>

#include "shared/design/coloured_mesh_item.h"
#include "shared/design/rounded_box_mesh.h"

namespace zelvo {

// How a row's part of a rounded group looks: the group's fill inside its border of one pixel in
// `edge`, with corners of `radius` on the group's first and last rows, and a divider
// `dividerThickness` high along the top of every row but the first.
struct GroupSliceLook {
  bool first = false;
  bool last = false;
  double radius = 0;
  QColor fill;
  QColor edge;
  QColor divider;
  double dividerThickness = 0;

  friend bool operator==(const GroupSliceLook&, const GroupSliceLook&) = default;
};

// The triangles of a row's part of the group, in two meshes: those drawn without blending, which
// the scene graph draws in its opaque pass, and those blended over them.
struct GroupSliceMeshes {
  RoundedBoxMesh opaque;
  RoundedBoxMesh blended;
};

// The triangles of a row's part of the group at `size`: the first row shows the box's rounded top
// end, the last its rounded bottom end (a row both first and last the whole box), and between
// them the straight sides, the border's colour with the fill inside; the divider lies over all.
// The sides of the rows between the first and the last are opaque where the look's colours are,
// so that nothing drawn over them has to wait on them in the scene graph's batches.
GroupSliceMeshes groupSliceMeshes(QSizeF size, const GroupSliceLook& look, double fringe);

// The same part painted as a picture at the screen's resolution.
QImage paintedGroupSlice(QSizeF size, const GroupSliceLook& look, qreal devicePixelRatio);

// A row's part of the rounded group that the parental screen's category rows make together. Each
// row draws its own part and nothing beyond it, so nothing is clipped, and every row's part is
// coloured triangles that the scene graph draws with the other rows' at once: the opaque sides in
// one batch, the rounded ends and dividers in another, and the rows' texts over them in a batch
// for each of their styles.
class CategoryGroupSlice : public ColouredMeshItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool first READ first WRITE setFirst NOTIFY lookChanged)
  Q_PROPERTY(bool last READ last WRITE setLast NOTIFY lookChanged)
  Q_PROPERTY(double radius READ radius WRITE setRadius NOTIFY lookChanged)
  Q_PROPERTY(QColor fill READ fill WRITE setFill NOTIFY lookChanged)
  Q_PROPERTY(QColor edge READ edge WRITE setEdge NOTIFY lookChanged)
  Q_PROPERTY(QColor divider READ divider WRITE setDivider NOTIFY lookChanged)
  Q_PROPERTY(
      double dividerThickness READ dividerThickness WRITE setDividerThickness NOTIFY lookChanged)

 public:
  explicit CategoryGroupSlice(QQuickItem* parent = nullptr);

  bool first() const { return look_.first; }
  void setFirst(bool first);
  bool last() const { return look_.last; }
  void setLast(bool last);
  double radius() const { return look_.radius; }
  void setRadius(double radius);
  QColor fill() const { return look_.fill; }
  void setFill(const QColor& fill);
  QColor edge() const { return look_.edge; }
  void setEdge(const QColor& edge);
  QColor divider() const { return look_.divider; }
  void setDivider(const QColor& divider);
  double dividerThickness() const { return look_.dividerThickness; }
  void setDividerThickness(double thickness);

 Q_SIGNALS:
  void lookChanged();

 protected:
  bool showsAnything() const override;
  QImage picture(qreal devicePixelRatio) const override;
  // The opaque triangles, with the blended ones below them in the node tree, so drawn after.
  QSGNode* trianglesNode(QSGNode* node, bool shows, double fringe) const override;

 private:
  template <typename T>
  void change(T& field, const T& value) {
    if (restyle(field, value)) {
      Q_EMIT lookChanged();
    }
  }

  GroupSliceLook look_;
};

}  // namespace zelvo
