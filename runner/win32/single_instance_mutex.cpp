#include "runner/win32/single_instance_mutex.h"

#include "runner/win32/main_window_marker.h"

namespace zelvo::runner::win32 {

SingleInstanceMutex::SingleInstanceMutex()
    : mutex_(CreateMutexW(nullptr, TRUE, L"Local\\app.zelvo.player")),
      first_(GetLastError() != ERROR_ALREADY_EXISTS) {}

SingleInstanceMutex::~SingleInstanceMutex() {
  if (mutex_ != nullptr) {
    if (first_) {
      ReleaseMutex(mutex_);
    }
    CloseHandle(mutex_);
  }
}

void bringRunningInstanceForward() {
  const HWND window = findMainWindow();
  if (window == nullptr) {
    return;
  }
  if (IsIconic(window)) {
    ShowWindow(window, SW_RESTORE);
  }
  SetForegroundWindow(window);
}

}  // namespace zelvo::runner::win32
