#include "data/sources/epg/gzip_inflater.h"

#include <zlib.h>

#include <QByteArray>

#include "data/core/transport_error.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kGzipOnlyWindowBits = 16 + MAX_WBITS;
constexpr qsizetype kOutputChunk = 64 * 1024;

QString zlibMessage(const z_stream& stream) {
  return stream.msg != nullptr ? QString::fromUtf8(stream.msg) : u"invalid data"_s;
}

}  // namespace

struct GzipInflater::Stream {
  z_stream z{};
  QByteArray output = QByteArray(kOutputChunk, Qt::Uninitialized);
};

GzipInflater::GzipInflater(InflateLimit limit, Sink sink)
    : stream_(std::make_unique<Stream>()), limit_(limit), sink_(std::move(sink)) {
  if (inflateInit2(&stream_->z, kGzipOnlyWindowBits) != Z_OK) {
    throw FormatError(u"Cannot start gzip decoding"_s);
  }
}

GzipInflater::~GzipInflater() {
  inflateEnd(&stream_->z);
}

void GzipInflater::feed(QByteArrayView compressed) {
  z_stream& z = stream_->z;
  // zlib never writes through next_in.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  z.avail_in = static_cast<uInt>(compressed.size());
  QByteArray& out = stream_->output;
  for (;;) {
    if (memberEnded_) {
      if (z.avail_in == 0) {
        return;
      }
      // Another gzip member follows the one that ended.
      inflateReset(&z);
      memberEnded_ = false;
    }
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const uInt inputBefore = z.avail_in;
    const int status = inflate(&z, Z_NO_FLUSH);
    inputBytes_ += inputBefore - z.avail_in;
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
      throw FormatError(u"Damaged gzip data: "_s + zlibMessage(z));
    }
    const qsizetype produced = static_cast<qsizetype>(out.size()) - z.avail_out;
    outputBytes_ += produced;
    if (outputBytes_ > limit_.freeBytes && outputBytes_ / limit_.maxRatio > inputBytes_) {
      throw FormatError(u"Gzip data inflates more than %1 times its size"_s.arg(limit_.maxRatio));
    }
    memberEnded_ = status == Z_STREAM_END;
    if (produced > 0) {
      sink_(QByteArrayView(out.data(), produced));
    }
    // A full output buffer may leave output pending inside zlib even when all input is taken.
    const bool drained = z.avail_in == 0 && z.avail_out > 0;
    if (drained || (status == Z_BUF_ERROR && produced == 0)) {
      return;
    }
  }
}

void GzipInflater::finish() {
  if (!memberEnded_) {
    throw FormatError(u"Truncated gzip data"_s);
  }
}

}  // namespace zelvo
