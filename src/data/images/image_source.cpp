#include "data/images/image_source.h"

#include <QStringView>
#include <QUrl>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

bool isSafeAssetPath(QStringView path) {
  if (path.isEmpty() || path.contains(u'\\')) {
    return false;
  }
  for (const QStringView piece : path.tokenize(u'/')) {
    if (piece.isEmpty() || piece == u"." || piece == u"..") {
      return false;
    }
  }
  return true;
}

}  // namespace

ImageSource classifyImageSource(const QString& source) {
  if (source.isEmpty()) {
    return {};
  }
  const QLatin1StringView assetPrefix(kAssetPrefix);
  if (source.startsWith(assetPrefix)) {
    const QStringView path = QStringView(source).mid(assetPrefix.size());
    if (!isSafeAssetPath(path)) {
      return {.kind = ImageSourceKind::refused, .location = {}};
    }
    return {.kind = ImageSourceKind::asset,
            .location = QLatin1StringView(kAssetResourceFolder) + path};
  }
  // Playlists write spaces, bars and the like as they are; the tolerant parse encodes them.
  const QUrl url(source, QUrl::TolerantMode);
  const bool web = url.scheme() == u"http"_s || url.scheme() == u"https"_s;
  if (!url.isValid() || !web || url.host().isEmpty()) {
    return {.kind = ImageSourceKind::refused, .location = {}};
  }
  return {.kind = ImageSourceKind::network,
          .location = QString::fromLatin1(url.toEncoded(QUrl::FullyEncoded))};
}

}  // namespace zelvo
