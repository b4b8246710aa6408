#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include "features/common/browse/poster_columns_model.h"

namespace zelvo {

// The cells of one row of a poster grid: the `columns` rows of `source` from `first` on (fewer in
// the last row), with the source's roles and cellIndex, the cell's row in the source. A row that
// moves to other cells changes `first`: its delegates stay and take the new cells' data.
class PosterRowCells : public PosterColumnsModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(int first READ first WRITE setFirst NOTIFY firstChanged)

 public:
  using PosterColumnsModel::PosterColumnsModel;

  int first() const { return first_; }
  void setFirst(int first);

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void firstChanged();

 protected:
  int rowsFor(int sourceRows) const override;
  void sourceDataChanged(int first, int last, const QList<int>& roles) override;
  void sourceReplaced() override;

 private:
  // The role of cellIndex: past every role of the source.
  int cellIndexRole_ = Qt::UserRole + 1;
  int first_ = 0;
};

}  // namespace zelvo
