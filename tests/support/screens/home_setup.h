#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace zelvo {
class Providers;
}

namespace zelvo::testing {

class ScreenStage;

// The home of the live catalogue's account (storeLiveCatalog) with films and series: 24 movies,
// six of them added in the last month, rated from 5.8 to 8.9 (the newest new one, "Blue Harbour",
// rated 7.4), 14 series with covers and backdrops, "Dune" half watched, an episode of "House of
// Sand" in progress, three finished films and two favourite films. Every picture is served by a
// loopback server of the stage's own. `imageBase` is that server's address.
void storeHomeCatalog(Providers& providers, const QDateTime& now, const QString& imageBase);

// The home over that catalogue.
QVariantMap prepareHome(ScreenStage& stage);
// The home of an account whose first sync is still reading the server.
QVariantMap prepareHomeLoading(ScreenStage& stage);

}  // namespace zelvo::testing
