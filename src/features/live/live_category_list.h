#pragma once

#include <QtQml/qqmlregistration.h>

#include <QHash>
#include <QList>
#include <QString>

#include "core/models/keyed_list_model.h"
#include "data/db/rows.h"
#include "features/common/live/live_category.h"

namespace zelvo {

class AppLocalizations;

// What the live screen's category list is made of.
struct LiveCategoryCounts {
  // How many channels "All channels", "Favorites" and "Locked" hold.
  qint64 all = 0;
  qint64 favorites = 0;
  qint64 locked = 0;
  // The live categories the adult filter leaves, in their order, and their channel counts by id.
  QList<MediaCategory> categories;
  QHash<QString, qint64> counts;
};

// The entries of the live screen's category list, in order: all channels, favourites, each
// category with the icon its name suggests and its count (0 when it has none), and "Locked" only
// while at least one channel is locked.
QList<LiveCategory> liveCategories(const AppLocalizations& l10n, const LiveCategoryCounts& counts);

// The live screen's category entries as a list model, the current one marked. Roles: key, label,
// icon, countText (the count with digit grouping), current and warning (the "Locked" entry, shown
// in the warning colour).
class LiveCategoryList : public KeyedListModel<LiveCategory> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the live screen's view-model")

 public:
  enum Role {
    KeyRole = Qt::UserRole + 1,
    LabelRole,
    IconRole,
    CountTextRole,
    CurrentRole,
    WarningRole,
  };

  using KeyedListModel::KeyedListModel;

  void setCategories(QList<LiveCategory> categories);
  // Marks the entry of `key`; none when no entry has it.
  void setCurrentKey(const QString& key);
  // The label of the entry of `key`; empty when no entry has it.
  QString labelOf(const QString& key) const;

  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 private:
  QString currentKey_;
};

}  // namespace zelvo
