#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickAsyncImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSurfaceFormat>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/frame_bench.h"
#include "shared/images/picture_decoder.h"

// 500 posters of 2000 × 3000 JPEG shown at 120 × 180, decoded for the card as the image cache's
// workers decode them, against decoding each at its full size; both on the same thread pool.
// Two measures: the decoder alone (decoded bytes and the time until all are decoded), and the
// time until all show in a window, in pages of 40 (what the user waits for: the full-size
// pictures also go to the graphics card whole and are scaled down there). Run it under Xvfb:
// xvfb-run -a -s '-screen 0 1920x1080x24' env QT_QPA_PLATFORM=xcb poster_bench

namespace zelvo::bench {
namespace {

constexpr int kPosters = 500;
constexpr int kDistinctPosters = 8;
constexpr QSize kPosterSize{2000, 3000};
constexpr QSize kCardSize{120, 180};

// A poster-like JPEG of about a megabyte, as posters are served: a gradient with soft shapes and
// a little grain.
QByteArray posterJpeg(int seed) {
  QImage picture(kPosterSize, QImage::Format_RGB32);
  QPainter painter(&picture);
  QLinearGradient gradient(0, 0, kPosterSize.width(), kPosterSize.height());
  gradient.setColorAt(0, QColor::fromHsl(seed * 40 % 360, 160, 90));
  gradient.setColorAt(1, QColor::fromHsl((seed * 40 + 120) % 360, 200, 40));
  painter.fillRect(picture.rect(), gradient);
  QRandomGenerator random(quint32(seed + 1));
  for (int shape = 0; shape < 60; ++shape) {
    painter.setBrush(QColor::fromHsl(random.bounded(360), 180, random.bounded(40, 200), 160));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(
        QPoint(random.bounded(kPosterSize.width()), random.bounded(kPosterSize.height())),
        random.bounded(40, 400), random.bounded(40, 400));
  }
  painter.end();
  for (int y = 0; y < picture.height(); y += 5) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); x += 7) {
      line[x] ^= random.bounded(0x040405);
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG", 85);
  return bytes;
}

const QList<QByteArray>& posterFiles() {
  static const QList<QByteArray> files = [] {
    QList<QByteArray> made;
    for (int seed = 0; seed < kDistinctPosters; ++seed) {
      made.append(posterJpeg(seed));
    }
    return made;
  }();
  return files;
}

struct DecodeRun {
  double milliseconds = 0;
  double bytes = 0;
};

// Decodes the 500 posters for `target` on the global thread pool.
DecodeRun decodeAll(const PictureTarget& target) {
  std::vector<int> posters(kPosters);
  for (int index = 0; index < kPosters; ++index) {
    posters[size_t(index)] = index % kDistinctPosters;
  }
  const auto start = std::chrono::steady_clock::now();
  const QList<qint64> sizes =
      QtConcurrent::blockingMapped<QList<qint64>>(posters, [&target](int poster) {
        return qint64(decodePicture(posterFiles()[poster], target).sizeInBytes());
      });
  DecodeRun run;
  run.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (const qint64 size : sizes) {
    run.bytes += double(size);
  }
  return run;
}

void BM_PostersDecodedForTheirCards(benchmark::State& state) {
  posterFiles();
  const PictureTarget card{.box = kCardSize, .fit = PictureFit::cover, .radius = 14};
  const PictureTarget fullSize{};
  DecodeRun cards;
  DecodeRun full;
  for (auto _ : state) {
    cards = decodeAll(card);
    full = decodeAll(fullSize);
    state.SetIterationTime(cards.milliseconds / 1000);
  }
  state.counters["card_ms"] = cards.milliseconds;
  state.counters["full_size_ms"] = full.milliseconds;
  state.counters["time_vs_full"] = cards.milliseconds / full.milliseconds;
  state.counters["card_MB"] = cards.bytes / 1e6;
  state.counters["full_size_MB"] = full.bytes / 1e6;
  state.counters["bytes_vs_full"] = cards.bytes / full.bytes;
  double fileBytes = 0;
  for (const QByteArray& file : posterFiles()) {
    fileBytes += double(file.size());
  }
  state.counters["jpeg_MB"] = fileBytes / kDistinctPosters / 1e6;
}
BENCHMARK(BM_PostersDecodedForTheirCards)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

constexpr int kPostersPerPage = 40;

// The posters as QML images ask for them, "image://posters/<n>": at the size the image asks for,
// as a poster card does, or whole when it asks for none.
class PosterResponse : public QQuickImageResponse {
 public:
  PosterResponse(int poster, QSize requested) {
    const PictureTarget target =
        requested.isValid()
            ? PictureTarget{.box = requested, .fit = PictureFit::cover, .radius = 14}
            : PictureTarget{};
    const QByteArray& file = posterFiles()[poster % kDistinctPosters];
    QObject::connect(&decoding_, &QFutureWatcher<QImage>::finished, this,
                     &QQuickImageResponse::finished);
    decoding_.setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                          [file, target] { return decodePicture(file, target); }));
  }

  QQuickTextureFactory* textureFactory() const override {
    return QQuickTextureFactory::textureFactoryForImage(decoding_.result());
  }

 private:
  QFutureWatcher<QImage> decoding_;
};

