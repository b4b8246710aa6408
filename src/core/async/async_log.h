#pragma once

#include <QLoggingCategory>

namespace zelvo {

// "zelvo.async": faults of tasks that run on by themselves. Off unless enabled by a rule.
Q_DECLARE_LOGGING_CATEGORY(asyncLog)

}  // namespace zelvo
