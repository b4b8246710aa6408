#include "core/json/json_value.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLatin1StringView>
#include <QStringList>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "core/failure/transport_error.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

JsonValue parse(QByteArrayView json) {
  return JsonValue::parse(json);
}

QStringList keysOf(const JsonObject& object) {
  QStringList keys;
  for (const auto& [key, value] : object) {
    keys += key;
  }
  return keys;
}

QByteArray nestedArrays(int depth) {
  return QByteArray(depth, '[') + QByteArray(depth, ']');
}

TEST(JsonValueParseTest, KeepsTheKindOfEachNumber) {
  const JsonValue numbers = parse(R"({
    "int": 12, "negative": -7, "real": 12.0, "exponent": 1e2, "fraction": 0.5,
    "max": 9223372036854775807, "min": -9223372036854775808,
    "uint64": 18446744073709551615, "big": 123456789012345678901234567890,
    "tooLarge": 1e400, "tooSmall": 1e-400, "tooNegative": -1e400
  })");
  const struct {
    const char16_t* key;
    JsonValue expected;
  } cases[] = {
      {u"int", 12},
      {u"negative", -7},
      {u"real", 12.0},
      {u"exponent", 100.0},
      {u"fraction", 0.5},
      {u"max", std::numeric_limits<qint64>::max()},
      {u"min", std::numeric_limits<qint64>::min()},
      // Integers beyond 64 bits and reals beyond a double's range become doubles.
      {u"uint64", 18446744073709551615.0},
      {u"big", 1.2345678901234568e29},
      {u"tooLarge", std::numeric_limits<double>::infinity()},
      {u"tooSmall", 0.0},
      {u"tooNegative", -std::numeric_limits<double>::infinity()},
  };
  for (const auto& [key, expected] : cases) {
    const JsonValue& value = numbers[key];
    EXPECT_EQ(value.type(), expected.type()) << QStringView(key).toString().toStdString();
    EXPECT_EQ(value, expected) << QStringView(key).toString().toStdString();
  }
}

TEST(JsonValueParseTest, DecodesScalarsAndStrings) {
  const JsonValue value = parse(
      R"([null, true, false, "", "caf\u00e9 \ud83d\ude00", "http:\/\/x", "tab\there", "Çay"])");
  ASSERT_TRUE(value.isArray());
  EXPECT_TRUE(value.at(0).isNull());
  EXPECT_EQ(value.at(1), JsonValue(true));
  EXPECT_EQ(value.at(2), JsonValue(false));
  EXPECT_EQ(value.at(3), JsonValue(u""_s));
  EXPECT_EQ(value.at(4).toString(), u"café 😀"_s);
  EXPECT_EQ(value.at(5).toString(), u"http://x"_s);
  EXPECT_EQ(value.at(6).toString(), u"tab\there"_s);
  EXPECT_EQ(value.at(7).toString(), u"Çay"_s);
}

TEST(JsonValueParseTest, AcceptsAScalarAsTheWholeDocument) {
  EXPECT_EQ(parse(" 5 "), JsonValue(5));
  EXPECT_EQ(parse("\"x\""), JsonValue(u"x"_s));
  EXPECT_EQ(parse("true"), JsonValue(true));
  EXPECT_TRUE(parse("null").isNull());
  EXPECT_EQ(parse("123456789012345678901234567890\n"), JsonValue(1.2345678901234568e29));
}

TEST(JsonValueParseTest, KeepsDocumentOrderAndTheLastValueOfARepeatedKey) {
  const JsonObject object = parse(R"({"b": 1, "a": 2, "b": 3, "c": 4})").toObject();
  EXPECT_EQ(keysOf(object), (QStringList{u"b"_s, u"a"_s, u"c"_s}));
  EXPECT_EQ(object.values(), (JsonArray{3, 2, 4}));
}

