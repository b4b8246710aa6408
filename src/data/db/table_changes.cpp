/*
 * Turns the changes a write reports into the full list of what happened in the database, and
 * reduces such a list to the tables it names.
 */
#include "data/db/table_changes.h"

#include <algorithm>
#include <array>

namespace zelvo::db {
namespace {

// The tables whose rows SQLite's cascade removes with an account, in rule order.
constexpr std::array kCascadedTables{
    TableId::categories,     TableId::channels,       TableId::movies,
    TableId::series,         TableId::episodes,       TableId::favorites,
    TableId::watch_progress, TableId::epg_programmes, TableId::content_locks,
};

bool cascades(const TableChange& change) {
  return change.table == TableId::accounts &&
         (!change.kind.has_value() || change.kind == ChangeKind::remove);
}

}  // namespace

std::vector<TableChange> withPropagatedChanges(const std::vector<TableChange>& reported) {
  std::vector<TableChange> result;
  const auto add = [&result](const TableChange& change) {
    // Compares table and kind together, so one table can appear once per kind. Reporting a removal
    // on accounts and then one on movies gives ten entries, since the cascade has already added
    // the movies removal.
    if (std::find(result.begin(), result.end(), change) == result.end()) {
      result.push_back(change);
    }
  };
  for (const TableChange& change : reported) {
    add(change);
    if (cascades(change)) {
      for (const TableId table : kCascadedTables) {
        add({table, ChangeKind::remove});
      }
    }
  }
  return result;
}

TableSet tablesOf(const std::vector<TableChange>& changes) {
  TableSet tables;
  for (const TableChange& change : changes) {
    tables.insert(change.table);
  }
  return tables;
}

}  // namespace zelvo::db
