#include "shared/images/zv_image_cache.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <cmath>
#include <limits>

#include "data/images/decoded_picture_cache.h"
#include "data/images/image_source.h"
#include "data/repositories/image_cache.h"
#include "data/repositories/repository_providers.h"
#include "shared/images/image_provider.h"
#include "shared/images/picture_decoder.h"
#include "shared/images/picture_request.h"
#include "shared/widgets/widget_services.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Image.PreserveAspectFit; every other fill mode covers the box.
constexpr int kImageFitMode = 1;
// The look of a blurred picture: a Gaussian of 5 logical pixels.
constexpr qreal kBlurSigma = 5;

int devicePixels(qreal logical, qreal ratio) {
  return int(std::lround(logical * ratio));
}

Qt::Alignment horizontalOf(int alignment, bool mirrored) {
  const auto horizontal = Qt::Alignment::fromInt(alignment) & Qt::AlignHorizontal_Mask;
  if (mirrored && horizontal == Qt::AlignLeft) {
    return Qt::AlignRight;
  }
  if (mirrored && horizontal == Qt::AlignRight) {
    return Qt::AlignLeft;
  }
  return horizontal;
}

}  // namespace

ZvImageCache::ZvImageCache(std::shared_ptr<const ImageCache> cache) : cache_(std::move(cache)) {
  QObject::connect(&cache_->generation(), &ObservableBase::changed, this,
                   &ZvImageCache::generationChanged);
}

int ZvImageCache::generation() const {
  return int(cache_->generation().value() & quint64(std::numeric_limits<int>::max()));
}

ZvImageCache::Kind ZvImageCache::kindOf(const QString& source) const {
  switch (classifyImageSource(source).kind) {
    case ImageSourceKind::none:
      return None;
    case ImageSourceKind::asset:
      return Asset;
    case ImageSourceKind::network:
      return Network;
    case ImageSourceKind::refused:
      break;
  }
  return Refused;
}

QString ZvImageCache::address(int generation, const QString& source, qreal width, qreal height,
                              qreal ratio, qreal radius, bool blurred, int fillMode,
                              int horizontalAlignment, int verticalAlignment, bool mirrored) const {
  const Kind kind = kindOf(source);
  const QSize box(devicePixels(width, ratio), devicePixels(height, ratio));
  if ((kind != Asset && kind != Network) || !std::isfinite(width * height * ratio) ||
      box.isEmpty()) {
    return {};
  }
  const PictureTarget shaped{
      .box = box,
      .fit = fillMode == kImageFitMode ? PictureFit::contain : PictureFit::cover,
      .alignment = horizontalOf(horizontalAlignment, mirrored) |
                   (Qt::Alignment::fromInt(verticalAlignment) & Qt::AlignVertical_Mask),
      .radius = std::max<qreal>(0, radius * ratio),
      .blurSigma = blurred ? kBlurSigma * ratio : 0,
  };
  // An unshaped picture is decoded alike whatever its fill and alignment (the Image applies
  // them), so all its boxes of one width share one decoded picture.
  const PictureTarget target =
      shaped.shaped() ? shaped : PictureTarget{.box = QSize(box.width(), 0)};
  const PictureRequest request{
      .generation = quint64(generation), .source = source, .target = target};
  return u"image://"_s + QLatin1StringView(kZvImageProvider) + u'/' + request.id();
}

bool ZvImageCache::isReady(const QString& address) const {
  const QString prefix = u"image://"_s + QLatin1StringView(kZvImageProvider) + u'/';
  return address.startsWith(prefix) && cache_->pictures()->contains(address.mid(prefix.size()));
}

bool ZvImageCache::isOpaque(const QString& address) const {
  const QString prefix = u"image://"_s + QLatin1StringView(kZvImageProvider) + u'/';
  if (!address.startsWith(prefix)) {
    return false;
  }
  const std::optional<QImage> picture = cache_->pictures()->find(address.mid(prefix.size()));
  return picture && isOpaqueInside(*picture);
}

ZvImageCache* ZvImageCache::create(QQmlEngine* qmlEngine, QJSEngine*) {
  const std::shared_ptr<ImageCache> cache =
      WidgetServices::of(qmlEngine)->providers().share(imageCacheProvider);
  if (auto* provider = dynamic_cast<ZvImageProvider*>(
          qmlEngine->imageProvider(QLatin1StringView(kZvImageProvider)))) {
    provider->attach(*cache);
  }
  return new ZvImageCache(cache);  // owned by the engine
}

}  // namespace zelvo
