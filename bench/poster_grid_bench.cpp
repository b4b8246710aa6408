#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QQmlContext>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "bench/frame_bench.h"
#include "bench/server_thread.h"
#include "data/images/decoded_picture_cache.h"
#include "data/providers/core_providers.h"
#include "features/common/browse/poster_list_model.h"
#include "support/http_test_server.h"

using namespace Qt::Literals::StringLiterals;

// A poster grid of 100,000 movies with posters from a loopback server (2,000 addresses, served
// from a thread of its own), scrolled from end to end by program, against a grid of plain
// rectangles of the same cells; and the memory the scroll leaves behind against the memory after
// the first screenful.

namespace zelvo::bench {
namespace {

constexpr int kMovies = 100'000;
constexpr int kPosterAddresses = 2'000;
// Five rows a frame at 1280 × 800 (8 columns of cells 278 high): every frame shows only cells
// that were not on screen in the last one.
constexpr double kScrollStep = 5 * 278.0;

QByteArray posterJpeg(int index) {
  QImage poster(QSize(200, 300), QImage::Format_RGB32);
  QPainter painter(&poster);
  QLinearGradient gradient(0, 0, 80, 300);
  gradient.setColorAt(0, QColor::fromHsl(index * 37 % 360, 150, 90));
  gradient.setColorAt(1, QColor(0x0B, 0x0B, 0x12));
  painter.fillRect(poster.rect(), gradient);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  poster.save(&buffer, "JPEG");
  return bytes;
}

// The posters on the loopback server, at /poster/<n>.jpg.
class PosterServer {
 public:
  PosterServer() {
    for (int index = 0; index < kPosterAddresses; ++index) {
      server_.route(u"/poster/%1.jpg"_s.arg(index),
                    testing::Response{.headers = {{"Content-Type", "image/jpeg"},
                                                  {"Cache-Control", "max-age=86400"}},
                                      .body = posterJpeg(index)});
    }
  }

  // Where the posters lie: a poster's address is this and "/<n>.jpg".
  QString folder() const { return server_.url(u"/poster"_s).toString(); }
  qsizetype requests() const { return server_.requests().size(); }

 private:
  testing::HttpTestServer server_;
};

QList<PosterListEntry> movies(const QString& posterFolder) {
  QList<PosterListEntry> entries;
  entries.reserve(kMovies);
  for (int index = 0; index < kMovies; ++index) {
    entries.append(PosterListEntry{
        .itemId = Utf8Text(QString::number(index)),
        .title = Utf8Text(u"Movie %1"_s.arg(index + 1)),
        .poster = Utf8Text(u"%1/%2.jpg"_s.arg(posterFolder).arg(index % kPosterAddresses)),
        .meta = Utf8Text(QString::number(1980 + index % 45)),
        .rating =
            index % 4 == 0 ? std::optional<float>() : std::optional<float>(5 + index % 50 / 10.0f),
    });
  }
  return entries;
}

QByteArray gridPage(bool posterTiles) {
  const QByteArray delegate = posterTiles ? R"(PosterGridCell {
      id: cell
      required property string title
      required property string poster
      required property string meta
      required property var rating
      PosterTile {
        width: parent.width
        source: cell.poster
        title: cell.title
        showTitle: true
        meta: cell.meta
        rating: cell.rating
        onTap: {}
      }
    })"
                                          : R"(PosterGridCell {
      required property string title
      Rectangle {
        width: parent.width
        height: parent.height
        color: "#17171E"
        radius: 14
      }
    })";
  return R"(import QtQuick
import Zelvo
Rectangle {
  color: "#08080B"
  PosterGrid {
    objectName: "scroller"
    anchors.fill: parent
    extraHeight: 40
    model: movies
    delegate: )" +
         delegate + "\n  }\n}\n";
}

// One grid page over its own model, with the image cache in a folder of its own.
class PosterGridPage {
 public:
  PosterGridPage(bool posterTiles, const QString& posterFolder)
      : page_(gridPage(posterTiles), {1280, 800}, [&](QQmlEngine& engine, Providers& providers) {
          providers.override(
              platformFoldersProvider,
              std::make_shared<PlatformFolders>(PlatformFolders{
                  .applicationSupport = folder_.path(), .temporary = folder_.path()}));
          model_.setEntries(movies(posterFolder));
          engine.rootContext()->setContextProperty(u"movies"_s, &model_);
        }) {}

  // Shows the first screenful and lets its posters arrive.
  void settle() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
      page_.awaitFrame();
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }
  std::vector<double> scrollEndToEnd() {
    return page_.scrollEndToEnd(page_.item(u"scroller"), kScrollStep);
  }

 private:
  QTemporaryDir folder_;
  PosterListModel model_;
  BenchPage page_;
};

void BM_PosterGridAgainstRectangles(benchmark::State& state) {
  ensureGuiApplication();
  const ServerThread<PosterServer> posters;
  const QString posterFolder =
      posters.read([](const PosterServer& server) { return server.folder(); });
  PosterGridPage rectangles(false, posterFolder);
  PosterGridPage grid(true, posterFolder);
  grid.settle();
  const double firstScreenful = residentBytes();
  std::vector<double> posterFrames;
  std::vector<double> rectangleFrames;
  double afterScroll = 0;
  for (auto _ : state) {
    posterFrames = grid.scrollEndToEnd();
    grid.settle();
    afterScroll = residentBytes();
    rectangleFrames = rectangles.scrollEndToEnd();
    state.SetIterationTime(median(posterFrames) / 1000);
  }
  const double cacheBound = double(DecodedPictureCache::kDefaultBound);
  state.counters["posters_median_ms"] = median(posterFrames);
  state.counters["posters_p95_ms"] = percentile(posterFrames, 0.95);
  state.counters["rectangles_median_ms"] = median(rectangleFrames);
  state.counters["rectangles_p95_ms"] = percentile(rectangleFrames, 0.95);
  state.counters["median_vs_rectangles"] = median(posterFrames) / median(rectangleFrames);
  state.counters["p95_vs_rectangles"] =
      percentile(posterFrames, 0.95) / percentile(rectangleFrames, 0.95);
  state.counters["rss_first_screen_MB"] = firstScreenful / 1e6;
  state.counters["rss_after_scroll_MB"] = afterScroll / 1e6;
  // At most 1: the scroll keeps no more than 1.3 × the first screenful plus the cache's bound.
  state.counters["rss_vs_allowance"] = afterScroll / (1.3 * firstScreenful + cacheBound);
  state.counters["server_requests"] =
      double(posters.read([](const PosterServer& server) { return server.requests(); }));
}
BENCHMARK(BM_PosterGridAgainstRectangles)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
