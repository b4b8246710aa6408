/*
 * Keeps decoded images in a QCache weighed by bytes, with one mutex around every access because
 * even a lookup reorders the entries.
 */
#include "data/images/decoded_picture_cache.h"

#include <QMutexLocker>

namespace zelvo {

DecodedPictureCache::DecodedPictureCache(qsizetype boundBytes) : pictures_(boundBytes) {}

std::optional<QImage> DecodedPictureCache::find(const QString& id) const {
  const QMutexLocker lock(&mutex_);
  const QImage* picture = pictures_.object(id);  // also marks it as the most recently used
  // Copied under the lock, since another thread's insert may delete the cached image once it is
  // released.
  return picture ? std::optional<QImage>(*picture) : std::nullopt;
}

bool DecodedPictureCache::contains(const QString& id) const {
  const QMutexLocker lock(&mutex_);
  return pictures_.contains(id);
}

void DecodedPictureCache::insert(const QString& id, const QImage& picture) {
  const QMutexLocker lock(&mutex_);
  // The QCache owns the new image and deletes it at once when it is too large.
  pictures_.insert(id, new QImage(picture), picture.sizeInBytes());
}

void DecodedPictureCache::clear() {
  const QMutexLocker lock(&mutex_);
  pictures_.clear();
}

}  // namespace zelvo
