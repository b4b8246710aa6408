/*
 * Holds a row count of its own, rows_, and keeps it in step with what a subclass's rowsFor() makes
 * of the source's. A new source resets the model, while every later change of the source's
 * structure goes through follow(). Subclasses call follow() as well when a number their rowsFor()
 * depends on changes.
 */
#include "features/common/browse/source_following_model.h"

#include <algorithm>

namespace zelvo {

void SourceFollowingModel::setSource(QAbstractItemModel* source) {
  if (source == source_) {
    return;
  }
  beginResetModel();
  if (source_) {
    disconnect(source_, nullptr, this, nullptr);
  }
  source_ = source;
  rows_ = 0;
  if (source) {
    const auto follows = [this] { follow(); };
    connect(source, &QAbstractItemModel::modelReset, this, follows);
    connect(source, &QAbstractItemModel::rowsInserted, this, follows);
    connect(source, &QAbstractItemModel::rowsRemoved, this, follows);
    connect(source, &QAbstractItemModel::rowsMoved, this, follows);
    connect(source, &QAbstractItemModel::layoutChanged, this, follows);
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight,
                   const QList<int>& roles) {
              // Only top-level rows are followed, so a change deeper in a tree has no row here.
              if (!topLeft.parent().isValid()) {
                sourceDataChanged(topLeft.row(), bottomRight.row(), roles);
              }
            });
    // The source is half destroyed by then: it must not be asked for anything.
    connect(source, &QObject::destroyed, this, [this] {
      // With no source, sourceRows() gives 0 without calling the dying model.
      source_ = nullptr;
      follow();
      Q_EMIT sourceChanged();
    });
    // Set without row signals, since the reset around it covers the change.
    rows_ = rowsFor(sourceRows());
  }
  sourceReplaced();
  endResetModel();
  Q_EMIT sourceChanged();
}

int SourceFollowingModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

void SourceFollowingModel::sourceDataChanged(int /*first*/, int /*last*/,
                                             const QList<int>& /*roles*/) {}

void SourceFollowingModel::sourceReplaced() {}

void SourceFollowingModel::follow() {
  // From 3 rows to 5, rows 3 and 4 are inserted and 0 to 2 announced as changed; from 5 to 3, rows
  // 3 and 4 are removed and the same three announced.
  const int next = rowsFor(sourceRows());
  const int kept = std::min(rows_, next);
  if (next < rows_) {
    beginRemoveRows({}, next, rows_ - 1);
    // Changed between the begin and end calls, as Qt's views may still ask for the old count
    // during the first.
    rows_ = next;
    endRemoveRows();
  } else if (next > rows_) {
    beginInsertRows({}, rows_, next - 1);
    rows_ = next;
    endInsertRows();
  }
  if (kept > 0) {
    // Names no roles, which means all of them: after an insertion at the source's front, every
    // kept row stands for other data.
    Q_EMIT dataChanged(index(0), index(kept - 1));
  }
}

int SourceFollowingModel::sourceRows() const {
  return source_ ? source_->rowCount() : 0;
}

}  // namespace zelvo
