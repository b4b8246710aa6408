/*
 * Checks the lenient readers that turn a JSON value of any kind into text, a number, a flag, a UTC
 * instant, a year or a container. Where a reader finds nothing usable, the expected answer is an
 * empty optional, false or an empty container, not an exception. The larger tests walk tables of
 * inputs with their expected answers, and describe() names the failing input. The tests share only
 * constants, so they can run in any order.
 */
#include "core/json/json_readers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Serves only as an input: NaN is unequal to itself, so no table could expect it as a result.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What a case feeds in, for failure messages.
std::string describe(const JsonValue& value) {
  // The type number tells apart inputs with the same text, such as the integer 12 and the text
  // "12". Null, blank text and the text "null" all print the same placeholder, because jStr()
  // gives nothing for them.
  return jStr(value).value_or(u"<none>"_s).toStdString() + " (type " +
         std::to_string(int(value.type())) + ")";
}

struct StrCase {
  JsonValue value;
  std::optional<QString> text;
};

TEST(JsonReadersTest, JStrGivesTrimmedTextOfAnyValue) {
  // Trimming comes before the test for the word null, so " null\t" gives nothing, while "NULL"
  // stays because case counts. Only the outer ends are trimmed: the list that holds a single space
  // keeps it between its brackets.
  const StrCase cases[] = {
      {JsonValue(), std::nullopt},
      {u""_s, std::nullopt},
      {u"   "_s, std::nullopt},
      {u"null"_s, std::nullopt},
      {u" null\t"_s, std::nullopt},
      {u"NULL"_s, u"NULL"_s},
      {u"  Sky Sports  "_s, u"Sky Sports"_s},
      {u"\u00A0\u2003x\u0085\uFEFF"_s, u"x"_s},  // the platform's white space, BOM included
      {u"\u200Bx"_s, u"\u200Bx"_s},              // a zero-width space is no white space
      {12, u"12"_s},
      {-7, u"-7"_s},
      {true, u"true"_s},
      {false, u"false"_s},
      // Reals in their shortest round-trip form, always with a point or an exponent.
      {12.5, u"12.5"_s},
      {12.0, u"12.0"_s},
      {-0.0, u"-0.0"_s},
      {0.1 + 0.2, u"0.30000000000000004"_s},
      {123456789.125, u"123456789.125"_s},
      {1e20, u"100000000000000000000.0"_s},
      {1e21, u"1e+21"_s},
      {1.5e300, u"1.5e+300"_s},
      {0.000001, u"0.000001"_s},
      {1.5e-7, u"1.5e-7"_s},
      {-2e-7, u"-2e-7"_s},
      {kNaN, u"NaN"_s},
      {-kInfinity, u"-Infinity"_s},
      // Lists and objects in the platform's debugging form.
      {JsonArray{1, u"a"_s, JsonValue(), 2.0, JsonArray{true}}, u"[1, a, null, 2.0, [true]]"_s},
      {JsonArray{}, u"[]"_s},
      {JsonObject{{u"a"_s, 1}, {u"b"_s, JsonObject{{u"c"_s, u"x"_s}}}}, u"{a: 1, b: {c: x}}"_s},
      {JsonArray{u" "_s}, u"[ ]"_s},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(jStr(value), text) << describe(value);
  }
}

struct IntCase {
  JsonValue value;
  std::optional<qint64> number;
};

TEST(JsonReadersTest, JIntReadsIntegersRealsAndTexts) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  // Reals lose their fraction towards zero, so -12.9 gives -12 and "-.5" gives 0. The text of kMax
  // must be read as an integer, since as a double it would round up to 2^63 and fall out of range.
  // The lower bound -2^63 is exact as a double and still fits. Unlike in jDouble(), hexadecimal
  // texts count and a decimal comma does not.
  const IntCase cases[] = {
      {12, 12},
      {12.9, 12},
      {-12.9, -12},
      {9.2e18, 9'200'000'000'000'000'000},
      {-9223372036854775808.0, kMin},
      {9223372036854775808.0, std::nullopt},  // 2^63: one past the largest integer
      {1e300, std::nullopt},
      {-kInfinity, std::nullopt},
      {kNaN, std::nullopt},
      {u"12"_s, 12},
      {u" 12.7 "_s, 12},
      {u"\u00A0-0012\uFEFF"_s, -12},
      {u"+7"_s, 7},
      {u"1e3"_s, 1000},
      {u"-.5"_s, 0},
      {u"9223372036854775807"_s, kMax},
      {u"-9223372036854775808"_s, kMin},
      {u"9223372036854775808"_s, std::nullopt},  // read as a real, then out of range
      {u"0x1F"_s, 31},
      {u"-0X10"_s, -16},
      {u"0xFFFFFFFFFFFFFFFF"_s, -1},  // all 64 bits, read as two's complement
      {u"0x10000000000000000"_s, std::nullopt},
      {u"0x"_s, std::nullopt},
      {u"1,5"_s, std::nullopt},
      {u"12abc"_s, std::nullopt},
      {u"abc"_s, std::nullopt},
      {u"NaN"_s, std::nullopt},
      {u"Infinity"_s, std::nullopt},
      {u"1e400"_s, std::nullopt},
      {u""_s, std::nullopt},
      {u"١٢"_s, std::nullopt},  // only ASCII digits count
      {true, std::nullopt},
      {JsonValue(), std::nullopt},
      {JsonArray{1}, std::nullopt},
  };
  for (const auto& [value, number] : cases) {
    EXPECT_EQ(jInt(value), number) << describe(value);
  }
}

