#include "features/guide/screen/category_filter.h"

#include <algorithm>

#include "shared/l10n/app_localizations.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

QString categoryFilterLabel(const AppLocalizations& l10n, const QList<LiveCategory>& categories,
                            const QStringList& selectedIds) {
  if (selectedIds.isEmpty()) {
    return l10n.allCategories();
  }
  const auto first = std::find_if(
      categories.cbegin(), categories.cend(),
      [&selectedIds](const LiveCategory& entry) { return selectedIds.contains(entry.key); });
  const QString label = first == categories.cend() ? QString() : first->label;
  return selectedIds.size() == 1 ? label
                                 : label + u" +"_s + QString::number(selectedIds.size() - 1);
}

void CategorySelection::setIds(const QStringList& ids) {
  if (ids == ids_) {
    return;
  }
  ids_ = ids;
  Q_EMIT idsChanged();
}

void CategorySelection::toggle(const QString& id) {
  QStringList next = ids_;
  if (!next.removeOne(id)) {
    next.append(id);
  }
  setIds(next);
}

void CategorySelection::clear() {
  setIds({});
}

}  // namespace zelvo
