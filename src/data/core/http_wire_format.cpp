#include "data/core/http_wire_format.h"

#include <QString>
#include <utility>

#include "core/failure/transport_error.h"

namespace zelvo {

namespace {

[[noreturn]] void fail(const char16_t* text) {
  throw HttpProtocolError(QString::fromUtf16(text));
}

QByteArrayView withoutCarriageReturn(QByteArrayView line) {
  return line.endsWith('\r') ? line.chopped(1) : line;
}

bool listsToken(const QByteArray& value, QByteArrayView token) {
  for (const QByteArray& item : value.split(',')) {
    if (item.trimmed().compare(token, Qt::CaseInsensitive) == 0) {
      return true;
    }
  }
  return false;
}

bool isDigits(QByteArrayView text) {
  if (text.isEmpty()) {
    return false;
  }
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

// "HTTP/1.1 200 OK", the reason optional.
ResponseHead parseStatusLine(QByteArrayView line) {
  const QList<QByteArray> parts = line.toByteArray().simplified().split(' ');
  if (parts.size() < 2 || !parts[0].startsWith("HTTP/1.") || parts[1].size() != 3 ||
      !isDigits(parts[1])) {
    fail(kMalformedResponseText);
  }
  const int status = parts[1].toInt();
  if (status < 100) {
    fail(kMalformedResponseText);
  }
  return ResponseHead{.status = status, .http10 = parts[0] == "HTTP/1.0", .fields = {}};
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

bool ResponseHead::keepsConnection() const {
  const QByteArray connection = header("connection");
  return http10 ? listsToken(connection, "keep-alive") : !listsToken(connection, "close");
}

std::optional<ResponseHead> ResponseHeadReader::read(QByteArray& input) {
  qsizetype taken = 0;
  while (!complete_) {
    const qsizetype end = input.indexOf('\n', taken);
    const qsizetype lineEnd = end < 0 ? input.size() : end + 1;
    headBytes_ += lineEnd - taken;
    if (headBytes_ > kMaxResponseHeadBytes) {
      fail(kUnreadableHeadersText);
    }
    partialLine_ += QByteArrayView(input).sliced(taken, lineEnd - taken);
    taken = lineEnd;
    if (end < 0) {
      break;
    }
    readLine(withoutCarriageReturn(QByteArrayView(partialLine_).chopped(1)));
    partialLine_.clear();
  }
  input.remove(0, taken);
  return complete_ ? head_ : std::nullopt;
}

void ResponseHeadReader::readLine(QByteArrayView line) {
  if (!head_) {
    // Stray empty lines before a status line are tolerated, as between interim responses.
    if (!line.isEmpty()) {
      head_ = parseStatusLine(line);
    }
    return;
  }
  if (line.isEmpty()) {
    // An interim response is followed by the real one; 101 would switch protocols, which a GET
    // never asks for, so it is taken as the answer and fails as a bad response.
    if (head_->status >= 200 || head_->status == 101) {
      complete_ = true;
    } else {
      head_.reset();
    }
    return;
  }
  if (head_->fields.size() == kMaxResponseHeaderFields) {
    fail(kUnreadableHeadersText);
  }
  const qsizetype colon = line.indexOf(':');
  if (colon <= 0) {
    // Not a field (a folded continuation or noise): ignored, as browsers do.
    return;
  }
  head_->fields.append(
      {line.first(colon).trimmed().toByteArray(), line.sliced(colon + 1).trimmed().toByteArray()});
}

BodyFramer::BodyFramer(const ResponseHead& head) : state_(State::UntilClose) {
  const bool noBody = head.status == 204 || head.status == 304 || head.status < 200;
  if (noBody) {
    state_ = State::Done;
    return;
  }
  if (listsToken(head.header("transfer-encoding"), "chunked")) {
    state_ = State::ChunkSize;
    return;
  }
  const QByteArray length = head.header("content-length");
  if (length.isNull()) {
    return;
  }
  bool ok = false;
  remaining_ = length.toLongLong(&ok);
  if (!isDigits(length) || !ok) {
    fail(kMalformedLengthText);
  }
  state_ = remaining_ == 0 ? State::Done : State::Length;
}

void BodyFramer::read(QByteArray& input, QByteArray& payload) {
  while (!input.isEmpty() && state_ != State::Done) {
    switch (state_) {
      case State::UntilClose:
        payload += input;
        input.clear();
        break;
      case State::Length:
      case State::ChunkData: {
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
          state_ = state_ == State::Length ? State::Done : State::ChunkEnd;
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

std::optional<QByteArray> BodyFramer::takeLine(QByteArray& input, qsizetype bound) {
  const qsizetype end = input.indexOf('\n');
  const qsizetype taken = end < 0 ? input.size() : end + 1;
  if (partialLine_.size() + taken > bound + 1) {
    fail(kMalformedResponseText);
  }
  partialLine_ += QByteArrayView(input).first(taken);
  input.remove(0, taken);
  if (end < 0) {
    return std::nullopt;
  }
  QByteArray line = withoutCarriageReturn(QByteArrayView(partialLine_).chopped(1)).toByteArray();
  partialLine_.clear();
  return line;
}

void BodyFramer::readChunkSize(const QByteArray& line) {
  const qsizetype semicolon = line.indexOf(';');
  const QByteArray digits = (semicolon < 0 ? line : line.first(semicolon)).trimmed();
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
