/*
 * Offers whichever of English and Arabic is not in use: a watch on the resolved locale name keeps
 * one flag, from which both the label and the target of a tap are read.
 */
#include "features/dev/dev_locale_toggle_model.h"

#include "core/async/detached_task.h"
#include "core/providers/providers.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/l10n_providers.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QString DevLocaleToggleModel::label() const {
  return arabic_ ? u"EN"_s : u"عربي"_s;
}

void DevLocaleToggleModel::onAttached(Providers& providers) {
  locale_ = providers.share(appLocaleProvider);
  locale_->resolvedLocaleName().watch(this, [this](const QString& name) {
    const bool arabic = name == u"ar"_s;
    // A change between two names other than "ar" leaves the label as it is, so no signal goes out.
    if (arabic != arabic_) {
      arabic_ = arabic;
      Q_EMIT labelChanged();
    }
  });
}

void DevLocaleToggleModel::toggle() {
  if (locale_ == nullptr) {
    return;
  }
  runDetached(locale_->set(arabic_ ? u"en"_s : u"ar"_s), "switching the interface language");
}

}  // namespace zelvo
