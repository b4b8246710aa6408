/*
 * Stands in for the real player engine in tests and keeps track of the engines a container makes.
 * Requests are recorded in opened_ or calls_, and state reaches observers through state_ and
 * position_, mostly when the test reports it. FakeEngines::install puts a factory into the
 * container that lists each new engine, and the engine's destructor calls back to take it off the
 * list. Install must therefore come before the factory is first read.
 */
#include "features/player/fake_player_engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "features/player/engine/engine_providers.h"

namespace zelvo::testing {

FakePlayerEngine::FakePlayerEngine(bool hardwareDecoding,
                                   std::function<void(FakePlayerEngine*)> released)
    : hardwareDecoding_(hardwareDecoding), released_(std::move(released)) {}

FakePlayerEngine::~FakePlayerEngine() {
  // The callback is optional, and calling an empty std::function would throw.
  if (released_) {
    released_(this);
  }
}

void FakePlayerEngine::open(const QString& address, const StreamHeaders& headers, bool live,
                            std::optional<std::chrono::milliseconds> start) {
  opened_.push_back({.address = address, .headers = headers, .live = live, .start = start});
  // Rate and volume are copied out of the old state before set replaces it; everything else, such
  // as an earlier error or track list, starts afresh.
  EngineState fresh = EngineState::initial();
  fresh.rate = state_.value().rate;
  fresh.volume = state_.value().volume;
  state_.set(std::move(fresh));
  position_.set(start.value_or(std::chrono::milliseconds::zero()));
}

void FakePlayerEngine::play() {
  calls_.append(QStringLiteral("play"));
  report([](EngineState& state) { state.playing = true; });
}

void FakePlayerEngine::pause() {
  calls_.append(QStringLiteral("pause"));
  report([](EngineState& state) { state.playing = false; });
}

void FakePlayerEngine::seek(std::chrono::milliseconds position) {
  // Only the request is noted; position_ stays put until reportPosition. The number is in
  // milliseconds, so three seconds gives "seek 3000".
  calls_.append(QStringLiteral("seek %1").arg(position.count()));
}

void FakePlayerEngine::setVolume(double volume) {
  calls_.append(QStringLiteral("volume %1").arg(volume));
}

void FakePlayerEngine::setRate(double rate) {
  calls_.append(QStringLiteral("rate %1").arg(rate));
}

void FakePlayerEngine::setAudioTrack(const EngineTrack& track) {
  calls_.append(QStringLiteral("audio ") + track.id);
}

void FakePlayerEngine::setSubtitleTrack(const EngineTrack& track) {
  calls_.append(QStringLiteral("subtitle ") + track.id);
}

void FakePlayerEngine::setVideoTrack(const EngineTrack& track) {
  calls_.append(QStringLiteral("video ") + track.id);
}

void FakePlayerEngine::report(const std::function<void(EngineState&)>& change) {
  // The change is made on a copy, so observers get one finished state even when it touches several
  // fields.
  EngineState next = state_.value();
  change(next);
  state_.set(std::move(next));
}

std::shared_ptr<FakeEngines> FakeEngines::install(Providers& providers) {
  auto engines = std::make_shared<FakeEngines>();
  // The factory and the engines hold only this weak pointer, so neither keeps FakeEngines alive,
  // and an engine that outlives it skips the removal.
  const std::weak_ptr<FakeEngines> weak = engines;
  const auto released = [weak](FakePlayerEngine* engine) {
    if (const std::shared_ptr<FakeEngines> owner = weak.lock()) {
      std::erase(owner->living_, engine);
    }
  };
  providers.override(playerEngineFactoryProvider,
                     std::make_shared<PlayerEngineFactory>(
                         [weak, released](bool hardwareDecoding) -> std::unique_ptr<PlayerEngine> {
                           auto engine =
                               std::make_unique<FakePlayerEngine>(hardwareDecoding, released);
                           if (const std::shared_ptr<FakeEngines> owner = weak.lock()) {
                             // The list doesn't own the engine; the caller does, through the
                             // returned pointer. The released callback erases the entry during
                             // destruction, before it could dangle.
                             owner->living_.push_back(engine.get());
                             // This count never goes down: after two engines are made and one
                             // destroyed, made() is 2 and alive() is 1.
                             ++owner->made_;
                           }
                           return engine;
                         }));
  return engines;
}

// Looks only at living engines: if A and then B were made and B is gone, this returns A.
FakePlayerEngine& FakeEngines::last() const {
  if (living_.empty()) {
    throw std::logic_error("no fake engine is alive");
  }
  return *living_.back();
}

// Language comes before title in the parameters but after it in the initializer, which has to
// follow the order of the struct's fields.
EngineTrack track(const QString& id, std::optional<QString> language, std::optional<QString> title,
                  std::optional<int> height) {
  return {.id = id, .title = std::move(title), .language = std::move(language), .height = height};
}

EngineTracks tracksOf(std::vector<EngineTrack> video, std::vector<EngineTrack> audio,
                      std::vector<EngineTrack> subtitle) {
  // Starting from none() keeps the pseudo-tracks at the front; an empty argument leaves just those
  // in its list.
  EngineTracks tracks = EngineTracks::none();
  tracks.video.insert(tracks.video.end(), video.begin(), video.end());
  tracks.audio.insert(tracks.audio.end(), audio.begin(), audio.end());
  tracks.subtitle.insert(tracks.subtitle.end(), subtitle.begin(), subtitle.end());
  return tracks;
}

}  // namespace zelvo::testing
