#pragma once

#include <QVariantMap>

namespace zelvo::testing {

class ScreenStage;

// The player screen over real libmpv, playing a generated clip (red over blue) from the loopback
// server and paused on it, for a playlist account with a category of live channels and movies.

// A live channel whose server never answers: the chrome while the stream loads.
QVariantMap preparePlayerLoading(ScreenStage& stage);
// A live channel with its programme, the chrome shown.
QVariantMap preparePlayerLive(ScreenStage& stage);
// A movie paused at 1.2 s of its 2 s, the chrome shown with its scrub bar.
QVariantMap preparePlayerVod(ScreenStage& stage);
// The movie with the settings panel open.
QVariantMap preparePlayerSettings(ScreenStage& stage);
// The live channel with the channel panel open on its category.
QVariantMap preparePlayerChannels(ScreenStage& stage);
// A movie the server answers with 404: the failure view.
QVariantMap preparePlayerFailure(ScreenStage& stage);

}  // namespace zelvo::testing
