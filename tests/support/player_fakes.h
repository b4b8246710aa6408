#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "core/providers/providers.h"
#include "engine/channel_link.h"
#include "features/player/fake_player_engine.h"

namespace zelvo::testing {

// The playlist account that a player on fake engines plays from.
inline const QString kPlayerAccount = QStringLiteral("home");

// Where the player's catalogue streams the channel or movie `id` from: "http://stream.test/<id>".
QString streamOf(const QString& id);

// A channel of the player's catalogue, streamed from streamOf(id).
struct PlayerChannel {
  QString id;
  QString name;
  std::optional<QString> categoryId;
  qint64 sortIndex = 0;
};

// A player on fake engines: puts fake engines in place of real ones in `providers`, before
// anything reads the engine factory, and writes the account kPlayerAccount (a playlist created at
// the epoch) with `channels` and the movie "m1" ("Film"). Returns the engines.
std::shared_ptr<FakeEngines> installFakePlayer(Providers& providers,
                                               const std::vector<PlayerChannel>& channels);
// The same with the one channel "ch1" ("Channel one").
std::shared_ptr<FakeEngines> installFakePlayer(Providers& providers);

// Makes `state` that of 1920×1080 video playing with nothing left to buffer.
void showMovingVideo(EngineState& state);

// The runner's end of the window channel: it serves "setFullScreen", answers every other call as
// not implemented and records each call in `windowCalls` as its method and its arguments in
// compact JSON ("setFullScreen {"value":true}"). It must outlive the window bridge that talks to
// it: a test fixture makes it a base, or a member before its container.
struct FakeWindowRunner {
  FakeWindowRunner();
  FakeWindowRunner(const FakeWindowRunner&) = delete;
  FakeWindowRunner& operator=(const FakeWindowRunner&) = delete;

  // Makes the container's message channels the application's end of the link; before anything
  // reads them.
  void installWindowRunner(Providers& providers);

  engine::ChannelLink link;
  QStringList windowCalls;
};

}  // namespace zelvo::testing
