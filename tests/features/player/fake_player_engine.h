#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/providers/providers.h"
#include "features/player/engine/player_engine.h"

namespace zelvo::testing {

// A PlayerEngine that plays nothing: it records what it is asked to do and publishes the state
// and position that the test gives it. Like the real engine, `open` resets the state (keeping
// rate and volume) and the position, and `play` and `pause` report at once; everything else
// changes only when the test reports it.
class FakePlayerEngine final : public PlayerEngine {
 public:
  struct Opened {
    QString address;
    StreamHeaders headers;
    bool live;
    std::optional<std::chrono::milliseconds> start;
  };

  // `released` hears of the engine's end.
  explicit FakePlayerEngine(bool hardwareDecoding,
                            std::function<void(FakePlayerEngine*)> released = {});
  ~FakePlayerEngine() override;

  void open(const QString& address, const StreamHeaders& headers, bool live,
            std::optional<std::chrono::milliseconds> start = std::nullopt) override;
  void play() override;
  void pause() override;
  void seek(std::chrono::milliseconds position) override;
  void setVolume(double volume) override;
  void setRate(double rate) override;
  void setAudioTrack(const EngineTrack& track) override;
  void setSubtitleTrack(const EngineTrack& track) override;
  void setVideoTrack(const EngineTrack& track) override;

  const Observable<EngineState>& state() const override { return state_; }
  const Observable<std::chrono::milliseconds>& position() const override { return position_; }

  bool hardwareDecoding() const { return hardwareDecoding_; }
  // Every address opened, in order.
  const std::vector<Opened>& opened() const { return opened_; }
  // Every other call, in order, as text: "play", "pause", "seek 3000", "volume 40", "rate 1.5",
  // "audio <id>", "subtitle <id>", "video <id>".
  const QStringList& calls() const { return calls_; }

  // Reports a state as libmpv's reports would fold into it.
  void report(EngineState state) { state_.set(std::move(state)); }
  // Reports the current state with one change.
  void report(const std::function<void(EngineState&)>& change);
  void reportPosition(std::chrono::milliseconds position) { position_.set(position); }

 private:
  bool hardwareDecoding_;
  std::function<void(FakePlayerEngine*)> released_;
  Observable<EngineState> state_{EngineState::initial()};
  Observable<std::chrono::milliseconds> position_{std::chrono::milliseconds::zero()};
  std::vector<Opened> opened_;
  QStringList calls_;
};

// The fake engines that a container makes in place of real ones.
class FakeEngines {
 public:
  // Puts a factory of fake engines into the container, before anything has read the factory.
  static std::shared_ptr<FakeEngines> install(Providers& providers);

  // The engine made last; it must still be alive.
  FakePlayerEngine& last() const;
  int made() const { return made_; }
  int alive() const { return int(living_.size()); }

 private:
  std::vector<FakePlayerEngine*> living_;
  int made_ = 0;
};

// A track of a list, as libmpv reports it.
EngineTrack track(const QString& id, std::optional<QString> language = std::nullopt,
                  std::optional<QString> title = std::nullopt,
                  std::optional<int> height = std::nullopt);

// Track lists: the pseudo-tracks followed by the given real ones.
EngineTracks tracksOf(std::vector<EngineTrack> video, std::vector<EngineTrack> audio,
                      std::vector<EngineTrack> subtitle);

}  // namespace zelvo::testing
