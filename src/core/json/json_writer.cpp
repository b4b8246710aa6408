/*
 * Turns a JsonValue tree into compact JSON text. One QString is passed by reference down a
 * recursive walk, and each helper appends its piece to the end, so no partial strings are joined.
 * Object keys and string values share one escaping routine. A non-finite double throws from inside
 * the walk, and the text built so far is then discarded with the local string.
 */
#include "core/json/json_writer.h"

#include <QChar>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string_view>

namespace zelvo {

namespace {

void appendHexEscape(QString& out, char16_t unit) {
  constexpr char16_t kHexDigits[] = u"0123456789abcdef";
  out += u"\\u";
  for (int shift = 12; shift >= 0; shift -= 4) {
    out += QChar(kHexDigits[(unit >> shift) & 0xF]);
  }
}

void appendString(QString& out, const QString& text) {
  out += u'"';
  const qsizetype size = text.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t unit = text[i].unicode();
    // The cases with a short escape continue with the next unit; default leaves the switch for the
    // range and surrogate tests below.
    switch (unit) {
      case u'"':
        out += u"\\\"";
        continue;
      case u'\\':
        out += u"\\\\";
        continue;
      case u'\b':
        out += u"\\b";
        continue;
      case u'\f':
        out += u"\\f";
        continue;
      case u'\n':
        out += u"\\n";
        continue;
      case u'\r':
        out += u"\\r";
        continue;
      case u'\t':
        out += u"\\t";
        continue;
      default:
        break;
    }
    if (unit < 0x20) {
      appendHexEscape(out, unit);
    } else if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
      // Both halves are copied here and i moves past the low one. Otherwise the next round would
      // take it for an unpaired surrogate and replace it.
      out += QChar(unit);
      out += text[++i];
    } else if (QChar::isSurrogate(unit)) {
      // Unpaired: it has no UTF-8 form, and parsers (ours included) reject its escape.
      out += QChar(QChar::ReplacementCharacter);
    } else {
      out += QChar(unit);
    }
  }
  out += u'"';
}

void appendDouble(QString& out, double value) {
  if (!std::isfinite(value)) {
    throw std::domain_error("JSON has no form for NaN or an infinite number");
  }
  // The shortest round-trip form of a double needs at most 24 characters, as in
  // -2.2250738585072014e-308, so the conversion cannot run out of room.
  std::array<char, 32> buffer{};
  const std::to_chars_result result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  const std::string_view text(buffer.data(), std::size_t(result.ptr - buffer.data()));
  out += QLatin1StringView(text.data(), qsizetype(text.size()));
  // 3.0 is converted to "3", which would read back as an integer, so it becomes "3.0". 1e22 gives
  // "1e+22", which the exponent already marks as a double.
  if (text.find_first_of(".e") == std::string_view::npos) {
    out += u".0";
  }
}

void append(QString& out, const JsonValue& value) {
  switch (value.type()) {
    case JsonValue::Type::Null:
      out += u"null";
      break;
    case JsonValue::Type::Bool:
      out += value.toBool() ? u"true" : u"false";
      break;
    case JsonValue::Type::Int:
      out += QString::number(value.toInt());
      break;
    case JsonValue::Type::Double:
      appendDouble(out, value.toDouble());
      break;
    case JsonValue::Type::String:
      appendString(out, value.toString());
      break;
    case JsonValue::Type::Array: {
      out += u'[';
      bool first = true;
      for (const JsonValue& element : value.toArray()) {
        if (!first) {
          out += u',';
        }
        first = false;
        append(out, element);
      }
      out += u']';
      break;
    }
    case JsonValue::Type::Object: {
      out += u'{';
      bool first = true;
      for (const auto& [key, member] : value.toObject()) {
        if (!first) {
          out += u',';
        }
        first = false;
        appendString(out, key);
        out += u':';
        append(out, member);
      }
      out += u'}';
      break;
    }
  }
}

}  // namespace

QString writeJson(const JsonValue& value) {
  QString out;
  append(out, value);
  return out;
}

}  // namespace zelvo
