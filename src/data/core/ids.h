#pragma once

#include <QString>
#include <QStringView>

namespace zelvo {

// A short identifier that depends only on `text`: 64-bit FNV-1a over its UTF-16 code units,
// written as a signed hexadecimal number and left-padded with "0" to at least 16 characters.
// Ids made this way are stored, so the exact form must never change.
QString stableId(QStringView text);

// A fresh random identifier: 16 bytes from the system's secure generator as 32 lower-case
// hexadecimal digits.
QString newId();

// Whether a category name marks adult content ("XXX", "Adults 18+", "+18", ...).
bool looksAdult(QStringView name);

}  // namespace zelvo
