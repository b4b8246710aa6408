#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include "features/common/browse/source_following_model.h"

namespace zelvo {

// A model over the posters of `source` laid out in `columns` columns (at least 1): the base of the
// grid's rows and of one row's cells. A change of columns brings the rows up to date in place.
class PosterColumnsModel : public SourceFollowingModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)

 public:
  using SourceFollowingModel::SourceFollowingModel;

  int columns() const { return columns_; }
  void setColumns(int columns);

 Q_SIGNALS:
  void columnsChanged();

 protected:
  // Whether `index` is one of this model's rows, as data() is asked for.
  bool holds(const QModelIndex& index) const;

 private:
  int columns_ = 1;
};

}  // namespace zelvo
