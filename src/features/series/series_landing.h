#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

#include "data/db/rows.h"
#include "data/repositories/library_repository.h"

namespace zelvo {

// One genre tile of the series landing: a category with series, and the backdrop of its best
// rated popular series, if any.
struct SeriesGenre {
  QString categoryId;
  QString name;
  qint64 count = 0;
  std::optional<QString> image;

  friend bool operator==(const SeriesGenre&, const SeriesGenre&) = default;
};

// What the series landing shows, made from the continue-watching items, the popular series (best
// rated first), the visible series categories in their order and the number of series in each.
struct SeriesLanding {
  // The items that carry an episode, in their order.
  QList<ContinueItem> continueItems;
  // The series of the first continue item when that item carries its series row, else the first
  // popular series.
  std::optional<Show> featured;
  // The first continue item of the featured series.
  std::optional<ContinueItem> featuredContinue;
  // At most 8 categories that hold series.
  QList<SeriesGenre> genres;

  friend bool operator==(const SeriesLanding&, const SeriesLanding&) = default;
};

inline constexpr qsizetype kMaxSeriesGenres = 8;

SeriesLanding seriesLanding(const QList<ContinueItem>& continueItems, const QList<Show>& popular,
                            const QList<MediaCategory>& categories,
                            const QHash<QString, qint64>& counts);

}  // namespace zelvo
