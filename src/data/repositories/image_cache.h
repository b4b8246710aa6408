#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

#include "core/async/observable.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

class DecodedPictureCache;
class ImageDownloads;

// The program's one picture cache (logos, posters, backdrops): downloads on a network thread of
// their own with a disk cache in the folder "zelvo_images" inside the program's own temporary
// folder (made open to its owner alone), and the decoded pictures in memory. The image controls
// read through it; the storage settings measure and empty its folder. Made and used on the UI
// thread; its downloads and memory cache are safe to use from any thread.
class ImageCache {
 public:
  explicit ImageCache(const QString& temporaryFolder);
  ~ImageCache();

  const QString& folder() const { return folder_; }
  // The total length of the cached files; 0 when nothing was cached yet.
  QCoro::Task<qint64> sizeInBytes() const;
  // Stops the downloads under way, empties the disk cache (every file in the folder; the folder
  // stays) and the memory cache, then moves the generation on, so that every picture shown loads
  // again.
  QCoro::Task<> clear() const;

  const std::shared_ptr<ImageDownloads>& downloads() const { return downloads_; }
  const std::shared_ptr<DecodedPictureCache>& pictures() const { return pictures_; }
  // Carried in every picture's address: a new generation is a new address.
  const Observable<quint64>& generation() const { return *generation_; }

 private:
  QString folder_;
  std::shared_ptr<ImageDownloads> downloads_;
  std::shared_ptr<DecodedPictureCache> pictures_;
  std::unique_ptr<Observable<quint64>> generation_;
};

}  // namespace zelvo
