#pragma once

#include <QString>

#include "qcoro/qcorotask.h"

namespace zelvo {

// The disk cache of downloaded pictures (logos, posters, backdrops): the folder "zelvo_images"
// inside the temporary folder. The image controls keep their files there; the storage settings
// measure and empty it.
class ImageCache {
 public:
  explicit ImageCache(const QString& temporaryFolder);

  const QString& folder() const { return folder_; }
  // The total length of the cached files; 0 when nothing was cached yet.
  QCoro::Task<qint64> sizeInBytes() const;
  // Removes every cached file; the folder stays.
  QCoro::Task<> clear() const;

 private:
  QString folder_;
};

}  // namespace zelvo
