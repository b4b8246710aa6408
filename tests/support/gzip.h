#pragma once

#include <QByteArray>

namespace zelvo::testing {

// `bytes` as one gzip member, compressed as far as zlib goes.
QByteArray gzipped(const QByteArray& bytes);

}  // namespace zelvo::testing
