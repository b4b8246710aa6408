#include "runner/win32/main_window_marker.h"

namespace zelvo::runner::win32 {
namespace {

constexpr const wchar_t* kMarker = L"app.zelvo.player.window";

BOOL CALLBACK keepIfMarked(HWND window, LPARAM found) {
  if (!isMainWindow(window)) {
    return TRUE;
  }
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

}  // namespace

void markMainWindow(HWND window) {
  SetPropW(window, kMarker, reinterpret_cast<HANDLE>(1));
}

void unmarkMainWindow(HWND window) {
  RemovePropW(window, kMarker);
}

bool isMainWindow(HWND window) {
  return GetPropW(window, kMarker) != nullptr;
}

HWND findMainWindow() {
  HWND found = nullptr;
  EnumWindows(keepIfMarked, reinterpret_cast<LPARAM>(&found));
  return found;
}

}  // namespace zelvo::runner::win32
