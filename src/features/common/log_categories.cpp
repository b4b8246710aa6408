/*
 * Writes either form of failure as one unquoted information line; while that level is disabled,
 * the qCInfo macro skips the whole statement, building the failure's text included.
 */
#include "features/common/log_categories.h"

#include "core/failure/failure.h"
#include "core/logging/exception_text.h"

namespace zelvo {

Q_LOGGING_CATEGORY(screensLog, "zelvo.screens", QtWarningMsg)

void logStepFailed(const char* step, const ZelvoFailure& failure) {
  qCInfo(screensLog).noquote() << step << u"failed:" << failureText(failure);
}

void logStepFailed(const char* step, const std::exception_ptr& error) {
  qCInfo(screensLog).noquote() << step << u"failed:" << exceptionText(error);
}

}  // namespace zelvo
