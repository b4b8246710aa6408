#include "shared/widgets/widget_services.h"

#include <QQmlEngine>
#include <utility>

#include "core/design/icons/icon_image_provider.h"
#include "core/providers/providers.h"
#include "core/time/time_providers.h"
#include "shared/widgets/effects/shadow_image_provider.h"

namespace zelvo {
namespace {

constexpr auto kServicesProperty = "zelvo.widgetServices";

}  // namespace

WidgetServices::WidgetServices(std::shared_ptr<Scheduler> scheduler, QObject* parent)
    : QObject(parent), scheduler_(std::move(scheduler)) {}

WidgetServices* WidgetServices::of(const QQmlEngine* engine) {
  return engine
             ? qobject_cast<WidgetServices*>(engine->property(kServicesProperty).value<QObject*>())
             : nullptr;
}

void installWidgetServices(QQmlEngine& engine, Providers& providers) {
  // The engine owns and deletes the provider and the services.
  engine.addImageProvider(QLatin1StringView(kZvIconProvider), new ZvIconImageProvider);
  engine.addImageProvider(QLatin1StringView(kZvShadowProvider), new ZvShadowImageProvider);
  auto* services = new WidgetServices(providers.share(schedulerProvider), &engine);
  engine.setProperty(kServicesProperty, QVariant::fromValue<QObject*>(services));
}

}  // namespace zelvo
