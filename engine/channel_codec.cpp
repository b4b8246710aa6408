/*
 * Turns QVariant values, method calls and their replies into bytes and back. A value is a type
 * byte followed by its content, with numbers in little-endian order and a 32-bit count before
 * texts, lists and maps. Each public function makes its own encoder or decoder and calls it in the
 * order of the layout, since the only state is the bytes written so far or the read position.
 * Whatever has no encoding, and bytes that do not fit the layout exactly, give an empty optional.
 */
#include "engine/channel_codec.h"

#include <QStringDecoder>
#include <QtEndian>
#include <cstring>
#include <limits>

namespace zelvo::engine::channel_codec {
namespace {

// These numbers go into the bytes, so changing one changes what the other end of a channel
// understands.
enum Type : char {
  kNull = 0,
  kFalse = 1,
  kTrue = 2,
  kInt = 3,
  kLong = 4,
  kDouble = 5,
  kText = 6,
  kList = 7,
  kMap = 8,
};

// The first byte of a reply. The values coincide with kNull and kFalse, and only the position
// tells them apart.
enum ReplyKind : char { kSuccess = 0, kError = 1 };

// After a method has returned false the buffer holds a half-written value, so callers must drop
// the encoder instead of calling take().
class Encoder {
 public:
  // False when the value, or one nested in it, has no encoding.
  bool value(const QVariant& value, int depth) {
    // Callers start at depth 1 and containers pass on depth + 1. The decoder has the same limit,
    // so it does not refuse for its depth a value written here, and recursion stays bounded on
    // both sides.
    if (depth > kMaxDepth)
      return false;
    // This has to come before the switch, where an invalid QVariant would fall to the default and
    // fail. The type of a typed null is not kept.
    if (value.isNull()) {
      bytes_.append(kNull);
      return true;
    }
    // Only these exact types are written; others, such as unsigned integers or QStringList, fail
    // instead of being converted. The int 1 becomes 03 01 00 00 00.
    switch (value.typeId()) {
      case QMetaType::Bool:
        bytes_.append(value.toBool() ? kTrue : kFalse);
        return true;
      case QMetaType::Int:
        bytes_.append(kInt);
        number<qint32>(value.toInt());
        return true;
      case QMetaType::LongLong:
        bytes_.append(kLong);
        number<qint64>(value.toLongLong());
        return true;
      case QMetaType::Double: {
        bytes_.append(kDouble);
        const double real = value.toDouble();
        quint64 bits = 0;
        // The bits are copied into an integer of the same size, so that the byte order is handled
        // as for the other numbers. The decoder does the reverse.
        std::memcpy(&bits, &real, sizeof bits);
        number<quint64>(bits);
        return true;
      }
      case QMetaType::QString:
        bytes_.append(kText);
        return text(value.toString());
      case QMetaType::QVariantList:
        return list(value.toList(), depth);
      case QMetaType::QVariantMap:
        return map(value.toMap(), depth);
      default:
        return false;
    }
  }

  // Writes no type byte: map keys go without one, and other callers put kText in front themselves.
  // The length counts UTF-8 bytes, not characters, so "é" becomes 02 00 00 00 C3 A9.
  bool text(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    if (!length(utf8.size()))
      return false;
    bytes_.append(utf8);
    return true;
  }

  void raw(char byte) { bytes_.append(byte); }

  QByteArray take() { return std::move(bytes_); }

 private:
  template <typename T>
  void number(T value) {
    char little[sizeof(T)];
    qToLittleEndian(value, little);
    bytes_.append(little, sizeof little);
  }

  bool length(qsizetype size) {
    // A size that does not fit the 32-bit field is refused, as a shortened one would make the
    // reader lose its place.
    if (size > qsizetype{std::numeric_limits<quint32>::max()})
      return false;
    number<quint32>(static_cast<quint32>(size));
    return true;
  }

  bool list(const QVariantList& items, int depth) {
    bytes_.append(kList);
    if (!length(items.size()))
      return false;
    for (const QVariant& item : items) {
      if (!value(item, depth + 1))
        return false;
    }
    return true;
  }

  bool map(const QVariantMap& entries, int depth) {
    bytes_.append(kMap);
    if (!length(entries.size()))
      return false;
    // QVariantMap iterates in key order, so equal maps give equal bytes.
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
      if (!text(entry.key()) || !value(entry.value(), depth + 1))
        return false;
    }
    return true;
  }

  QByteArray bytes_;
};

// Reads values from the front of a byte range; every read fails rather than run past its end.
class Decoder {
 public:
  // Only a view is kept, so the bytes must outlive the decoder. Decoded texts are copies and may
  // live longer.
  explicit Decoder(QByteArrayView bytes) : bytes_(bytes) {}

  std::optional<QVariant> value(int depth) {
    if (depth > kMaxDepth)
      return std::nullopt;
    const auto type = byte();
    if (!type)
      return std::nullopt;
    switch (*type) {
      case kNull:
        // An optional that holds an invalid QVariant: a null that was read, as opposed to the
        // empty optional that means failure.
        return QVariant();
      case kFalse:
        return QVariant(false);
      case kTrue:
        return QVariant(true);
      case kInt: {
        const auto read = number<qint32>();
        return read ? std::optional<QVariant>(QVariant(int{*read})) : std::nullopt;
      }
      case kLong: {
        const auto read = number<qint64>();
        return read ? std::optional<QVariant>(QVariant(qlonglong{*read})) : std::nullopt;
      }
      case kDouble: {
        const auto read = number<quint64>();
        if (!read)
          return std::nullopt;
        double real = 0;
        std::memcpy(&real, &*read, sizeof real);
        return QVariant(real);
      }
      case kText: {
        const auto read = text();
        return read ? std::optional<QVariant>(QVariant(*read)) : std::nullopt;
      }
      case kList:
        return list(depth);
      case kMap:
        return map(depth);
      default:
        return std::nullopt;
    }
  }

