#include "core/async/async_log.h"

namespace zelvo {

// QtFatalMsg as the threshold turns debug, info, warning and critical messages off, so nothing is
// printed until a rule such as QT_LOGGING_RULES="zelvo.*=true" enables the category.
Q_LOGGING_CATEGORY(asyncLog, "zelvo.async", QtFatalMsg)

}  // namespace zelvo
