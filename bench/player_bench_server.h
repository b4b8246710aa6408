#pragma once

#include <QThread>
#include <QUrl>
#include <future>

namespace zelvo::bench {

// Where the benchmark's loopback server serves the clips of player_bench_clips.sh.
struct BenchClips {
  QUrl vod;       // the file, with byte ranges
  QUrl liveRed;   // live channels sent as the tests' live streams are: no length, in quick slices
  QUrl liveBlue;  //
  QUrl liveLong;  // a live channel sent at the pace it plays
};

// The tests' loopback server on a thread of its own, so that serving neither waits for the
// players' thread nor holds it up. Throws from the constructor when the server cannot listen.
class BenchServer final : public QThread {
 public:
  BenchServer();
  BenchServer(const BenchServer&) = delete;
  BenchServer& operator=(const BenchServer&) = delete;
  ~BenchServer() override;

  const BenchClips& clips() const { return clips_; }

 protected:
  void run() override;

 private:
  std::promise<BenchClips> ready_;
  BenchClips clips_;
};

}  // namespace zelvo::bench
