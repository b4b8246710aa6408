#pragma once

#include <QtQmlIntegration/qqmlintegration.h>
#include <qcoro/qcorotask.h>

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <optional>

#include "shared/widgets/overlays/overlay_stack.h"

class QJSEngine;
class QQmlEngine;

namespace zelvo {

// Opens the voice search sheet over the overlays of the engine's container and gives the words
// it closes with (trimmed, never empty), or none when it is dismissed or closes without words.
// For view-models: `co_await showVoiceSearch(*qmlEngine(this))`.
QCoro::Task<std::optional<QString>> showVoiceSearch(QQmlEngine& engine);

// The voice search sheet for QML:
//
//   const sheet = VoiceSearch.show();
//   sheet.finished.connect(text => { if (text !== null) field.text = text; });
//
// The handle's finished(result) gives the trimmed words, or null.
class VoiceSearch : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  VoiceSearch(QQmlEngine& engine, OverlayStack& overlays);

  static VoiceSearch* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

  Q_INVOKABLE zelvo::OverlayEntry* show();

 private:
  QQmlEngine& engine_;
  OverlayStack& overlays_;
  QPointer<QQmlComponent> sheet_;
};

}  // namespace zelvo
