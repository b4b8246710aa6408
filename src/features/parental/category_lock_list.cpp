#include "features/parental/category_lock_list.h"

#include <utility>

namespace zelvo {

QList<LockableCategoryRow> categoryLockRows(const AppLocalizations& l10n,
                                            const QList<LockableCategory>& categories,
                                            const QSet<LockKey>& locks, bool adultFilter) {
  QList<LockableCategoryRow> rows;
  rows.reserve(categories.size());
  for (const LockableCategory& entry : categories) {
    rows.append({.lock = {entry.kind, entry.category.id},
                 .name = entry.category.name,
                 .subtitle = categorySubtitle(l10n, entry, adultFilter),
                 .locked = isLocked(entry, locks)});
  }
  return rows;
}

void CategoryLockList::show(QList<LockableCategoryRow> rows) {
  replaceRows(std::move(rows), [](const LockableCategoryRow& row) { return row.lock; });
}

QVariant CategoryLockList::data(const QModelIndex& index, int role) const {
  const LockableCategoryRow* row = rowAt(index);
  if (row == nullptr) {
    return {};
  }
  switch (role) {
    case NameRole:
      return row->name;
    case SubtitleRole:
      return row->subtitle;
    case LockedRole:
      return row->locked;
    default:
      return {};
  }
}

QHash<int, QByteArray> CategoryLockList::roleNames() const {
  return {{NameRole, "name"}, {SubtitleRole, "subtitle"}, {LockedRole, "locked"}};
}

}  // namespace zelvo
