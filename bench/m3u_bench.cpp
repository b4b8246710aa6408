#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "bench/catalog_data.h"
#include "data/sources/m3u/m3u_catalog.h"
#include "data/sources/m3u/m3u_entry_fields.h"
#include "data/sources/m3u/m3u_entry_patterns.h"
#include "data/sources/m3u/m3u_parser.h"
#include "data/sources/m3u/m3u_scanner.h"
#include "data/sources/m3u/text_interner.h"

namespace zelvo {
namespace {

constexpr int kEntryCount = 100'000;

// A provider's playlist (bench/catalog_data.h), made once.
class Playlist {
 public:
  static const QByteArray& get() {
    static const QByteArray playlist =
        bench::syntheticPlaylist(kEntryCount, "http://line.example.com/xmltv.php");
    return playlist;
  }
};

void setBytes(benchmark::State& state) {
  state.SetBytesProcessed(int64_t(state.iterations()) * Playlist::get().size());
}

class CountingSink final : public M3uEntrySink {
 public:
  void entry(const M3uRawEntry& raw) override { bytes += raw.url.size(); }
  qsizetype bytes = 0;
};

class FieldsSink final : public M3uEntrySink {
 public:
  void entry(const M3uRawEntry& raw) override {
    const RawEntryFields fields(raw, groups);
    benchmark::DoNotOptimize(fields.title());
    benchmark::DoNotOptimize(fields.logo());
  }
  TextInterner groups;
};

// Splitting into lines, trimming, directives and address suffixes.
void BM_M3uScanLines(benchmark::State& state) {
  const QByteArray& text = Playlist::get();
  for (auto _ : state) {
    CountingSink sink;
    M3uScanner scanner(sink);
    scanner.readText(text);
    benchmark::DoNotOptimize(sink.bytes);
  }
  setBytes(state);
}
BENCHMARK(BM_M3uScanLines)->Unit(benchmark::kMillisecond);

// The above plus reading the wanted attributes, decoding title and address and taking the logo.
void BM_M3uReadEntryFields(benchmark::State& state) {
  const QByteArray& text = Playlist::get();
  for (auto _ : state) {
    FieldsSink sink;
    M3uScanner scanner(sink);
    scanner.readText(text);
  }
  setBytes(state);
}
BENCHMARK(BM_M3uReadEntryFields)->Unit(benchmark::kMillisecond);

// The hand-written matchers over the titles and addresses of the playlist.
void BM_M3uMatchTitlesAndPaths(benchmark::State& state) {
  const M3uPlaylist playlist = M3uParser::parse(Playlist::get());
  for (auto _ : state) {
    int matches = 0;
    for (const M3uEntry& entry : playlist.entries) {
      matches += matchEpisode(entry.title).has_value();
      matches += matchXtreamPath(m3uPathOf(entry.url)).has_value();
      matches += yearClosing(entry.title).has_value();
    }
    benchmark::DoNotOptimize(matches);
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * playlist.entries.size());
}
BENCHMARK(BM_M3uMatchTitlesAndPaths)->Unit(benchmark::kMillisecond);

// The catalogue builder alone, over entries parsed beforehand (one thread).
void BM_M3uBuildCatalog(benchmark::State& state) {
  const M3uPlaylist playlist = M3uParser::parse(Playlist::get());
  for (auto _ : state) {
    const CatalogSnapshot catalog = buildM3uCatalog(playlist);
    benchmark::DoNotOptimize(catalog.channels.size());
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * playlist.entries.size());
}
BENCHMARK(BM_M3uBuildCatalog)->Unit(benchmark::kMillisecond);

// Bytes to catalogue, the way a sync runs it, parts of the playlist on worker threads.
void BM_M3uParseCatalog(benchmark::State& state) {
  const QByteArray& text = Playlist::get();
  for (auto _ : state) {
    const CatalogSnapshot catalog = parseM3uCatalog(text);
    benchmark::DoNotOptimize(catalog.channels.size());
  }
  setBytes(state);
}
BENCHMARK(BM_M3uParseCatalog)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zelvo
