#include "data/core/inflater.h"

#include <zlib.h>

#include <QByteArray>
#include <utility>

#include "core/failure/transport_error.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// zlib's window bits: 15 for the zlib wrapping, plus 16 for gzip only, negative for raw data.
constexpr int kZlibWindowBits = MAX_WBITS;
constexpr int kGzipWindowBits = 16 + MAX_WBITS;
constexpr int kRawWindowBits = -MAX_WBITS;

bool isWhiteSpace(Bytef byte) {
  return byte == ' ' || byte == '\n' || byte == '\r' || byte == '\t';
}
constexpr qsizetype kOutputChunk = 64 * 1024;

QString zlibMessage(const z_stream& stream) {
  return stream.msg != nullptr ? QString::fromUtf8(stream.msg) : u"invalid data"_s;
}

QString nameOf(InflateFormat format) {
  return format == InflateFormat::gzip ? u"gzip"_s : u"deflate"_s;
}

// Whether two bytes begin a zlib stream: deflate with a window of at most 32 KiB, and a header
// check that holds.
bool beginsZlibStream(unsigned char first, unsigned char second) {
  return (first & 0x0f) == Z_DEFLATED && (first >> 4) <= 7 && ((first << 8) | second) % 31 == 0;
}

}  // namespace

struct Inflater::Stream {
  z_stream z{};
  QByteArray output = QByteArray(kOutputChunk, Qt::Uninitialized);
};

Inflater::Inflater(InflateFormat format, InflateLimit limit, Sink sink)
    : stream_(std::make_unique<Stream>()), format_(format), limit_(limit), sink_(std::move(sink)) {}

Inflater::~Inflater() {
  if (started_) {
    inflateEnd(&stream_->z);
  }
}

void Inflater::start(QByteArrayView head) {
  int windowBits = kGzipWindowBits;
  if (format_ == InflateFormat::deflate) {
    windowBits =
        beginsZlibStream(static_cast<unsigned char>(head[0]), static_cast<unsigned char>(head[1]))
            ? kZlibWindowBits
            : kRawWindowBits;
  }
  if (inflateInit2(&stream_->z, windowBits) != Z_OK) {
    throw FormatError(u"Cannot start "_s + nameOf(format_) + u" decoding"_s);
  }
  started_ = true;
}

void Inflater::feed(QByteArrayView compressed) {
  if (started_ || compressed.isEmpty()) {
    inflateInput(compressed);
    return;
  }
  pending_ += compressed;
  if (pending_.size() < 2) {
    return;
  }
  start(pending_);
  inflateInput(std::exchange(pending_, {}));
}

void Inflater::inflateInput(QByteArrayView compressed) {
  if (compressed.isEmpty()) {
    return;
  }
  z_stream& z = stream_->z;
  // zlib never writes through next_in.
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  z.avail_in = static_cast<uInt>(compressed.size());
  QByteArray& out = stream_->output;
  for (;;) {
    if (streamEnded_) {
      if (z.avail_in == 0 || format_ == InflateFormat::deflate) {
        return;
      }
      // White space after a member, such as a server's closing newline, is no member.
      while (z.avail_in > 0 && isWhiteSpace(*z.next_in)) {
        ++z.next_in;
        --z.avail_in;
        ++inputBytes_;
      }
      if (z.avail_in == 0) {
        return;
      }
      // Another gzip member follows the one that ended, or what follows is damaged.
      inflateReset(&z);
      streamEnded_ = false;
    }
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const uInt inputBefore = z.avail_in;
    const int status = inflate(&z, Z_NO_FLUSH);
    inputBytes_ += inputBefore - z.avail_in;
    if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
      throw FormatError(u"Damaged "_s + nameOf(format_) + u" data: "_s + zlibMessage(z));
    }
    const qsizetype produced = static_cast<qsizetype>(out.size()) - z.avail_out;
    outputBytes_ += produced;
    if (outputBytes_ > limit_.freeBytes && outputBytes_ / limit_.maxRatio > inputBytes_) {
      QString name = nameOf(format_);
      name[0] = name[0].toUpper();
      throw FormatError(name +
                        u" data inflates more than %1 times its size"_s.arg(limit_.maxRatio));
    }
    streamEnded_ = status == Z_STREAM_END;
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

void Inflater::finish() {
  if (!streamEnded_) {
    throw FormatError(u"Truncated "_s + nameOf(format_) + u" data"_s);
  }
}

}  // namespace zelvo
