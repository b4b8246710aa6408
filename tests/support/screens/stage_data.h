#pragma once

#include <QString>

namespace zelvo::testing {

class ScreenStage;

// Gives the stage's container a data folder of its own, removed with the stage, and secrets kept
// in memory. Returns the application-support folder (made), where the database, the preferences
// and imported playlists go.
QString giveStageItsOwnData(ScreenStage& stage);

}  // namespace zelvo::testing
