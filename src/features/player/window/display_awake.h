#pragma once

#include <memory>

#include "core/providers/providers.h"

namespace zelvo {

// Keeps the display from blanking while video plays. The display stays awake while at least one
// token that `keepAwake` handed out is alive; dropping the last one lets the system's screen saver
// and power settings take over again.
class DisplayAwake {
 public:
  virtual ~DisplayAwake() = default;

  [[nodiscard]] virtual std::shared_ptr<void> keepAwake() = 0;
};

// The platform's: on Linux, the desktop's screen-saver inhibition over the session bus; where that
// is missing, tokens change nothing.
extern const Provider<DisplayAwake> displayAwakeProvider;

}  // namespace zelvo
