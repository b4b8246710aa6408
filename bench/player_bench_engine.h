#pragma once

#include <QSize>
#include <memory>

#include "bench/bare_mpv_window.h"
#include "bench/player_bench_player.h"
#include "features/player/engine/engine_providers.h"
#include "features/player/engine/mpv_engine.h"

namespace zelvo::bench {

// The application's engine, made by its factory, drawn by the bare client's window instead of the
// video view: what the engine alone adds to the bare client.
class EngineInBareWindowPlayer final : public BenchPlayer {
 public:
  EngineInBareWindowPlayer(QSize size, const PlayerEngineFactory& factory);
  EngineInBareWindowPlayer(const EngineInBareWindowPlayer&) = delete;
  EngineInBareWindowPlayer& operator=(const EngineInBareWindowPlayer&) = delete;
  ~EngineInBareWindowPlayer() override;

  void open(const QString& address, bool live) override;

 private:
  std::unique_ptr<PlayerEngine> engine_;
  std::unique_ptr<BareMpvWindow> window_;
};

// The engine the factory makes, as the MpvEngine it is, with the benchmark's audio output; throws
// when it is something else or when libmpv could not be used.
std::unique_ptr<MpvEngine> makeMpvEngine(const PlayerEngineFactory& factory);

}  // namespace zelvo::bench
