#pragma once

#include <QString>
#include <QStringView>
#include <deque>

namespace zelvo {

// Passes libmpv's log lines on to "zelvo.player.mpv", the addresses in them redacted and the
// credentials of the address that plays masked. libmpv prints as errors what it recovers from as
// well as what ends playback: a hardware decoder it tries and passes over, a damaged picture it
// conceals. So while a load goes on every line is information; its latest error lines are kept,
// and told again as warnings when the load fails.
class MpvLogRelay {
 public:
  // One of libmpv's lines, `error` when libmpv printed it as an error (or worse).
  void pass(QStringView prefix, QStringView text, bool error, const QString& address);
  // A new load begins: what the last one kept is forgotten.
  void startLoad();
  // The current load failed: its kept error lines, oldest first, as warnings.
  void loadFailed(const QString& address);

 private:
  std::deque<QString> kept_;  // "[prefix] text" as libmpv wrote it, unredacted
};

}  // namespace zelvo
