#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zelvo::testing {

// A view's idea of a list model's rows, kept by their keys (the text of `keyRole`) from the
// model's row signals alone: a removal drops the keys, a move moves one, an insertion reads the
// new rows' keys from the model. After every signal it reads the model's rows, as a view may, and
// checks that they are the rows the signals so far describe; it counts the row signals and the
// resets. A reset reads every row anew.
class RowMirror : public QObject {
 public:
  RowMirror(QAbstractItemModel& model, int keyRole) : model_(model), keyRole_(keyRole) {
    keys_ = read();
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
              keys_.remove(first, last - first + 1);
              ++steps_;
              check();
            });
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
              for (int row = first; row <= last; ++row) {
                keys_.insert(row, keyAt(row));
              }
              ++steps_;
              check();
            });
    connect(&model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int, const QModelIndex&, int destination) {
              keys_.move(first, destination > first ? destination - 1 : destination);
              ++steps_;
              check();
            });
    connect(&model, &QAbstractItemModel::modelReset, this, [this] {
      keys_ = read();
      ++resets_;
    });
  }

  // The keys the signals describe.
  const QStringList& keys() const { return keys_; }
  // How many row operations, and resets, were told.
  int steps() const { return steps_; }
  int resets() const { return resets_; }

 private:
  QString keyAt(int row) const { return model_.index(row, 0).data(keyRole_).toString(); }
  QStringList read() const {
    QStringList keys;
    for (int row = 0; row < model_.rowCount(); ++row) {
      keys.append(keyAt(row));
    }
    return keys;
  }
  void check() const { EXPECT_EQ(read(), keys_) << "after row signal " << steps_; }

  QAbstractItemModel& model_;
  int keyRole_;
  QStringList keys_;
  int steps_ = 0;
  int resets_ = 0;
};

}  // namespace zelvo::testing
