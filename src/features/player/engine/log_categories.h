#pragma once

#include <QLoggingCategory>

namespace zelvo {

// The player's logging categories, printed as those of the core layer are (see
// core/logging/log_categories.h): warnings by default, the rest once a rule enables them.

// "zelvo.player": what is opened, from where (the address redacted), and how it failed.
Q_DECLARE_LOGGING_CATEGORY(playerLog)
// "zelvo.player.mpv": libmpv's own error and warning lines as information, and the error lines
// of a load that fails again as warnings (see MpvLogRelay), any address in them redacted.
Q_DECLARE_LOGGING_CATEGORY(mpvLog)

}  // namespace zelvo
