/*
 * Picks out the marked window's messages, answers its size query outright, and lets the others go
 * on to the toolkit after a side effect, leaving `result` untouched.
 */
#include "runner/win32/window_messages.h"

#include "runner/win32/display.h"
#include "runner/win32/main_window_marker.h"
#include "runner/win32/window_frame.h"

namespace zelvo::runner::win32 {

bool handleMainWindowMessage(const MSG& message, LRESULT* result) {
  if (!isMainWindow(message.hwnd)) {
    return false;
  }
  switch (message.message) {
    case WM_GETMINMAXINFO: {
      const SIZE minimum =
          minimumTrackSize(monitorDpi(MonitorFromWindow(message.hwnd, MONITOR_DEFAULTTONEAREST)));
      // Only the minimum changes; the system's other limits in the structure stay as they came.
      reinterpret_cast<MINMAXINFO*>(message.lParam)->ptMinTrackSize = {minimum.cx, minimum.cy};
      *result = 0;
      return true;
    }
    case WM_DWMCOLORIZATIONCOLORCHANGED:
      useDarkTitleBar(message.hwnd);
      return false;
    case WM_NCDESTROY:
      unmarkMainWindow(message.hwnd);
      return false;
    default:
      return false;
  }
}

}  // namespace zelvo::runner::win32