struct DoubleCase {
  JsonValue value;
  std::optional<double> number;
};

TEST(JsonReadersTest, JDoubleReadsNumbersAndTextsWithEitherDecimalMark) {
  // A comma may stand for the decimal point, but a text with both marks, such as "1,234.5", is no
  // number. Infinity and NaN are refused when they come as numbers, yet accepted when they come as
  // text.
  const DoubleCase cases[] = {
      {3, 3.0},
      {2.5, 2.5},
      {kInfinity, std::nullopt},
      {kNaN, std::nullopt},
      {u"7,5"_s, 7.5},
      {u" 7.5 "_s, 7.5},
      {u"1,234.5"_s, std::nullopt},
      {u"-1.e3"_s, -1000.0},
      {u"+.12e-9"_s, 0.12e-9},
      {u".5"_s, 0.5},
      {u"5."_s, 5.0},
      {u"1234E+7"_s, 1234e7},
      // The text branch keeps what the parser gives, infinite values included.
      {u"-Infinity"_s, -kInfinity},
      {u"1e400"_s, kInfinity},
      {u"-1e400"_s, -kInfinity},
      {u"1e-400"_s, 0.0},
      {u"0.0000000000000000000000000000000000001e-300"_s, 0.0},
      {u"."_s, std::nullopt},
      {u"1e"_s, std::nullopt},
      {u"0x10"_s, std::nullopt},
      {u"abc"_s, std::nullopt},
      {u""_s, std::nullopt},
      {true, std::nullopt},
      {JsonValue(), std::nullopt},
  };
  for (const auto& [value, number] : cases) {
    // The comparison is exact, without a tolerance, so parsed texts must give the very double that
    // the literal gives.
    EXPECT_EQ(jDouble(value), number) << describe(value);
  }
  // These stand outside the table because an optional holding NaN never equals another one;
  // std::isnan() has to decide.
  for (const QString& text : {u"NaN"_s, u"-NaN"_s, u" +NaN "_s}) {
    const std::optional<double> nan = jDouble(text);
    // Stops the test here on an empty result, since the next line dereferences the optional.
    ASSERT_TRUE(nan.has_value()) << text.toStdString();
    EXPECT_TRUE(std::isnan(*nan)) << text.toStdString();
  }
}

TEST(JsonReadersTest, JBoolAcceptsOnlyTrueOneAndTheirTexts) {
  const JsonValue truthy[] = {true, 1, 1.0, u"1"_s, u"true"_s, u"TRUE"_s, u"tRuE"_s};
  for (const JsonValue& value : truthy) {
    EXPECT_TRUE(jBool(value)) << describe(value);
  }
  // Texts are matched whole and untrimmed, unlike in the other readers: " true" is false here. The
  // number 1.0 is true, but its text "1.0" is not, and a non-empty container does not count as
  // true.
  const JsonValue falsy[] = {false,
                             0,
                             2,
                             0.5,
                             u"0"_s,
                             u" true"_s,
                             u"true "_s,
                             u"yes"_s,
                             u"1.0"_s,
                             u""_s,
                             JsonValue(),
                             JsonArray{1},
                             JsonObject{{u"true"_s, true}}};
  for (const JsonValue& value : falsy) {
    EXPECT_FALSE(jBool(value)) << describe(value);
  }
}

