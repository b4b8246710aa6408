#include "core/logging/log_categories.h"

namespace zelvo {

// QtWarningMsg as the threshold prints warnings and worse, and keeps debug and info messages
// back until a rule such as QT_LOGGING_RULES="zelvo.*=true" enables them.
Q_LOGGING_CATEGORY(asyncLog, "zelvo.async", QtWarningMsg)
Q_LOGGING_CATEGORY(failureLog, "zelvo.failure", QtWarningMsg)
Q_LOGGING_CATEGORY(netLog, "zelvo.net", QtWarningMsg)

}  // namespace zelvo
