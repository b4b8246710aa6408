/*
 * Turns the lines and bytes of an HTTP answer into a checked head and an unchunked payload, and
 * throws HttpProtocolError at input it refuses. ResponseHeadReader needs whole lines and gives the
 * head out at the empty line that ends it. ChunkedBody accepts input cut anywhere: it goes round
 * size line, data and line end for each chunk, until a zero size leads to the trailers.
 */
#include "data/core/http_response_checks.h"

#include <QString>
#include <algorithm>
#include <utility>

#include "core/failure/transport_error.h"

namespace zelvo {

namespace {

[[noreturn]] void fail(const char16_t* text) {
  throw HttpProtocolError(QString::fromUtf16(text));
}

QByteArrayView withoutLineEnd(QByteArrayView line) {
  if (line.endsWith('\n')) {
    line.chop(1);
  }
  return line.endsWith('\r') ? line.chopped(1) : line;
}

bool listsToken(const QByteArray& value, QByteArrayView token) {
  // Whole items are compared, so "gzip, Chunked" lists chunked but "xchunked" does not.
  for (const QByteArray& item : value.split(',')) {
    if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

bool isDigits(QByteArrayView text) {
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "HTTP/1.1 200 OK" or "HTTP/2 200", the reason optional.
ResponseHead parseStatusLine(QByteArrayView line) {
  // simplified() folds runs of spaces, so the split yields no empty parts and the status is
  // parts[1].
  const QList<QByteArray> parts = line.toByteArray().simplified().split(' ');
  if (parts.size() < 2 || !parts[0].startsWith("HTTP/") || parts[1].size() != 3 ||
      !isDigits(parts[1])) {
    fail(kMalformedResponseText);
  }
  const int status = parts[1].toInt();
  if (status < 100) {
    fail(kMalformedResponseText);
  }
  return ResponseHead{.status = status, .fields = {}};
}

void checkContentLength(const ResponseHead& head) {
  // Repeated fields arrive joined: two lengths of 5 read "5, 5", which is not all digits, so they
  // are refused even when they agree. The digit check also refuses "+5", and ok turns false for a
  // number beyond 64 bits.
  const QByteArray length = head.header("content-length");
  bool ok = true;
  if (!length.isNull()) {
    length.toLongLong(&ok);
  }
  if (!length.isNull() && (!isDigits(length) || !ok)) {
    fail(kMalformedLengthText);
  }
}

}  // namespace

QByteArray ResponseHead::header(QByteArrayView name) const {
  QByteArray value;
  for (const auto& [fieldName, fieldValue] : fields) {
    if (fieldName.compare(name, Qt::CaseInsensitive) == 0) {
      value += (value.isEmpty() ? "" : ", ") + fieldValue;
    }
  }
  return value;
}

bool ResponseHead::chunked() const {
  return listsToken(header("transfer-encoding"), "chunked");
}

std::optional<ResponseHead> ResponseHeadReader::readLine(QByteArrayView received) {
  // Line ends count too, and the sum is not reset after an interim head, so endless 1xx answers
  // still reach the bound.
  headBytes_ += received.size();
  if (headBytes_ > kMaxResponseHeadBytes) {
    fail(kUnreadableHeadersText);
  }
  const QByteArrayView line = withoutLineEnd(received);
  if (!head_) {
    // Stray empty lines before a status line are tolerated, as between interim responses.
    if (!line.isEmpty()) {
      head_ = parseStatusLine(line);
    }
    return std::nullopt;
  }
  if (line.isEmpty()) {
    // An interim response is followed by the real one; 101 would switch protocols, which a GET
    // never asks for, so it is taken as the answer and fails as a bad response.
    if (head_->status >= 200 || head_->status == 101) {
      checkContentLength(*head_);
      return std::exchange(head_, std::nullopt);
    }
    head_.reset();
    return std::nullopt;
  }
  if (head_->fields.size() == kMaxResponseHeaderFields) {
    fail(kUnreadableHeadersText);
  }
  const qsizetype colon = line.indexOf(':');
  if (colon <= 0) {
    // Not a field (a folded continuation or noise): ignored, as browsers do.
    return std::nullopt;
  }
  head_->fields.append(
      {line.first(colon).trimmed().toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
  return std::nullopt;
}

void ChunkedBody::read(QByteArray& input, QByteArray& payload) {
  // Each turn uses up input or changes state, so the loop ends: an incomplete line is moved whole
  // into partialLine_, and ChunkData is entered only with remaining_ above zero.
  while (!input.isEmpty() && state_ != State::Done) {
    switch (state_) {
      case State::ChunkData: {
        // With 26 bytes remaining and 30 in input, 26 go to the payload and 4 stay for the next
        // states.
        const qsizetype size = qsizetype(std::min<qint64>(remaining_, input.size()));
        if (size == input.size()) {
          // Shared rather than copied when the payload is still empty.
          payload += std::exchange(input, {});
        } else {
          payload += QByteArrayView(input).first(size);
          input.remove(0, size);
        }
        remaining_ -= size;
        if (remaining_ == 0) {
          state_ = State::ChunkEnd;
        }
        break;
      }
      case State::ChunkSize:
        if (const auto line = takeLine(input, kMaxChunkLineBytes)) {
          readChunkSize(*line);
        }
        break;
      case State::ChunkEnd:
        if (const auto line = takeLine(input, 2)) {
          if (!line->isEmpty()) {
            fail(kMalformedResponseText);
          }
          state_ = State::ChunkSize;
        }
        break;
      case State::Trailers:
        // The bound shrinks with each trailer, so all of them together share one limit. The 2
        // added below stands for the line end.
        if (const auto line = takeLine(input, kMaxResponseHeadBytes - trailerBytes_)) {
          trailerBytes_ += line->size() + 2;
          if (line->isEmpty()) {
            state_ = State::Done;
          }
        }
        break;
      case State::Done:
        break;
    }
  }
}

std::optional<QByteArray> ChunkedBody::takeLine(QByteArray& input, qsizetype bound) {
  const qsizetype end = input.indexOf('\n');
  const qsizetype taken = end < 0 ? input.size() : end + 1;
  // Checked before appending, so partialLine_ stays within the bound plus one byte for the LF,
  // even when no line end ever comes.
  if (partialLine_.size() + taken > bound + 1) {
    fail(kMalformedResponseText);
  }
  partialLine_ += QByteArrayView(input).first(taken);
  input.remove(0, taken);
  // All input is now held back: "1" followed by "a\r\n" in the next call comes out as "1a".
  if (end < 0) {
    return std::nullopt;
  }
  QByteArray line = withoutLineEnd(partialLine_).toByteArray();
  partialLine_.clear();
  return line;
}

void ChunkedBody::readChunkSize(const QByteArray& line) {
  const qsizetype semicolon = line.indexOf(';');
  const QByteArray digits = (semicolon < 0 ? line : line.first(semicolon)).trimmed();
  // Fifteen hex digits stay below 2^60, so the conversion cannot overflow qint64. "1a;name=x"
  // gives 26.
  bool ok = digits.size() <= 15;
  for (const char c : digits) {
    ok = ok && QByteArrayView("0123456789abcdefABCDEF").contains(c);
  }
  if (!ok || digits.isEmpty()) {
    fail(kMalformedResponseText);
  }
  remaining_ = digits.toLongLong(nullptr, 16);
  state_ = remaining_ == 0 ? State::Trailers : State::ChunkData;
}

}  // namespace zelvo
