#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include "data/models/catalog_records.h"
#include "support/screens/movies_setup.h"

namespace zelvo {
class Providers;
}

namespace zelvo::testing {

class ScreenStage;

using ScriptedSeriesDetails = ScriptedDetails<SeriesDetails>;

// The playlist account of the series catalogue, and its series.
inline const QString kShowAccount = QStringLiteral("shows");
inline const QString kHarbour = QStringLiteral("harbour");

// The details of "harbour": three seasons of 8, 8 and 6 episodes ("h1e1" … "h3e6") with plots,
// stills at `pictures`, running times, a trailer, a director and a cast.
SeriesDetails harbourDetails(const QString& pictures);

// Writes the series "harbour" in kShowAccount with its progress, unless `watched` is false:
// episodes 1 and 2 of season 1 finished, episode 3 ten minutes in and updated last, episode 5
// finished.
void storeShowCatalog(Providers& providers, const QDateTime& now, const QString& pictures,
                      bool watched = true);

// Puts the catalogue, its pictures and the fakes in place on a stage whose data folder is in place
// (giveStageItsOwnData) and makes the account active. Returns what the details source is answered.
ScriptedSeriesDetails& installShowCatalog(ScreenStage& stage, bool watched = true);

// The visual lane: the page of "harbour" with its details and progress, with nothing watched yet,
// while the details load, with them failed, and with seasons that hold no episodes.
QVariantMap prepareSeriesDetails(ScreenStage& stage);
QVariantMap prepareSeriesDetailsUnwatched(ScreenStage& stage);
QVariantMap prepareSeriesDetailsLoading(ScreenStage& stage);
QVariantMap prepareSeriesDetailsFailed(ScreenStage& stage);
QVariantMap prepareSeriesDetailsEmpty(ScreenStage& stage);

}  // namespace zelvo::testing
