/*
 * Holds the single definition of each logging category the header declares.
 */
#include "features/player/engine/log_categories.h"

namespace zelvo {

Q_LOGGING_CATEGORY(playerLog, "zelvo.player", QtWarningMsg)
Q_LOGGING_CATEGORY(mpvLog, "zelvo.player.mpv", QtWarningMsg)

}  // namespace zelvo
