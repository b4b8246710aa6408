#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zelvo {

// The result of a successful Xtream login.
struct XtreamAccountInfo {
  QString status;                      // as the server wrote it; "Active" when it gave none
  std::optional<QDateTime> expiresAt;  // end of the subscription (UTC)
  std::optional<qint64> maxConnections;

  bool isActive() const { return status.toLower() == QStringLiteral("active"); }

  friend bool operator==(const XtreamAccountInfo&, const XtreamAccountInfo&) = default;
};

}  // namespace zelvo
