#pragma once

#include <QByteArrayView>
#include <functional>
#include <memory>

namespace zelvo {

// How far a gzip stream may inflate before it is taken for a gzip bomb: up to `freeBytes` of
// output whatever the input, beyond that at most `maxRatio` bytes of output per byte of input
// consumed so far. Deflate can reach about 1032 to 1; real guides stay far below 100 to 1.
struct InflateLimit {
  qint64 freeBytes;
  qint64 maxRatio;
};

// Inflates a gzip stream (one or more members) chunk by chunk. Damaged data, a stream that stops
// before its end, and output beyond the limit throw FormatError.
class GzipInflater {
 public:
  using Sink = std::function<void(QByteArrayView)>;

  GzipInflater(InflateLimit limit, Sink sink);
  ~GzipInflater();
  GzipInflater(const GzipInflater&) = delete;
  GzipInflater& operator=(const GzipInflater&) = delete;

  void feed(QByteArrayView compressed);
  // Call after the last chunk: throws when the stream was cut off.
  void finish();

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  InflateLimit limit_;
  qint64 inputBytes_ = 0;
  qint64 outputBytes_ = 0;
  bool memberEnded_ = false;
  Sink sink_;
};

}  // namespace zelvo
