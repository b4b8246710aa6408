/*
 * Stores the bottom inset, announces its changes and gives QML the instance held by the engine's
 * widget services.
 */
#include "shared/widgets/navigation/chrome_insets.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <cmath>

#include "shared/widgets/widget_services.h"

namespace zelvo {

void ChromeInsets::setBottom(qreal bottom) {
  if (bottom == bottom_ && !std::isnan(bottom)) {
    return;
  }
  bottom_ = bottom;
  Q_EMIT bottomChanged();
}

ChromeInsets* ChromeInsets::create(QQmlEngine* qmlEngine, QJSEngine*) {
  // Dereferenced at once, so the engine must already have its widget services.
  ChromeInsets& insets = WidgetServices::of(qmlEngine)->chromeInsets();
  // The container owns it; QML must never delete it.
  QJSEngine::setObjectOwnership(&insets, QJSEngine::CppOwnership);
  return &insets;
}

}  // namespace zelvo
