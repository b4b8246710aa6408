#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>
#include <utility>

namespace zelvo {

// Our own checks on what libcurl hands over of a response, so that an answer past these bounds
// fails at once, whatever libcurl itself would put up with.
//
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
  QList<std::pair<QByteArray, QByteArray>> fields;  // in the order received

  // The values of every field with this name, compared without regard to case, joined with ", ";
  // empty when there is none.
  QByteArray header(QByteArrayView name) const;
  // Whether the body comes in chunks.
  bool chunked() const;
};

// Reads the heads of one hop's answer line by line, as libcurl hands them over (each line with its
// end, CRLF or a bare LF). Interim (1xx) responses are skipped but count towards the bounds.
// Throws HttpProtocolError for a head past the bounds above, a status line that is not one, or a
// Content-Length that is not a plain number.
class ResponseHeadReader {
 public:
  // The head, once `line` was its empty last line.
  std::optional<ResponseHead> readLine(QByteArrayView line);

 private:
  qsizetype headBytes_ = 0;
  std::optional<ResponseHead> head_;  // under way, once its status line has been read
};

// Takes a chunked body apart as it arrives (extensions and trailers are read and dropped), with
// bounded size lines and trailers. Malformed chunking throws HttpProtocolError.
class ChunkedBody {
 public:
  // Takes the body's bytes from `input` and appends their payload to `payload`; bytes after the
  // last chunk are left in `input`.
  void read(QByteArray& input, QByteArray& payload);
  bool complete() const { return state_ == State::Done; }

 private:
  enum class State { ChunkSize, ChunkData, ChunkEnd, Trailers, Done };

  // The next line of `input` without its end, once a whole one is there.
  std::optional<QByteArray> takeLine(QByteArray& input, qsizetype bound);
  void readChunkSize(const QByteArray& line);

  State state_ = State::ChunkSize;
  qint64 remaining_ = 0;
  QByteArray partialLine_;
  qsizetype trailerBytes_ = 0;
};

}  // namespace zelvo
