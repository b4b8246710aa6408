#pragma once

namespace zelvo::runner {

// A rectangle of the screen by its edges, in physical pixels.
struct PhysicalArea {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A window's place and size in logical pixels.
struct WindowGeometry {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// The first window covers 90 % of the work area in each direction, at most 1280 × 800 logical
// pixels, centred on the work area. `scale` is the work area's monitor's pixels per logical pixel
// (its DPI / 96); fractions are cut toward zero. Free of any toolkit, so that every platform
// layer shares it.
WindowGeometry firstWindowGeometry(const PhysicalArea& workArea, double scale);

}  // namespace zelvo::runner
