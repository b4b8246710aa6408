#pragma once

#include <QString>
#include <QStringList>

namespace zelvo::testing {

// "<prefix><from>" … "<prefix><to>": the ids of a run of numbered fixtures.
inline QStringList numbered(const QString& prefix, int from, int to) {
  QStringList ids;
  for (int number = from; number <= to; ++number) {
    ids.append(prefix + QString::number(number));
  }
  return ids;
}

}  // namespace zelvo::testing
