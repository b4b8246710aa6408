#pragma once

#include <QLibrary>
#include <optional>

namespace zelvo {

// Resolves a call of a library loaded at run time into `slot`, a pointer to a function of the
// symbol's own type; false when the library lacks it.
template <typename Function>
bool resolveCall(QLibrary& library, const char* symbol, Function& slot) {
  slot = reinterpret_cast<Function>(library.resolve(symbol));
  return slot != nullptr;
}

// Loads `library` and resolves the calls of a `Calls` with `resolveAll`; nothing when the library
// cannot be loaded or lacks a call. The library stays loaded for the life of the process.
template <typename Calls>
std::optional<Calls> loadCalls(QLibrary& library, bool (*resolveAll)(QLibrary&, Calls&)) {
  Calls calls;
  if (!library.load() || !resolveAll(library, calls)) {
    return std::nullopt;
  }
  return calls;
}

}  // namespace zelvo
