#pragma once

#include <QLoggingCategory>

namespace zelvo {

// The logging categories of the shared layer, printed as those of the core layer are (see
// core/logging/log_categories.h): warnings by default, the rest once a rule enables them.

// "zelvo.voice": speech recognition for voice search, from the recogniser to the sheet.
Q_DECLARE_LOGGING_CATEGORY(voiceLog)

}  // namespace zelvo
