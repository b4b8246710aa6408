/*
 * Joins two live sources, the account's categories of one kind and the hidden ids, into one
 * filtered list. A change of either source runs update(), which reads both again and signals only
 * when the outcome differs. The provider builds one such list for each content kind, with its own
 * category query and the hidden ids for that kind.
 */
#include "features/common/browse/category_providers.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "data/repositories/catalog_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/feature_providers.h"

namespace zelvo {

QList<MediaCategory> visibleCategories(const QList<MediaCategory>& categories,
                                       const QSet<QString>& hiddenIds) {
  QList<MediaCategory> visible;
  visible.reserve(categories.size());
  // Order is kept: categories a, b, c with b hidden give a, c. A hidden id that matches no
  // category has no effect.
  std::copy_if(
      categories.begin(), categories.end(), std::back_inserter(visible),
      [&hiddenIds](const MediaCategory& category) { return !hiddenIds.contains(category.id); });
  return visible;
}

VisibleCategories::VisibleCategories(
    std::shared_ptr<const AccountQuery<QList<MediaCategory>>> categories,
    std::shared_ptr<const HiddenCategories> hidden)
    : categories_(std::move(categories)), hidden_(std::move(hidden)) {
  connect(categories_.get(), &ObservableBase::changed, this, &VisibleCategories::update);
  connect(hidden_.get(), &ObservableBase::changed, this, &VisibleCategories::update);
  // Either source may have got its value before these connections were made, so the first result
  // cannot wait for a signal.
  update();
}

void VisibleCategories::update() {
  // Stays none when the categories have no value, as after an account switch, so the former
  // account's list is dropped even while the hidden ids are unknown.
  std::optional<QList<MediaCategory>> next;
  if (categories_->value()) {
    if (!hidden_->value()) {
      return;  // what shows stays until the hidden ones are known, so none of them shows first
    }
    next = visibleCategories(*categories_->value(), *hidden_->value());
  }
  // A failed rerun leaves the query's last rows in place, so its signal ends here without being
  // passed on.
  if (next != value_) {
    value_ = std::move(next);
    Q_EMIT changed();
  }
}

const ProviderFamily<VisibleCategories, ContentKind> categoriesProvider{
    MemberLife::autoDisposed, [](Providers& providers, const ContentKind& kind) {
      // The query calls its opening function again at each account switch, so that function holds
      // its own share of the repository for as long as the query lives.
      auto categories = std::make_shared<AccountQuery<QList<MediaCategory>>>(
          providers.share(activeAccountIdProvider),
          [catalog = providers.share(catalogRepositoryProvider), kind](const QString& accountId) {
            return catalog->watchCategories(accountId, kind);
          });
      return std::make_shared<VisibleCategories>(std::move(categories),
                                                 hiddenCategoriesProvider.get(providers, kind));
    }};

}  // namespace zelvo
