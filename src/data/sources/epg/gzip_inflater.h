#pragma once

#include <QByteArrayView>
#include <functional>
#include <memory>

namespace zelvo {

// Inflates a gzip stream (one or more members) chunk by chunk. Damaged data, a stream that stops
// before its end, and output beyond `maxOutputBytes` (a guard against gzip bombs) throw
// FormatError.
class GzipInflater {
 public:
  using Sink = std::function<void(QByteArrayView)>;

  GzipInflater(qint64 maxOutputBytes, Sink sink);
  ~GzipInflater();
  GzipInflater(const GzipInflater&) = delete;
  GzipInflater& operator=(const GzipInflater&) = delete;

  void feed(QByteArrayView compressed);
  // Call after the last chunk: throws when the stream was cut off.
  void finish();

 private:
  struct Stream;
  std::unique_ptr<Stream> stream_;
  qint64 maxOutputBytes_;
  qint64 outputBytes_ = 0;
  bool memberEnded_ = false;
  Sink sink_;
};

}  // namespace zelvo
