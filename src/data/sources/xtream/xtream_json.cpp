#include "data/sources/xtream/xtream_json.h"

#include <QString>

#include "data/core/failure.h"
#include "data/core/json_readers.h"
#include "data/core/transport_error.h"
#include "data/core/white_space.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

std::optional<JsonValue> decodeXtreamJson(const QByteArray& bytes) {
  const QString text = trimmed(QString::fromUtf8(bytes));
  if (text.isEmpty()) {
    return std::nullopt;
  }
  if (!text.startsWith(u'{') && !text.startsWith(u'[')) {
    throw ZelvoFailure(NotIptvServerFailure{u"Response is not JSON"_s});
  }
  try {
    return JsonValue::parse(text.toUtf8());
  } catch (const FormatError& error) {
    throw ZelvoFailure(NotIptvServerFailure{error.text()});
  }
}

JsonArray decodeXtreamList(const QByteArray& bytes) {
  const std::optional<JsonValue> value = decodeXtreamJson(bytes);
  return value ? jList(*value) : JsonArray();
}

}  // namespace zelvo
