#pragma once

#include <ostream>

#include "data/db/rows.h"
#include "data/db/table_sql.h"
#include "data/db/tables.h"

namespace zelvo {

// Shows a watch-progress row in failure messages as its columns.
inline void PrintTo(const WatchProgress& row, std::ostream* out) {
  *out << db::rowText<db::WatchProgressEntriesTable>(row).toStdString();
}

}  // namespace zelvo
