#pragma once

#include <QList>
#include <QPointF>
#include <QSGGeometry>
#include <QSGGeometryNode>
#include <QSGOpaqueTextureMaterial>
#include <QSGTextureMaterial>
#include <memory>

#include "shared/widgets/effects/hollow_nine_patch.h"

class QSGTexture;

namespace zelvo {

// A nine-patch of a shadow's picture whose item's top left corner lies at `origin` in the node's
// coordinates.
struct PlacedNinePatch {
  QPointF origin;
  HollowNinePatch patch;

  friend bool operator==(const PlacedNinePatch&, const PlacedNinePatch&) = default;
};

// Shadows' nine-patches over one picture as textured triangles, sampled at the nearest texel, in
// the atlas's part the texture holds. The holes are left out only while nothing above makes the
// shadows and their shapes see-through (the limit is the renderer's own for opaque drawing):
// through a see-through shape the whole picture shows.
class HollowShadowNode final : public QSGGeometryNode {
 public:
  // The most vertices one node's patches have: they are numbered in 16 bits.
  static constexpr qsizetype kMostVertices = 65536;

  static qsizetype verticesOf(const HollowNinePatch& patch) {
    return patch.columns.size() * patch.rows.size();
  }

  HollowShadowNode();

  void setTexture(std::shared_ptr<QSGTexture> texture);
  const QSGTexture* texture() const { return texture_.get(); }

  // Lays the patches out before the frame is drawn.
  void setPatches(QList<PlacedNinePatch> patches);

  void preprocess() override;

 private:
  void layOut(bool hollow);

  QSGGeometry geometry_;
  QSGOpaqueTextureMaterial opaqueMaterial_;
  QSGTextureMaterial material_;
  std::shared_ptr<QSGTexture> texture_;
  QList<PlacedNinePatch> patches_;
  bool laidOut_ = false;
  bool hollow_ = false;
};

}  // namespace zelvo
