// A window program built like Zelvo (the same resources and Windows layer) that the tests start
// as a second process. The first argument names its part:
//   first <event>   takes the single-instance claim and shows a marked window titled "زيلفو"
//                   minimised, signals the named event and runs until the window is closed;
//                   exit 3 when the claim was taken already.
//   second          starts as Zelvo starts: exit 0 after bringing the running instance forward,
//                   exit 2 when it was first after all.
//   arguments       prints each argument as UTF-8 in hexadecimal, one a line.
//   minimum-track   prints the DPI of its window's monitor and the minimum track size its window
//                   answers.
//   first-window    prints where Zelvo's first window would go: x y width height.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "runner/win32/display.h"
#include "runner/win32/single_instance_mutex.h"
#include "runner/win32/wide_text.h"
#include "runner/win32/window_frame.h"
#include "runner/win32/window_messages.h"

namespace {

using namespace zelvo::runner::win32;

LRESULT CALLBACK probeWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (handleMainWindowMessage(MSG{window, message, wParam, lParam, 0, {}}, &result)) {
    return result;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND createMainWindow() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = probeWindowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"ZelvoProbe";
  RegisterClassW(&windowClass);
  const HWND window = CreateWindowExW(
      0, windowClass.lpszClassName, L"\u0632\u064A\u0644\u0641\u0648", WS_OVERLAPPEDWINDOW,
      CW_USEDEFAULT, CW_USEDEFAULT, 640, 480, nullptr, nullptr, windowClass.hInstance, nullptr);
  if (window != nullptr) {
    dressMainWindow(window);
    setCloaked(window, false);
  }
  return window;
}

int runFirst(const std::string& readyEvent) {
  const SingleInstanceMutex instance;
  if (!instance.isFirst()) {
    return 3;
  }
  const HWND window = createMainWindow();
  if (window == nullptr) {
    return 1;
  }
  ShowWindow(window, SW_SHOWMINIMIZED);
  const HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, readyEvent.c_str());
  SetEvent(ready);
  CloseHandle(ready);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

int runSecond() {
  const SingleInstanceMutex instance;
  if (instance.isFirst()) {
    return 2;
  }
  bringRunningInstanceForward();
  return 0;
}

void printArguments(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments) {
    for (const unsigned char byte : argument) {
      std::printf("%02x", byte);
    }
    std::printf("\n");
  }
}

int printMinimumTrack() {
  const HWND window = createMainWindow();
  if (window == nullptr) {
    return 1;
  }
  MINMAXINFO info{};
  SendMessageW(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  std::printf("%u %ld %ld\n", monitorDpi(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST)),
              info.ptMinTrackSize.x, info.ptMinTrackSize.y);
  DestroyWindow(window);
  return 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const std::vector<std::string> arguments = commandLineArgumentsUtf8();
  const std::string part = arguments.empty() ? std::string() : arguments.front();
  if (part == "first" && arguments.size() == 2) {
    return runFirst(arguments[1]);
  }
  if (part == "second") {
    return runSecond();
  }
  if (part == "arguments") {
    printArguments({arguments.begin() + 1, arguments.end()});
    return 0;
  }
  if (part == "minimum-track") {
    return printMinimumTrack();
  }
  if (part == "first-window") {
    const zelvo::runner::WindowGeometry first = firstWindowGeometryOnPrimaryWorkArea();
    std::printf("%d %d %d %d\n", first.x, first.y, first.width, first.height);
    return 0;
  }
  return 64;
}
