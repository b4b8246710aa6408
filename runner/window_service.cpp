/*
 * Dispatches window channel calls by name to full-screen switching or the network settings, and
 * holds the helpers that raise a window and find a settings program. It keeps no state of its own:
 * the full-screen state is read from the window each time.
 */
#include "runner/window_service.h"

#include <QProcess>
#include <QStandardPaths>
#include <QWindow>
#include <array>

#ifdef Q_OS_WIN
#include "runner/win32/network_settings.h"
#endif

using namespace Qt::Literals::StringLiterals;

namespace zelvo::runner {
namespace {

using engine::MethodResult;

// The type is checked before the value because QVariant would also convert a number or a string to
// a bool. A missing key gives an invalid variant, which fails the same check.
bool asksForFullScreen(const QVariant& arguments) {
  if (arguments.typeId() != QMetaType::QVariantMap)
    return false;
  const QVariant value = arguments.toMap().value(u"value"_s);
  return value.typeId() == QMetaType::Bool && value.toBool();
}

bool isFullScreen(const QWindow* window) {
  return window != nullptr && window->windowStates().testFlag(Qt::WindowFullScreen);
}

MethodResult setFullScreen(QWindow* window, const QVariant& arguments) {
  const bool requested = asksForFullScreen(arguments);
  if (window != nullptr && requested != isFullScreen(window)) {
    // The states are known to differ here, so flipping the one bit goes the right way: maximised
    // becomes maximised plus full screen, and the next flip leaves maximised.
    window->setWindowStates(window->windowStates() ^ Qt::WindowFullScreen);
  }
  // Read back from the window rather than echoed from the request; without a window it is false.
  return MethodResult::success(isFullScreen(window));
}

MethodResult openNetworkSettings() {
#ifdef Q_OS_WIN
  win32::openNetworkSettings();
#else
  if (const auto command = networkSettingsCommand()) {
    QProcess::startDetached(command->program, command->arguments);
  }
#endif
  return MethodResult::success();
}

}  // namespace

MethodResult handleWindowCall(QWindow* window, const QString& method, const QVariant& arguments) {
  if (method == u"setFullScreen"_s)
    return setFullScreen(window, arguments);
  if (method == u"openNetworkSettings"_s)
    return openNetworkSettings();
  return MethodResult::notImplemented();
}

void bringToFront(QWindow& window) {
  // Clears just the minimised bit, so a maximised or full-screen window returns in that state.
  window.setWindowStates(window.windowStates() & ~Qt::WindowMinimized);
  window.raise();
  window.requestActivate();
}

std::optional<DesktopCommand> networkSettingsCommand(const QStringList& searchPaths) {
  // GNOME, KDE Plasma 6 and 5, then NetworkManager's own editor.
  static const std::array<DesktopCommand, 4> kCandidates{{
      {u"gnome-control-center"_s, {u"network"_s}},
      {u"systemsettings"_s, {u"kcm_networkmanagement"_s}},
      {u"systemsettings5"_s, {u"kcm_networkmanagement"_s}},
      {u"nm-connection-editor"_s, {}},
  }};
  for (const DesktopCommand& candidate : kCandidates) {
    const QString program = QStandardPaths::findExecutable(candidate.program, searchPaths);
    // Carries the path that was found, so starting it needs no second search.
    if (!program.isEmpty())
      return DesktopCommand{program, candidate.arguments};
  }
  return std::nullopt;
}

}  // namespace zelvo::runner
