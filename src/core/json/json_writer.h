#pragma once

#include <QString>

#include "core/json/json_value.h"

namespace zelvo {

// The compact JSON text (RFC 8259) of `value`: no white space between tokens, object members in
// their order. Integers are written in decimal; doubles in their shortest round-trip form, with
// ".0" after an integral value so that the text reads back as a double. Strings escape the quote,
// the backslash and the control characters, and write an unpaired surrogate as U+FFFD, as UTF-8
// encoding does; everything else is written as it is. So JsonValue::parse reads back every text
// written here. Throws std::domain_error for a NaN or infinite double, which JSON cannot express.
QString writeJson(const JsonValue& value);

}  // namespace zelvo