class PosterProvider : public QQuickAsyncImageProvider {
 public:
  QQuickImageResponse* requestImageResponse(const QString& id,
                                            const QSize& requestedSize) override {
    return new PosterResponse(id.toInt(), requestedSize);
  }
};

QByteArray posterPage(bool cards) {
  return QByteArray(R"(import QtQuick
Rectangle {
  id: page
  property int pageIndex: -1
  property int shown: 0
  color: "#08080B"
  Grid {
    columns: 10
    spacing: 8
    Repeater {
      model: )") +
         QByteArray::number(kPostersPerPage) + R"(
      Image {
        required property int index
        readonly property int poster: page.pageIndex * )" +
         QByteArray::number(kPostersPerPage) + R"( + index
        width: 120
        height: 180
        asynchronous: true
        cache: false
        fillMode: Image.PreserveAspectCrop
        )" +
         (cards ? "sourceSize: Qt.size(120, 180)" : "") +
         R"(
        source: page.pageIndex >= 0 && poster < )" +
         QByteArray::number(kPosters) + R"( ? "image://posters/" + poster : ""
        onStatusChanged: if (status === Image.Ready) page.shown += 1
      }
    }
  }
}
)";
}

// A window showing pages of posters, decoded for their cards or at full size.
class PosterWindow {
 public:
  explicit PosterWindow(bool cards) {
    engine_.addImageProvider(QStringLiteral("posters"), new PosterProvider);
    QQmlComponent component(&engine_);
    component.setData(posterPage(cards), QUrl::fromLocalFile(QStringLiteral("/bench/Page.qml")));
    page_.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!page_) {
      throw std::runtime_error(component.errorString().toStdString());
    }
    window_.resize(1280, 800);
    page_->setParentItem(window_.contentItem());
    page_->setSize(QSizeF(1280, 800));
    QObject::connect(&window_, &QQuickWindow::frameSwapped, &window_, [this] { ++frames_; });
    window_.show();
    awaitFrame();
  }
  PosterWindow(const PosterWindow&) = delete;
  PosterWindow& operator=(const PosterWindow&) = delete;
  ~PosterWindow() { page_.reset(); }

  // Milliseconds until every poster has shown, page after page: each page's posters are asked
  // for at once, and it counts once a frame with all of them is on screen.
  double showAll() {
    const auto start = std::chrono::steady_clock::now();
    for (int first = 0, pageIndex = 0; first < kPosters; first += kPostersPerPage, ++pageIndex) {
      page_->setProperty("shown", 0);
      page_->setProperty("pageIndex", pageIndex);
      const int expected = std::min(kPostersPerPage, kPosters - first);
      while (page_->property("shown").toInt() < expected) {
        awaitFrame();
      }
      awaitFrame();
    }
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    page_->setProperty("pageIndex", -1);
    awaitFrame();
    return milliseconds;
  }

 private:
  void awaitFrame() {
    const int before = frames_;
    window_.update();
    while (frames_ == before) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
  }

  QQmlEngine engine_;
  QQuickWindow window_;
  std::unique_ptr<QQuickItem> page_;
  int frames_ = 0;
};

void BM_PostersShownInAWindow(benchmark::State& state) {
  posterFiles();
  ensureGuiApplication();
  PosterWindow cards(true);
  PosterWindow full(false);
  double cardMilliseconds = 0;
  double fullMilliseconds = 0;
  for (auto _ : state) {
    cardMilliseconds = cards.showAll();
    fullMilliseconds = full.showAll();
    state.SetIterationTime(cardMilliseconds / 1000);
  }
  state.counters["card_shown_ms"] = cardMilliseconds;
  state.counters["full_size_shown_ms"] = fullMilliseconds;
  state.counters["shown_time_vs_full"] = cardMilliseconds / fullMilliseconds;
}
BENCHMARK(BM_PostersShownInAWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo::bench
