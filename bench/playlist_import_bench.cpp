#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <variant>

#include "bench/catalog_data.h"
#include "data/core/ids.h"
#include "data/sources/playlist/playlist_files.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace bench;

// The picked file: a provider's playlist, repeated to 128 MiB.
constexpr qint64 kPickedBytes = qint64(128) << 20;
// The piece a plain copy reads and writes at a time.
constexpr qint64 kFloorPieceBytes = qint64(1) << 20;

// Writes the picked file a piece at a time, so that making it leaves no peak behind.
void writePickedFile(const QString& path) {
  const QByteArray piece = syntheticPlaylist(10'000, "http://line.example.com/xmltv.php");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    throw std::runtime_error("the picked file cannot be written");
  }
  for (qint64 written = 0; written < kPickedBytes; written += piece.size()) {
    if (file.write(piece) != piece.size()) {
      throw std::runtime_error("the picked file cannot be written");
    }
  }
}

// The floor: a plain copy through one buffer of a piece, with nothing judged.
void copyPlainly(const QString& source, const QString& target) {
  QFile from(source);
  QFile to(target);
  if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly)) {
    throw std::runtime_error("the plain copy cannot open its files");
  }
  QByteArray buffer(kFloorPieceBytes, Qt::Uninitialized);
  while (true) {
    const qint64 read = from.read(buffer.data(), buffer.size());
    if (read <= 0) {
      break;
    }
    to.write(buffer.constData(), read);
  }
}

// How much the resident memory grows at its peak while `work` runs, in MiB, and its time in ms.
template <typename Work>
std::pair<double, double> measure(Work work) {
  resetPeakResidentMemory();
  const double before = residentMegabytes();
  const auto start = std::chrono::steady_clock::now();
  work();
  return {peakResidentMegabytes() - before, millisecondsSince(start)};
}

// Importing a picked 128 MiB playlist file against a plain copy of it: the growth of the resident
// memory at its peak, which must stay a small bound whatever the file's size (reading the file
// whole would grow it by the file's size, twice over).
void BM_PlaylistFileImport(benchmark::State& state) {
  ensureApplication();
  QTemporaryDir folder;
  const QString picked = folder.filePath(u"picked.m3u"_s);
  writePickedFile(picked);
  PlaylistFiles files(folder.filePath(u"support"_s));
  double importPeak = 0;
  double importTime = 0;
  double floorPeak = 0;
  double floorTime = 0;
  for (auto _ : state) {
    const auto [peak, elapsed] = measure([&] {
      const PlaylistImport imported = testing::waitFor(files.importFile(picked, newId()));
      if (!std::holds_alternative<QString>(imported) ||
          QFile(std::get<QString>(imported)).size() != QFile(picked).size()) {
        throw std::runtime_error("the import did not copy the whole file");
      }
      QFile::remove(std::get<QString>(imported));
    });
    importPeak = peak;
    importTime = elapsed;
    state.SetIterationTime(elapsed / 1000.0);
    const QString plainCopy = folder.filePath(u"plain.m3u"_s);
    std::tie(floorPeak, floorTime) = measure([&] { copyPlainly(picked, plainCopy); });
    QFile::remove(plainCopy);
  }
  state.counters["file_mb"] = double(QFile(picked).size()) / (1 << 20);
  state.counters["peak_growth_mb"] = importPeak;
  state.counters["floor_peak_growth_mb"] = floorPeak;
  state.counters["peak_growth_vs_floor"] = importPeak / std::max(floorPeak, 1.0);
  state.counters["floor_ms"] = floorTime;
  state.counters["time_vs_floor"] = importTime / floorTime;
}
BENCHMARK(BM_PlaylistFileImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace
}  // namespace zelvo
