#include "shared/widgets/effects/zv_shadow_batch.h"

#include <QQuickWindow>
#include <QSGNode>
#include <QSGTexture>
#include <algorithm>
#include <memory>
#include <vector>

#include "shared/widgets/effects/hollow_shadow_node.h"
#include "shared/widgets/effects/shadow_texture_cache.h"
#include "shared/widgets/effects/zv_hollow_shadow.h"

namespace zelvo {
namespace {

// A member with a picture to draw, `origin` its top left corner in the batch.
struct DrawnMember {
  const ZvHollowShadow* shadow;
  std::shared_ptr<QSGTexture> texture;
  QPointF origin;
  // Its card's part among the parts the members' cards cover.
  qsizetype card;
};

// What the cards of the batch other than the member's own cover of its shadow, in its own
// coordinates, from the parts each card covers in the batch's: every card lies over every shadow
// of the batch.
QList<QRectF> coveredByOthers(const DrawnMember& member, const QList<QRectF>& covered) {
  const QRectF area(member.origin, member.shadow->size());
  QList<QRectF> parts;
  for (qsizetype card = 0; card < covered.size(); ++card) {
    if (card != member.card && covered[card].intersects(area)) {
      parts.append(covered[card].translated(-member.origin));
    }
  }
  return parts;
}

// The patches of the members that draw one picture, in one node.
struct PictureGroup {
  std::shared_ptr<QSGTexture> texture;
  QList<PlacedNinePatch> patches;
  qsizetype vertices = 0;
};

}  // namespace

ZvShadowBatch::ZvShadowBatch(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

ZvShadowBatch::~ZvShadowBatch() {
  for (ZvHollowShadow* member : std::as_const(members_)) {
    member->leaveBatch();
  }
}

ZvShadowBatch* ZvShadowBatch::around(const QQuickItem* item) {
  for (QQuickItem* above = item->parentItem(); above; above = above->parentItem()) {
    if (auto* batch = qobject_cast<ZvShadowBatch*>(above)) {
      return batch;
    }
  }
  return nullptr;
}

void ZvShadowBatch::join(ZvHollowShadow* shadow) {
  members_.append(shadow);
  update();
}

void ZvShadowBatch::leave(ZvHollowShadow* shadow) {
  members_.removeOne(shadow);
  update();
}

void ZvShadowBatch::memberChanged() {
  update();
}

void ZvShadowBatch::itemChange(ItemChange change, const ItemChangeData& value) {
  if (change == ItemSceneChange) {
    textures_ = value.window ? ShadowTextureCache::of(value.window) : nullptr;
  }
  QQuickItem::itemChange(change, value);
}

QSGNode* ZvShadowBatch::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
  // The parts the members' cards cover whole, in the batch's coordinates.
  QList<QRectF> covered;
  std::vector<DrawnMember> drawn;
  for (const ZvHollowShadow* member : std::as_const(members_)) {
    const QPointF origin = member->mapToItem(this, QPointF(0, 0));
    covered.append(member->coveredPart().translated(origin));
    const QString id = member->pictureId();
    if (!textures_ || id.isEmpty() || member->width() <= 0 || member->height() <= 0) {
      continue;
    }
    std::shared_ptr<QSGTexture> texture = textures_->texture(id);
    if (texture) {
      drawn.push_back({.shadow = member,
                       .texture = std::move(texture),
                       .origin = origin,
                       .card = covered.size() - 1});
    }
  }
  std::vector<PictureGroup> groups;
  for (const DrawnMember& member : drawn) {
    HollowNinePatch patch =
        member.shadow->ninePatch(member.texture->textureSize(), coveredByOthers(member, covered));
    const qsizetype vertices = HollowShadowNode::verticesOf(patch);
    auto group = std::find_if(groups.begin(), groups.end(), [&](const PictureGroup& drawing) {
      return drawing.texture == member.texture &&
             drawing.vertices + vertices <= HollowShadowNode::kMostVertices;
    });
    if (group == groups.end()) {
      group = groups.insert(groups.end(),
                            PictureGroup{.texture = member.texture, .patches = {}, .vertices = 0});
    }
    group->patches.append({.origin = member.origin, .patch = std::move(patch)});
    group->vertices += vertices;
  }
  if (groups.empty()) {
    delete node;
    return nullptr;
  }
  if (!node) {
    node = new QSGNode;
  }
  QSGNode* reused = node->firstChild();
  for (PictureGroup& group : groups) {
    auto* shadows = static_cast<HollowShadowNode*>(reused);
    if (shadows) {
      reused = reused->nextSibling();
    } else {
      shadows = new HollowShadowNode;
      node->appendChildNode(shadows);
    }
    shadows->setTexture(std::move(group.texture));
    shadows->setPatches(std::move(group.patches));
  }
  while (reused) {
    QSGNode* unused = reused;
    reused = reused->nextSibling();
    node->removeChildNode(unused);
    delete unused;
  }
  return node;
}

}  // namespace zelvo
