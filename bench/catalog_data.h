#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/db/companions.h"
#include "data/db/database_session.h"

// Catalogue data as servers send it, made the same in every run, and the helpers the database
// benchmarks share.

namespace zelvo::bench {

// A provider's playlist of `entries` entries naming `guideAddress`: Xtream-style addresses of live
// channels, films and series, quoted attributes, groups with bars and spaces, a few player options
// and names outside ASCII; the same in every run.
QByteArray syntheticPlaylist(int entries, const std::string& guideAddress);

constexpr int kCategoryCount = 400;
constexpr int kChannelsPerCategory = 500;
constexpr int kChannelCount = kCategoryCount * kChannelsPerCategory;
constexpr int kGuideChannelCount = 2'500;
constexpr int kProgrammesPerChannel = 200;
constexpr int kProgrammeCount = kGuideChannelCount * kProgrammesPerChannel;

double millisecondsSince(std::chrono::steady_clock::time_point start);

// The database hands its results back through the event loop of the calling thread.
void ensureApplication();

// The peak resident memory of this process since it started its program (or since the last
// resetPeakResidentMemory), in MiB. Read from the kernel's high-water mark of the address space:
// the peak in getrusage would also count the parent's pages that a child shared between fork and
// exec.
double peakResidentMegabytes();
// The resident memory of this process now, in MiB.
double residentMegabytes();
// Lowers the peak to the memory resident now, so that the next peak is that of what follows.
void resetPeakResidentMemory();

// One catalogue section, as a sync hands it over: the values of each channel.
struct ChannelSource {
  QString id;
  QString name;
  qint64 number;
  std::optional<QString> logo;
  QString categoryId;
  std::optional<QString> epgId;
  QString streamUrl;
  qint64 catchupDays;
  qint64 sortIndex;
  QDateTime addedAt;
};

struct ProgrammeSource {
  QString channelId;
  QDateTime start;
  QDateTime stop;
  QString title;
  std::optional<QString> description;
  std::optional<QString> category;
  std::optional<QString> image;
};

template <typename List>
const auto& pick(std::mt19937& random, const List& list) {
  return list[random() % list.size()];
}

// 400 categories of 500 channels with Xtream-like names, logos, stream addresses and guide ids.
std::vector<ChannelSource> makeChannels();
QList<ChannelsCompanion> channelCompanions(const QString& account,
                                           const std::vector<ChannelSource>& channels);
// 2,500 guide channels of 200 programmes each.
std::vector<ProgrammeSource> makeProgrammes();
QList<EpgProgrammesCompanion> programmeCompanions(const QString& account,
                                                  const std::vector<ProgrammeSource>& programmes);
constexpr int kMovieCount = 100'000;
constexpr int kSeriesCount = 20'000;
// 100,000 films named "Film N" and 20,000 series named "Series N" of `account`, in 200 and 100
// categories, most of them rated; the same in every run.
QList<MoviesCompanion> movieCompanions(const QString& account);
QList<SeriesTableCompanion> seriesCompanions(const QString& account);
// The account's 400 live categories.
QList<CategoriesCompanion> categoryCompanions(const QString& account);
// Writes the Xtream account `account`, created at the epoch, with its 400 live categories and
// `channels`.
void writeCatalog(db::Writer& writer, const QString& account,
                  const QList<ChannelsCompanion>& channels);

// Runs `layer` and `floor` once each per iteration, in alternating order so that neither always
// meets the file as the other left it; the iteration time is the layer's.
template <typename Layer, typename Floor>
void compareWithFloor(benchmark::State& state, Layer layer, Floor floor) {
  double layerTotal = 0;
  double floorTotal = 0;
  int iteration = 0;
  for (auto _ : state) {
    double layerMs = 0;
    if (iteration++ % 2 == 0) {
      layerMs = layer();
      floorTotal += floor();
    } else {
      floorTotal += floor();
      layerMs = layer();
    }
    layerTotal += layerMs;
    state.SetIterationTime(layerMs / 1000);
  }
  state.counters["layer_ms"] = layerTotal / iteration;
  state.counters["floor_ms"] = floorTotal / iteration;
  state.counters["vs_floor"] = layerTotal / floorTotal;
}

}  // namespace zelvo::bench
