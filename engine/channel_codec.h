#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <optional>

#include "core/channels/message_channels.h"

namespace zelvo::engine {

// A call as it crosses a message channel: a method name and one argument value.
struct MethodCall {
  QString method;
  QVariant arguments;
};

// The bytes of the message channels. A value is one type byte followed by its content:
//
//   0 null | 1 false | 2 true | 3 int (4 bytes) | 4 qint64 (8 bytes) | 5 double (8 bytes) |
//   6 text (length, then that many UTF-8 bytes) | 7 list (count, then the values) |
//   8 map (count, then per entry a key as length and UTF-8 bytes, and a value)
//
// Numbers, lengths and counts are little-endian; lengths and counts are unsigned 32-bit. A call is
// the method's name as a text value followed by its argument. A success reply is the byte 0 and a
// value; an error reply is the byte 1, its code and message as text values and its details as a
// value; the not-implemented reply is no bytes at all.
//
// Null decodes as an invalid QVariant. Values nest at most kMaxDepth deep. Encoding takes only what
// the bytes can carry: null (also an invalid QVariant), bool, int, qint64, double, QString,
// QVariantList and QVariantMap. Decoding refuses lengths and counts that run past the end, bytes
// left over after the value, unknown type bytes, text that is not valid UTF-8 and nesting deeper
// than kMaxDepth.
namespace channel_codec {

inline constexpr int kMaxDepth = 64;

std::optional<QByteArray> encodeValue(const QVariant& value);
std::optional<QVariant> decodeValue(QByteArrayView bytes);

std::optional<QByteArray> encodeCall(const MethodCall& call);
std::optional<MethodCall> decodeCall(QByteArrayView bytes);

std::optional<QByteArray> encodeReply(const MethodResult& result);
std::optional<MethodResult> decodeReply(QByteArrayView bytes);

}  // namespace channel_codec
}  // namespace zelvo::engine
