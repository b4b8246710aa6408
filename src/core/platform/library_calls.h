#pragma once

#include <QLibrary>

namespace zelvo {

// Resolves a call of a library loaded at run time into `slot`, a pointer to a function of the
// symbol's own type; false when the library lacks it.
template <typename Function>
bool resolveCall(QLibrary& library, const char* symbol, Function& slot) {
  slot = reinterpret_cast<Function>(library.resolve(symbol));
  return slot != nullptr;
}

}  // namespace zelvo
