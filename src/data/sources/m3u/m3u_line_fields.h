#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

#include "data/core/utf8_bytes.h"
#include "data/models/catalog_records.h"

namespace zelvo {

// The fields inside single playlist lines, read from their UTF-8 bytes.

using M3uAttributes = QHash<QString, QString>;

struct ParsedAttributes {
  M3uAttributes attributes;  // keys in lower case, values trimmed
  qsizetype titleStart;      // where the title begins; the line's size when there is none
};

namespace attribute_syntax {

inline qsizetype skipSpaces(QByteArrayView line, qsizetype at) {
  while (at < line.size() && line[at] == ' ') {
    ++at;
  }
  return at;
}

// The end of a key: the next "=", space or ",", or the line's end.
inline qsizetype keyEnd(QByteArrayView line, qsizetype at) {
  while (at < line.size() && line[at] != '=' && line[at] != ' ' && line[at] != ',') {
    ++at;
  }
  return at;
}

struct Value {
  QByteArrayView bytes;  // untrimmed
  qsizetype next;        // where scanning resumes
};

// A value starting at `start`: quoted up to the same quote character (or the line's end when it
// is never closed), else up to the next space or ",".
inline Value readValue(QByteArrayView line, qsizetype start) {
  if (start < line.size() && (line[start] == '"' || line[start] == '\'')) {
    const qsizetype close = line.indexOf(line[start], start + 1);
    if (close < 0) {
      return {line.sliced(start + 1), line.size()};
    }
    return {line.sliced(start + 1, close - start - 1), close + 1};
  }
  qsizetype end = start;
  while (end < line.size() && line[end] != ' ' && line[end] != ',') {
    ++end;
  }
  return {line.sliced(start, end - start), end};
}

}  // namespace attribute_syntax

// Walks the key="value" attributes of an #EXTINF line from `from` to its end and calls
// visit(key, value) for each one with a non-empty key, in line order: the key as written, the
// value trimmed. They end at the first comma outside quotes, after which the title starts; bare
// words are skipped. Returns where the title begins, the line's size when there is none.
template <typename Visit>
qsizetype forEachAttribute(QByteArrayView line, qsizetype from, Visit&& visit) {
  using namespace attribute_syntax;
  qsizetype at = from;
  while (true) {
    at = skipSpaces(line, at);
    if (at >= line.size()) {
      return line.size();
    }
    if (line[at] == ',') {
      return at + 1;
    }
    const qsizetype end = keyEnd(line, at);
    if (end == line.size()) {
      return line.size();
    }
    if (line[end] == ',') {
      return end + 1;
    }
    if (line[end] == ' ') {
      at = end;
      continue;
    }
    const Value value = readValue(line, end + 1);
    if (end > at) {
      visit(line.sliced(at, end - at), trimmedUtf8(value.bytes));
    }
    at = value.next;
  }
}

// All attributes of an #EXTINF line from `from`; a later duplicate key replaces an earlier one.
ParsedAttributes parseAttributes(QByteArrayView line, qsizetype from);

// HTTP headers being gathered in order; setting a name again replaces its value in place.
class HeaderMap {
 public:
  void set(const QString& name, const QString& value);
  void setAll(const HeaderMap& other);
  bool isEmpty() const { return headers_.isEmpty(); }
  const HeaderList& list() const { return headers_; }

 private:
  HeaderList headers_;
  QHash<QString, qsizetype> positions_;
};

// The headers of an address suffix written as Name=value pairs joined by "&", values
// percent-encoded. A value with a malformed escape ("%" without two hexadecimal digits) is kept
// as written.
HeaderMap suffixHeaders(QByteArrayView suffix);

// The HTTP header a player option such as "http-user-agent" sets; none for other options.
std::optional<QString> headerForOption(QStringView option);

}  // namespace zelvo
