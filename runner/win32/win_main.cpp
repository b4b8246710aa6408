// The Windows entry of Zelvo. A later start brings the running instance's window forward and
// ends; the first one takes its parent's console, runs COM in this thread's apartment and runs
// Zelvo with its command line in UTF-8. While the toolkit runs, the program's window is dressed as
// soon as it exists (marked, dark caption, cloaked until the engine reveals it) and its messages
// get the Windows layer's share of handling (the minimum track size above all).
#include <windows.h>
// The other system headers build on windows.h.
#include <objbase.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>
#include <string>
#include <vector>

#include "runner/run_zelvo.h"
#include "runner/win32/console.h"
#include "runner/win32/single_instance_mutex.h"
#include "runner/win32/wide_text.h"
#include "runner/win32/window_frame.h"
#include "runner/win32/window_messages.h"

namespace {

using namespace zelvo::runner::win32;

class MainWindowHooks final : public QObject, public QAbstractNativeEventFilter {
 public:
  explicit MainWindowHooks(QCoreApplication* application) : QObject(application) {
    application->installNativeEventFilter(this);
    application->installEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray&, void* message, qintptr* result) override {
    LRESULT answer = 0;
    if (!handleMainWindowMessage(*static_cast<const MSG*>(message), &answer)) {
      return false;
    }
    *result = answer;
    return true;
  }

  // The first top-level window is the program's window; the engine reveals it by making it
  // opaque.
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWindow*>(watched);
    if (!dressed_ && window != nullptr && window->parent() == nullptr &&
        event->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated) {
      dressed_ = true;
      const auto handle = reinterpret_cast<HWND>(window->winId());
      dressMainWindow(handle);
      connect(window, &QWindow::opacityChanged, this,
              [handle](qreal opacity) { setCloaked(handle, opacity < 1); });
    }
    return false;
  }

 private:
  bool dressed_ = false;
};

void installMainWindowHooks() {
  new MainWindowHooks(QCoreApplication::instance());
}
Q_COREAPP_STARTUP_FUNCTION(installMainWindowHooks)

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  const SingleInstanceMutex instance;
  if (!instance.isFirst()) {
    bringRunningInstanceForward();
    return 0;
  }
  attachConsole();
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

  std::vector<std::string> arguments{"Zelvo"};
  for (std::string& argument : commandLineArgumentsUtf8()) {
    arguments.push_back(std::move(argument));
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  const int exitCode = zelvo::runner::runZelvo(static_cast<int>(arguments.size()), argv.data());

  if (SUCCEEDED(com)) {
    CoUninitialize();
  }
  return exitCode;
}
