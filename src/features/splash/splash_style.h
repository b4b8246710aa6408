#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QString>

#include "shared/design/text_style.h"

namespace zelvo {

// The splash's own text styles, derived from the theme's.
class SplashStyle : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // The tagline under the wordmark: `titleSmall` at 14, semi-bold, a light warm grey, spaced by
  // 0.28 in Latin and not at all in Arabic.
  Q_INVOKABLE zelvo::ZvTextStyle tagline(const zelvo::ZvTextStyle& titleSmall,
                                         const QString& localeName) const;
  // The notice at the bottom: `caption` at 11 with lines 1.5 high.
  Q_INVOKABLE zelvo::ZvTextStyle notice(const zelvo::ZvTextStyle& caption) const;
};

}  // namespace zelvo
