#include "shared/images/image_provider.h"

#include <QFile>
#include <QImage>
#include <QMutexLocker>
#include <QQuickTextureFactory>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <optional>
#include <utility>

#include "data/images/decoded_picture_cache.h"
#include "data/images/image_downloads.h"
#include "data/images/image_source.h"
#include "data/repositories/image_cache.h"
#include "shared/images/picture_decoder.h"
#include "shared/images/picture_request.h"

namespace zelvo {
namespace {

class PictureResponse;

// What a request's workers share with its response: whether the picture is still wanted, and the
// way back to the response, which lives on Qt Quick's image thread and may go at any moment after
// it has finished.
class PictureHandoff {
 public:
  explicit PictureHandoff(PictureResponse* response) : response_(response) {}

  bool wanted() const { return wanted_.load(); }
  void cancel() { wanted_.store(false); }
  // The response is going; nothing may reach it any more.
  void detach() {
    const QMutexLocker lock(&mutex_);
    response_ = nullptr;
    wanted_.store(false);
  }
  // Hands the picture (null for none) to the response on its own thread.
  void hand(const QImage& picture);

 private:
  QMutex mutex_;
  PictureResponse* response_;
  std::atomic<bool> wanted_{true};
};

class PictureResponse final : public QQuickImageResponse {
 public:
  PictureResponse() : handoff_(std::make_shared<PictureHandoff>(this)) {}
  ~PictureResponse() override { handoff_->detach(); }

  const std::shared_ptr<PictureHandoff>& handoff() const { return handoff_; }
  void setRelease(std::function<void()> release) { release_ = std::move(release); }

  // On the response's thread.
  void finish(const QImage& picture) {
    if (finished_) {
      return;
    }
    finished_ = true;
    picture_ = picture;
    Q_EMIT finished();
  }

  QQuickTextureFactory* textureFactory() const override {
    // Null for an empty picture: Qt Quick then shows nothing and reports no error.
    return picture_.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(picture_);
  }

  void cancel() override {
    handoff_->cancel();
    if (release_) {
      std::exchange(release_, {})();
    }
    finish({});
  }

 private:
  std::shared_ptr<PictureHandoff> handoff_;
  std::function<void()> release_;
  QImage picture_;
  bool finished_ = false;
};

void PictureHandoff::hand(const QImage& picture) {
  const QMutexLocker lock(&mutex_);
  if (!response_) {
    return;
  }
  // Posted, so that the response finishes on its own thread after Qt Quick has connected to it.
  QMetaObject::invokeMethod(
      response_, [response = response_, picture] { response->finish(picture); },
      Qt::QueuedConnection);
}

// Decodes on a worker of the global pool, keeps the picture in the memory cache and hands it on.
void decodeInBackground(QByteArray bytes, const PictureRequest& request,
                        std::shared_ptr<DecodedPictureCache> pictures,
                        std::shared_ptr<PictureHandoff> handoff) {
  QThreadPool::globalInstance()->start([bytes = std::move(bytes), request,
                                        pictures = std::move(pictures),
                                        handoff = std::move(handoff)] {
    if (!handoff->wanted()) {
      return;
    }
    const QImage picture = decodePicture(bytes, request.target);
    if (!picture.isNull()) {
      pictures->insert(request.id(), picture);
    }
    handoff->hand(picture);
  });
}

// Reads one of the program's own pictures on a worker, then decodes it there.
void loadAssetInBackground(const QString& resource, const PictureRequest& request,
                           std::shared_ptr<DecodedPictureCache> pictures,
                           std::shared_ptr<PictureHandoff> handoff) {
  QThreadPool::globalInstance()->start(
      [resource, request, pictures = std::move(pictures), handoff = std::move(handoff)] {
        QFile file(resource);
        if (!handoff->wanted() || !file.open(QIODevice::ReadOnly) ||
            file.size() > ImageDownloads::kLargestBody) {
          handoff->hand({});
          return;
        }
        const QImage picture = decodePicture(file.readAll(), request.target);
        if (!picture.isNull()) {
          pictures->insert(request.id(), picture);
        }
        handoff->hand(picture);
      });
}

}  // namespace

void ZvImageProvider::attach(const ImageCache& cache) {
  const QMutexLocker lock(&mutex_);
  downloads_ = cache.downloads();
  pictures_ = cache.pictures();
}

QQuickImageResponse* ZvImageProvider::requestImageResponse(const QString& id, const QSize&) {
  auto* response = new PictureResponse;
  std::shared_ptr<ImageDownloads> downloads;
  std::shared_ptr<DecodedPictureCache> pictures;
  {
    const QMutexLocker lock(&mutex_);
    downloads = downloads_;
    pictures = pictures_;
  }
  const std::optional<PictureRequest> request = PictureRequest::fromId(id);
  if (!request || !downloads) {
    response->handoff()->hand({});
    return response;
  }
  if (const std::optional<QImage> kept = pictures->find(id)) {
    response->handoff()->hand(*kept);
    return response;
  }
  const ImageSource source = classifyImageSource(request->source);
  switch (source.kind) {
    case ImageSourceKind::asset:
      loadAssetInBackground(source.location, *request, pictures, response->handoff());
      break;
    case ImageSourceKind::network: {
      const ImageDownloads::Ticket ticket = downloads->fetch(
          source.location, [request = *request, pictures,
                            handoff = response->handoff()](const std::optional<QByteArray>& body) {
            if (body) {
              decodeInBackground(*body, request, pictures, handoff);
            } else {
              handoff->hand({});
            }
          });
      response->setRelease([downloads, ticket] { downloads->release(ticket); });
      break;
    }
    case ImageSourceKind::none:
    case ImageSourceKind::refused:
      response->handoff()->hand({});
      break;
  }
  return response;
}

}  // namespace zelvo
