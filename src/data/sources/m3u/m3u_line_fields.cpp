#include "data/sources/m3u/m3u_line_fields.h"

#include <QByteArray>
#include <stdexcept>

#include "data/sources/m3u/utf8_text.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

bool endsKey(char c) {
  return c == '=' || c == ' ' || c == ',';
}

bool endsBareValue(char c) {
  return c == ' ' || c == ',';
}

qsizetype skipSpaces(QByteArrayView line, qsizetype at) {
  while (at < line.size() && line[at] == ' ') {
    ++at;
  }
  return at;
}

qsizetype findFrom(QByteArrayView line, qsizetype at, bool (*stops)(char)) {
  while (at < line.size() && !stops(line[at])) {
    ++at;
  }
  return at;
}

struct AttributeValue {
  QByteArrayView bytes;
  qsizetype next;  // where scanning resumes
};

AttributeValue readValue(QByteArrayView line, qsizetype start) {
  if (start < line.size() && (line[start] == '"' || line[start] == '\'')) {
    const qsizetype close = line.indexOf(line[start], start + 1);
    if (close < 0) {
      return {line.sliced(start + 1), line.size()};
    }
    return {line.sliced(start + 1, close - start - 1), close + 1};
  }
  const qsizetype end = findFrom(line, start, endsBareValue);
  return {line.sliced(start, end - start), end};
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// Decodes %XX escapes; "+" stays as it is. Decoded bytes that are not UTF-8 become U+FFFD.
QString percentDecoded(QByteArrayView value) {
  if (!value.contains('%')) {
    return decodeUtf8(value);
  }
  QByteArray bytes;
  bytes.reserve(value.size());
  for (qsizetype at = 0; at < value.size(); ++at) {
    if (value[at] != '%') {
      bytes.append(value[at]);
      continue;
    }
    const int high = at + 2 < value.size() ? hexValue(value[at + 1]) : -1;
    const int low = high >= 0 ? hexValue(value[at + 2]) : -1;
    if (low < 0) {
      throw std::invalid_argument("Illegal percent encoding in a header value");
    }
    bytes.append(static_cast<char>(high * 16 + low));
    at += 2;
  }
  return decodeUtf8(bytes);
}

}  // namespace

ParsedAttributes parseAttributes(QByteArrayView line, qsizetype from) {
  M3uAttributes attributes;
  qsizetype at = from;
  while (true) {
    at = skipSpaces(line, at);
    if (at >= line.size()) {
      return {std::move(attributes), line.size()};
    }
    if (line[at] == ',') {
      return {std::move(attributes), at + 1};
    }
    const qsizetype keyEnd = findFrom(line, at, endsKey);
    if (keyEnd == line.size()) {
      return {std::move(attributes), line.size()};
    }
    if (line[keyEnd] == ',') {
      return {std::move(attributes), keyEnd + 1};
    }
    if (line[keyEnd] == ' ') {
      at = keyEnd;
      continue;
    }
    const AttributeValue value = readValue(line, keyEnd + 1);
    if (keyEnd > at) {
      attributes.insert(decodeUtf8(line.sliced(at, keyEnd - at)).toLower(),
                        decodeUtf8(trimmedUtf8(value.bytes)));
    }
    at = value.next;
  }
}

HeaderMap suffixHeaders(QByteArrayView suffix) {
  HeaderMap headers;
  qsizetype start = 0;
  while (start <= suffix.size()) {
    qsizetype end = suffix.indexOf('&', start);
    if (end < 0) {
      end = suffix.size();
    }
    const QByteArrayView part = suffix.sliced(start, end - start);
    const qsizetype equals = part.indexOf('=');
    if (equals > 0) {
      headers.set(decodeUtf8(trimmedUtf8(part.first(equals))),
                  percentDecoded(trimmedUtf8(part.sliced(equals + 1))));
    }
    start = end + 1;
  }
  return headers;
}

std::optional<QString> headerForOption(QStringView option) {
  const QString name = option.toString().toLower();
  if (name == u"http-user-agent") {
    return u"User-Agent"_s;
  }
  if (name == u"http-referrer" || name == u"http-referer") {
    return u"Referer"_s;
  }
  if (name == u"http-origin") {
    return u"Origin"_s;
  }
  if (name == u"http-cookie") {
    return u"Cookie"_s;
  }
  return std::nullopt;
}

void HeaderMap::set(const QString& name, const QString& value) {
  const auto known = positions_.constFind(name);
  if (known != positions_.constEnd()) {
    headers_[*known].second = value;
    return;
  }
  positions_.insert(name, headers_.size());
  headers_.append({name, value});
}

void HeaderMap::setAll(const HeaderMap& other) {
  for (const auto& [name, value] : other.headers_) {
    set(name, value);
  }
}

}  // namespace zelvo
