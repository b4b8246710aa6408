#include "engine/texture_atlas.h"

#include <QByteArray>
#include <QtMath>
#include <cmath>

namespace zelvo::engine {
namespace {

constexpr int kAtlasLogicalSide = 1024;

}  // namespace

int textureAtlasSide(qreal devicePixelRatio) {
  const auto side = quint32(std::ceil(kAtlasLogicalSide * qMax(devicePixelRatio, qreal(1))));
  return int(qNextPowerOfTwo(side - 1));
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
