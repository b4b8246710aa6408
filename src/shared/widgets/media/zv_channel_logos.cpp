/*
 * Hands channel logo helpers to QML and builds the addresses of background pictures. create()
 * registers the image provider under the same name that backgroundSource() puts in its addresses,
 * so the two must stay in step.
 */
#include "shared/widgets/media/zv_channel_logos.h"

#include <QQmlEngine>

#include "shared/widgets/media/logo_background.h"

namespace zelvo {

ZvChannelLogos* ZvChannelLogos::create(QQmlEngine* qmlEngine, QJSEngine*) {
  const QString providerName = QLatin1StringView(kZvLogoBackgroundProvider);
  // A provider already registered under this name stays, so a second call on the same engine does
  // not replace it.
  if (qmlEngine->imageProvider(providerName) == nullptr) {
    // The engine owns and deletes the provider.
    qmlEngine->addImageProvider(providerName, new LogoBackgroundProvider);
  }
  return new ZvChannelLogos(nullptr);
}

LogoGradient ZvChannelLogos::gradientFor(const QString& name) const {
  // The qualifier matters: without it the call would find this method and recurse.
  return zelvo::gradientFor(name);
}

LogoGradient ZvChannelLogos::gradient(const QColor& light, const QColor& dark) const {
  return {light, dark};
}

QString ZvChannelLogos::initialsOf(const QString& name) const {
  return zelvo::initialsOf(name);
}

qreal ZvChannelLogos::radius(qreal size) const {
  return channelLogoRadius(size);
}

QString ZvChannelLogos::backgroundSource(const LogoGradient& gradient, qreal size,
                                         qreal devicePixelRatio) const {
  const LogoBackgroundKey key{
      .gradient = gradient, .size = size, .devicePixelRatio = devicePixelRatio};
  // Qt picks the provider by the part before the slash and passes it the rest as the picture's id.
  return QStringLiteral("image://") + QLatin1StringView(kZvLogoBackgroundProvider) + u'/' +
         key.id();
}

}  // namespace zelvo