TEST(JsonValueParseTest, HandlesManyRepeatedKeysInOneObject) {
  // Beyond the size searched linearly: 300 members over 100 distinct keys, in rounds.
  QByteArray json = "{";
  for (int i = 0; i < 300; ++i) {
    json += (i > 0 ? "," : "") + QByteArray("\"k") + QByteArray::number(i % 100) +
            "\":" + QByteArray::number(i);
  }
  json += "}";
  const JsonObject object = parse(json).toObject();
  ASSERT_EQ(object.size(), 100);
  EXPECT_EQ(keysOf(object).first(), u"k0"_s);
  EXPECT_EQ(keysOf(object).last(), u"k99"_s);
  EXPECT_EQ(object[u"k0"], JsonValue(200));
  EXPECT_EQ(object[u"k99"], JsonValue(299));
  EXPECT_FALSE(object.contains(u"k100"));
}

TEST(JsonValueParseTest, BuildsAnObjectWithVeryManyRepeatedKeys) {
  // 100,000 distinct keys, each given twice (its speed is measured by BM_ParseObjectWithManyKeys).
  constexpr int kKeys = 100'000;
  QByteArray json = "{";
  for (int i = 0; i < 2 * kKeys; ++i) {
    json += (i > 0 ? ",\"" : "\"") + QByteArray::number(i % kKeys) + "\":" + QByteArray::number(i);
  }
  json += "}";
  const JsonObject object = parse(json).toObject();
  EXPECT_EQ(object.size(), kKeys);
  EXPECT_EQ(keysOf(object).first(), u"0"_s);
  EXPECT_EQ(object[u"99999"], JsonValue(2 * kKeys - 1));
}

TEST(JsonValueParseTest, ReadsEachItemOfAListByItsOwnKeys) {
  // Alike items share their keys internally; items whose keys differ in order, number,
  // repetition or escaping must still read correctly.
  const JsonValue document = parse(R"([
    {"a": 1, "b": 2}, {"a": 3, "b": 4}, {"b": 5, "a": 6}, {"a": 7}, {"a": 8, "a": 9},
    {"a": 15, "a": 16}, {"a": 10, "b": 11, "c": 12}, {"\u0061": 13, "b": 14}, {}
  ])");
  const JsonArray& items = document.toArray();
  ASSERT_EQ(items.size(), 9);
  const struct {
    QStringList keys;
    JsonArray values;
  } expected[] = {
      {{u"a"_s, u"b"_s}, {1, 2}},
      {{u"a"_s, u"b"_s}, {3, 4}},
      {{u"b"_s, u"a"_s}, {5, 6}},
      {{u"a"_s}, {7}},
      {{u"a"_s}, {9}},
      {{u"a"_s}, {16}},
      {{u"a"_s, u"b"_s, u"c"_s}, {10, 11, 12}},
      {{u"a"_s, u"b"_s}, {13, 14}},
      {{}, {}},
  };
  for (qsizetype i = 0; i < items.size(); ++i) {
    const JsonObject& item = items.at(i).toObject();
    EXPECT_EQ(keysOf(item), expected[i].keys) << i;
    EXPECT_EQ(item.values(), expected[i].values) << i;
    for (const QString& key : expected[i].keys) {
      EXPECT_TRUE(item.contains(key)) << i;
    }
  }
  EXPECT_EQ(items.at(4).toObject()[u"a"], JsonValue(9));
  EXPECT_TRUE(items.at(3).toObject()[u"b"].isNull());
}

TEST(JsonValueParseTest, RejectsMalformedInput) {
  const QByteArray inputs[] = {
      "",
      "  \n ",
      "[1,]",
      "[1 2]",
      "{\"a\":}",
      "{\"a\" 1}",
      "{\"a\":1",
      "{1:2}",
      "[01]",
      "[1.]",
      "[-]",
      "[1e]",
      "[NaN]",
      "[Infinity]",
      "[tru]",
      "[nul]",
      "\"abc",
      "\"bad \\x escape\"",
      "[1] 2",
      "[1] [2]",
      "{} x",
      "5 6",
      "123456789012345678901234567890 5",
      "[\"\xff\"]",       // invalid UTF-8
      "[\"\xc3\"]",       // truncated UTF-8 sequence
      "\xef\xbb\xbf[1]",  // byte order mark
  };
  for (const QByteArray& input : inputs) {
    EXPECT_THROW(parse(input), FormatError) << input.toStdString();
  }
}

