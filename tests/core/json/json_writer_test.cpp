/*
 * Checks the text that writeJson() produces for scalars, strings and nested containers, and that
 * parsing this text gives the same value back. Exact texts are compared, so a change in spacing,
 * escaping, number format or member order fails a test. Numbers that JSON cannot express must
 * raise std::domain_error.
 */
#include "core/json/json_writer.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

struct WriteCase {
  JsonValue value;
  QString json;
};

TEST(JsonWriterTest, WritesScalarsInTheirShortestForm) {
  // The ".0" keeps the kind of a number: "1" would parse back as an integer, which is unequal to
  // the real 1.0. Exponents differ from those of jStr(), which gives 1e20 in full and writes
  // "1.5e-7".
  const WriteCase cases[] = {
      {JsonValue(), u"null"_s},
      {true, u"true"_s},
      {false, u"false"_s},
      {0, u"0"_s},
      {-7, u"-7"_s},
      {std::numeric_limits<qint64>::min(), u"-9223372036854775808"_s},
      {std::numeric_limits<qint64>::max(), u"9223372036854775807"_s},
      // Doubles read back as the same double, and as a double: integral ones keep ".0".
      {12.5, u"12.5"_s},
      {1.0, u"1.0"_s},
      {-0.0, u"-0.0"_s},
      {0.1 + 0.2, u"0.30000000000000004"_s},
      {1e20, u"1e+20"_s},
      {1.5e-7, u"1.5e-07"_s},
      {std::numeric_limits<double>::max(), u"1.7976931348623157e+308"_s},
      {std::numeric_limits<double>::denorm_min(), u"5e-324"_s},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(writeJson(c.value), c.json);
  }
}

TEST(JsonWriterTest, EscapesWhatJsonRequiresAndNothingElse) {
  const WriteCase cases[] = {
      {u""_s, uR"("")"_s},
      {u"say \"hi\" \\ bye"_s, uR"("say \"hi\" \\ bye")"_s},
      {u"\b\f\n\r\t"_s, uR"("\b\f\n\r\t")"_s},
      {QString(QChar(u'\0') + u"\u0001\u001f"_s), uR"("\u0000\u0001\u001f")"_s},
      // The solidus, DEL, non-ASCII characters and surrogate pairs are written as they are.
      {u"a/b\u007f é \u2028 😀"_s, u"\"a/b\u007f é \u2028 😀\""_s},
      // An unpaired surrogate has no UTF-8 form; it becomes the replacement character.
      {QString(QChar(0xD800) + u'x' + QChar(0xDC00)), u"\"\uFFFDx\uFFFD\""_s},
      {QString(u'a' + QChar(0xD83D)), u"\"a\uFFFD\""_s},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(writeJson(c.value), c.json);
  }
}

TEST(JsonWriterTest, WritesContainersCompactlyInMemberOrder) {
  // The keys are deliberately unsorted, and one contains quotes, because keys need the same
  // escaping as string values.
  const JsonValue value = JsonObject{
      {u"z"_s, 1},
      {u"a"_s, JsonArray{}},
      {u"key \"q\""_s, JsonObject{}},
      {u"m"_s, JsonArray{JsonValue(), JsonObject{{u"b"_s, false}, {u"a"_s, u"x"_s}}, 2.5}},
  };
  EXPECT_EQ(writeJson(value),
            uR"({"z":1,"a":[],"key \"q\"":{},"m":[null,{"b":false,"a":"x"},2.5]})"_s);
}

TEST(JsonWriterTest, OutputParsesBackToTheSameValue) {
  const JsonValue value = JsonObject{
      {u"text"_s, u"quote \" backslash \\ controls \u0001\n\t unicode é😀"_s},
      {u"numbers"_s, JsonArray{0, -1, std::numeric_limits<qint64>::min(), 1.0, -0.0, 0.1 + 0.2,
                               1e300, 2.5e-300, 123456789.125}},
      {u"nested"_s, JsonArray{JsonObject{{u"b"_s, true}, {u"a"_s, JsonValue()}}}},
  };
  // The parser takes UTF-8 bytes, hence the conversion. Unpaired surrogates are left out of the
  // value, since their replacement character would not compare equal.
  EXPECT_EQ(JsonValue::parse(writeJson(value).toUtf8()), value);
}

TEST(JsonWriterTest, RejectsNumbersThatJsonCannotExpress) {
  for (const double number :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    // The number sits inside a list after a valid element, so the error must also come through
    // from a nested value.
    EXPECT_THROW(writeJson(JsonArray{1, number}), std::domain_error) << number;
  }
}

}  // namespace
}  // namespace zelvo
