#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

class QQuickWindow;
class QSGTexture;

namespace zelvo {

// The shadow pictures of one window as textures, one per picture id (corners, blur and colour),
// shared by every shadow drawing it: made by the window's scene graph from the same picture the
// shadow image provider serves, and let go with it. A child of its window; used only by the
// thread that renders the window.
class ShadowTextureCache final : public QObject {
  Q_OBJECT

 public:
  // The window's cache, made on first use. Call on the window's thread.
  static ShadowTextureCache* of(QQuickWindow* window);

  // The texture of the picture `id` names (an id of the shadow image provider), or none for an id
  // that names no shadow. Call while the scene graph synchronises.
  std::shared_ptr<QSGTexture> texture(const QString& id);

 private:
  explicit ShadowTextureCache(QQuickWindow* window);

  // Lets the textures no shadow draws any more go, once more than a few are kept.
  void trim();

  QQuickWindow* window_;
  QHash<QString, std::shared_ptr<QSGTexture>> textures_;
};

}  // namespace zelvo
