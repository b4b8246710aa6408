/*
 * Keeps a list of category chips in step with the active account, the chosen kind and the adult
 * filter. A change of account or kind goes through rewatch(), which empties the chips and watches
 * another list; new results and filter changes go through showResult(), which filters the watched
 * value into the chip list. Row 0 of that list carries no category, so categories begin at row 1.
 */
#include "category_chips_model.h"

#include <algorithm>
#include <utility>

#include "core/session/session_providers.h"
#include "core/settings/settings_providers.h"
#include "data/repositories/catalog_repository.h"
#include "data/repositories/repository_providers.h"

namespace zelvo {

QList<MediaCategory> visibleCategories(const QList<MediaCategory>& categories, bool adultFilter) {
  QList<MediaCategory> visible;
  visible.reserve(categories.size());
  std::copy_if(
      categories.begin(), categories.end(), std::back_inserter(visible),
      [adultFilter](const MediaCategory& category) { return !(adultFilter && category.isAdult); });
  return visible;
}

void CategoryChipList::setCategories(QList<MediaCategory> categories) {
  if (categories == categories_) {
    return;
  }
  beginResetModel();
  categories_ = std::move(categories);
  endResetModel();
}

int CategoryChipList::rowCount(const QModelIndex& parent) const {
  // One row more than there are categories: 3 categories give 4 rows, and row 3 reads
  // categories_[2].
  return parent.isValid() ? 0 : static_cast<int>(categories_.size()) + 1;
}

QVariant CategoryChipList::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
      index.row() == 0) {
    return {};
  }
  const MediaCategory& category = categories_[index.row() - 1];
  switch (role) {
    case CategoryIdRole:
      return category.id;
    case NameRole:
      return category.name;
    default:
      return {};
  }
}

QHash<int, QByteArray> CategoryChipList::roleNames() const {
  return {{CategoryIdRole, "categoryId"}, {NameRole, "name"}};
}

CategoryChipsModel::CategoryChipsModel(QObject* parent) : ViewModel(parent) {}

CategoryChipsModel::~CategoryChipsModel() = default;

void CategoryChipsModel::setKind(Kind kind) {
  if (kind == kind_) {
    return;
  }
  kind_ = kind;
  Q_EMIT kindChanged();
  rewatch();
}

void CategoryChipsModel::onAttached(Providers& providers) {
  // Both pointers are set before the account is watched, since its callback leads to rewatch() and
  // showResult(), which use them.
  catalog_ = &providers.get(catalogRepositoryProvider);
  settings_ = &providers.get(appSettingsProvider);
  providers.get(activeAccountIdProvider).watch(this, [this](const std::optional<QString>& id) {
    accountId_ = id.value_or(QString());
    rewatch();
  });
  settings_->watchField(this, &AppSettings::adultFilter, [this](bool) { showResult(); });
}

void CategoryChipsModel::rewatch() {
  // setKind() may run before the model is attached; the kind is then just stored, and the first
  // rewatch() after that uses it.
  if (catalog_ == nullptr) {
    return;
  }
  const ContentKind kind = kind_ == Live    ? ContentKind::live
                           : kind_ == Movie ? ContentKind::movie
                                            : ContentKind::series;
  // Chips of the former account or kind must not stay up while the new list is awaited.
  chips_.setCategories({});
  watch_ = catalog_->watchCategories(accountId_, kind);
  connect(watch_.get(), &ObservableBase::changed, this, &CategoryChipsModel::showResult);
}

void CategoryChipsModel::showResult() {
  if (watch_ && watch_->value()) {
    chips_.setCategories(visibleCategories(*watch_->value(), settings_->settings().adultFilter()));
  }
}

}  // namespace zelvo
