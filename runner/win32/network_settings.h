#pragma once

namespace zelvo::runner::win32 {

// Asks the shell to open the network status page of the system's settings. Whether it could is
// not reported: the caller has nothing to do about it.
void openNetworkSettings();

}  // namespace zelvo::runner::win32
