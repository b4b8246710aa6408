#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "data/db/rows.h"

namespace zelvo {

// The filter text of a choice of live categories: their ids in ascending order, each once, joined
// with ","; the empty text for no choice, which filters nothing.
QString guideFilterText(const QStringList& categoryIds);

// The channels of a filter text, in their order: all of them for the empty text, else those whose
// category is one of the text's ids; a channel without a category goes whenever a filter is set.
QList<Channel> filterGuideChannels(const QList<Channel>& channels, const QString& filterText);

}  // namespace zelvo
