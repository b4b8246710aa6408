#pragma once

#include <QString>
#include <chrono>
#include <map>
#include <optional>

#include "core/async/observable.h"
#include "features/player/engine/engine_state.h"

namespace zelvo {

// HTTP header fields sent with a stream, by name.
using StreamHeaders = std::map<QString, QString>;

// The player's only access to playback: opens an address, controls it and publishes what plays
// as one immutable EngineState, with the position apart, since it changes several times a second.
// Operations run on the UI thread and return once libmpv has the request: the state changes when
// libmpv reports back, not before (except `play` and `pause`, which report at once). An engine is
// owned by one user and destroyed by it (never from inside one of its own state watchers: use
// deleteLater there).
class PlayerEngine {
 public:
  virtual ~PlayerEngine() = default;

  // Plays `address` in place of what played: resets the state (keeping rate and volume) and the
  // position (to `start`, else zero). `live` streams never complete: a live stream that has
  // played and ends or stalls is opened again at its live edge, and the position, the live edge
  // (`EngineState::buffer`) and `seek` carry on on the timeline of the first open.
  virtual void open(const QString& address, const StreamHeaders& headers, bool live,
                    std::optional<std::chrono::milliseconds> start = std::nullopt) = 0;
  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void seek(std::chrono::milliseconds position) = 0;
  virtual void setVolume(double volume) = 0;  // 0 to 100
  virtual void setRate(double rate) = 0;      // above 0
  virtual void setAudioTrack(const EngineTrack& track) = 0;
  virtual void setSubtitleTrack(const EngineTrack& track) = 0;
  virtual void setVideoTrack(const EngineTrack& track) = 0;

  virtual const Observable<EngineState>& state() const = 0;
  virtual const Observable<std::chrono::milliseconds>& position() const = 0;
};

}  // namespace zelvo
