#include "data/sources/xtream/xtream_json.h"

#include <simdjson.h>

#include <QByteArrayView>
#include <QString>

#include "core/failure/failure.h"
#include "core/failure/transport_error.h"
#include "core/text/white_space.h"
#include "data/core/utf8_bytes.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// The JSON text of an answer, read where it lies. Bytes that are not valid UTF-8 are first
// decoded with replacement characters, like any answer text, and encoded again; that is only
// found out when the decoder rejects them, which it does before it reads any value.
class AnswerText {
 public:
  explicit AnswerText(const QByteArray& bytes) : bytes_(bytes), text_(trimmedUtf8(bytes)) {
    const qsizetype readable = bytes.capacity() - (text_.data() - bytes.constData());
    readAhead_ =
        readable - text_.size() >= kJsonReadAheadSize ? JsonReadAhead::Padded : JsonReadAhead::None;
  }

  bool isEmpty() const { return text_.isEmpty(); }

  // Runs `decode` over the text, with the failures of an answer that is not JSON.
  template <typename Decode>
  auto decode(Decode decode) const {
    if (!text_.startsWith('{') && !text_.startsWith('[')) {
      throw ZelvoFailure(NotIptvServerFailure{u"Response is not JSON"_s});
    }
    try {
      try {
        return decode(text_, readAhead_);
      } catch (const FormatError&) {
        if (simdjson::validate_utf8(bytes_.constData(), std::size_t(bytes_.size()))) {
          throw;
        }
      }
      const QByteArray reencoded = trimmed(QString::fromUtf8(bytes_)).toUtf8();
      return decode(reencoded, JsonReadAhead::None);
    } catch (const FormatError& error) {
      throw ZelvoFailure(NotIptvServerFailure{error.text()});
    }
  }

 private:
  const QByteArray& bytes_;
  QByteArrayView text_;
  JsonReadAhead readAhead_ = JsonReadAhead::None;
};

}  // namespace

std::optional<JsonValue> decodeXtreamJson(const QByteArray& bytes) {
  const AnswerText text(bytes);
  if (text.isEmpty()) {
    return std::nullopt;
  }
  return text.decode([](QByteArrayView json, JsonReadAhead) { return JsonValue::parse(json); });
}

void forEachXtreamListItem(const QByteArray& bytes, std::span<const QLatin1StringView> keys,
                           const std::function<void(const JsonPickedMembers&)>& receive) {
  const AnswerText text(bytes);
  if (text.isEmpty()) {
    return;
  }
  text.decode([&](QByteArrayView json, JsonReadAhead readAhead) {
    forEachJsonListItem(json, readAhead, keys, receive);
  });
}

void withXtreamListItems(const QByteArray& bytes,
                         const std::function<void(const JsonListItems&)>& read) {
  const AnswerText text(bytes);
  if (text.isEmpty()) {
    return;
  }
  text.decode(
      [&](QByteArrayView json, JsonReadAhead readAhead) { read(JsonListItems(json, readAhead)); });
}

}  // namespace zelvo
