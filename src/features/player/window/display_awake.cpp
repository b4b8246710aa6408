#include "features/player/window/display_awake.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <QDBusConnection>

#include "features/player/window/display_awake_screen_saver.h"
#endif

namespace zelvo {
namespace {

#ifndef Q_OS_LINUX
// Where no way to keep the display awake is known: tokens change nothing.
class InertDisplayAwake final : public DisplayAwake {
 public:
  std::shared_ptr<void> keepAwake() override { return std::make_shared<int>(0); }
};
#endif

std::shared_ptr<DisplayAwake> platformDisplayAwake() {
#ifdef Q_OS_LINUX
  return screenSaverDisplayAwake(QDBusConnection::sessionBus());
#else
  return std::make_shared<InertDisplayAwake>();
#endif
}

}  // namespace

const Provider<DisplayAwake> displayAwakeProvider{
    [](Providers&) { return platformDisplayAwake(); }};

}  // namespace zelvo
