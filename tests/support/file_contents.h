#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <stdexcept>

namespace zelvo::testing {

// Makes `bytes` the whole content of the file at `path`; throws when it cannot be written.
inline void writeFileContents(const QString& path, QByteArrayView bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), bytes.size()) != bytes.size()) {
    throw std::runtime_error("cannot write the test file");
  }
}

// The whole content of the file at `path`; empty when it cannot be read.
inline QByteArray readFileContents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace zelvo::testing
