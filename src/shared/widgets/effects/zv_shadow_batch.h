#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QList>
#include <QPointer>
#include <QQuickItem>

namespace zelvo {

class ShadowTextureCache;
class ZvHollowShadow;

// An item that draws the shadows of its descendants' resting cards (ZvHollowShadow items that are
// `batched`) before anything of its own children, with as few nodes as there are shadow pictures,
// so that the scene graph draws the shadows of many cards in one go and the cards and captions
// over them in few more. As every card of the batch lies over every shadow, a shadow leaves out
// the parts the other members' opaque shapes cover, as it leaves out its own. A shadow is drawn at
// its place in the batch as the batch finds it when it joins or moves; it is drawn without the
// opacity, scale or rotation of the items between it and the batch, which is why only a shadow that
// has none of them is batched.
class ZvShadowBatch : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit ZvShadowBatch(QQuickItem* parent = nullptr);
  ~ZvShadowBatch() override;

  // The nearest batch among the ancestors of `item`, or none.
  static ZvShadowBatch* around(const QQuickItem* item);

  // Draws `shadow` from the next frame on, until it leaves.
  void join(ZvHollowShadow* shadow);
  void leave(ZvHollowShadow* shadow);
  // A member moved, or its picture or shape changed.
  void memberChanged();

 protected:
  QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  QList<ZvHollowShadow*> members_;
  QPointer<ShadowTextureCache> textures_;
};

}  // namespace zelvo
