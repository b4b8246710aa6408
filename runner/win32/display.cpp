#include "runner/win32/display.h"

#include <shellscalingapi.h>

namespace zelvo::runner::win32 {
namespace {

constexpr unsigned kLogicalDpi = USER_DEFAULT_SCREEN_DPI;
constexpr unsigned kMinimumWidth = 360;
constexpr unsigned kMinimumHeight = 640;

}  // namespace

PhysicalArea primaryWorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return {.left = area.left, .top = area.top, .right = area.right, .bottom = area.bottom};
}

unsigned monitorDpi(HMONITOR monitor) {
  UINT dpiX = 0;
  UINT dpiY = 0;
  if (FAILED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0) {
    return kLogicalDpi;
  }
  return dpiX;
}

WindowGeometry firstWindowGeometryOnPrimaryWorkArea() {
  const PhysicalArea workArea = primaryWorkArea();
  const HMONITOR monitor =
      MonitorFromPoint(POINT{workArea.left, workArea.top}, MONITOR_DEFAULTTOPRIMARY);
  return firstWindowGeometry(workArea, static_cast<double>(monitorDpi(monitor)) / kLogicalDpi);
}

SIZE minimumTrackSize(unsigned dpi) {
  return {.cx = static_cast<LONG>(kMinimumWidth * dpi / kLogicalDpi),
          .cy = static_cast<LONG>(kMinimumHeight * dpi / kLogicalDpi)};
}

}  // namespace zelvo::runner::win32
