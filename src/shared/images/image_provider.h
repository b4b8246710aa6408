#pragma once

#include <QMutex>
#include <QQuickAsyncImageProvider>
#include <QSize>
#include <QString>
#include <memory>

namespace zelvo {

class DecodedPictureCache;
class ImageCache;
class ImageDownloads;

// The name ZvImage's pictures are served under: image://zvimage/<PictureRequest id>.
inline constexpr auto kZvImageProvider = "zvimage";

// Serves ZvImage's pictures from the image cache: from its memory cache when it holds them, else
// the program's own pictures from its resources and network pictures through its downloads
// (shared by every request of an address), each decoded by a worker of the global thread pool at
// the size it is shown. A request Qt Quick cancels (its Image destroyed, or given another source)
// releases its download. A picture that cannot be had arrives as an empty picture, not as an
// error, because Qt Quick prints an Image's load error as a warning; ZvImage reads an empty
// picture as a failure.
class ZvImageProvider final : public QQuickAsyncImageProvider {
 public:
  // Given the container's cache by ZvImageCache, on the UI thread, before any ZvImage asks.
  void attach(const ImageCache& cache);

  QQuickImageResponse* requestImageResponse(const QString& id, const QSize& requestedSize) override;

 private:
  mutable QMutex mutex_;
  std::shared_ptr<ImageDownloads> downloads_;
  std::shared_ptr<DecodedPictureCache> pictures_;
};

}  // namespace zelvo
