#include "features/live/live_category_list.h"

#include <utility>

#include "features/common/live/live_channels.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

QList<LiveCategory> liveCategories(const AppLocalizations& l10n, const LiveCategoryCounts& counts) {
  QList<LiveCategory> entries{
      {.key = kAllChannelsKey.toString(),
       .label = l10n.allChannels(),
       .icon = ZvIcons::live,
       .count = counts.all},
      {.key = kFavoriteChannelsKey.toString(),
       .label = l10n.favorites(),
       .icon = ZvIcons::heart,
       .count = counts.favorites},
  };
  entries.reserve(counts.categories.size() + 3);
  for (const MediaCategory& category : counts.categories) {
    entries.append({.key = category.id,
                    .label = category.name,
                    .icon = iconForCategory(category.name),
                    .count = counts.counts.value(category.id, 0)});
  }
  if (counts.locked > 0) {
    entries.append({.key = kLockedChannelsKey.toString(),
                    .label = l10n.liveLocked(),
                    .icon = ZvIcons::lock,
                    .count = counts.locked});
  }
  return entries;
}

void LiveCategoryList::setCategories(QList<LiveCategory> categories) {
  replaceRows(std::move(categories), [](const LiveCategory& entry) { return entry.key; });
}

void LiveCategoryList::setCurrentKey(const QString& key) {
  if (key == currentKey_) {
    return;
  }
  const QString before = std::exchange(currentKey_, key);
  for (int row = 0; row < rows().size(); ++row) {
    const QString& entry = rows()[row].key;
    if (entry == before || entry == currentKey_) {
      Q_EMIT dataChanged(index(row), index(row), {CurrentRole});
    }
  }
}

QString LiveCategoryList::labelOf(const QString& key) const {
  for (const LiveCategory& entry : rows()) {
    if (entry.key == key) {
      return entry.label;
    }
  }
  return {};
}

QVariant LiveCategoryList::data(const QModelIndex& index, int role) const {
  const LiveCategory* entry = rowAt(index);
  if (entry == nullptr) {
    return {};
  }
  switch (role) {
    case KeyRole:
      return entry->key;
    case LabelRole:
      return entry->label;
    case IconRole:
      return int(entry->icon);
    case CountTextRole:
      return Fmt::count(entry->count);
    case CurrentRole:
      return entry->key == currentKey_;
    case WarningRole:
      return entry->key == kLockedChannelsKey;
    default:
      return {};
  }
}

QHash<int, QByteArray> LiveCategoryList::roleNames() const {
  return {{KeyRole, "key"},         {LabelRole, "label"},
          {IconRole, "icon"},       {CountTextRole, "countText"},
          {CurrentRole, "current"}, {WarningRole, "warning"}};
}

}  // namespace zelvo
