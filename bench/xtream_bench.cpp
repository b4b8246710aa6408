/*
 * Measures how fast the Xtream parsers turn long JSON answers into records. The answers are
 * generated with fixed seeds and kept in function-local statics, so building them stays outside
 * the timed loops. Most benchmarks hand their answer and a parser to one shared loop, which also
 * reports items and bytes per second. The film list is timed in several forms, as a plain list,
 * with spare room behind it, keyed by id and decoded without making records, so that the costs can
 * be set against each other.
 */
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <array>
#include <random>
#include <string>

#include "core/json/json_value.h"
#include "data/db/data_enums.h"
#include "data/sources/xtream/xtream_parsers.h"

namespace zelvo {
namespace {

// List answers as Xtream panels send them: numbers sometimes written as text, empty and null
// fields, PHP-style escaped slashes, names outside ASCII and years in brackets.
class Answers {
 public:
  // The counts size the generated lists and are also the item counts behind the reported rates, so
  // both change together.
  static constexpr int kMovies = 100'000;
  static constexpr int kChannels = 100'000;
  static constexpr int kSeries = 50'000;
  static constexpr int kCategories = 2'000;

  // `keyed`: an object keyed by id instead of a list.
  static QByteArray movies(bool keyed) {
    // The fixed seed gives the same bytes on each run of a build. Whether the answer is keyed or
    // not takes no draw, so both forms hold identical records. An extra draw anywhere in the loop
    // changes the records that follow.
    std::mt19937 random(20240102);
    std::string out = keyed ? "{" : "[";
    // About 400 bytes per film, 40 MB in total, so that appending seldom has to move the text. It
    // is an estimate, not a limit.
    out.reserve(std::size_t(kMovies) * 400);
    for (int i = 0; i < kMovies; ++i) {
      const std::string id = std::to_string(500'000 + i);
      // One draw decides for the whole record: about a third of the films write both stream_id and
      // is_adult as text, for example "500007" and "0", and the others write both as numbers.
      const bool quoted = random() % 3 == 0;
      out += i > 0 ? "," : "";
      out += keyed ? '"' + id + "\":" : "";
      out += "{\"num\":" + std::to_string(i + 1);
      out += ",\"name\":\"" + pick(random, kPrefixes) + " - " + pick(random, kTitles);
      // Years run from 1950 to 1950 + 74 = 2024. Both branches carry the quote that closes the
      // name.
      out += random() % 2 == 0 ? " (" + std::to_string(1950 + random() % 75) + ")\"" : "\"";
      out += ",\"title\":\"" + pick(random, kTitles) + '"';
      out += random() % 3 == 0 ? ",\"year\":null" : ",\"year\":\"\"";
      out += ",\"stream_type\":\"movie\",\"stream_id\":" + (quoted ? '"' + id + '"' : id);
      out += ",\"stream_icon\":\"";
      // The doubled backslash in C++ puts a single one into the JSON, so the parser meets escaped
      // slashes that it has to undo. About one film in five has an empty icon instead.
      out += random() % 5 != 0 ? "http:\\/\\/cdn.example.net:80\\/images\\/" + id + ".jpg" : "";
      out += "\",\"rating\":";
      out += random() % 2 == 0 ? '"' + std::to_string(random() % 10) + ".5\"" : "9.2";
      out += ",\"rating_5based\":4.6,\"added\":\"" +
             std::to_string(1'600'000'000 + random() % 100'000'000) + '"';
      out += quoted ? ",\"is_adult\":\"0\"" : ",\"is_adult\":0";
      // Drawn once and written twice, as text in category_id and as a number in the category_ids
      // list, so the two fields always agree: "1042" and [1042].
      const std::string category = std::to_string(1000 + random() % 100);
      out += ",\"category_id\":\"" + category + "\",\"category_ids\":[" + category + ']';
      out += ",\"container_extension\":\"" + pick(random, kExtensions) + '"';
      out += ",\"custom_sid\":null,\"direct_source\":\"\"}";
    }
    out += keyed ? "}" : "]";
    return QByteArray(out.data(), qsizetype(out.size()));
  }

  static QByteArray channels() {
    std::mt19937 random(20240103);
    std::string out = "[";
    out.reserve(std::size_t(kChannels) * 450);
    for (int i = 0; i < kChannels; ++i) {
      const std::string id = std::to_string(100'000 + i);
      // Kept in a variable because two fields depend on it: a channel with an archive has the flag
      // 1 and its duration as text, one without has 0 and a numeric 0.
      const bool archive = random() % 4 == 0;
      out += i > 0 ? "," : "";
      out += "{\"num\":" + std::to_string(i + 1) + ",\"name\":\"" + pick(random, kPrefixes) + ": " +
             pick(random, kTitles) + " HD\",\"stream_type\":\"live\",\"stream_id\":" + id;
      out += ",\"stream_icon\":\"http:\\/\\/logos.example.net\\/" + id + ".png\"";
      // About a third of the channels have no guide id; the others get one made from their stream
      // id, such as Channel100001.uk.
      out += random() % 3 == 0 ? ",\"epg_channel_id\":null"
                               : ",\"epg_channel_id\":\"Channel" + id + ".uk\"";
      out += ",\"added\":\"" + std::to_string(1'600'000'000 + random() % 100'000'000) + '"';
      out += ",\"is_adult\":0,\"category_id\":\"" + std::to_string(random() % 400 + 1) + '"';
      out += archive ? ",\"tv_archive\":1,\"tv_archive_duration\":\"7\""
                     : ",\"tv_archive\":0,\"tv_archive_duration\":0";
      out += ",\"custom_sid\":\"\",\"direct_source\":\"\",\"thumbnail\":\"\"}";
    }
    out += "]";
    return QByteArray(out.data(), qsizetype(out.size()));
  }

  static QByteArray series() {
    std::mt19937 random(20240104);
    std::string out = "[";
    out.reserve(std::size_t(kSeries) * 600);
    for (int i = 0; i < kSeries; ++i) {
      const std::string id = std::to_string(i + 1);
      out += i > 0 ? "," : "";
      out += "{\"num\":" + std::to_string(i + 1) + ",\"name\":\"" + pick(random, kTitles) +
             "\",\"series_id\":" + id + ",\"cover\":\"http:\\/\\/cdn.example.net\\/c" + id +
             ".jpg\",\"plot\":\"A family saga over three generations.\",\"cast\":\"A, B\"";
      // The year is "20" followed by 10 to 24, always two digits, so the dates run from 2010 to
      // 2024.
      out += ",\"director\":\"\",\"genre\":\"Drama \\/ Family\",\"releaseDate\":\"20" +
             std::to_string(10 + random() % 15) + "-01-01\",\"last_modified\":\"" +
             std::to_string(1'600'000'000 + random() % 100'000'000) + '"';
      out += ",\"rating\":\"" + std::to_string(random() % 10) + "\",\"rating_5based\":3";
      out += ",\"backdrop_path\":[\"http:\\/\\/cdn.example.net\\/b" + id + ".jpg\"]";
      out += ",\"youtube_trailer\":\"\",\"episode_run_time\":\"45\",\"category_id\":\"" +
             std::to_string(random() % 200 + 1) + "\"}";
    }
    out += "]";
    return QByteArray(out.data(), qsizetype(out.size()));
  }

  // No random draws are needed here, as the prefixes simply take turns: i = 7 gives id 8 and the
  // name "DE | Group 7".
  static QByteArray categories() {
    std::string out = "[";
    for (int i = 0; i < kCategories; ++i) {
      out += i > 0 ? "," : "";
      out += "{\"category_id\":\"" + std::to_string(i + 1) + "\",\"category_name\":\"" +
             kPrefixes[std::size_t(i) % kPrefixes.size()] + " | Group " + std::to_string(i) +
             "\",\"parent_id\":0}";
    }
    out += "]";
    return QByteArray(out.data(), qsizetype(out.size()));
  }

  // The same bytes with room after them, so that they are read where they lie.
  static QByteArray withReadAhead(const QByteArray& answer) {
    QByteArray roomy;
    // The capacity has to be set before the append, which then fills only part of it. The
    // kJsonReadAheadSize bytes left over are not counted by size(), so the answer itself is
    // unchanged.
    roomy.reserve(answer.size() + kJsonReadAheadSize);
    roomy.append(answer);
    return roomy;
  }

 private:
  // Takes one draw per call and needs a list that is not empty, since the size is the divisor.
  // Returning std::string lets callers join the result with +.
  static std::string pick(std::mt19937& random, const auto& list) {
    return list[random() % list.size()];
  }

  static constexpr std::array<const char*, 6> kPrefixes = {"EN", "DE", "TR", "AR", "FR", "PL"};
  static constexpr std::array<const char*, 6> kTitles = {"The Long Night",
                                                         "Familie Fu\xc3\x9f"
                                                         "ball",
                                                         "\xd8\xaf\xd8\xb1\xd8\xa7\xd9\x85\xd8\xa7",
                                                         "\\u00c7ocuk",
                                                         "Wiadomo\xc5\x9b"
                                                         "ci",
                                                         "Heat"};
  static constexpr std::array<const char*, 4> kExtensions = {"mp4", "mkv", "avi", "MKV"};
};

// `answer` is built by the caller, so only the parse is timed. DoNotOptimize keeps the compiler
// from dropping a result that nobody reads.
template <typename Parse>
void run(benchmark::State& state, const QByteArray& answer, int items, Parse parse) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(parse(answer));
  }
  state.SetItemsProcessed(state.iterations() * items);
  state.SetBytesProcessed(state.iterations() * answer.size());
}

// The long lists are read on several threads, so their benchmarks measure wall time.
void BM_XtreamMovies(benchmark::State& state) {
  // Static, because the library may call the function several times while it settles on an
  // iteration count, and the list would otherwise be generated again each time.
  static const QByteArray answer = Answers::movies(false);
  run(state, answer, Answers::kMovies, &parseXtreamVodStreams);
}
BENCHMARK(BM_XtreamMovies)->Unit(benchmark::kMillisecond)->UseRealTime();

// As the answer of a download, with room after it: read without copying it first.
void BM_XtreamMoviesInPlace(benchmark::State& state) {
  static const QByteArray answer = Answers::withReadAhead(Answers::movies(false));
  run(state, answer, Answers::kMovies, &parseXtreamVodStreams);
}
BENCHMARK(BM_XtreamMoviesInPlace)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_XtreamMoviesKeyedById(benchmark::State& state) {
  static const QByteArray answer = Answers::movies(true);
  run(state, answer, Answers::kMovies, &parseXtreamVodStreams);
}
BENCHMARK(BM_XtreamMoviesKeyedById)->Unit(benchmark::kMillisecond)->UseRealTime();

// For comparison: decoding the same answer whole, without making any record.
void BM_XtreamMoviesDecodedWhole(benchmark::State& state) {
  static const QByteArray answer = Answers::movies(false);
  run(state, answer, Answers::kMovies,
      [](const QByteArray& bytes) { return JsonValue::parse(bytes); });
}
// Without UseRealTime the rates here come from CPU time, while those of the other film benchmarks
// come from wall time. Compare the time column rather than the rates.
BENCHMARK(BM_XtreamMoviesDecodedWhole)->Unit(benchmark::kMillisecond);

void BM_XtreamChannels(benchmark::State& state) {
  static const QByteArray answer = Answers::channels();
  run(state, answer, Answers::kChannels, &parseXtreamLiveStreams);
}
BENCHMARK(BM_XtreamChannels)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_XtreamSeries(benchmark::State& state) {
  static const QByteArray answer = Answers::series();
  run(state, answer, Answers::kSeries, &parseXtreamSeriesList);
}
BENCHMARK(BM_XtreamSeries)->Unit(benchmark::kMillisecond)->UseRealTime();

// Has its own loop because the parser takes a CategoryAnswer, the bytes together with the content
// kind, and not bare bytes. It reports no byte rate.
void BM_XtreamCategories(benchmark::State& state) {
  static const CategoryAnswer answer{Answers::categories(), ContentKind::movie};
  for (auto _ : state) {
    benchmark::DoNotOptimize(parseXtreamCategories(answer));
  }
  state.SetItemsProcessed(state.iterations() * Answers::kCategories);
}
BENCHMARK(BM_XtreamCategories)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelvo
