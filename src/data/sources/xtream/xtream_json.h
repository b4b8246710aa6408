#pragma once

#include <QByteArray>
#include <optional>

#include "data/core/json_value.h"

namespace zelvo {

// Decodes an Xtream answer leniently: malformed UTF-8 is replaced, white space (a byte order mark
// included) is trimmed, and an empty body gives none. Throws a ZelvoFailure of kind
// NotIptvServerFailure for a body that is not JSON or is broken JSON.
std::optional<JsonValue> decodeXtreamJson(const QByteArray& bytes);

// The elements of a list answer: a list as it is, the values of an object in member order, and
// an empty list for an empty body. Fails as decodeXtreamJson does.
JsonArray decodeXtreamList(const QByteArray& bytes);

}  // namespace zelvo
