#include "runner/win32/window_frame.h"

#include <dwmapi.h>

#include "runner/win32/main_window_marker.h"

namespace zelvo::runner::win32 {
namespace {

// The attributes by number: the SDK of older systems names neither the same way.
constexpr DWORD kImmersiveDarkMode = 20;
constexpr DWORD kCloak = 13;

void setFlag(HWND window, DWORD attribute, bool on) {
  const BOOL value = on ? TRUE : FALSE;
  DwmSetWindowAttribute(window, attribute, &value, sizeof value);
}

}  // namespace

void useDarkTitleBar(HWND window) {
  setFlag(window, kImmersiveDarkMode, true);
}

void setCloaked(HWND window, bool cloaked) {
  setFlag(window, kCloak, cloaked);
}

void dressMainWindow(HWND window) {
  markMainWindow(window);
  useDarkTitleBar(window);
  setCloaked(window, true);
}

}  // namespace zelvo::runner::win32
