#include "shared/widgets/effects/shadow_texture_cache.h"

#include <QQuickWindow>
#include <QSGTexture>
#include <optional>
#include <variant>

#include "shared/widgets/effects/shadow_image_provider.h"
#include "shared/widgets/effects/shadow_painter.h"

namespace zelvo {
namespace {

// Textures no shadow draws are kept for a while (a card's raised look comes and goes) as long as
// the cache holds no more than this many.
constexpr qsizetype kKeptTextures = 16;

}  // namespace

ShadowTextureCache::ShadowTextureCache(QQuickWindow* window) : QObject(window), window_(window) {
  // The textures belong to the scene graph and must go before it does.
  connect(
      window, &QQuickWindow::sceneGraphInvalidated, this, [this] { textures_.clear(); },
      Qt::DirectConnection);
}

ShadowTextureCache* ShadowTextureCache::of(QQuickWindow* window) {
  auto* cache = window->findChild<ShadowTextureCache*>(QString(), Qt::FindDirectChildrenOnly);
  return cache ? cache : new ShadowTextureCache(window);
}

std::shared_ptr<QSGTexture> ShadowTextureCache::texture(const QString& id) {
  if (const auto kept = textures_.constFind(id); kept != textures_.cend()) {
    return *kept;
  }
  const std::optional<EffectPicture> picture = effectPictureFromId(id);
  const auto* shadow = picture ? std::get_if<ShadowPicture>(&*picture) : nullptr;
  if (!shadow) {
    return nullptr;
  }
  // As the image provider's picture is made a texture: in the shared atlas when it fits.
  std::shared_ptr<QSGTexture> texture(
      window_->createTextureFromImage(paintShadow(*shadow), QQuickWindow::TextureCanUseAtlas));
  if (!texture) {
    return nullptr;
  }
  trim();
  textures_.insert(id, texture);
  return texture;
}

void ShadowTextureCache::trim() {
  if (textures_.size() < kKeptTextures) {
    return;
  }
  textures_.removeIf([](const auto& entry) { return entry.value().use_count() == 1; });
}

}  // namespace zelvo
