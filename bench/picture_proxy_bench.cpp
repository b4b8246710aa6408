#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "bench/catalog_data.h"
#include "bench/server_thread.h"
#include "data/images/image_downloads.h"
#include "support/environment_variable.h"
#include "support/forward_proxy.h"
#include "support/http_test_server.h"

// Picture downloads through a forward proxy on the loopback, as a user behind a proxy has them:
// every picture must arrive. The floor: the same pictures fetched straight from the server by a
// bare QNetworkAccessManager (no proxy, no disk cache), as many at a time as the image cache
// fetches, over the connections it keeps open. Beside it, the image cache's own downloads without
// the proxy.

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using SteadyClock = std::chrono::steady_clock;

constexpr int kPictures = 300;

QString pictureTarget(int index) {
  return u"/pictures/%1.png"_s.arg(index);
}

// The picture server and the proxy in front of it, on a thread of their own.
struct PictureHosts {
  PictureHosts() {
    const QByteArray picture(24 * 1024, 'p');
    for (int index = 0; index < kPictures; ++index) {
      server.route(pictureTarget(index), testing::Response{.body = picture});
    }
  }

  testing::HttpTestServer server;
  testing::ForwardProxy proxy;
};

void ensureApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "picture_proxy_bench";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv);
  }
}

struct Round {
  double milliseconds = 0;
  int arrived = 0;
};

// Fetches every picture into an empty cache and waits for every answer.
Round downloadAll(const QUrl& base) {
  QTemporaryDir folder;
  ImageDownloads downloads(folder.filePath(u"zelvo_images"_s));
  std::atomic<int> answered = 0;
  std::atomic<int> arrived = 0;
  const auto start = SteadyClock::now();
  for (int index = 0; index < kPictures; ++index) {
    (void)downloads.fetch(base.resolved(QUrl(pictureTarget(index))).toString(),
                          [&](const std::optional<QByteArray>& body) {
                            arrived += body && !body->isEmpty() ? 1 : 0;
                            ++answered;
                            QMetaObject::invokeMethod(
                                QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
                          });
  }
  while (answered < kPictures) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  const std::chrono::duration<double, std::milli> spent = SteadyClock::now() - start;
  return {spent.count(), arrived};
}

// The floor: ImageDownloads::kMostInFlight requests at a time, each answer making way for the next.
Round downloadDirectly(const QUrl& base) {
  QNetworkAccessManager manager;
  manager.setProxy(QNetworkProxy::NoProxy);
  int asked = 0;
  int answered = 0;
  int arrived = 0;
  std::function<void()> askNext = [&] {
    QNetworkReply* reply =
        manager.get(QNetworkRequest(base.resolved(QUrl(pictureTarget(asked++)))));
    QObject::connect(reply, &QNetworkReply::finished, reply, [&, reply] {
      arrived += reply->error() == QNetworkReply::NoError && !reply->readAll().isEmpty() ? 1 : 0;
      ++answered;
      reply->deleteLater();
      if (asked < kPictures) {
        askNext();
      }
    });
  };
  const auto start = SteadyClock::now();
  while (asked < std::min(kPictures, ImageDownloads::kMostInFlight)) {
    askNext();
  }
  while (answered < kPictures) {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  const std::chrono::duration<double, std::milli> spent = SteadyClock::now() - start;
  return {spent.count(), arrived};
}

void BM_PicturesThroughALocalProxy(benchmark::State& state) {
  ensureApplication();
  const bench::ServerThread<PictureHosts> hosts;
  const QUrl base = hosts.read([](const PictureHosts& h) { return h.server.url(); });
  const QByteArray proxy = hosts.read([](const PictureHosts& h) { return h.proxy.address(); });
  int arrived = 0;
  int arrivedDirectly = 0;
  double cacheDirectTotal = 0;
  bench::compareWithFloor(
      state,
      [&] {
        const testing::EnvironmentVariable httpProxy("http_proxy", proxy);
        const testing::EnvironmentVariable noProxy("no_proxy", "");
        const Round round = downloadAll(base);
        arrived = round.arrived;
        return round.milliseconds;
      },
      [&] {
        const Round round = downloadDirectly(base);
        arrivedDirectly = round.arrived;
        const testing::EnvironmentVariable noProxy("no_proxy", "*");
        cacheDirectTotal += downloadAll(base).milliseconds;
        return round.milliseconds;
      });
  const qsizetype forwarded =
      hosts.read([](const PictureHosts& h) { return h.proxy.forwarded().size(); });
  state.counters["arrived"] = arrived;
  state.counters["cache_direct_ms"] = cacheDirectTotal / double(state.iterations());
  state.counters["cache_direct_vs_floor"] =
      state.counters["cache_direct_ms"] / state.counters["floor_ms"];
  state.counters["forwarded_per_round"] = double(forwarded) / double(state.iterations());
  if (arrived != kPictures || arrivedDirectly != kPictures) {
    state.SkipWithError("not every picture arrived");
  }
}
BENCHMARK(BM_PicturesThroughALocalProxy)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(4);

}  // namespace
}  // namespace zelvo
