#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QString>
#include <memory>

#include "shared/screens/view_model.h"

namespace zelvo {

class AppLocale;

// The developer pages' language switch: "EN" while the interface speaks Arabic, "عربي" otherwise;
// a tap asks for the other language and does not wait for it to be stored. The label follows the
// interface's language, whoever changes it.
class DevLocaleToggleModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString label READ label NOTIFY labelChanged)

 public:
  using ViewModel::ViewModel;

  QString label() const;

  Q_INVOKABLE void toggle();

 Q_SIGNALS:
  void labelChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  std::shared_ptr<AppLocale> locale_;
  bool arabic_ = false;
};

}  // namespace zelvo
