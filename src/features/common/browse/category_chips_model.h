#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QAbstractListModel>
#include <QList>
#include <memory>

#include "data/db/rows.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class VisibleCategories;

// The chips of a category row: "All" first (role categoryId undefined), then one chip per
// visible category (roles categoryId and name).
class CategoryChipList : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by CategoryChipsModel")

 public:
  enum Role { CategoryIdRole = Qt::UserRole + 1, NameRole };

  using QAbstractListModel::QAbstractListModel;

  void setCategories(QList<MediaCategory> categories);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QList<MediaCategory> categories_;
};

// The visible categories of one kind of the active account for CategoryChips, followed while the
// view lives and taken afresh when the kind changes (categoriesProvider). Until the first list
// arrives (or when it fails first) only "All" is offered.
class CategoryChipsModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
  Q_PROPERTY(zelvo::CategoryChipList* chips READ chips CONSTANT)

 public:
  enum Kind { Live, Movie, Series };
  Q_ENUM(Kind)

  explicit CategoryChipsModel(QObject* parent = nullptr);
  ~CategoryChipsModel() override;

  Kind kind() const { return kind_; }
  void setKind(Kind kind);
  CategoryChipList* chips() { return &chips_; }

 Q_SIGNALS:
  void kindChanged();

 protected:
  void onAttached(Providers& providers) override;

 private:
  void follow();
  void showResult();

  Kind kind_ = Movie;
  CategoryChipList chips_;
  Providers* providers_ = nullptr;
  std::shared_ptr<const VisibleCategories> categories_;
};

}  // namespace zelvo
