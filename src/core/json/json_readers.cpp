#include "core/json/json_readers.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "core/text/hex_digit.h"
#include "core/text/white_space.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Instants are limited to this many seconds either side of 1970, like those of the platform
// the server formats were first read with.
constexpr qint64 kMaxEpochSeconds = 8'640'000'000'000;

// ---------------------------------------------------------------------------------------------
// Number texts

bool isDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// An integer literal: an optional sign, then decimal digits or "0x" and hexadecimal digits.
// Decimal values must fit a signed 64-bit integer; hexadecimal ones may use all 64 bits and
// are then read as two's complement. Anything else gives none.
std::optional<qint64> parseIntegerText(QStringView text) {
  const bool negative = text.startsWith(u'-');
  if (negative || text.startsWith(u'+')) {
    text = text.sliced(1);
  }
  const bool hex = text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X');
  if (hex) {
    text = text.sliced(2);
  }
  if (text.isEmpty()) {
    return std::nullopt;
  }
  const std::uint64_t radix = hex ? 16 : 10;
  const std::uint64_t limit = hex ? std::numeric_limits<std::uint64_t>::max()
                                  : std::uint64_t(std::numeric_limits<qint64>::max()) + negative;
  std::uint64_t magnitude = 0;
  for (const QChar c : text) {
    const int digit = hex ? hexDigitValue(c.unicode()) : (isDigit(c) ? c.unicode() - u'0' : -1);
    if (digit < 0 || magnitude > (limit - std::uint64_t(digit)) / radix) {
      return std::nullopt;
    }
    magnitude = magnitude * radix + std::uint64_t(digit);
  }
  // Unsigned arithmetic wraps, and the conversion to qint64 is modular.
  return qint64(negative ? 0 - magnitude : magnitude);
}

// A real number literal: an optional sign, then "NaN", "Infinity" or digits with an optional
// decimal point (the digits may be missing on one side of it) and an optional exponent.
class RealText {
 public:
  static std::optional<double> parse(QStringView text) { return RealText(text).read(); }

 private:
  explicit RealText(QStringView text) : text_(text) {}

  std::optional<double> read() {
    const bool negative = take(u'-');
    if (!negative) {
      take(u'+');
    }
    const QStringView rest = text_.sliced(pos_);
    if (rest == u"NaN") {
      return std::numeric_limits<double>::quiet_NaN();
    }
    if (rest == u"Infinity") {
      return negative ? -std::numeric_limits<double>::infinity()
                      : std::numeric_limits<double>::infinity();
    }
    const QStringView integer = takeDigits();
    const QStringView fraction = take(u'.') ? takeDigits() : QStringView();
    if (integer.isEmpty() && fraction.isEmpty()) {
      return std::nullopt;
    }
    qint64 exponent = 0;
    if (take(u'e') || take(u'E')) {
      const bool negativeExponent = take(u'-');
      if (!negativeExponent) {
        take(u'+');
      }
      const QStringView digits = takeDigits();
      if (digits.isEmpty()) {
        return std::nullopt;
      }
      for (const QChar c : digits) {
        exponent = std::min(exponent * 10 + (c.unicode() - u'0'), kExponentCap);
      }
      exponent = negativeExponent ? -exponent : exponent;
    }
    if (pos_ != text_.size()) {
      return std::nullopt;
    }
    const double magnitude = valueOf(integer, fraction, exponent);
    return negative ? -magnitude : magnitude;
  }

  static double valueOf(QStringView integer, QStringView fraction, qint64 exponent) {
    std::string literal;
    appendDigits(literal, integer.isEmpty() ? QStringView(u"0") : integer);
    literal += '.';
    appendDigits(literal, fraction);
    literal += 'e';
    literal += std::to_string(exponent);
    double value = 0.0;
    const std::from_chars_result result =
        std::from_chars(literal.data(), literal.data() + literal.size(), value);
    if (result.ec != std::errc::result_out_of_range) {
      return value;
    }
    // Beyond the range of a double in one of two directions; the decimal exponent of the first
    // significant digit tells which.
    const qsizetype integerLead = leadingZeros(integer);
    const qint64 leadExponent = integerLead < integer.size()
                                    ? integer.size() - integerLead - 1 + exponent
                                    : -leadingZeros(fraction) - 1 + exponent;
    return leadExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }

