#pragma once

#include <mpv/client.h>

#include <QObject>
#include <QSize>
#include <QString>
#include <atomic>
#include <memory>

#include "bench/bare_mpv_window.h"
#include "bench/player_bench_player.h"

namespace zelvo::bench {

// The smallest libmpv client that shows video: one player handle with the application engine's
// options, drawn by a BareMpvWindow, its events read and dropped. It observes nothing, keeps no
// state and never opens a stream again.
class BareMpvPlayer final : public BenchPlayer {
 public:
  BareMpvPlayer(QSize size, const QString& cacheFolder);
  BareMpvPlayer(const BareMpvPlayer&) = delete;
  BareMpvPlayer& operator=(const BareMpvPlayer&) = delete;
  ~BareMpvPlayer() override;

  void open(const QString& address, bool live) override;

 private:
  void queueDrain();
  void drain();

  mpv_handle* handle_ = nullptr;
  QObject drains_;  // the queued drains run in its name, and go with it
  std::atomic<bool> drainQueued_{false};
  std::unique_ptr<BareMpvWindow> window_;
};

}  // namespace zelvo::bench
