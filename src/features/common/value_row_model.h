#pragma once

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <utility>

#include "core/models/keyed_list_model.h"

namespace zelvo {

// A keyed list model whose rows reach QML whole, each as its value type under one role, and whose
// row count QML can bind to. A template declares no signals: the derived model declares
// countChanged and hands it to followCount from its constructor.
template <typename Row>
class ValueRowModel : public KeyedListModel<Row> {
 public:
  static constexpr int kRowRole = Qt::UserRole + 1;

  int count() const { return this->rowCount(); }

  QVariant data(const QModelIndex& index, int role) const override {
    const Row* row = this->rowAt(index);
    if (row == nullptr || role != kRowRole) {
      return {};
    }
    return QVariant::fromValue(*row);
  }

  QHash<int, QByteArray> roleNames() const override { return {{kRowRole, roleName_}}; }

 protected:
  // `roleName` is the role QML reads each row by.
  ValueRowModel(QByteArray roleName, QObject* parent)
      : KeyedListModel<Row>(parent), roleName_(std::move(roleName)) {}

  // Emits `countChanged` of the derived model whenever rows come, go or are all replaced.
  template <typename Model>
  void followCount(void (Model::*countChanged)()) {
    auto* model = static_cast<Model*>(this);
    for (const auto signal :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
      QObject::connect(this, signal, model, countChanged);
    }
    QObject::connect(this, &QAbstractItemModel::modelReset, model, countChanged);
  }

 private:
  QByteArray roleName_;
};

}  // namespace zelvo