  static void appendDigits(std::string& out, QStringView digits) {
    for (const QChar digit : digits) {
      out += char(digit.unicode());
    }
  }

  static qsizetype leadingZeros(QStringView digits) {
    qsizetype count = 0;
    while (count < digits.size() && digits[count] == u'0') {
      ++count;
    }
    return count;
  }

  QStringView takeDigits() {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && isDigit(text_[pos_])) {
      ++pos_;
    }
    return text_.sliced(start, pos_ - start);
  }

  bool take(char16_t c) {
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // Any larger exponent is out of range anyway; the cap keeps the arithmetic from overflowing.
  static constexpr qint64 kExponentCap = qint64{1} << 40;

  QStringView text_;
  qsizetype pos_ = 0;
};

std::optional<qint64> truncatedToInt(double value) {
  // 2^63 is exact as a double; every finite double in [-2^63, 2^63) truncates into range.
  constexpr double kLimit = 9223372036854775808.0;
  if (!(value >= -kLimit && value < kLimit)) {
    return std::nullopt;
  }
  return qint64(value);
}

// ---------------------------------------------------------------------------------------------
// Text forms

// The shortest text that reads back as the same double, laid out as the platform does: plain
// decimals from 1e-6 up to 1e21, exponent form outside, and ".0" after integral values.
QString realText(double value) {
  if (std::isnan(value)) {
    return u"NaN"_s;
  }
  if (std::isinf(value)) {
    return value > 0 ? u"Infinity"_s : u"-Infinity"_s;
  }
  if (value == 0.0) {
    return std::signbit(value) ? u"-0.0"_s : u"0.0"_s;
  }
  // Shortest round-trip digits in scientific form: "d.ddde+XX".
  std::array<char, 32> buffer{};
  const std::to_chars_result result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                    std::abs(value), std::chars_format::scientific);
  const std::string_view scientific(buffer.data(), std::size_t(result.ptr - buffer.data()));
  const std::size_t exponentMark = scientific.find('e');
  std::string digits(scientific.substr(0, exponentMark));
  std::erase(digits, '.');
  int exponent = 0;
  const std::string_view exponentText = scientific.substr(exponentMark + 1);
  std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                  exponentText.data() + exponentText.size(), exponent);

  const int digitCount = int(digits.size());
  const int pointPosition = exponent + 1;  // digits before the decimal point
  std::string text = value < 0 ? "-" : "";
  if (digitCount <= pointPosition && pointPosition <= 21) {
    text += digits + std::string(std::size_t(pointPosition - digitCount), '0') + ".0";
  } else if (0 < pointPosition && pointPosition <= 21) {
    text += digits.substr(0, std::size_t(pointPosition)) + '.' +
            digits.substr(std::size_t(pointPosition));
  } else if (-6 < pointPosition && pointPosition <= 0) {
    text += "0." + std::string(std::size_t(-pointPosition), '0') + digits;
  } else {
    text += digits.substr(0, 1);
    if (digitCount > 1) {
      text += '.' + digits.substr(1);
    }
    text += (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
  }
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// The platform's debugging text form: texts unquoted, "[a, b]" for lists, "{k: v}" for objects.
void appendText(QString& out, const JsonValue& value) {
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
      out += realText(value.toDouble());
      break;
    case JsonValue::Type::String:
      out += value.toString();
      break;
    case JsonValue::Type::Array: {
      out += u'[';
      const char16_t* separator = u"";
      for (const JsonValue& element : value.toArray()) {
        out += separator;
        appendText(out, element);
        separator = u", ";
      }
      out += u']';
      break;
    }
    case JsonValue::Type::Object: {
      out += u'{';
      const char16_t* separator = u"";
      for (const auto& [key, member] : value.toObject()) {
        out += separator;
        out += key;
        out += u": ";
        appendText(out, member);
        separator = u", ";
      }
      out += u'}';
      break;
    }
  }
}

