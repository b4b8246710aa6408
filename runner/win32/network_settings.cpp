#include "runner/win32/network_settings.h"

#include <windows.h>
// The other system headers build on windows.h.
#include <shellapi.h>

namespace zelvo::runner::win32 {

void openNetworkSettings() {
  ShellExecuteW(nullptr, L"open", L"ms-settings:network-status", nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace zelvo::runner::win32
