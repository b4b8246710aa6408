#include "engine/channel_codec.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cmath>
#include <limits>

namespace zelvo::engine {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace channel_codec;

QVariant nested(int depth) {
  QVariant value = 1;
  for (int level = 1; level < depth; ++level)
    value = QVariantList{value};
  return value;
}

QByteArray bytes(std::initializer_list<int> values) {
  QByteArray result;
  for (const int value : values)
    result.append(static_cast<char>(value));
  return result;
}

TEST(ChannelCodecTest, ValuesComeBackWithTheirTypes) {
  const QVariantMap map{{u"value"_s, true},
                        {u"القيمة"_s, QVariantList{1, u"نص"_s, QVariant()}},
                        {u""_s, QVariantMap{{u"w"_s, 1920}, {u"h"_s, QVariant()}}}};
  const QList<QVariant> values{
      false,
      true,
      0,
      -1,
      std::numeric_limits<int>::min(),
      std::numeric_limits<int>::max(),
      qlonglong{0},
      std::numeric_limits<qlonglong>::min(),
      std::numeric_limits<qlonglong>::max(),
      1.5,
      -1.0,
      std::numeric_limits<double>::infinity(),
      u""_s,
      u"زيلفو 🎬 Zelvo"_s,
      QVariantList{},
      QVariantList{1, qlonglong{2}, 3.0, u"four"_s, QVariantList{false}},
      QVariantMap{},
      map,
      nested(kMaxDepth),
  };
  for (const QVariant& value : values) {
    SCOPED_TRACE(value.toString().toStdString());
    const auto encoded = encodeValue(value);
    ASSERT_TRUE(encoded);
    const auto decoded = decodeValue(*encoded);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->typeId(), value.typeId());
    EXPECT_EQ(*decoded, value);
  }
}

TEST(ChannelCodecTest, NullAndNotANumberSurvive) {
  for (const QVariant& null : {QVariant(), QVariant::fromValue(nullptr)}) {
    const auto decoded = decodeValue(*encodeValue(null));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->isNull());
  }
  const auto decoded = decodeValue(*encodeValue(std::nan("")));
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(std::isnan(decoded->toDouble()));
}

TEST(ChannelCodecTest, RefusesWhatTheBytesCannotCarry) {
  for (const QVariant& value :
       {QVariant(QDate(2026, 1, 1)), QVariant(QVariantList{QByteArray("x")}),
        QVariant(QVariantMap{{u"k"_s, QVariant(3u)}}), nested(kMaxDepth + 1)}) {
    SCOPED_TRACE(value.typeName());
    EXPECT_FALSE(encodeValue(value));
  }
}

TEST(ChannelCodecTest, RefusesMalformedBytes) {
  QByteArray tooDeep;
  for (int level = 0; level < kMaxDepth; ++level)
    tooDeep += bytes({7, 1, 0, 0, 0});
  tooDeep += bytes({0});

  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"nothing", {}},
      {"unknown type", bytes({9})},
      {"short int", bytes({3, 1, 0, 0})},
      {"short qint64", bytes({4, 1, 0, 0, 0, 0, 0, 0})},
      {"short double", bytes({5, 0})},
      {"text past the end", bytes({6, 5, 0, 0, 0, 'a', 'b'})},
      {"length cut short", bytes({6, 5, 0})},
      {"list count past the end", bytes({7, 0xFF, 0xFF, 0xFF, 0xFF, 0})},
      {"map key cut short", bytes({8, 1, 0, 0, 0, 0})},
      {"map value missing", bytes({8, 1, 0, 0, 0, 1, 0, 0, 0, 'k'})},
      {"bytes left over", bytes({2, 0})},
      {"broken UTF-8", bytes({6, 2, 0, 0, 0, 0xC3, 0x28})},
      {"overlong UTF-8", bytes({6, 2, 0, 0, 0, 0xC0, 0x80})},
      {"lone surrogate", bytes({6, 3, 0, 0, 0, 0xED, 0xA0, 0x80})},
      {"nested too deep", tooDeep},
  };
  for (const auto& [what, malformed] : cases) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(decodeValue(malformed));
    EXPECT_FALSE(decodeCall(QByteArray(bytes({6, 1, 0, 0, 0, 'm'}) + malformed)));
  }
}

TEST(ChannelCodecTest, CallsCarryANameAndOneValue) {
  const MethodCall call{u"setFullScreen"_s, QVariantMap{{u"value"_s, true}}};
  const auto decoded = decodeCall(*encodeCall(call));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->method, call.method);
  EXPECT_EQ(decoded->arguments, call.arguments);

  // The name must be text; a bare value is not a call.
  EXPECT_FALSE(decodeCall(*encodeValue(true)));
  EXPECT_FALSE(decodeCall(*encodeValue(QVariantList{u"setFullScreen"_s, true})));
}

TEST(ChannelCodecTest, RepliesOfEachKind) {
  const auto success = decodeReply(*encodeReply(MethodResult::success(true)));
  ASSERT_TRUE(success);
  EXPECT_EQ(success->kind, MethodResult::Kind::success);
  EXPECT_EQ(success->value, QVariant(true));

  const auto error = decodeReply(
      *encodeReply(MethodResult::error(u"busy"_s, u"مشغول"_s, QVariantMap{{u"retry"_s, 3}})));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->kind, MethodResult::Kind::error);
  EXPECT_EQ(error->errorCode, u"busy"_s);
  EXPECT_EQ(error->errorMessage, u"مشغول"_s);
  EXPECT_EQ(error->errorDetails, QVariant(QVariantMap{{u"retry"_s, 3}}));

  EXPECT_TRUE(encodeReply(MethodResult::notImplemented())->isEmpty());
  EXPECT_EQ(decodeReply({})->kind, MethodResult::Kind::notImplemented);

  EXPECT_FALSE(encodeReply(MethodResult::success(QDate(2026, 1, 1))));
  EXPECT_FALSE(decodeReply(bytes({2, 0})));     // no such reply kind
  EXPECT_FALSE(decodeReply(bytes({1, 0})));     // error without its texts
  EXPECT_FALSE(decodeReply(bytes({0, 2, 0})));  // bytes left over
}

}  // namespace
}  // namespace zelvo::engine
