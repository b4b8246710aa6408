#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include "features/common/browse/poster_columns_model.h"

namespace zelvo {

// The rows of a poster grid of `columns` columns over the cells of `source`, for the list that
// shows the grid one row at a time. Role: firstCell, the source row of the row's first cell.
class PosterGridRows : public PosterColumnsModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum Role { FirstCellRole = Qt::UserRole + 1 };

  using PosterColumnsModel::PosterColumnsModel;

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 protected:
  int rowsFor(int sourceRows) const override;
};

}  // namespace zelvo
