#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>
#include <utility>

namespace zelvo {

// The most a response head (status line and header fields, interim responses included) may take,
// and the most header fields one head may have. A server that goes past either is not answering
// in good faith, so the response is refused as soon as the bound is passed.
constexpr qsizetype kMaxResponseHeadBytes = 64 * 1024;
constexpr int kMaxResponseHeaderFields = 100;
// The most one chunk-size line of a chunked body may take, extensions included.
constexpr qsizetype kMaxChunkLineBytes = 1024;

// The texts of answers that cannot be read; they never hold the address.
inline constexpr char16_t kUnreadableHeadersText[] = u"The response headers cannot be read";
inline constexpr char16_t kMalformedResponseText[] = u"Malformed HTTP response";
inline constexpr char16_t kMalformedLengthText[] = u"The response has a malformed content-length";

// The status line and header fields of a response.
struct ResponseHead {
  int status = 0;
  bool http10 = false;
  QList<std::pair<QByteArray, QByteArray>> fields;  // in the order received

  // The values of every field with this name, compared without regard to case, joined with ", ";
  // empty when there is none.
  QByteArray header(QByteArrayView name) const;
  // Whether the server keeps the connection open after this response.
  bool keepsConnection() const;
};

// Reads a response head from bytes as they arrive. Line ends may be CRLF or a bare LF. Interim
// (1xx) responses are skipped. Throws HttpProtocolError for a head past the bounds above or with a
// status line that is not one.
class ResponseHeadReader {
 public:
  // Takes the head's bytes from the front of `input`; the head once it is complete.
  std::optional<ResponseHead> read(QByteArray& input);

 private:
  void readLine(QByteArrayView line);

  QByteArray partialLine_;
  qsizetype headBytes_ = 0;
  std::optional<ResponseHead> head_;  // under way, once its status line has been read
  bool complete_ = false;
};

// Finds where a response body ends: after Content-Length bytes, after the last chunk of a
// chunked body (extensions and trailers are read and dropped) or when the connection closes.
// Malformed framing throws HttpProtocolError.
class BodyFramer {
 public:
  explicit BodyFramer(const ResponseHead& head);

  // Takes the body's bytes from the front of `input` and appends its payload to `payload`.
  void read(QByteArray& input, QByteArray& payload);
  bool complete() const { return state_ == State::Done; }
  // Whether the body ends only when the server closes the connection.
  bool endsAtClose() const { return state_ == State::UntilClose; }

 private:
  enum class State { Length, UntilClose, ChunkSize, ChunkData, ChunkEnd, Trailers, Done };

  // The next line of `input` without its end, once a whole one is there.
  std::optional<QByteArray> takeLine(QByteArray& input, qsizetype bound);
  void readChunkSize(const QByteArray& line);

  State state_;
  qint64 remaining_ = 0;
  QByteArray partialLine_;
  qsizetype trailerBytes_ = 0;
};

}  // namespace zelvo
