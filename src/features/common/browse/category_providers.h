#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <memory>
#include <optional>

#include "core/async/observable.h"
#include "core/providers/provider_family.h"
#include "data/db/data_enums.h"
#include "data/db/rows.h"
#include "features/common/account_query.h"
#include "features/common/live_now.h"

namespace zelvo {

// The categories a chip row offers: all of them in their order, less the hidden ones.
QList<MediaCategory> visibleCategories(const QList<MediaCategory>& categories,
                                       const QSet<QString>& hiddenIds);

// The visible categories of one kind of the active account: its categories without those the
// adult filter hides, again after every change of either. None until the account's first list
// and the hidden ones have arrived, or when the list failed before any did. While the hidden ones
// are asked again (the filter was turned on), the list shown stays.
class VisibleCategories final : public ObservableBase {
 public:
  VisibleCategories(std::shared_ptr<const AccountQuery<QList<MediaCategory>>> categories,
                    std::shared_ptr<const HiddenCategories> hidden);

  const std::optional<QList<MediaCategory>>& value() const { return value_; }

 private:
  void update();

  std::shared_ptr<const AccountQuery<QList<MediaCategory>>> categories_;
  std::shared_ptr<const HiddenCategories> hidden_;
  std::optional<QList<MediaCategory>> value_;
};

// The visible categories of a kind, shared by the chip rows and the screens that need the same
// list while any of them holds it.
extern const ProviderFamily<VisibleCategories, ContentKind> categoriesProvider;

}  // namespace zelvo
