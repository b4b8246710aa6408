#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <memory>

namespace zelvo {

// How far a compressed stream may inflate before it is taken for a bomb: up to `freeBytes` of
// output whatever the input, beyond that at most `maxRatio` bytes of output per byte of input
// consumed so far. Deflate can reach about 1032 to 1; real guides and answers stay far below.
struct InflateLimit {
  qint64 freeBytes;
  qint64 maxRatio;
};

// The wrapping around the deflate data: gzip (one or more members, as files and HTTP bodies of
// Content-Encoding gzip carry it; white space after a member, such as a server's closing newline,
// is ignored) or deflate (one stream, as HTTP's "deflate" carries it:
// wrapped in zlib as the standard says, or raw as many servers send it).
enum class InflateFormat { gzip, deflate };

// Inflates a compressed stream chunk by chunk, handing the output to a sink. Damaged data, a stream
// that stops before its end, and output beyond the limit throw FormatError. Input after the end
// of a deflate stream is ignored.
class Inflater {
 public:
  using Sink = std::function<void(QByteArrayView)>;

  Inflater(InflateFormat format, InflateLimit limit, Sink sink);
  ~Inflater();
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  void feed(QByteArrayView compressed);
  // Call after the last chunk: throws when the stream was cut off.
  void finish();

  qint64 inputBytes() const { return inputBytes_; }

 private:
  struct Stream;
  // Starts zlib once the first bytes tell how the data is wrapped.
  void start(QByteArrayView head);
  void inflateInput(QByteArrayView compressed);

  std::unique_ptr<Stream> stream_;
  InflateFormat format_;
  InflateLimit limit_;
  qint64 inputBytes_ = 0;
  qint64 outputBytes_ = 0;
  QByteArray pending_;  // the first byte of deflate data, until the second tells its wrapping
  bool started_ = false;
  bool streamEnded_ = false;
  Sink sink_;
};

}  // namespace zelvo
