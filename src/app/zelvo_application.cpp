#include "app/zelvo_application.h"

#include <QQmlComponent>
#include <QQuickWindow>
#include <QThreadPool>

#include "app/app_main.h"
#include "core/platform/message_channels_provider.h"
#include "core/time/startup_trace.h"
#include "data/core/background.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "data/settings/stored_settings.h"
#include "engine/app_host.h"
#include "shared/design/fonts.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/l10n_base.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/widgets/widget_services.h"

namespace zelvo::app {

ZelvoApplication::ZelvoApplication(engine::AppHost& host) : QObject(&host.window()), host_(host) {}

ZelvoApplication::~ZelvoApplication() = default;

QCoro::Task<> ZelvoApplication::start() {
  // The types need none of what follows: their imports and compilation run on the loader thread
  // while this one waits for the preferences, and setting the root view finds them done.
  rootViewTypes_ = std::make_unique<QQmlComponent>(&host_.qmlEngine(), rootViewUrl(),
                                                   QQmlComponent::Asynchronous);
  // The host's channels outlive the container, which the window owns.
  providers_.override(
      messageChannelsProvider,
      std::shared_ptr<engine::MessageChannels>(&host_.channels(), [](engine::MessageChannels*) {}));
  // The system's fonts are read on a worker meanwhile too; the bundled ones join them once the
  // preferences name the interface's script.
  QCoro::Task<> systemFonts = runOnPool(QThreadPool::globalInstance(), readSystemFonts);
  const QString folder = providers_.get(platformFoldersProvider).applicationSupport;
  auto opening = openPreferences(folder);
  providers_.override(preferencesProvider, co_await opening);
  markStartup("preferences read");
  AppLocale& locale = providers_.get(appLocaleProvider);
  installAppLocale(host_.qmlEngine(), locale);
  installWidgetServices(host_.qmlEngine(), providers_);
  markStartup("services installed");
  const FontScript script = fontScriptOf(locale.resolvedLocaleName().value());
  co_await std::move(systemFonts);
  registerZelvoFonts(script);
  markStartup("fonts registered");
  host_.setRootView(rootViewUrl());
  rootViewTypes_.reset();
  finishAfterFirstFrame(script == FontScript::Latin ? FontScript::Arabic : FontScript::Latin);
}

void ZelvoApplication::finishAfterFirstFrame(FontScript otherScript) {
  // Queued from the scene graph's thread to this one once the first frame is on screen, after the
  // window's reveal, which the root view asked for first. Until then the first screen's texts, all
  // in the interface's script, need no other family.
  firstFrame_ = connect(&host_.window(), &QQuickWindow::frameSwapped, this, [this, otherScript] {
    disconnect(firstFrame_);
    registerZelvoFonts(otherScript);
  });
}

}  // namespace zelvo::app
