#pragma once

#include <QString>

namespace zelvo::testing {

// The path an Xtream Codes server answers on, as a test server routes it.
inline const QString kXtreamApi = QStringLiteral("/player_api.php");

// The path of one of its actions ("get_live_streams").
inline QString xtreamAction(const char* name) {
  return kXtreamApi + QStringLiteral("?action=") + QString::fromLatin1(name);
}

}  // namespace zelvo::testing