TEST(JsonReadersTest, JEpochReadsPositiveSecondsAsUtc) {
  // 2024-01-01 is day 19723 after 1970, and 19723 * 86400 = 1704067200 seconds. The inputs below
  // with a fraction must give the same instant, as the part below a second is dropped.
  const QDateTime newYear(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
  for (const JsonValue& value : {JsonValue(u"1704067200"_s), JsonValue(1704067200),
                                 JsonValue(1704067200.9), JsonValue(u" 1704067200.5 "_s)}) {
    const std::optional<QDateTime> instant = jEpoch(value);
    ASSERT_TRUE(instant.has_value()) << describe(value);
    EXPECT_EQ(*instant, newYear);
    // QDateTime compares instants, so a local time for the same moment would pass the check above;
    // the time spec needs its own.
    EXPECT_EQ(instant->timeSpec(), Qt::UTC);
    EXPECT_EQ(instant->toString(Qt::ISODate), u"2024-01-01T00:00:00Z"_s);
  }
  // The last instant the platform can represent, 8.64e15 ms after 1970.
  EXPECT_EQ(jEpoch(qint64{8'640'000'000'000}),
            QDateTime::fromMSecsSinceEpoch(8'640'000'000'000'000, Qt::UTC));

  // Zero and negative seconds count as no instant. 8'640'000'000'001 is one second past the last
  // representable one, and the largest qint64 would overflow if it were multiplied by 1000 before
  // a range check.
  const JsonValue none[] = {0,
                            u"0"_s,
                            -5,
                            u"abc"_s,
                            qint64{8'640'000'000'001},
                            std::numeric_limits<qint64>::max(),
                            1e300,
                            JsonValue(),
                            true};
  for (const JsonValue& value : none) {
    EXPECT_EQ(jEpoch(value), std::nullopt) << describe(value);
  }
}

struct YearCase {
  JsonValue value;
  std::optional<int> year;
};

TEST(JsonReadersTest, JYearFindsTheFirstYearInTheText) {
  // A candidate out of range does not end the search: "1899, remastered 2012" goes on to 2012. The
  // cases fix both ends, with 1899 and 2100 refused. Digits must be adjacent and ASCII.
  const YearCase cases[] = {
      {u"Released 1999-03-31"_s, 1999},
      {u"2003"_s, 2003},
      {2003, 2003},
      {2003.5, 2003},
      {u"20011"_s, 2001},  // also inside a longer run of digits
      {u"1899, remastered 2012"_s, 2012},
      {u"1899"_s, std::nullopt},
      {u"2100"_s, std::nullopt},
      {u"19a9"_s, std::nullopt},
      {u"١٩٩٩"_s, std::nullopt},
      {u"null"_s, std::nullopt},
      {JsonValue(), std::nullopt},
  };
  for (const auto& [value, year] : cases) {
    EXPECT_EQ(jYear(value), year) << describe(value);
  }
}

TEST(JsonReadersTest, JFirstStrTakesTheFirstListElementWithText) {
  EXPECT_EQ(jFirstStr(JsonArray{JsonValue(), u""_s, u"b"_s, u"c"_s}), u"b"_s);
  // Elements follow the rules of jStr(): the blank one is skipped and the integer 12 becomes text.
  EXPECT_EQ(jFirstStr(JsonArray{u" "_s, 12}), u"12"_s);
  EXPECT_EQ(jFirstStr(JsonArray{}), std::nullopt);
  EXPECT_EQ(jFirstStr(JsonArray{JsonValue(), u"null"_s}), std::nullopt);
  // A value that is not a list is read as if it were the only element.
  EXPECT_EQ(jFirstStr(u"x"_s), u"x"_s);
  EXPECT_EQ(jFirstStr(5), u"5"_s);
  EXPECT_EQ(jFirstStr(JsonValue()), std::nullopt);
}

TEST(JsonReadersTest, JListAndJMapGiveContainersOrEmptyOnes) {
  const JsonValue document =
      JsonValue::parse(R"({"list": [1, [2]], "object": {"b": 1, "a": 2}, "text": "x"})");
  // The extra parentheses keep the macro from splitting its arguments at the commas inside the
  // braces.
  EXPECT_EQ(jList(document[u"list"]), (JsonArray{1, JsonArray{2}}));
  // An object gives its values in document order: "b" comes first, so the result is [1, 2], where
  // sorting by key would give [2, 1].
  EXPECT_EQ(jList(document[u"object"]), (JsonArray{1, 2}));
  EXPECT_TRUE(jList(document[u"text"]).isEmpty());
  EXPECT_TRUE(jList(document[u"missing"]).isEmpty());

  EXPECT_EQ(jMap(document[u"object"]), (JsonObject{{u"b"_s, 1}, {u"a"_s, 2}}));
  // The conversion goes one way only: jList() takes an object's values, but jMap() makes nothing
  // of a list.
  EXPECT_TRUE(jMap(document[u"list"]).isEmpty());
  EXPECT_TRUE(jMap(document[u"missing"]).isEmpty());
}

}  // namespace
}  // namespace zelvo
