#pragma once

#include <QtQml/qqmlregistration.h>

#include <QString>

#include "shared/screens/view_model.h"

namespace zelvo {

// The catalogue message that names the screen of a route ("search" → "search", "pin" →
// "enterPin"), for the page that stands in for a screen still to come; empty when the catalogue
// has none.
QString screenTitleMessage(const QString& routeName);

// What the root view follows: the pure-black canvas, exactly while the theme setting is amoled,
// and the titles of the pages that stand in for screens still to come.
class RootViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool pureBlack READ pureBlack NOTIFY pureBlackChanged)

 public:
  using ViewModel::ViewModel;

  bool pureBlack() const { return pureBlack_; }

  // screenTitleMessage, for QML.
  Q_INVOKABLE QString titleMessageOf(const QString& routeName) const {
    return screenTitleMessage(routeName);
  }

 Q_SIGNALS:
  void pureBlackChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  bool pureBlack_ = false;
};

}  // namespace zelvo
