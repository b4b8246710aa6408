/*
 * Ties together the image downloads with their disk folder, the decoded pictures in memory and a
 * generation counter. The folder is made first and then handed to the downloads; measuring it runs
 * in the background because the walk blocks.
 */
#include "data/repositories/image_cache.h"

#include <QDir>
#include <QFuture>

#include "data/core/background.h"
#include "data/images/decoded_picture_cache.h"
#include "data/images/image_downloads.h"
#include "data/repositories/folder_size.h"
#include "qcoro/qcorofuture.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

namespace {

QString madeCacheFolder(const QString& temporaryFolder) {
  const QString folder = temporaryFolder + u"/zelvo_images"_s;
  // The disk cache would make it under the process's umask.
  QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return folder;
}

}  // namespace

ImageCache::ImageCache(const QString& temporaryFolder)
    : folder_(madeCacheFolder(temporaryFolder)),
      downloads_(std::make_shared<ImageDownloads>(folder_)),
      pictures_(std::make_shared<DecodedPictureCache>()),
      generation_(std::make_unique<Observable<quint64>>(0)) {}

ImageCache::~ImageCache() = default;

QCoro::Task<qint64> ImageCache::sizeInBytes() const {
  return runInBackground(&folderSize, folder_);
}

QCoro::Task<> ImageCache::clear() const {
  const QFuture<void> emptied = downloads_->clear();
  // Disk first, then memory, then the generation: a picture that loaded again before both were
  // empty could be answered from the old contents.
  co_await emptied;
  pictures_->clear();
  generation_->set(generation_->value() + 1);
}

}  // namespace zelvo
