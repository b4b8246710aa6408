#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "data/sources/m3u/m3u_catalog.h"
#include "data/sources/m3u/m3u_entry_fields.h"
#include "data/sources/m3u/m3u_entry_patterns.h"
#include "data/sources/m3u/m3u_parser.h"
#include "data/sources/m3u/m3u_scanner.h"
#include "data/sources/m3u/text_interner.h"

namespace zelvo {
namespace {

constexpr int kEntryCount = 100'000;

// A provider's playlist: Xtream-style addresses of live channels, films and series, quoted
// attributes, groups with bars and spaces, a few player options and names outside ASCII.
class Playlist {
 public:
  static const QByteArray& get() {
    static const QByteArray playlist = generate();
    return playlist;
  }

 private:
  static QByteArray generate() {
    std::mt19937 random(20240101);
    const auto pick = [&random](const auto& list) { return list[random() % list.size()]; };
    const std::array<std::string, 6> countries = {"UK", "US", "DE", "FR", "AR", "TR"};
    const std::array<std::string, 6> words = {
        "World", "Sport", "Città",
        "News",  "Film",  "\xD8\xA7\xD9\x84\xD8\xAC\xD8\xB2\xD9\x8A\xD8\xB1\xD8\xA9"};
    std::string out = "#EXTM3U url-tvg=\"http://line.example.com/xmltv.php\"\n";
    out.reserve(kEntryCount * 260);
    for (int i = 0; i < kEntryCount; ++i) {
      const std::string id = std::to_string(1000 + i);
      const std::string country = pick(countries);
      const std::string name = country + " - " + pick(words) + ' ' + pick(words);
      const std::string logo = " tvg-logo=\"http://cdn.example.net/logos/" + id + ".png\"";
      if (i % 40 == 0) {
        out += "#EXTVLCOPT:http-user-agent=Mozilla/5.0 (X11; Linux x86_64)\n";
      }
      switch (random() % 3) {
        case 0:
          out += "#EXTINF:-1 tvg-id=\"" + id + ".tv\" tvg-name=\"" + name + "\"" + logo +
                 " group-title=\"" + country + " | Live\"," + name +
                 "\nhttp://line.example.com:8080/live/user/pass/" + id + ".ts\n";
          break;
        case 1:
          out += "#EXTINF:-1 tvg-id=\"\" tvg-name=\"" + name + " (20" +
                 std::to_string(10 + i % 15) + ")\"" + logo + " group-title=\"VOD | " + country +
                 "\"," + name + " (20" + std::to_string(10 + i % 15) +
                 ")\nhttp://line.example.com:8080/movie/user/pass/" + id + ".mkv\n";
          break;
        default:
          out += "#EXTINF:-1 tvg-id=\"\"" + logo + " group-title=\"Series | " + country + "\"," +
                 name + " S0" + std::to_string(1 + i % 9) + " E" + std::to_string(1 + i % 24) +
                 "\nhttp://line.example.com:8080/series/user/pass/" + id + ".mp4\n";
      }
    }
    return QByteArray(out.data(), qsizetype(out.size()));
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
