#pragma once

#include <QRgb>
#include <QSize>
#include <memory>

#include "bench/frame_bench.h"
#include "bench/player_bench_player.h"
#include "features/player/engine/engine_providers.h"
#include "features/player/engine/mpv_engine.h"

namespace zelvo::bench {

// The application's engine, made by its factory, shown by the application's video view filling a
// Qt Quick window: what the player adds to the bare client.
class ViewPlayer final : public BenchPlayer {
 public:
  ViewPlayer(QSize size, const PlayerEngineFactory& factory);
  ViewPlayer(const ViewPlayer&) = delete;
  ViewPlayer& operator=(const ViewPlayer&) = delete;
  ~ViewPlayer() override;

  void open(const QString& address, bool live) override;

 private:
  void readMiddle();

  std::unique_ptr<MpvEngine> engine_;
  std::unique_ptr<BenchPage> page_;
  QRgb middle_ = 0;  // of the frame being drawn
};

}  // namespace zelvo::bench
