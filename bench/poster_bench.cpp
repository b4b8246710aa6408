#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentMap>
#include <chrono>
#include <vector>

#include "shared/images/picture_decoder.h"

// 500 posters of 2000 × 3000 JPEG, decoded for a 120 × 180 card as the image cache's workers
// decode them, against decoding each at its full size; both on the same thread pool. The counters
// give the decoded bytes and the time until all are decoded, and their ratios.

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

}  // namespace
}  // namespace zelvo::bench
