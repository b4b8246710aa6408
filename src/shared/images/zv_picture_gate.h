#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QPointer>
#include <QQuickItem>
#include <QString>

namespace zelvo {

class ZvImageCache;

// Holds a picture's address back until the picture has stayed in view for a whole frame, so that
// a cell a fast scroll carries past within a frame asks for nothing (no download, no decode, no
// upload); it shows its skeleton meanwhile. `address` follows `wanted`: at once to an empty
// address or to one whose picture waits in memory (shown at once, as before), else to empty
// first and then, once a frame has shown the item's box within its window with the wanted address
// and the next one begins, to the wanted address. Fill the picture's box with it. While it holds
// an address back on the window it asks the window for the next frame; off the window (in a
// list's rows kept beyond its edge), or in none, it asks for nothing and waits. A hidden item's
// wanted address is empty, so it waits for nothing.
class ZvPictureGate : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT
  // The image cache, which knows the pictures waiting in memory.
  Q_PROPERTY(zelvo::ZvImageCache* cache READ cache WRITE setCache NOTIFY cacheChanged)
  Q_PROPERTY(QString wanted READ wanted WRITE setWanted NOTIFY wantedChanged)
  Q_PROPERTY(QString address READ address NOTIFY addressChanged)

 public:
  explicit ZvPictureGate(QQuickItem* parent = nullptr);

  ZvImageCache* cache() const { return cache_; }
  void setCache(ZvImageCache* cache);
  const QString& wanted() const { return wanted_; }
  void setWanted(const QString& wanted);
  const QString& address() const { return address_; }

 Q_SIGNALS:
  void cacheChanged();
  void wantedChanged();
  void addressChanged();

 protected:
  void itemChange(ItemChange change, const ItemChangeData& value) override;

 private:
  // Passes the wanted address on at once, or starts holding it back.
  void follow();
  void setAddress(const QString& address);
  // Counts the frames that begin while an address is held back.
  void watchFrames(QQuickWindow* window);
  void frameBegins();
  // Whether the item's box lies at least partly within its window.
  bool onScreen() const;

  QPointer<ZvImageCache> cache_;
  QString wanted_;
  QString address_;
  // Frames begun since the wanted address was last set: the first shows it, the second begins
  // after it was shown.
  int framesBegun_ = 0;
  bool holding_ = false;
  QMetaObject::Connection frames_;
};

}  // namespace zelvo
