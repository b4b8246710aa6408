#pragma once

#include <QVariantMap>
#include <memory>

#include "features/player/controller/play_target.h"

namespace zelvo {
class PlaybackController;
}

namespace zelvo::testing {

class FakeEngines;
class FakePlayerEngine;
class ScreenStage;

// A player on the stage: a playlist account with the channel "ch1" and the movie "m1" in the
// stage's own data, played on fake engines. Both stay until the stage ends.
struct SettingsGalleryPlayer {
  std::shared_ptr<PlaybackController> controller;
  std::shared_ptr<FakeEngines> engines;
};

// Starts the player on `target` and waits until its engine has it open.
SettingsGalleryPlayer startSettingsGalleryPlayer(ScreenStage& stage, PlayTargetPtr target);

// The gallery's stream as the engine reports it: English 5.1 and an unnamed stereo track, French,
// Arabic and English subtitles, 1080 and 720 pictures, playing 1080 high at 1.25×.
void reportSettingsGalleryStream(FakePlayerEngine& engine);

// The player's settings panel over that stream, at a wide and a narrow width.
QVariantMap preparePlayerSettingsGallery(ScreenStage& stage);

}  // namespace zelvo::testing
