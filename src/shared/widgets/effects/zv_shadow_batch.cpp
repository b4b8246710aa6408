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

// The patches of the members that draw one picture, in one node.
struct PictureGroup {
  std::shared_ptr<QSGTexture> texture;
  QList<PlacedNinePatch> patches;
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
  std::vector<PictureGroup> groups;
  for (const ZvHollowShadow* member : std::as_const(members_)) {
    const QString id = member->pictureId();
    if (!textures_ || id.isEmpty() || member->width() <= 0 || member->height() <= 0) {
      continue;
    }
    std::shared_ptr<QSGTexture> texture = textures_->texture(id);
    if (!texture) {
      continue;
    }
    auto group = std::find_if(groups.begin(), groups.end(), [&](const PictureGroup& drawn) {
      return drawn.texture == texture && drawn.patches.size() < HollowShadowNode::kMostPatches;
    });
    if (group == groups.end()) {
      group = groups.insert(groups.end(), PictureGroup{.texture = texture, .patches = {}});
    }
    group->patches.append({.origin = member->mapToItem(this, QPointF(0, 0)),
                           .patch = member->ninePatch(texture->textureSize())});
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