TEST(JsonValueParseTest, BoundsTheNestingDepth) {
  EXPECT_EQ(parse(nestedArrays(JsonValue::kMaxDepth)).size(), 1);
  EXPECT_THROW(parse(nestedArrays(JsonValue::kMaxDepth + 1)), FormatError);
  EXPECT_THROW(parse(nestedArrays(100'000)), FormatError);
  EXPECT_THROW(parse(QByteArray(100'000, '[')), FormatError);

  QByteArray objects;
  for (int i = 0; i <= JsonValue::kMaxDepth; ++i) {
    objects += "{\"a\":";
  }
  objects += "1" + QByteArray(JsonValue::kMaxDepth + 1, '}');
  EXPECT_THROW(parse(objects), FormatError);
}

TEST(JsonValueParseTest, ErrorTextDoesNotQuoteTheInput) {
  try {
    parse(R"({"password": "hunter2-secret" oops})");
    FAIL() << "no error";
  } catch (const FormatError& error) {
    EXPECT_FALSE(error.text().contains(u"hunter2"_s)) << error.what();
    EXPECT_FALSE(error.text().isEmpty());
  }
}

// What forEachJsonListItem() hands on: for each item, the value of each asked-for key.
using PickedItems = std::vector<std::vector<JsonValue>>;

constexpr std::array kPickedKeys{"a"_L1, "b"_L1, "missing"_L1};

// The values of the picked keys of one item, from the list readers or from a decoded document.
template <typename Item>
std::vector<JsonValue> pickedValues(const Item& item) {
  std::vector<JsonValue> values;
  for (const QLatin1StringView key : kPickedKeys) {
    values.push_back(item[QString(key)]);
  }
  return values;
}

PickedItems pickItems(QByteArrayView json, JsonReadAhead readAhead = JsonReadAhead::None) {
  PickedItems picked;
  forEachJsonListItem(json, readAhead, kPickedKeys, [&picked](const JsonPickedMembers& item) {
    picked.push_back(pickedValues(item));
  });
  return picked;
}

// The same items taken from the whole decoded document.
PickedItems itemsOfParsed(QByteArrayView json) {
  const JsonValue document = parse(json);
  const JsonArray items = document.isObject() ? document.toObject().values() : document.toArray();
  PickedItems result;
  for (const JsonValue& item : items) {
    result.push_back(pickedValues(item));
  }
  return result;
}

// List documents of every shape, for the list readers to agree on.
const QByteArray kListDocuments[] = {
    // Alike items, and items whose keys differ in order, number, repetition or escaping.
    R"([{"a": 1, "b": 2}, {"a": 3, "b": 4}, {"b": 5, "a": 6}, {"a": 7}, {"a": 8, "a": 9},
        {"\u0061": 13, "b": 14}, {"x": 1, "y": 2, "a": 15}, {}])",
    // Items that are not objects give nothing; nested values come whole.
    R"([1, "a", null, true, [{"a": 1}], {"a": [1, {"b": "x"}], "b": {"a": null}}])",
    // Every kind of scalar, escapes and wide numbers.
    R"([{"a": "caf\u00e9 \ud83d\ude00", "b": 1e400, "\u00e9": -0.5},
        {"a": 123456789012345678901234567890, "b": "tab\there", "é": false}])",
    // An item far larger than those before it makes the parser that reads items one by one grow,
    // which moves the unescaped keys of the item before.
    R"([{"\u0061": 1, "b": "x"}, {"\u0061": 2, "b": ")" + QByteArray(5000, 'y') +
        R"(\n"}, {"a": 3, "\u0062": 4}])",
    // Scalar items with white space around them.
    "[ 1 ,\n-2.5e3\t, 123456789012345678901234567890 , \"s\" ,true , null ]",
    // An object's values, a repeated key keeping its first position and its last value.
    R"({"k1": {"a": 1}, "k2": {"a": 2}, "k1": {"a": 3}, "k3": 4})",
    R"({"x": 1, "y": {"a": 2}, "x": {"a": 3, "b": [4]}, "\u0078": "t", "y": null})",
    // White space around an object.
    " \r\n\t{\"k\": {\"a\": 1}} \n",
    R"({})",
    R"([])",
    // Any other document holds no items.
    R"("text")",
    "5",
};

