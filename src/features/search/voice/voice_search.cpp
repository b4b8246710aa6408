/*
 * Shows the voice sheet on the engine's overlay stack, either awaiting its closing value in a
 * coroutine or returning its entry without waiting.
 */
#include "features/search/voice/voice_search.h"

#include <QQmlEngine>
#include <QUrl>
#include <memory>

#include "shared/widgets/overlays/overlay_stack.h"
#include "shared/widgets/widget_services.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

const QUrl kSheetUrl(u"qrc:/qt/qml/Zelvo/VoiceSheet.qml"_s);

OverlayStack& overlaysOf(const QQmlEngine& engine) {
  return WidgetServices::of(&engine)->providers().get(overlayStackProvider);
}

}  // namespace

QCoro::Task<std::optional<QString>> showVoiceSearch(QQmlEngine& engine) {
  // The coroutine frame owns the component, keeping it alive through the wait below.
  const auto sheet = std::make_unique<QQmlComponent>(&engine, kSheetUrl);
  const QVariant value = co_await showZvSheet(overlaysOf(engine), sheet.get(), {}, {});
  const QString words = value.toString();
  // An invalid value converts to an empty string, so it gives none too.
  co_return words.isEmpty() ? std::nullopt : std::optional(words);
}

VoiceSearch::VoiceSearch(QQmlEngine& engine, OverlayStack& overlays)
    : engine_(engine), overlays_(overlays) {}

VoiceSearch* VoiceSearch::create(QQmlEngine* qmlEngine, QJSEngine*) {
  return new VoiceSearch(*qmlEngine, overlaysOf(*qmlEngine));
}

OverlayEntry* VoiceSearch::show() {
  // Later calls reuse the component; if it is destroyed, the QPointer turns null and the next call
  // makes another.
  if (!sheet_) {
    sheet_ = new QQmlComponent(&engine_, kSheetUrl, this);
  }
  return overlays_.show(OverlayEntry::Kind::sheet, sheet_, {}, {});
}

}  // namespace zelvo
