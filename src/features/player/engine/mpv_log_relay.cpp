#include "features/player/engine/mpv_log_relay.h"

#include "core/network/address_redaction.h"
#include "features/player/engine/log_categories.h"

namespace zelvo {
namespace {

// A failing load prints a handful of error lines; a long one may print one for each damaged
// picture, of which the latest are those that tell why it ended.
constexpr size_t kKeptLines = 20;

}  // namespace

void MpvLogRelay::pass(QStringView prefix, QStringView text, bool error, const QString& address) {
  const QString line = u'[' + prefix + u"] " + text.trimmed();
  if (error) {
    kept_.push_back(line);
    if (kept_.size() > kKeptLines) {
      kept_.pop_front();
    }
  }
  // libmpv's lines come often and nobody reads them by default: none is redacted for nothing.
  if (mpvLog().isInfoEnabled()) {
    qCInfo(mpvLog).noquote() << redactAddresses(line, address);
  }
}

void MpvLogRelay::startLoad() {
  kept_.clear();
}

void MpvLogRelay::loadFailed(const QString& address) {
  if (mpvLog().isWarningEnabled()) {
    for (const QString& line : kept_) {
      qCWarning(mpvLog).noquote() << redactAddresses(line, address);
    }
  }
  kept_.clear();
}

}  // namespace zelvo