TEST(JsonListItemsTest, PicksWhatTheWholeDocumentHolds) {
  for (const QByteArray& json : kListDocuments) {
    SCOPED_TRACE(json.left(80).toStdString());
    EXPECT_EQ(pickItems(json), itemsOfParsed(json));
  }
}

TEST(JsonListItemsTest, FailsOnMalformedInputAnywhere) {
  const QByteArray inputs[] = {
      R"([{"a": 1, "unread": tru}])",
      R"([{"a": 1, "unread": "bad \x escape"}])",
      R"([{"a": 1, "unread": [01]}])",
      R"([{"a": 1, "unread": {"k" 1}}])",
      R"([{"a": 1} {"a": 2}])",
      R"([{"a": 1}] x)",
      R"({"k": {"a": 1}, "k": })",
      R"([{"a": 1}, {"a": )",
      R"([{"a": "\ud800"}])",
      "[\"\xff\"]",
      "[{\"a\": 1, \"unread\": " + nestedArrays(JsonValue::kMaxDepth) + "}]",
      "[{\"a\": " + nestedArrays(JsonValue::kMaxDepth) + "}]",
      "[" + nestedArrays(JsonValue::kMaxDepth) + "]",
      QByteArray(100'000, '['),
  };
  for (const QByteArray& input : inputs) {
    SCOPED_TRACE(input.left(80).toStdString());
    EXPECT_THROW(pickItems(input), FormatError);
    EXPECT_THROW(parse(input), FormatError);
  }
  // Within the nesting limit: the item and its member take two levels.
  const QByteArray deepest = "[{\"a\": " + nestedArrays(JsonValue::kMaxDepth - 2) + "}]";
  EXPECT_EQ(pickItems(deepest), itemsOfParsed(deepest));
}

TEST(JsonListItemsTest, ReadsInPlaceOnlyTheGivenText) {
  // Whatever follows the text in its buffer is not part of it.
  const QByteArray buffer = R"([{"a": "in"}, 2])" + QByteArray(" ]], {\"a\": \"beyond\"}") +
                            QByteArray(kJsonReadAheadSize, '"');
  const QByteArrayView text = QByteArrayView(buffer).first(buffer.indexOf(']') + 1);
  const PickedItems picked = pickItems(text, JsonReadAhead::Padded);
  EXPECT_EQ(picked, itemsOfParsed(text));
  EXPECT_EQ(picked.front().front(), JsonValue(u"in"_s));
}

// What JsonListItems hands on when its items are read in `runs` runs of consecutive items.
PickedItems pickItemsInRuns(QByteArrayView json, JsonReadAhead readAhead, qsizetype runs) {
  const JsonListItems items(json, readAhead);
  PickedItems picked;
  for (qsizetype run = 0; run < runs; ++run) {
    items.read(items.size() * run / runs, items.size() * (run + 1) / runs, kPickedKeys,
               [&picked](const JsonPickedMembers& item) { picked.push_back(pickedValues(item)); });
  }
  return picked;
}

TEST(JsonListItemsTest, ItemsReadOnTheirOwnInRunsGiveWhatTheListReadGives) {
  for (const QByteArray& json : kListDocuments) {
    SCOPED_TRACE(json.left(80).toStdString());
    const PickedItems expected = pickItems(json);
    // In place, the text is followed by what must not be read as part of its last item.
    const QByteArray buffer = json + "]}\"1 " + QByteArray(kJsonReadAheadSize, '"');
    const QByteArrayView inPlace = QByteArrayView(buffer).first(json.size());
    for (const qsizetype runs : {1, 2, 3, 7}) {
      EXPECT_EQ(pickItemsInRuns(json, JsonReadAhead::None, runs), expected) << runs << " runs";
      EXPECT_EQ(pickItemsInRuns(inPlace, JsonReadAhead::Padded, runs), expected) << runs;
    }
  }
}

TEST(JsonListItemsTest, ItemsReadOnTheirOwnFailWhereTheListReadFails) {
  const QByteArray inputs[] = {
      R"([{"a": 1, "unread": tru}])",
      R"([{"a": 1}, {"a": 2]}])",
      R"([[1}, 2])",
      R"([{"a" 1}])",
      R"([tru, 1])",
      R"([1, 01])",
      R"(["\x", 1])",
      R"([{"a": 1}] x)",
      R"([{"a": 1}, {"a": )",
      R"({"\q": {"a": 1}})",
      R"({"k" {"a": 1}})",
      // A value that a repeated key replaces is checked all the same.
      R"({"k": {"a": tru}, "k": {"a": 1}})",
      "[" + nestedArrays(JsonValue::kMaxDepth) + "]",
      "[{\"a\": " + nestedArrays(JsonValue::kMaxDepth - 1) + "}]",
      QByteArray(100'000, '['),
  };
  for (const QByteArray& input : inputs) {
    SCOPED_TRACE(input.left(80).toStdString());
    EXPECT_THROW(pickItems(input), FormatError);
    EXPECT_THROW(pickItemsInRuns(input, JsonReadAhead::None, 2), FormatError);
  }
}

TEST(JsonValueTest, LookupsOnTheWrongKindGiveNull) {
  const JsonValue document = parse(R"({"list": [1, 2], "text": "x", "object": {"k": "v"}})");
  EXPECT_TRUE(document[u"missing"].isNull());
  EXPECT_TRUE(document[u"list"][u"k"].isNull());
  EXPECT_TRUE(document[u"list"].at(2).isNull());
  EXPECT_TRUE(document[u"list"].at(-1).isNull());
  EXPECT_TRUE(document[u"object"].at(0).isNull());
  EXPECT_TRUE(document[u"text"][u"k"].isNull());
  EXPECT_TRUE(document[u"missing"][u"deeper"].at(3).isNull());
  EXPECT_EQ(document[u"object"][u"k"], JsonValue(u"v"_s));
  EXPECT_EQ(document[u"list"].at(1), JsonValue(2));

  EXPECT_EQ(document.size(), 3);
  EXPECT_EQ(document[u"list"].size(), 2);
  EXPECT_EQ(document[u"text"].size(), 0);
}

TEST(JsonValueTest, ConversionsDoNotCrossKinds) {
  const JsonValue integer(1);
  const JsonValue real(1.0);
  EXPECT_NE(integer, real);
  EXPECT_EQ(integer.toInt(), 1);
  EXPECT_EQ(integer.toDouble(), 0.0);
  EXPECT_EQ(real.toInt(), 0);
  EXPECT_FALSE(integer.toBool());
  EXPECT_TRUE(integer.toString().isEmpty());
  EXPECT_TRUE(real.toArray().isEmpty());
  EXPECT_TRUE(JsonValue(u"x"_s).toObject().isEmpty());
}

TEST(JsonObjectTest, BuiltObjectsFollowTheParserRules) {
  const JsonObject built{{u"b"_s, 1}, {u"a"_s, 2}, {u"b"_s, 3}};
  EXPECT_EQ(built, parse(R"({"b": 1, "a": 2, "b": 3})").toObject());
  EXPECT_NE(built, parse(R"({"a": 2, "b": 3})").toObject());  // order matters
  EXPECT_EQ(built[u"b"], JsonValue(3));
  EXPECT_EQ(JsonObject(), parse("{}").toObject());
}

}  // namespace
}  // namespace zelvo
