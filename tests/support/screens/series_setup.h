#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace zelvo {
class Providers;
}

namespace zelvo::testing {

class ScreenStage;

// The playlist account of the series catalogue.
inline const QString kSeriesAccount = QStringLiteral("shows");

// Writes the series catalogue of kSeriesAccount: ten categories (one Arabic, "reality" without
// series), 24 series with covers and backdrops at `pictures` (a server's address ending in "/",
// or empty for none), ratings, years, genres and update times before `now` ("home-movies" unrated,
// "chronicles" alone in "history" and among the four worst rated), and episodes in progress:
// "the-bear" S1 · E3 ten minutes in, updated an hour ago, then "severance" S2 · E5.
void storeSeriesCatalog(Providers& providers, const QDateTime& now, const QString& pictures);

// Puts the catalogue and its pictures in place on a stage whose data folder is in place
// (giveStageItsOwnData) and makes the account active.
void installSeriesCatalog(ScreenStage& stage);

// The visual lane: the series landing; all series by rating.
QVariantMap prepareSeriesScreen(ScreenStage& stage);
QVariantMap prepareSeriesSortedGrid(ScreenStage& stage);

}  // namespace zelvo::testing
