#pragma once

#include <QString>
#include <optional>

namespace zelvo {

class AppLocalizations;
class ZelvoFailure;

// One sentence for people about a failure, in the language of `l10n`. A server time-out names
// the host, or "—" when it is not known, and the wait that ran out (10 s to connect, 90 s for the
// answer). A failure that comes from a secrets file that cannot be used names the file and what
// the user can do about it, wherever it shows (a sync, the PIN, an account's form).
QString describeFailure(const AppLocalizations& l10n, const ZelvoFailure& failure);

// A short technical line about a failure, the same in both languages and shown left to right:
// the message of a guide, playlist or not-an-IPTV-server failure, "HTTP 403" for a status,
// "Timed out after 10 s · host" and the like for time-outs, refused connections and failed
// look-ups. None for the kinds that have nothing to add.
std::optional<QString> failureDetail(const ZelvoFailure& failure);

}  // namespace zelvo
