#include "shared/platform/log_categories.h"

namespace zelvo {

Q_LOGGING_CATEGORY(voiceLog, "zelvo.voice", QtWarningMsg)

}  // namespace zelvo
