#include "features/guide/grid/guide_filter.h"

#include <QSet>
#include <algorithm>
#include <iterator>

namespace zelvo {

QString guideFilterText(const QStringList& categoryIds) {
  QStringList ids = categoryIds;
  ids.sort();
  ids.removeDuplicates();
  return ids.join(u',');
}

QList<Channel> filterGuideChannels(const QList<Channel>& channels, const QString& filterText) {
  if (filterText.isEmpty()) {
    return channels;
  }
  const QStringList ids = filterText.split(u',');
  const QSet<QString> chosen(ids.begin(), ids.end());
  QList<Channel> kept;
  std::copy_if(channels.begin(), channels.end(), std::back_inserter(kept),
               [&chosen](const Channel& channel) {
                 return channel.categoryId && chosen.contains(*channel.categoryId);
               });
  return kept;
}

}  // namespace zelvo
