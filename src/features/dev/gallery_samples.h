#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QVariantList>

#include "shared/widgets/media/channel_logo.h"

namespace zelvo {

// The sample channels of the gallery's media kit, for QML (the singleton GallerySamples).
class GallerySamples : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // {number, name, gradient, quality, subtitle, progress, playing, locked, tapText}
  Q_PROPERTY(QVariantList channelRows READ channelRows CONSTANT)
  // {name, gradient}: a tile without a gradient takes the one its name picks (undefined).
  Q_PROPERTY(QVariantList channelTiles READ channelTiles CONSTANT)
  // The sports channel's logo colours, for the live card.
  Q_PROPERTY(zelvo::LogoGradient sportsGradient READ sportsGradient CONSTANT)

 public:
  using QObject::QObject;

  QVariantList channelRows() const;
  QVariantList channelTiles() const;
  LogoGradient sportsGradient() const;
};

}  // namespace zelvo
