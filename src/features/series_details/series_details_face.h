#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <exception>
#include <optional>

#include "data/db/rows.h"
#include "data/models/catalog_records.h"
#include "features/series_details/series_position.h"

namespace zelvo {

class AppLocalizations;

// What a series' page shows of the series, its details, the progress of its episodes and whether
// it is a favourite, apart from the episodes of the shown season.
struct SeriesDetailsFace {
  Q_GADGET
  QML_VALUE_TYPE(seriesDetailsFace)
  Q_PROPERTY(bool hasSeries MEMBER hasSeries CONSTANT)
  Q_PROPERTY(QString name MEMBER name CONSTANT)
  Q_PROPERTY(QString poster MEMBER poster CONSTANT)
  Q_PROPERTY(QString backdrop MEMBER backdrop CONSTANT)
  Q_PROPERTY(bool fresh MEMBER fresh CONSTANT)
  Q_PROPERTY(QString rating MEMBER rating CONSTANT)
  Q_PROPERTY(QString year MEMBER year CONSTANT)
  Q_PROPERTY(QString genre MEMBER genre CONSTANT)
  Q_PROPERTY(QString seasonsText MEMBER seasonsText CONSTANT)
  Q_PROPERTY(QString plot MEMBER plot CONSTANT)
  Q_PROPERTY(QString playLabel MEMBER playLabel CONSTANT)
  Q_PROPERTY(bool canPlay MEMBER canPlay CONSTANT)
  Q_PROPERTY(bool showsProgress MEMBER showsProgress CONSTANT)
  Q_PROPERTY(double fraction MEMBER fraction CONSTANT)
  Q_PROPERTY(QString left MEMBER left CONSTANT)
  Q_PROPERTY(bool favorite MEMBER favorite CONSTANT)
  Q_PROPERTY(bool hasTrailer MEMBER hasTrailer CONSTANT)
  Q_PROPERTY(QString director MEMBER director CONSTANT)
  Q_PROPERTY(QString cast MEMBER cast CONSTANT)
  Q_PROPERTY(bool loading MEMBER loading CONSTANT)
  Q_PROPERTY(bool failed MEMBER failed CONSTANT)
  Q_PROPERTY(QString failureText MEMBER failureText CONSTANT)
  Q_PROPERTY(bool seasonEmpty MEMBER seasonEmpty CONSTANT)
  Q_PROPERTY(QVariantList seasons MEMBER seasons CONSTANT)
  Q_PROPERTY(int shownSeason MEMBER shownSeason CONSTANT)
  Q_PROPERTY(QString shownSeasonLabel MEMBER shownSeasonLabel CONSTANT)
  Q_PROPERTY(QString seasonSummary MEMBER seasonSummary CONSTANT)

 public:
  // Without the series' row the page shows only its loader.
  bool hasSeries = false;
  QString name;
  QString poster;
  // The row's backdrop, else the details' backdrop, else the cover.
  QString backdrop;
  // Updated less than 30 days ago.
  bool fresh = false;
  // With one decimal; empty without a rating.
  QString rating;
  QString year;
  QString genre;
  // "3 seasons"; empty until the details list a season.
  QString seasonsText;
  // The details' plot, else the row's.
  QString plot;
  // "Resume S1 · E3", "Play S1 · E4" or "Play"; Play is disabled without an episode to play.
  QString playLabel;
  bool canPlay = false;
  // The progress bar and the time left show for an episode in progress of known length.
  bool showsProgress = false;
  double fraction = 0;
  QString left;
  bool favorite = false;
  bool hasTrailer = false;
  QString director;
  QString cast;
  // The details are on their way (placeholder rows), or failed to come.
  bool loading = false;
  bool failed = false;
  // Why the details failed, for people; empty unless they failed.
  QString failureText;
  // The details are in and the shown season has no episodes.
  bool seasonEmpty = false;
  // The season selector: {number, label} per season, ascending.
  QVariantList seasons;
  int shownSeason = 1;
  QString shownSeasonLabel;
  // "Season 2 · 10 episodes"; empty until the details are in.
  QString seasonSummary;

  friend bool operator==(const SeriesDetailsFace&, const SeriesDetailsFace&) = default;
};

// What the page is made from: the series' row (none while it loads or when the account has no such
// series), its details (null while they load, when they fail and for accounts without any), the
// progress of its episodes and the season the user chose.
struct SeriesPageInput {
  std::optional<Show> show;
  const SeriesDetails* details = nullptr;
  bool detailsLoading = false;
  // The failure of the details, when they failed.
  std::exception_ptr detailsFailure;
  QHash<QString, WatchProgress> progress;
  bool favorite = false;
  std::optional<int> chosenSeason;
  QDateTime now;
};

SeriesDetailsFace seriesDetailsFace(const AppLocalizations& l10n, const SeriesPageInput& input,
                                    const SeriesPosition& position);

}  // namespace zelvo
