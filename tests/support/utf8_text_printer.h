#pragma once

#include <ostream>

#include "data/models/utf8_text.h"

namespace zelvo {

// Shows a text in failure messages as its characters, and a null one as such.
inline void PrintTo(const Utf8Text& text, std::ostream* out) {
  if (text.isNull()) {
    *out << "<null>";
  } else {
    *out << '"' << text.utf8() << '"';
  }
}

}  // namespace zelvo
