#pragma once

#include <QStringList>
#include <QStringView>
#include <ostream>

// Shows a list of texts in failure messages as [first | second | ...].
inline void PrintTo(const QStringList& texts, std::ostream* out) {
  *out << '[' << texts.join(QStringView(u" | ")).toStdString() << ']';
}
