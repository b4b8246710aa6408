#pragma once

#include <windows.h>

namespace zelvo::runner::win32 {

// Zelvo's main window carries a window property of its own, so that a later start finds it among
// the desktop's windows whatever the toolkit names its window class and whatever the title reads
// in the user's language.
void markMainWindow(HWND window);
// Takes the mark off again; a window has to lose its properties before it is destroyed.
void unmarkMainWindow(HWND window);
bool isMainWindow(HWND window);

// The marked top-level window of the desktop, or null when there is none.
HWND findMainWindow();

}  // namespace zelvo::runner::win32
