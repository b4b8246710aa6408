#pragma once

#include <QString>

#include "data/repositories/sync_controller.h"

namespace zelvo {

// Which of its three views the account-setup screen shows.
enum class SetupView {
  loading,  // the sections arriving one after the other
  failed,   // the channels could not be loaded
  allSet,   // the catalogue and the guide are in
};

// Failed while the catalogue has a failure and the live section is not ready; all set once the
// catalogue is finished without a failure and the guide is done; loading otherwise. A movies or
// series failure after the channels are in therefore keeps the loading view, and live TV stays
// available.
SetupView setupViewOf(const AccountSync& sync);

// The key whose change cross-fades the view: "done" for the summary, else "fail" whenever the
// catalogue has a failure (also while the loading view stays), else "load".
QString setupFadeKeyOf(const AccountSync& sync);

}  // namespace zelvo
