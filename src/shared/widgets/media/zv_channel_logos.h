#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QColor>
#include <QObject>
#include <QString>

#include "shared/widgets/media/channel_logo.h"

class QJSEngine;
class QQmlEngine;

namespace zelvo {

// What ZvChannelLogo and the screens that draw channels without a picture read in QML: the name's
// palette pair, its initials, the logo's corner radius and the address of its background picture.
class ZvChannelLogos : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(zelvo::LogoGradient neutral READ neutral CONSTANT)

 public:
  // Not default-constructible, so that QML makes it through create().
  explicit ZvChannelLogos(QObject* parent) : QObject(parent) {}

  // The instance for `qmlEngine`, which from then on serves the backgrounds (image://zvlogo).
  static ZvChannelLogos* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

  static LogoGradient neutral() { return kNeutralLogoGradient; }

  Q_INVOKABLE zelvo::LogoGradient gradientFor(const QString& name) const;
  // A pair of the caller's own, overriding the one chosen by name.
  Q_INVOKABLE zelvo::LogoGradient gradient(const QColor& light, const QColor& dark) const;
  Q_INVOKABLE QString initialsOf(const QString& name) const;
  Q_INVOKABLE qreal radius(qreal size) const;
  // "image://zvlogo/…": the rounded square of side `size` filled with `gradient`.
  Q_INVOKABLE QString backgroundSource(const zelvo::LogoGradient& gradient, qreal size,
                                       qreal devicePixelRatio) const;
};

}  // namespace zelvo
