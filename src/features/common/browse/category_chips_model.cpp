/*
 * Turns the visible categories of one kind into the rows of a chip list, with a fixed first row
 * that has no category behind it. Setting the kind or attaching the view leads to follow(), which
 * swaps the followed list. That list's changed() then leads to showResult(), which copies its
 * value into the rows.
 */
#include "features/common/browse/category_chips_model.h"

#include <utility>

#include "data/db/data_enums.h"
#include "features/common/browse/category_providers.h"

namespace zelvo {

void CategoryChipList::setCategories(QList<MediaCategory> categories) {
  if (categories == categories_) {
    return;
  }
  beginResetModel();
  categories_ = std::move(categories);
  endResetModel();
}

int CategoryChipList::rowCount(const QModelIndex& parent) const {
  // The extra row is "All", so the list has one row even without categories; a flat list has no
  // rows under a valid parent.
  return parent.isValid() ? 0 : static_cast<int>(categories_.size()) + 1;
}

QVariant CategoryChipList::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
      index.row() == 0) {
    return {};
  }
  // Row 0 has already returned above, so row 1 is the first category, at position 0.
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
  follow();
}

void CategoryChipsModel::onAttached(Providers& providers) {
  providers_ = &providers;
  follow();
}

void CategoryChipsModel::follow() {
  // The kind may be set before the view is attached. It is then only stored, and onAttached()
  // follows it later.
  if (providers_ == nullptr) {
    return;
  }
  // Other holders can keep the old kind's list alive, and without this its changes would go on
  // calling showResult().
  if (categories_) {
    disconnect(categories_.get(), nullptr, this, nullptr);
  }
  const ContentKind kind = kind_ == Live    ? ContentKind::live
                           : kind_ == Movie ? ContentKind::movie
                                            : ContentKind::series;
  categories_ = categoriesProvider.get(*providers_, kind);
  connect(categories_.get(), &ObservableBase::changed, this, &CategoryChipsModel::showResult);
  // A shared list may already hold its value and send no signal soon. Showing it now also clears
  // the previous kind's chips when the new list has none yet.
  showResult();
}

void CategoryChipsModel::showResult() {
  chips_.setCategories(categories_->value().value_or(QList<MediaCategory>()));
}

}  // namespace zelvo
