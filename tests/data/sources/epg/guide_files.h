#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace zelvo::testing {

// `bytes` as one gzip member.
QByteArray gzipped(const QByteArray& bytes);

// Writes guide files into a temporary folder that is removed with it.
class GuideFiles {
 public:
  // The path of a new file `name` holding `bytes`.
  QString write(const QString& name, const QByteArray& bytes);

 private:
  QTemporaryDir dir_;
};

}  // namespace zelvo::testing
