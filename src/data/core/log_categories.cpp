#include "data/core/log_categories.h"

namespace zelvo {

Q_LOGGING_CATEGORY(httpLog, "zelvo.data.http", QtWarningMsg)
Q_LOGGING_CATEGORY(dbLog, "zelvo.data.db", QtWarningMsg)
Q_LOGGING_CATEGORY(syncLog, "zelvo.data.sync", QtWarningMsg)
Q_LOGGING_CATEGORY(guideLog, "zelvo.data.guide", QtWarningMsg)
Q_LOGGING_CATEGORY(accountsLog, "zelvo.data.accounts", QtWarningMsg)
Q_LOGGING_CATEGORY(settingsLog, "zelvo.data.settings", QtWarningMsg)
Q_LOGGING_CATEGORY(secretsLog, "zelvo.data.secrets", QtWarningMsg)

}  // namespace zelvo
