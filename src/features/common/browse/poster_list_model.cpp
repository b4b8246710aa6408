/*
 * Serves a list of posters to a view, replacing it whole in a model reset and turning its compact
 * texts into strings only when a role is read.
 */
#include "features/common/browse/poster_list_model.h"

#include <utility>

namespace zelvo {

void PosterListModel::setEntries(QList<PosterListEntry> entries) {
  if (entries == entries_) {
    return;
  }
  // Compared before entries_ is overwritten; the signal itself waits for the end of the reset, so
  // its listeners read the new count.
  const bool countChanges = entries.size() != entries_.size();
  beginResetModel();
  entries_ = std::move(entries);
  endResetModel();
  if (countChanges) {
    Q_EMIT countChanged();
  }
}

int PosterListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant PosterListModel::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
    return {};
  }
  // checkIndex has already held the row against rowCount(), so the subscript is in range.
  const PosterListEntry& entry = entries_[index.row()];
  switch (role) {
    case ItemIdRole:
      return entry.itemId.toString();
    case TitleRole:
      return entry.title.toString();
    case PosterRole:
      return entry.poster.toString();
    case MetaRole:
      return entry.meta.toString();
    case RatingRole:
      // An invalid QVariant is undefined in QML, which keeps "no rating" apart from a rating of 0.
      return entry.rating ? QVariant(double(*entry.rating)) : QVariant();
    default:
      return {};
  }
}

QHash<int, QByteArray> PosterListModel::roleNames() const {
  return {{ItemIdRole, "itemId"},
          {TitleRole, "title"},
          {PosterRole, "poster"},
          {MetaRole, "meta"},
          {RatingRole, "rating"}};
}

}  // namespace zelvo
