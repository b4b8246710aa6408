#pragma once

#include <bitset>
#include <initializer_list>
#include <optional>
#include <vector>

#include "data/db/tables.h"

namespace zelvo::db {

// A set of tables, e.g. the tables a watched query reads.
class TableSet {
 public:
  TableSet() = default;
  TableSet(std::initializer_list<TableId> tables) {
    for (const TableId table : tables) {
      insert(table);
    }
  }

  void insert(TableId table) { bits_.set(static_cast<std::size_t>(table)); }
  bool contains(TableId table) const { return bits_.test(static_cast<std::size_t>(table)); }
  bool intersects(const TableSet& other) const { return (bits_ & other.bits_).any(); }
  bool isEmpty() const { return bits_.none(); }
  TableSet& operator|=(const TableSet& other) {
    bits_ |= other.bits_;
    return *this;
  }

  friend bool operator==(const TableSet&, const TableSet&) = default;

 private:
  std::bitset<kTableCount> bits_;
};

enum class ChangeKind { insert, update, remove };

// That a write changed a table, and how when known.
struct TableChange {
  TableId table;
  std::optional<ChangeKind> kind;

  friend bool operator==(const TableChange&, const TableChange&) = default;
};

// The changes a write reports, each once and in the order reported, with what the database's
// cascades did added after the change that caused it: a delete on accounts (or a change of unknown
// kind) also removes the account's rows from the nine other tables.
std::vector<TableChange> withPropagatedChanges(const std::vector<TableChange>& reported);

// The tables named by the changes.
TableSet tablesOf(const std::vector<TableChange>& changes);

}  // namespace zelvo::db
