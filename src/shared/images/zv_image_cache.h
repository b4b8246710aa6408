#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QString>
#include <memory>

class QJSEngine;
class QQmlEngine;

namespace zelvo {

class ImageCache;

// The image cache as ZvImage sees it: what kind a source is, the picture address of a source for
// a box, whether a picture is ready in memory (and opaque), and the cache's generation, which moves
// on when the cache is cleared. In QML the singleton ZvImageCache of the engine's container.
class ZvImageCache : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  // An int, the one integer type QML compiles its bindings over: the cache is cleared far fewer
  // times than an int counts, and a binding only needs to see it change.
  Q_PROPERTY(int generation READ generation NOTIFY generationChanged)

 public:
  // ImageSourceKind, for QML.
  enum Kind { None, Asset, Network, Refused };
  Q_ENUM(Kind)

  explicit ZvImageCache(std::shared_ptr<const ImageCache> cache);

  int generation() const;

  Q_INVOKABLE zelvo::ZvImageCache::Kind kindOf(const QString& source) const;
  // "image://zvimage/…" for an asset or network source shown in a box of `width` × `height`
  // logical pixels at `ratio` device pixels each, with the look asked for (Image's fill mode and
  // alignments; the horizontal one mirrored when `mirrored`); empty for a source that is not
  // opened, and for a box with no area yet (a picture is requested once it is laid out). Pass the
  // generation, so that a binding follows it.
  Q_INVOKABLE QString address(int generation, const QString& source, qreal width, qreal height,
                              qreal ratio, qreal radius, bool blurred, int fillMode,
                              int horizontalAlignment, int verticalAlignment, bool mirrored) const;
  // Whether the picture of an address waits decoded in memory, to be shown at once.
  Q_INVOKABLE bool isReady(const QString& address) const;
  // Whether the picture of an address, waiting in memory, is opaque but where its corners are
  // cut; false when it is not in memory.
  Q_INVOKABLE bool isOpaque(const QString& address) const;

  // The instance over the cache of the container whose widget services `qmlEngine` has; it gives
  // the engine's image provider that cache.
  static ZvImageCache* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

 Q_SIGNALS:
  void generationChanged();

 private:
  std::shared_ptr<const ImageCache> cache_;
};

}  // namespace zelvo
