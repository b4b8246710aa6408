#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/json/json_value.h"

namespace zelvo {

// Lenient readers for fields of server answers. Each takes one decoded JSON value of any kind
// and coerces it into the wanted type, or gives none (or an empty/false result) when that is
// not possible. They never throw.

// Text of any value: numbers, booleans, lists and objects in their text form, trimmed. Null,
// empty or "null" text gives none.
std::optional<QString> jStr(const JsonValue& value);

// An integer, a real truncated toward zero, or a text holding either. Values that are not
// finite or do not fit 64 bits give none.
std::optional<qint64> jInt(const JsonValue& value);

// A finite number, or a text holding a real number, with "," accepted as decimal point.
std::optional<double> jDouble(const JsonValue& value);

// True for true, 1, 1.0, "1" and "true" in any letter case; false for everything else.
bool jBool(const JsonValue& value);

// A positive number of seconds since 1970-01-01T00:00:00Z (as read by jInt) as a UTC instant.
std::optional<QDateTime> jEpoch(const JsonValue& value);

// The first year 1900-2099 written anywhere in the value's text.
std::optional<int> jYear(const JsonValue& value);

// For a list, the jStr of its first element that has one; for anything else its jStr.
std::optional<QString> jFirstStr(const JsonValue& value);

// A list as it is, the values of an object in member order, or an empty list.
JsonArray jList(const JsonValue& value);

// An object as it is, or an empty object.
JsonObject jMap(const JsonValue& value);

}  // namespace zelvo
