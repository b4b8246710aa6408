#pragma once

#include <QAbstractListModel>
#include <vector>

#include "features/player/settings/player_settings_content.h"

namespace zelvo {

// One list of the settings panel (options, chips or speed segments) for QML, with the roles
// "label", "detail", "badge", "accessibleName" and "selected". A new list of the same length
// changes its rows in place, so the views keep their delegates, focus and running animations.
class PlayerSettingsChoiceList : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    LabelRole = Qt::UserRole + 1,
    DetailRole,
    BadgeRole,
    AccessibleNameRole,
    SelectedRole
  };

  using QAbstractListModel::QAbstractListModel;

  const std::vector<PlayerSettingsChoice>& choices() const { return choices_; }
  int count() const { return int(choices_.size()); }
  void replace(std::vector<PlayerSettingsChoice> choices);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 Q_SIGNALS:
  void countChanged();

 private:
  std::vector<PlayerSettingsChoice> choices_;
};

}  // namespace zelvo