  std::optional<QString> text() {
    const auto size = number<quint32>();
    // Checked before slicing, because the size comes from the bytes and may exceed what is left of
    // them.
    if (!size || *size > remaining())
      return std::nullopt;
    const QByteArrayView utf8 = bytes_.sliced(position_, *size);
    position_ += *size;
    // Stateless makes a character cut off at the end an error instead of something kept for a next
    // call. The decoding happens when the result becomes a QString, so `decoded` must have that
    // type for hasError() to see the outcome.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(utf8);
    if (decoder.hasError())
      return std::nullopt;
    return decoded;
  }

  std::optional<char> byte() {
    if (remaining() < 1)
      return std::nullopt;
    return bytes_[position_++];
  }

  bool atEnd() const { return remaining() == 0; }

 private:
  qsizetype remaining() const { return bytes_.size() - position_; }

  template <typename T>
  std::optional<T> number() {
    if (remaining() < qsizetype{sizeof(T)})
      return std::nullopt;
    const T read = qFromLittleEndian<T>(bytes_.data() + position_);
    position_ += sizeof(T);
    return read;
  }

  std::optional<QVariant> list(int depth) {
    const auto count = number<quint32>();
    // Every value takes at least its type byte: a count beyond the bytes left is a lie.
    if (!count || *count > remaining())
      return std::nullopt;
    QVariantList items;
    // The count has been checked by now, so a few bytes that claim billions of items cannot cause
    // a huge allocation.
    items.reserve(*count);
    for (quint32 index = 0; index < *count; ++index) {
      auto item = value(depth + 1);
      if (!item)
        return std::nullopt;
      items.append(std::move(*item));
    }
    return QVariant(std::move(items));
  }

  std::optional<QVariant> map(int depth) {
    const auto count = number<quint32>();
    if (!count || *count > remaining())
      return std::nullopt;
    QVariantMap entries;
    for (quint32 index = 0; index < *count; ++index) {
      auto key = text();
      if (!key)
        return std::nullopt;
      auto entry = value(depth + 1);
      if (!entry)
        return std::nullopt;
      // When a key occurs twice, the later entry replaces the earlier one.
      entries.insert(*key, std::move(*entry));
    }
    return QVariant(std::move(entries));
  }

  QByteArrayView bytes_;
  qsizetype position_ = 0;
};

}  // namespace

std::optional<QByteArray> encodeValue(const QVariant& value) {
  Encoder encoder;
  if (!encoder.value(value, 1))
    return std::nullopt;
  return encoder.take();
}

std::optional<QVariant> decodeValue(QByteArrayView bytes) {
  Decoder decoder(bytes);
  auto value = decoder.value(1);
  // Bytes left over after a complete value make the whole input invalid.
  if (!value || !decoder.atEnd())
    return std::nullopt;
  return value;
}

std::optional<QByteArray> encodeCall(const MethodCall& call) {
  Encoder encoder;
  // text() leaves out the type byte, so it is written here. Method "a" with null arguments becomes
  // 06 01 00 00 00 61 00.
  encoder.raw(kText);
  if (!encoder.text(call.method) || !encoder.value(call.arguments, 1))
    return std::nullopt;
  return encoder.take();
}

std::optional<MethodCall> decodeCall(QByteArrayView bytes) {
  Decoder decoder(bytes);
  // An empty optional never equals kText, so empty input ends here too.
  if (decoder.byte() != kText)
    return std::nullopt;
  auto method = decoder.text();
  if (!method)
    return std::nullopt;
  auto arguments = decoder.value(1);
  if (!arguments || !decoder.atEnd())
    return std::nullopt;
  return MethodCall{std::move(*method), std::move(*arguments)};
}

std::optional<QByteArray> encodeReply(const MethodResult& result) {
  Encoder encoder;
  switch (result.kind) {
    case MethodResult::Kind::notImplemented:
      // No bytes at all mean not implemented. This cannot be mistaken for a success, which has at
      // least two bytes, even with a null value: 00 00.
      return QByteArray();
    case MethodResult::Kind::success:
      encoder.raw(kSuccess);
      if (!encoder.value(result.value, 1))
        return std::nullopt;
      return encoder.take();
    case MethodResult::Kind::error:
      encoder.raw(kError);
      encoder.raw(kText);
      if (!encoder.text(result.errorCode))
        return std::nullopt;
      encoder.raw(kText);
      if (!encoder.text(result.errorMessage) || !encoder.value(result.errorDetails, 1)) {
        return std::nullopt;
      }
      return encoder.take();
  }
  return std::nullopt;
}

std::optional<MethodResult> decodeReply(QByteArrayView bytes) {
  if (bytes.isEmpty())
    return MethodResult::notImplemented();
  Decoder decoder(bytes);
  const auto kind = decoder.byte();
  if (kind == kSuccess) {
    auto value = decoder.value(1);
    if (!value || !decoder.atEnd())
      return std::nullopt;
    return MethodResult::success(std::move(*value));
  }
  // The second byte is read only once the first has proved to be kError, because || stops at the
  // first true operand.
  if (kind != kError || decoder.byte() != kText)
    return std::nullopt;
  auto code = decoder.text();
  if (!code || decoder.byte() != kText)
    return std::nullopt;
  auto message = decoder.text();
  if (!message)
    return std::nullopt;
  // The details must be present even when there are none, as a single kNull byte.
  auto details = decoder.value(1);
  if (!details || !decoder.atEnd())
    return std::nullopt;
  return MethodResult::error(std::move(*code), std::move(*message), std::move(*details));
}

}  // namespace zelvo::engine::channel_codec
