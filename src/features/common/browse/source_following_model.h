#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QAbstractListModel>
#include <QPointer>

namespace zelvo {

// A list model whose rows are derived from the rows of another model, `source`, and follow them:
// when the source grows, shrinks, moves or is reset, rows are inserted or removed at the end and
// every row that stays is announced as changed, so that a view keeps its delegates and only
// rebinds them.
class SourceFollowingModel : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(QAbstractItemModel* source READ source WRITE setSource NOTIFY sourceChanged)

 public:
  using QAbstractListModel::QAbstractListModel;

  QAbstractItemModel* source() const { return source_; }
  void setSource(QAbstractItemModel* source);

  int rowCount(const QModelIndex& parent = {}) const override;

 Q_SIGNALS:
  void sourceChanged();

 protected:
  // How many rows a source of `sourceRows` rows gives.
  virtual int rowsFor(int sourceRows) const = 0;
  // Called when the source's data changed in its rows `first` to `last`, with the roles that
  // changed (empty for all).
  virtual void sourceDataChanged(int first, int last, const QList<int>& roles);
  // Called when the source has been replaced, before views learn of it.
  virtual void sourceReplaced();
  // Brings the row count up to date and announces every row that stays as changed.
  void follow();

 private:
  int sourceRows() const;

  QPointer<QAbstractItemModel> source_;
  int rows_ = 0;
};

}  // namespace zelvo
