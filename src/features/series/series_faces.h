#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "data/db/rows.h"
#include "features/common/browse/home_tiles.h"
#include "features/common/browse/poster_list_model.h"
#include "features/series/series_landing.h"

namespace zelvo {

class AppLocalizations;

// What the landing's featured card shows of one series, and what its buttons do.
struct SeriesFeaturedFace {
  Q_GADGET
  QML_VALUE_TYPE(seriesFeaturedFace)
  Q_PROPERTY(QString seriesId MEMBER seriesId CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString image MEMBER image CONSTANT)
  Q_PROPERTY(bool fresh MEMBER fresh CONSTANT)
  Q_PROPERTY(QStringList meta MEMBER meta CONSTANT)
  Q_PROPERTY(QString playLabel MEMBER playLabel CONSTANT)
  Q_PROPERTY(QString episodeId MEMBER episodeId CONSTANT)

 public:
  // Empty when there is no featured series.
  QString seriesId;
  QString name;
  // The backdrop, else the cover; empty for none.
  QString image;
  // Updated less than 30 days ago.
  bool fresh = false;
  // The rating with one decimal, the year and the genre, each when present.
  QStringList meta;
  // "Resume S1 · E3" for the episode to go on with, else "Play".
  QString playLabel;
  // The episode the primary button plays; empty when it opens the series instead.
  QString episodeId;

  friend bool operator==(const SeriesFeaturedFace&, const SeriesFeaturedFace&) = default;
};

// One genre tile: a category, how many series it holds and its picture.
struct SeriesGenreFace {
  Q_GADGET
  QML_VALUE_TYPE(seriesGenreFace)
  Q_PROPERTY(QString categoryId MEMBER categoryId CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString countText MEMBER countText CONSTANT)
  Q_PROPERTY(QString image MEMBER image CONSTANT)

 public:
  QString categoryId;
  QString name;
  // "12 series".
  QString countText;
  // Empty for none.
  QString image;

  friend bool operator==(const SeriesGenreFace&, const SeriesGenreFace&) = default;
};

// One episode to go on with, as its card shows it.
struct SeriesContinueFace {
  Q_GADGET
  QML_VALUE_TYPE(seriesContinueFace)
  Q_PROPERTY(QString seriesId MEMBER seriesId CONSTANT)
  Q_PROPERTY(QString episodeId MEMBER episodeId CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString seasonEpisode MEMBER seasonEpisode CONSTANT)
  Q_PROPERTY(QString line MEMBER line CONSTANT)
  Q_PROPERTY(QString artwork MEMBER artwork CONSTANT)
  Q_PROPERTY(double fraction MEMBER fraction CONSTANT)

 public:
  QString seriesId;
  QString episodeId;
  // The series' name, else the episode's title.
  QString name;
  // "S1 · E3".
  QString seasonEpisode;
  // The episode's title and the time left: "Brigade · 30 min left".
  QString line;
  // The episode's still, else the series' backdrop; empty for none.
  QString artwork;
  double fraction = 0;

  Q_INVOKABLE QString semanticLabel() const { return name + u", " + seasonEpisode; }

  friend bool operator==(const SeriesContinueFace&, const SeriesContinueFace&) = default;
};

SeriesFeaturedFace seriesFeaturedFace(const AppLocalizations& l10n, const SeriesLanding& landing,
                                      const QDateTime& now);
SeriesGenreFace seriesGenreFace(const AppLocalizations& l10n, const SeriesGenre& genre);

// The card of `item`, which carries an episode.
SeriesContinueFace seriesContinueFace(const AppLocalizations& l10n, const ContinueItem& item);
// Rail posters of `shows`: the cover, the name, the rating and whether it is new at `now`.
QList<HomeTile> seriesPosterTiles(const QList<Show>& shows, const QDateTime& now);
// Grid cells of `shows`, the genre as the caption's meta text.
QList<PosterListEntry> seriesPosters(const QList<Show>& shows);

}  // namespace zelvo
