#pragma once

#include <windows.h>

#include "runner/window_geometry.h"

namespace zelvo::runner::win32 {

// The primary monitor's work area (the screen less the task bar), in physical pixels.
PhysicalArea primaryWorkArea();

// The effective DPI of a monitor; 96 when the system cannot tell it.
unsigned monitorDpi(HMONITOR monitor);

// Where the first window goes: firstWindowGeometry of the primary work area, at the DPI of the
// monitor that holds the work area's top-left corner (else the primary one).
WindowGeometry firstWindowGeometryOnPrimaryWorkArea();

// The smallest outer size the user can drag the window to: 360 × 640 logical pixels at `dpi`,
// cut toward whole pixels.
SIZE minimumTrackSize(unsigned dpi);

}  // namespace zelvo::runner::win32
