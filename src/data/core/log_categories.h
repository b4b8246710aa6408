#pragma once

#include <QLoggingCategory>

namespace zelvo {

// The logging categories of the data layer, printed as those of the core layer are (see
// core/logging/log_categories.h): warnings by default, the rest once a rule enables them.

// "zelvo.data.http": requests that failed, their addresses redacted.
Q_DECLARE_LOGGING_CATEGORY(httpLog)
// "zelvo.data.db": the database file and its writes.
Q_DECLARE_LOGGING_CATEGORY(dbLog)
// "zelvo.data.sync": catalogue syncs, from their start to their end.
Q_DECLARE_LOGGING_CATEGORY(syncLog)
// "zelvo.data.guide": programme guide refreshes.
Q_DECLARE_LOGGING_CATEGORY(guideLog)
// "zelvo.data.accounts": accounts added, removed and purged.
Q_DECLARE_LOGGING_CATEGORY(accountsLog)
// "zelvo.data.settings": the preferences file.
Q_DECLARE_LOGGING_CATEGORY(settingsLog)
// "zelvo.data.secrets": the stores of credentials and other secrets; never a secret itself.
Q_DECLARE_LOGGING_CATEGORY(secretsLog)

}  // namespace zelvo
