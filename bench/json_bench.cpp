/*
 * Times the JSON readers on one large generated list of live channels, then on an object full of
 * repeated keys, and times stable ids made from names. The channel text is built once and shared
 * by the first three benchmarks: one parses it, one reads records out of an already parsed tree,
 * and one does both and keeps the records. Their setup stays outside the timed loops, and each
 * loop hands its results to DoNotOptimize so that the work cannot be dropped as unused.
 */
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/json/json_readers.h"
#include "core/json/json_value.h"
#include "data/core/ids.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr int kChannelCount = 200'000;

// A "get_live_streams" answer as Xtream panels send it: PHP-style escaped slashes, numbers
// sometimes written as text, empty and null fields, and some names outside ASCII.
class LiveStreamsAnswer {
 public:
  // Generates the text on the first call and returns the same array from then on, so callers fetch
  // it before their timed loop.
  static const QByteArray& get() {
    static const QByteArray answer = generate();
    return answer;
  }

 private:
  static QByteArray generate() {
    // The fixed seed makes repeated runs of one build measure the same text.
    std::mt19937 random(20240101);
    // The remainder keeps the index in range; an empty list would divide by zero.
    const auto pick = [&random](const auto& list) { return list[random() % list.size()]; };
    const std::array<std::string, 8> prefixes = {"UK", "US", "DE", "FR", "AR", "TR", "IT", "ES"};
    const std::array<std::string, 10> names = {"BBC One",
                                               "Sky Sports Main Event",
                                               "CNN International",
                                               "Das Erste",
                                               "TF1",
                                               "\\u0627\\u0644\\u062c\\u0632\\u064a\\u0631\\u0629",
                                               "TRT 1",
                                               "Rai 1",
                                               "La 1",
                                               "beIN Sports 2"};
    const std::array<std::string, 5> qualities = {"HD", "FHD", "SD", "4K", "HEVC"};
    std::string out = "[";
    // 96,000,000 bytes, more than the rows need, so the string never regrows while it is filled.
    out.reserve(kChannelCount * 480);
    for (int i = 0; i < kChannelCount; ++i) {
      // Ids run from 100000 to 299999.
      const std::string id = std::to_string(100'000 + i);
      // Switches only stream_id and is_adult between text and number; num stays bare, while added
      // and category_id are always quoted.
      const bool quotedNumbers = random() % 4 == 0;  // some panels quote every number
      const bool archive = random() % 4 == 0;
      if (i > 0) {
        out += ',';
      }
      out += "{\"num\":" + std::to_string(i + 1);
      out += ",\"name\":\"" + pick(prefixes) + ": " + pick(names) + ' ' + pick(qualities) + '"';
      out += ",\"stream_type\":\"live\"";
      out += ",\"stream_id\":" + (quotedNumbers ? '"' + id + '"' : id);
      out += ",\"stream_icon\":\"";
      if (random() % 5 != 0) {
        out += "http:\\/\\/logos.example-panel.net:8080\\/images\\/" + id + ".png";
      }
      out += '"';
      out += random() % 3 == 0 ? ",\"epg_channel_id\":null"
                               : ",\"epg_channel_id\":\"channel" + id + ".uk\"";
      out += ",\"added\":\"" + std::to_string(1'600'000'000 + random() % 100'000'000) + '"';
      out += quotedNumbers ? ",\"is_adult\":\"0\"" : ",\"is_adult\":0";
      out += ",\"category_id\":\"" + std::to_string(random() % 400 + 1) + '"';
      out += ",\"category_ids\":[" + std::to_string(random() % 400 + 1) + ']';
      out += random() % 2 == 0 ? ",\"custom_sid\":null" : ",\"custom_sid\":\"\"";
      out += archive ? ",\"tv_archive\":1" : ",\"tv_archive\":0";
      out += ",\"direct_source\":\"\"";
      // With an archive the days are quoted, "1" to "14"; without one the field is a bare 0, so
      // the reader meets both forms.
      out += ",\"tv_archive_duration\":" +
             (archive ? '"' + std::to_string(random() % 14 + 1) + '"' : std::string("0"));
      out += ",\"thumbnail\":\"\"}";
    }
    out += ']';
    return QByteArray(out.data(), qsizetype(out.size()));
  }
};

// What the Xtream client keeps of one channel.
struct Channel {
  std::optional<qint64> num;
  std::optional<QString> name;
  std::optional<QString> streamType;
  std::optional<qint64> streamId;
  std::optional<QString> icon;
  std::optional<QString> epgChannelId;
  std::optional<QDateTime> added;
  bool adult = false;
  std::optional<QString> categoryId;
  std::optional<QString> customSid;
  bool archive = false;
  std::optional<QString> directSource;
  std::optional<qint64> archiveDays;
};

// Looks each field up by its key and leaves category_ids and thumbnail unread. The initialisers
// must keep the order in which Channel declares its fields, or this does not compile.
Channel readChannel(const JsonValue& item) {
  return Channel{
      .num = jInt(item[u"num"]),
      .name = jStr(item[u"name"]),
      .streamType = jStr(item[u"stream_type"]),
      .streamId = jInt(item[u"stream_id"]),
      .icon = jStr(item[u"stream_icon"]),
      .epgChannelId = jStr(item[u"epg_channel_id"]),
      .added = jEpoch(item[u"added"]),
      .adult = jBool(item[u"is_adult"]),
      .categoryId = jFirstStr(item[u"category_id"]),
      .customSid = jStr(item[u"custom_sid"]),
      .archive = jBool(item[u"tv_archive"]),
      .directSource = jStr(item[u"direct_source"]),
      .archiveDays = jInt(item[u"tv_archive_duration"]),
  };
}

// Call after the timed loop, when the iteration count is final. Bytes are those of the JSON text,
// even for the benchmark that only reads the parsed tree.
void setCounters(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kChannelCount);
  state.SetBytesProcessed(state.iterations() * LiveStreamsAnswer::get().size());
}

void BM_ParseLiveStreams(benchmark::State& state) {
  const QByteArray& answer = LiveStreamsAnswer::get();
  for (auto _ : state) {
    // The parsed value is a temporary, so destroying it is timed too.
    benchmark::DoNotOptimize(JsonValue::parse(answer));
  }
  setCounters(state);
}
BENCHMARK(BM_ParseLiveStreams)->Unit(benchmark::kMillisecond);

void BM_ReadLiveStreams(benchmark::State& state) {
  // Parsed once outside the loop, so only the reading is timed.
  const JsonValue answer = JsonValue::parse(LiveStreamsAnswer::get());
  for (auto _ : state) {
    for (const JsonValue& item : jList(answer)) {
      benchmark::DoNotOptimize(readChannel(item));
    }
  }
  setCounters(state);
}
BENCHMARK(BM_ReadLiveStreams)->Unit(benchmark::kMillisecond);

void BM_ParseAndReadLiveStreams(benchmark::State& state) {
  const QByteArray& answer = LiveStreamsAnswer::get();
  for (auto _ : state) {
    std::vector<Channel> channels;
    // Room for every record up front keeps regrowth out of the figure; the allocation itself is
    // timed in each iteration.
    channels.reserve(kChannelCount);
    for (const JsonValue& item : jList(JsonValue::parse(answer))) {
      channels.push_back(readChannel(item));
    }
    benchmark::DoNotOptimize(channels);
  }
  setCounters(state);
}
BENCHMARK(BM_ParseAndReadLiveStreams)->Unit(benchmark::kMillisecond);

// A hostile object: 100,000 keys, each given twice. Must stay linear, not quadratic.
void BM_ParseObjectWithManyKeys(benchmark::State& state) {
  constexpr int kKeys = 100'000;
  QByteArray json = "{";
  for (int i = 0; i < 2 * kKeys; ++i) {
    // The second half repeats the keys of the first: "5" comes with 5 and again with 100005.
    json += (i > 0 ? ",\"" : "\"") + QByteArray::number(i % kKeys) + "\":" + QByteArray::number(i);
  }
  json += "}";
  for (auto _ : state) {
    benchmark::DoNotOptimize(JsonValue::parse(json));
  }
  // Counts members as written, 200,000 a parse, not distinct keys.
  state.SetItemsProcessed(state.iterations() * 2 * kKeys);
}
BENCHMARK(BM_ParseObjectWithManyKeys)->Unit(benchmark::kMillisecond);

void BM_StableId(benchmark::State& state) {
  QStringList names;
  for (int i = 0; i < 1000; ++i) {
    // For i = 13 this gives "Movies | Action 13 (FHD) – Staffel 1"; the running number keeps all
    // 1,000 names distinct.
    names += u"Movies | Action %1 (FHD) – Staffel %2"_s.arg(i).arg(i % 12);
  }
  for (auto _ : state) {
    for (const QString& name : names) {
      benchmark::DoNotOptimize(stableId(name));
    }
  }
  // One iteration covers all the names, so the item rate is the one that speaks of single ids.
  state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_StableId);

}  // namespace
}  // namespace zelvo
