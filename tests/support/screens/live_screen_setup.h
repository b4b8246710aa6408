#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace zelvo {
class Providers;
}

namespace zelvo::testing {

class ScreenStage;

// The live TV catalogue of the playlist account kPlayerAccount, streamed from streamOf(id):
// eight live categories in this order, "News", "Sports", "أخبار عربية", "Kids", "Movies &
// Cinema" (locked), "Music", "دراما ومسلسلات" and the adult "After Dark" (hidden by the adult
// filter), with 40 channels: "bbc-news" (101) first, the numberless "match-day" in Sports,
// "nba-tv" (Sports) locked on its own, "local-info" without a category, and "late-lounge" in
// After Dark. Favourites: "bbc-news", "bein-1", "aljazeera", "mtv-hits" and the hidden
// "late-lounge". Watched, most recent first: "aljazeera", "bbc-news", "cartoon-network". Every
// channel but "local-info" has a programme on air at `now` with one before and one after.
void storeLiveCatalog(Providers& providers, const QDateTime& now);

// Stores the live catalogue in the stage's data and makes its account active.
void installLiveCatalog(ScreenStage& stage);

// The live TV screen over the live catalogue in data of the stage's own, on fake engines.
QVariantMap prepareLiveScreen(ScreenStage& stage);
// An active account that holds nothing yet and is not syncing, on fake engines: the empty state of
// any screen of the catalogue.
QVariantMap prepareEmptyAccount(ScreenStage& stage);

}  // namespace zelvo::testing
