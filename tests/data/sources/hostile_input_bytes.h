#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <initializer_list>

namespace zelvo::testing {

// Sizes of the oversized inputs the readers are given: a whole body, a text, a name, an address.
constexpr qsizetype k8MiB = 8 * 1024 * 1024;
constexpr qsizetype k50MiB = 50 * 1024 * 1024;

// The parts one after another, copied in blocks: big inputs are made in the tests, and joining
// them a byte at a time would cost more than reading them in a sanitizer build.
inline QByteArray joined(std::initializer_list<QByteArrayView> parts) {
  qsizetype size = 0;
  for (const QByteArrayView part : parts) {
    size += part.size();
  }
  QByteArray bytes;
  bytes.reserve(size);
  for (const QByteArrayView part : parts) {
    bytes.append(part);
  }
  return bytes;
}

}  // namespace zelvo::testing
