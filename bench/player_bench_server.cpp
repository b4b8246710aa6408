/*
 * Runs a loopback HTTP server on its own thread and hands the clips' addresses back to the thread
 * that constructs it. The constructor starts the thread and blocks on a future; run() creates the
 * server, registers the clips and fulfils the promise, with addresses or with an exception. The
 * event loop starts only after that, and the destructor ends it.
 */
#include "bench/player_bench_server.h"

#include <exception>

#include "support/http_test_server.h"
#include "support/media/media_clips.h"

namespace zelvo::bench {
namespace {

using testing::HttpTestServer;
using testing::Response;
using testing::Trickle;

constexpr int kLongClipSeconds = 70;  // live_long.ts
constexpr int kSlicesPerSecond = 10;
// A little faster than the clip plays, as a live server keeps ahead of its viewers.
constexpr double kPaceAhead = 1.05;

QUrl servePaced(HttpTestServer& server, const QString& target, const QString& clip, int seconds) {
  QByteArray body = testing::mediaClip(clip);
  // A clip of 7,000,000 bytes over 70 s gives 105,000 bytes per second, so slices of 10,500 bytes
  // every 100 ms. The size has to be read before the body is moved below.
  const double bytesPerSecond = double(body.size()) / seconds * kPaceAhead;
  server.route(
      target, Response{.headers = {{"Content-Type", "video/mp2t"}},
                       .body = std::move(body),
                       .chunkSize = 16 * 1024,
                       .trickle = Trickle{.sliceSize = qsizetype(bytesPerSecond / kSlicesPerSecond),
                                          .pauseMs = 1000 / kSlicesPerSecond}});
  return server.url(target);
}

}  // namespace

BenchServer::BenchServer() {
  std::future<BenchClips> ready = ready_.get_future();
  start();
  try {
    clips_ = ready.get();
  } catch (...) {
    // The destructor does not run when the constructor throws, and a QThread must not be destroyed
    // while running, so the thread is joined here.
    wait();
    throw;
  }
}

BenchServer::~BenchServer() {
  quit();
  wait();
}

void BenchServer::run() {
  std::unique_ptr<HttpTestServer> server;
  try {
    server = std::make_unique<HttpTestServer>();
    ready_.set_value(BenchClips{
        .vod = testing::serveClip(*server, QStringLiteral("/movie/bench/s3cret/10.mp4"),
                                  QStringLiteral("bench/vod.mp4")),
        .liveRed = testing::serveLive(*server, QStringLiteral("/live/bench/s3cret/101.ts"),
                                      QStringLiteral("bench/live_red.ts")),
        .liveBlue = testing::serveLive(*server, QStringLiteral("/live/bench/s3cret/102.ts"),
                                       QStringLiteral("bench/live_blue.ts")),
        .liveLong = servePaced(*server, QStringLiteral("/live/bench/s3cret/103.ts"),
                               QStringLiteral("bench/live_long.ts"), kLongClipSeconds)});
  } catch (...) {
    ready_.set_exception(std::current_exception());
    return;
  }
  exec();
}

}  // namespace zelvo::bench
