#pragma once

#include <windows.h>

namespace zelvo::runner::win32 {

// Asks the desktop window manager for a dark caption, whatever the system's light or dark setting.
// The system forgets it when its colours change, so it is asked again then.
void useDarkTitleBar(HWND window);

// A cloaked window is shown as far as the program is concerned (so it is drawn) while the desktop
// keeps it off screen: the window stays unseen until it has something to show.
void setCloaked(HWND window, bool cloaked);

// What Zelvo's main window gets as soon as it exists: the mark that later starts look for, the
// dark caption, and the cloak until the first frame is drawn.
void dressMainWindow(HWND window);

}  // namespace zelvo::runner::win32
