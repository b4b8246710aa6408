#pragma once

#include <QString>

#include "shared/design/icons/icon_table.h"

namespace zelvo {

// One entry of a list of live categories: the channel list it opens (a category id or one of the
// reserved keys of live_channels.h), its label shown as it stands (a category name or a message),
// its icon, and the number of channels shown beside the label (0 where the list does not count).
struct LiveCategory {
  QString key;
  QString label;
  ZvIcons icon = ZvIcons::series;
  qint64 count = 0;

  friend bool operator==(const LiveCategory&, const LiveCategory&) = default;
};

// The icon of a category, chosen by words in its name (in any case): news, then sport, children,
// music, films and documentaries, world; any other name gets the series icon. The first group
// that matches wins, so "World Sports" is a sports category.
ZvIcons iconForCategory(const QString& name);

}  // namespace zelvo
