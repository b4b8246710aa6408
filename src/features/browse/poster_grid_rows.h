#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include "source_following_model.h"

namespace zelvo {

// The rows of a poster grid of `columns` columns over the cells of `source`, for the list that
// shows the grid one row at a time. Role: firstCell, the source row of the row's first cell.
class PosterGridRows : public SourceFollowingModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

 public:
  enum Role { FirstCellRole = Qt::UserRole + 1 };

  using SourceFollowingModel::SourceFollowingModel;

  int columns() const { return columns_; }
  void setColumns(int columns);

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void columnsChanged();

 protected:
  int rowsFor(int sourceRows) const override;

 private:
  int columns_ = 1;
};

}  // namespace zelvo
