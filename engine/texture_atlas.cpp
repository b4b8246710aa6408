#include "engine/texture_atlas.h"

#include <QByteArray>
#include <cmath>

namespace zelvo::engine {
namespace {

constexpr int kAtlasLogicalSide = 1024;

}  // namespace

int textureAtlasSide(qreal devicePixelRatio) {
  return int(std::ceil(kAtlasLogicalSide * qMax(devicePixelRatio, qreal(1))));
}

void sizeTextureAtlas(qreal devicePixelRatio) {
  const QByteArray side = QByteArray::number(textureAtlasSide(devicePixelRatio));
  for (const char* name : {"QSG_ATLAS_WIDTH", "QSG_ATLAS_HEIGHT"}) {
    if (!qEnvironmentVariableIsSet(name)) {
      qputenv(name, side);
    }
  }
}

}  // namespace zelvo::engine
