#pragma once

#include <QLoggingCategory>

namespace zelvo {

// "zelvo.data.http": requests that failed, their addresses redacted. Off unless enabled by a rule.
Q_DECLARE_LOGGING_CATEGORY(httpLog)

}  // namespace zelvo
