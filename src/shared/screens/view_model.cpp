/*
 * Connects a view-model to its engine's provider container and keeps its texts in step with the
 * interface language.
 */
#include "shared/screens/view_model.h"

#include <QQmlEngine>

#include "shared/l10n/app_locale.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/widgets/widget_services.h"

namespace zelvo {

ViewModel::ViewModel(QObject* parent) : QObject(parent) {}

ViewModel::~ViewModel() = default;

void ViewModel::attach(Providers& providers) {
  // A view-model that attached itself from classBegin comes here again through componentComplete;
  // the flag keeps its watches from being started twice.
  if (attached_) {
    return;
  }
  attached_ = true;
  onAttached(providers);
}

void ViewModel::followLanguage(Providers& providers) {
  providers.get(appLocaleProvider).resolvedLocaleName().watch(this, [this](const QString& name) {
    // The texts are replaced before the hook runs, so onLanguageChanged() already reads the new
    // language through l10n().
    l10n_ = lookupAppLocalizations(name);
    onLanguageChanged();
  });
}

void ViewModel::attachToEngine() {
  if (const WidgetServices* services = WidgetServices::of(qmlEngine(this))) {
    attach(services->providers());
  }
}

void ViewModel::componentComplete() {
  attachToEngine();
}

}  // namespace zelvo
