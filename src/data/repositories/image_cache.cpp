#include "data/repositories/image_cache.h"

#include "data/core/background.h"
#include "data/repositories/folder_size.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

ImageCache::ImageCache(const QString& temporaryFolder)
    : folder_(temporaryFolder + u"/zelvo_images"_s) {}

QCoro::Task<qint64> ImageCache::sizeInBytes() const {
  return runInBackground(&folderSize, folder_);
}

QCoro::Task<> ImageCache::clear() const {
  return runInBackground(&emptyFolder, folder_);
}

}  // namespace zelvo
