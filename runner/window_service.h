#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "core/channels/message_channels.h"

class QWindow;

namespace zelvo::runner {

// What the runner serves on the window channel, "app.zelvo.player/window":
//
//   "setFullScreen" {"value": bool} → the full-screen state reached, as a bool. Only a map whose
//       "value" is a true bool asks for full screen; anything else (no argument, a list, the number
//       1) asks to leave it. Full screen is toggled on top of the other window states, so a
//       maximised window is maximised again when it leaves. Without a window nothing changes.
//   "openNetworkSettings" → null, once the system's network settings were asked to open (or
//       could not be: nothing is reported).
//   anything else → not implemented (names are compared exactly).
engine::MethodResult handleWindowCall(QWindow* window, const QString& method,
                                      const QVariant& arguments);

// Brings the window to the user: out of the task bar when minimised, raised and activated.
void bringToFront(QWindow& window);

// A program and its arguments, started directly (never through a shell).
struct DesktopCommand {
  QString program;
  QStringList arguments;

  friend bool operator==(const DesktopCommand&, const DesktopCommand&) = default;
};

// The first desktop network-settings program found in `searchPaths` (the PATH when empty), in a
// fixed order of preference; none when no desktop offers one.
std::optional<DesktopCommand> networkSettingsCommand(const QStringList& searchPaths = {});

}  // namespace zelvo::runner
