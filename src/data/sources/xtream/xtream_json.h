#pragma once

#include <QByteArray>
#include <QLatin1StringView>
#include <functional>
#include <optional>
#include <span>

#include "core/json/json_value.h"

namespace zelvo {

// Decodes an Xtream answer leniently: malformed UTF-8 is replaced, white space (a byte order mark
// included) is trimmed, and an empty body gives none. Throws a ZelvoFailure of kind
// NotIptvServerFailure for a body that is not JSON or is broken JSON.
std::optional<JsonValue> decodeXtreamJson(const QByteArray& bytes);

// Reads a list answer item by item without decoding it whole: calls `receive` with the members
// named in `keys` of each item in order. The items are a list's elements or an object's values in
// member order; an empty body has none. Fails as decodeXtreamJson does.
void forEachXtreamListItem(const QByteArray& bytes, std::span<const QLatin1StringView> keys,
                           const std::function<void(const JsonPickedMembers&)>& receive);

// Finds the items of a list answer as forEachXtreamListItem() reads them and calls `read` with
// them, so that a long list can be decoded on several threads at once; not for an empty body.
// Fails as decodeXtreamJson() does, also for a FormatError that `read` throws.
void withXtreamListItems(const QByteArray& bytes,
                         const std::function<void(const JsonListItems&)>& read);

}  // namespace zelvo