QString textForm(const JsonValue& value) {
  switch (value.type()) {
    case JsonValue::Type::String:
      return value.toString();
    case JsonValue::Type::Int:
      return QString::number(value.toInt());
    case JsonValue::Type::Double:
      return realText(value.toDouble());
    default: {
      QString text;
      appendText(text, value);
      return text;
    }
  }
}

}  // namespace

std::optional<QString> jStr(const JsonValue& value) {
  if (value.isNull()) {
    return std::nullopt;
  }
  QString text = trimmed(textForm(value));
  if (text.isEmpty() || text == u"null") {
    return std::nullopt;
  }
  return text;
}

std::optional<qint64> jInt(const JsonValue& value) {
  switch (value.type()) {
    case JsonValue::Type::Int:
      return value.toInt();
    case JsonValue::Type::Double:
      return truncatedToInt(value.toDouble());
    case JsonValue::Type::String: {
      const QStringView text = trimmed(QStringView(value.toString()));
      if (const std::optional<qint64> integer = parseIntegerText(text)) {
        return integer;
      }
      const std::optional<double> real = RealText::parse(text);
      return real ? truncatedToInt(*real) : std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

std::optional<double> jDouble(const JsonValue& value) {
  switch (value.type()) {
    case JsonValue::Type::Int:
      return double(value.toInt());
    case JsonValue::Type::Double: {
      const double real = value.toDouble();
      return std::isfinite(real) ? std::optional(real) : std::nullopt;
    }
    case JsonValue::Type::String: {
      const QStringView text = trimmed(QStringView(value.toString()));
      if (!text.contains(u',')) {
        return RealText::parse(text);
      }
      QString dotted = text.toString();
      dotted.replace(u',', u'.');
      return RealText::parse(dotted);
    }
    default:
      return std::nullopt;
  }
}

bool jBool(const JsonValue& value) {
  switch (value.type()) {
    case JsonValue::Type::Bool:
      return value.toBool();
    case JsonValue::Type::Int:
      return value.toInt() == 1;
    case JsonValue::Type::Double:
      return value.toDouble() == 1.0;
    case JsonValue::Type::String: {
      // No character outside ASCII folds to a letter of "true", so comparing without case
      // equals comparing the lower-case form.
      const QString& text = value.toString();
      return text == u"1" || text.compare(u"true", Qt::CaseInsensitive) == 0;
    }
    default:
      return false;
  }
}

std::optional<QDateTime> jEpoch(const JsonValue& value) {
  const std::optional<qint64> seconds = jInt(value);
  if (!seconds || *seconds <= 0 || *seconds > kMaxEpochSeconds) {
    return std::nullopt;
  }
  return QDateTime::fromSecsSinceEpoch(*seconds, Qt::UTC);
}

std::optional<int> jYear(const JsonValue& value) {
  const std::optional<QString> text = jStr(value);
  if (!text) {
    return std::nullopt;
  }
  const QStringView view(*text);
  for (qsizetype i = 0; i + 4 <= view.size(); ++i) {
    const QStringView century = view.sliced(i, 2);
    if ((century == u"19" || century == u"20") && isDigit(view[i + 2]) && isDigit(view[i + 3])) {
      return view.sliced(i, 4).toInt();
    }
  }
  return std::nullopt;
}

std::optional<QString> jFirstStr(const JsonValue& value) {
  if (!value.isArray()) {
    return jStr(value);
  }
  for (const JsonValue& element : value.toArray()) {
    if (std::optional<QString> text = jStr(element)) {
      return text;
    }
  }
  return std::nullopt;
}

JsonArray jList(const JsonValue& value) {
  if (value.isObject()) {
    return value.toObject().values();
  }
  return value.toArray();
}

JsonObject jMap(const JsonValue& value) {
  return value.toObject();
}

}  // namespace zelvo
