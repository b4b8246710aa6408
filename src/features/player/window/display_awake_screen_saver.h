#pragma once

#include <memory>

#include "features/player/window/display_awake.h"

class QDBusConnection;

namespace zelvo {

// Keeps the display awake through the desktop's screen saver on `bus`
// (org.freedesktop.ScreenSaver): the first token asks it to hold off, the last one gone lets it go.
// Without a bus or without a screen saver on it, tokens change nothing.
std::shared_ptr<DisplayAwake> screenSaverDisplayAwake(const QDBusConnection& bus);

}  // namespace zelvo
