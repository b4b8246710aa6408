#include "shared/widgets/widget_services.h"

#include <QQmlEngine>

#include "core/providers/providers.h"
#include "core/time/time_providers.h"
#include "shared/design/icons/icon_image_provider.h"
#include "shared/images/image_provider.h"
#include "shared/widgets/effects/shadow_image_provider.h"
#include "shared/widgets/fields/text_input_accessible.h"
#include "shared/widgets/navigation/chrome_insets.h"
#include "shared/widgets/pressable_accessible.h"

namespace zelvo {
namespace {

constexpr auto kServicesProperty = "zelvo.widgetServices";

}  // namespace

WidgetServices::WidgetServices(Providers& providers, QObject* parent)
    : QObject(parent),
      providers_(providers),
      scheduler_(providers.share(schedulerProvider)),
      chromeInsets_(providers.share(chromeInsetsProvider)) {}

WidgetServices* WidgetServices::of(const QQmlEngine* engine) {
  return engine
             ? qobject_cast<WidgetServices*>(engine->property(kServicesProperty).value<QObject*>())
             : nullptr;
}

void installWidgetServices(QQmlEngine& engine, Providers& providers) {
  // The engine owns and deletes the providers and the services.
  engine.addImageProvider(QLatin1StringView(kZvIconProvider), new ZvIconImageProvider);
  engine.addImageProvider(QLatin1StringView(kZvShadowProvider), new ZvShadowImageProvider);
  engine.addImageProvider(QLatin1StringView(kZvAmbientProvider), new ZvAmbientTextureProvider);
  engine.addImageProvider(QLatin1StringView(kZvImageProvider), new ZvImageProvider);
  installPressableAccessibility();
  installTextInputAccessibility();
  auto* services = new WidgetServices(providers, &engine);
  engine.setProperty(kServicesProperty, QVariant::fromValue<QObject*>(services));
}

}  // namespace zelvo
