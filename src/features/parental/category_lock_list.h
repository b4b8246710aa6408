#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include "core/models/keyed_list_model.h"
#include "data/repositories/lock_repository.h"
#include "features/parental/parental_lists.h"

namespace zelvo {

class AppLocalizations;

// One row of the parental screen's locked categories.
struct LockableCategoryRow {
  // The category's lock, which names the row.
  LockKey lock;
  QString name;
  QString subtitle;
  bool locked = false;

  friend bool operator==(const LockableCategoryRow&, const LockableCategoryRow&) = default;
};

// The rows of `categories`, in their order: name, count line and whether the locks hold each.
QList<LockableCategoryRow> categoryLockRows(const AppLocalizations& l10n,
                                            const QList<LockableCategory>& categories,
                                            const QSet<LockKey>& locks, bool adultFilter);

// The parental screen's locked categories as a list model that takes each new list as the rows
// that changed, so a lock toggled redraws its own row and no other. Roles: name, subtitle, locked.
class CategoryLockList : public KeyedListModel<LockableCategoryRow> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the parental screen's view-model")

 public:
  enum Role { NameRole = Qt::UserRole + 1, SubtitleRole, LockedRole };

  using KeyedListModel::KeyedListModel;

  void show(QList<LockableCategoryRow> rows);

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
};

}  // namespace zelvo
