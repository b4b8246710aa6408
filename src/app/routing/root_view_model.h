#pragma once

#include <QtQml/qqmlregistration.h>

#include "shared/screens/view_model.h"

namespace zelvo {

// What the root view follows: the pure-black canvas, exactly while the theme setting is amoled.
class RootViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool pureBlack READ pureBlack NOTIFY pureBlackChanged)

 public:
  using ViewModel::ViewModel;

  bool pureBlack() const { return pureBlack_; }

 Q_SIGNALS:
  void pureBlackChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  bool pureBlack_ = false;
};

}  // namespace zelvo
