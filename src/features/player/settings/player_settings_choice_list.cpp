/*
 * Holds the settings panel's choices as a list model and reports changes narrowly: a list of the
 * same length is compared row by row, while any other length resets the whole model.
 */
#include "features/player/settings/player_settings_choice_list.h"

#include <utility>

namespace zelvo {

void PlayerSettingsChoiceList::replace(std::vector<PlayerSettingsChoice> choices) {
  if (choices.size() != choices_.size()) {
    beginResetModel();
    choices_ = std::move(choices);
    endResetModel();
    Q_EMIT countChanged();
    return;
  }
  // Rows are matched by position, so when only the selection moves from row 1 to row 3, just those
  // two report a change and the view keeps its place.
  for (std::size_t row = 0; row < choices.size(); ++row) {
    if (choices[row] != choices_[row]) {
      choices_[row] = std::move(choices[row]);
      const QModelIndex changed = index(int(row));
      Q_EMIT dataChanged(changed, changed);
    }
  }
}

int PlayerSettingsChoiceList::rowCount(const QModelIndex& parent) const {
  // The list is flat: a valid parent is one of its rows, which has no children.
  return parent.isValid() ? 0 : count();
}

QVariant PlayerSettingsChoiceList::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) {
    return {};
  }
  const PlayerSettingsChoice& choice = choices_[std::size_t(index.row())];
  switch (role) {
    case LabelRole:
      return choice.label;
    case DetailRole:
      return choice.detail;
    case BadgeRole:
      return choice.badge;
    case AccessibleNameRole:
      return choice.accessibleName.isEmpty() ? choice.label : choice.accessibleName;
    case SelectedRole:
      return choice.selected;
    default:
      return {};
  }
}

QHash<int, QByteArray> PlayerSettingsChoiceList::roleNames() const {
  return {{LabelRole, "label"},
          {DetailRole, "detail"},
          {BadgeRole, "badge"},
          {AccessibleNameRole, "accessibleName"},
          {SelectedRole, "selected"}};
}

}  // namespace zelvo
