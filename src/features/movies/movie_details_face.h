#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

#include "data/db/rows.h"
#include "data/models/catalog_records.h"

namespace zelvo {

class AppLocalizations;

// What a film's page shows of the film, its details, its watch progress and whether it is a
// favourite.
struct MovieDetailsFace {
  Q_GADGET
  QML_VALUE_TYPE(movieDetailsFace)
  Q_PROPERTY(bool hasMovie MEMBER hasMovie CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString poster MEMBER poster CONSTANT)
  Q_PROPERTY(QString backdrop MEMBER backdrop CONSTANT)
  Q_PROPERTY(bool fresh MEMBER fresh CONSTANT)
  Q_PROPERTY(QString rating MEMBER rating CONSTANT)
  Q_PROPERTY(QString year MEMBER year CONSTANT)
  Q_PROPERTY(QString runtime MEMBER runtime CONSTANT)
  Q_PROPERTY(QStringList genres MEMBER genres CONSTANT)
  Q_PROPERTY(QString playLabel MEMBER playLabel CONSTANT)
  Q_PROPERTY(bool showsProgress MEMBER showsProgress CONSTANT)
  Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
  Q_PROPERTY(QString left MEMBER left CONSTANT)
  Q_PROPERTY(bool completed MEMBER completed CONSTANT)
  Q_PROPERTY(bool favorite MEMBER favorite CONSTANT)
  Q_PROPERTY(bool hasTrailer MEMBER hasTrailer CONSTANT)
  Q_PROPERTY(bool showsText MEMBER showsText CONSTANT)
  Q_PROPERTY(QString plot MEMBER plot CONSTANT)
  Q_PROPERTY(QString director MEMBER director CONSTANT)
  Q_PROPERTY(QString released MEMBER released CONSTANT)
  Q_PROPERTY(QStringList cast MEMBER cast CONSTANT)

 public:
  // Without the film's row the page shows only its loader.
  bool hasMovie = false;
  QString name;
  QString poster;
  // The details' backdrop, else the poster.
  QString backdrop;
  // Added less than 30 days ago.
  bool fresh = false;
  // With one decimal; empty without a rating.
  QString rating;
  QString year;
  // "1h 45m"; empty when the details carry no running time.
  QString runtime;
  QStringList genres;
  // "Play", or "Resume · 12:34" where the film can be resumed.
  QString playLabel;
  // The progress bar and the time left show for a resumable film of known length.
  bool showsProgress = false;
  double fraction = 0;
  QString left;
  bool completed = false;
  bool favorite = false;
  bool hasTrailer = false;
  // The plot and the director and release rows show when there is a plot or a director.
  bool showsText = false;
  QString plot;
  QString director;
  QString released;
  QStringList cast;

  friend bool operator==(const MovieDetailsFace&, const MovieDetailsFace&) = default;
};

// The page of `movie` (none while it loads or when the account has no such film) with its
// `details` (null while they load, when they fail and for accounts without details) at `now`.
MovieDetailsFace movieDetailsFace(const AppLocalizations& l10n, const std::optional<Movie>& movie,
                                  const MovieDetails* details,
                                  const std::optional<WatchProgress>& progress, bool favorite,
                                  const QDateTime& now);

}  // namespace zelvo
