#include "data/sources/m3u/m3u_line_fields.h"

#include <QByteArray>

#include "core/text/hex_digit.h"
#include "data/core/utf8_bytes.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// Decodes %XX escapes; "+" stays as it is. Decoded bytes that are not UTF-8 become U+FFFD. A value
// with a "%" that two hexadecimal digits do not follow was not encoded: it is kept as written.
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
    const int high =
        at + 2 < value.size() ? hexDigitValue(static_cast<unsigned char>(value[at + 1])) : -1;
    const int low = high >= 0 ? hexDigitValue(static_cast<unsigned char>(value[at + 2])) : -1;
    if (low < 0) {
      return decodeUtf8(value);
    }
    bytes.append(static_cast<char>(high * 16 + low));
    at += 2;
  }
  return decodeUtf8(bytes);
}

}  // namespace

ParsedAttributes parseAttributes(QByteArrayView line, qsizetype from) {
  M3uAttributes attributes;
  const qsizetype titleStart =
      forEachAttribute(line, from, [&](QByteArrayView key, QByteArrayView value) {
        attributes.insert(decodeUtf8(key).toLower(), decodeUtf8(value));
      });
  return {std::move(attributes), titleStart};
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
