#include "data/sources/epg/guide_files.h"

#include <zlib.h>

#include <stdexcept>

#include "support/file_contents.h"

namespace zelvo::testing {

QByteArray gzipped(const QByteArray& bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, bytes.size())), Qt::Uninitialized);
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = deflate(&stream, Z_FINISH);
  out.truncate(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  if (status != Z_STREAM_END) {
    throw std::runtime_error("deflate failed");
  }
  return out;
}

QString GuideFiles::write(const QString& name, const QByteArray& bytes) {
  const QString path = dir_.filePath(name);
  testing::writeFileContents(path, bytes);
  return path;
}

}  // namespace zelvo::testing
