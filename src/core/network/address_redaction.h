#pragma once

#include <QString>

namespace zelvo {

// Makes a text safe to store, show or log: in every address it holds, the user info and the query
// go and the two segments after /live/, /movie/ and /series/ (an Xtream server's user name and
// password) are masked; and every credential of `openedAddress` (its user info, those two
// segments, its query values) is masked wherever it appears, percent-encoded or not.
QString redactAddresses(const QString& text, const QString& openedAddress = {});

}  // namespace zelvo
