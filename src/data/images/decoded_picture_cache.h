#pragma once

#include <QCache>
#include <QImage>
#include <QMutex>
#include <QString>
#include <optional>

namespace zelvo {

// Decoded pictures kept in memory by their request id (address, size, look and the cache's
// generation), the least recently used dropped first once their bytes pass the bound. Safe to use
// from any thread: the image provider looks up on Qt Quick's image thread, workers insert.
class DecodedPictureCache {
 public:
  // 64 MiB: about 200 poster cards at 2× or 2,000 channel logos.
  static constexpr qsizetype kDefaultBound = 64 * 1024 * 1024;

  explicit DecodedPictureCache(qsizetype boundBytes = kDefaultBound);

  std::optional<QImage> find(const QString& id) const;
  bool contains(const QString& id) const;
  // Keeps the picture unless it alone is over the bound.
  void insert(const QString& id, const QImage& picture);
  void clear();

 private:
  mutable QMutex mutex_;
  mutable QCache<QString, QImage> pictures_;
};

}  // namespace zelvo
