#pragma once

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace zelvo::testing {

// The libraries a built file names in its dynamic section (its NEEDED entries).
inline QStringList neededLibraries(const QString& file) {
  QProcess readelf;
  readelf.start(QStringLiteral("readelf"), {QStringLiteral("--dynamic"), file});
  if (!readelf.waitForFinished(30'000) || readelf.exitCode() != 0) {
    ADD_FAILURE() << "readelf failed on " << file.toStdString();
    return {};
  }
  static const QRegularExpression kNeeded(QStringLiteral(R"(\(NEEDED\).*\[(.+)\])"));
  QStringList needed;
  for (const QRegularExpressionMatch& match :
       kNeeded.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput()))) {
    needed.append(match.captured(1));
  }
  return needed;
}

}  // namespace zelvo::testing
