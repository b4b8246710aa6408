#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

namespace zelvo::bench {

// A text column of the current row of a statement on SQLite's C API: none for NULL.
inline std::optional<std::string> optionalText(sqlite3_stmt* statement, int column) {
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) {
    return std::nullopt;
  }
  return std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                     size_t(sqlite3_column_bytes(statement, column)));
}

}  // namespace zelvo::bench
