#include "data/core/http_log.h"

namespace zelvo {

// Off by default, as every category of ours: see core/async/async_log.cpp.
Q_LOGGING_CATEGORY(httpLog, "zelvo.data.http", QtFatalMsg)

}  // namespace zelvo
