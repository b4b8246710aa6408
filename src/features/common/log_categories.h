#pragma once

#include <QLoggingCategory>
#include <exception>

namespace zelvo {

// The logging categories of the screens, printed as those of the core layer are (see
// core/logging/log_categories.h): warnings by default, the rest once a rule enables them. The
// player's own are in features/player/engine/log_categories.h, beside its engine, which lies
// below the screens.

// "zelvo.screens": what a screen's view-model gave up on without showing it.
Q_DECLARE_LOGGING_CATEGORY(screensLog)

class ZelvoFailure;

// Logs, as information in "zelvo.screens", that `step` (such as "saving the guide shift") failed
// and why, for a view-model that goes on without it.
void logStepFailed(const char* step, const ZelvoFailure& failure);
void logStepFailed(const char* step, const std::exception_ptr& error);

}  // namespace zelvo
