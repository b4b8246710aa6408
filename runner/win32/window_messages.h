#pragma once

#include <windows.h>

namespace zelvo::runner::win32 {

// What Zelvo's main window (the marked one) adds to the toolkit's own message handling:
//   WM_GETMINMAXINFO: the minimum track size at the DPI of the window's monitor; answered (0).
//   WM_DWMCOLORIZATIONCOLORCHANGED: the dark caption again; then handled as usual.
//   WM_NCDESTROY: the mark comes off; then handled as usual.
// Returns whether the message is answered, with the answer in `result`. Other windows' messages
// are never answered.
bool handleMainWindowMessage(const MSG& message, LRESULT* result);

}  // namespace zelvo::runner::win32
