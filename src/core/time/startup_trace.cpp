#include "core/time/startup_trace.h"

#include <chrono>

namespace zelvo {

Q_LOGGING_CATEGORY(startupLog, "zelvo.startup", QtWarningMsg)

void markStartup(const char* step, int detail) {
  if (!startupLog().isDebugEnabled())
    return;
  const double milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
  if (detail < 0)
    qCDebug(startupLog, "%s at %.3f", step, milliseconds);
  else
    qCDebug(startupLog, "%s at %.3f %d", step, milliseconds, detail);
}

}  // namespace zelvo
