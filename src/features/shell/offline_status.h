#pragma once

#include <QtQml/qqmlregistration.h>

#include "shared/screens/view_model.h"

namespace zelvo {

// Whether the offline strip shows: the online flag reads offline. A flag without a value (its
// first check has not answered) counts as online.
//
//   OfflineStatus { id: status }
//   Item { height: status.offline ? 40 : 0 }
class OfflineStatus : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool offline READ offline NOTIFY offlineChanged)
  // How long the strip takes to open or close, in milliseconds.
  Q_PROPERTY(int changeDuration READ changeDuration CONSTANT)

 public:
  using ViewModel::ViewModel;

  bool offline() const { return offline_; }
  static int changeDuration() { return 240; }

 Q_SIGNALS:
  void offlineChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  bool offline_ = false;
};

}  // namespace zelvo
