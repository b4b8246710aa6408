// Offline English voice search over 20 catalogue phrases spoken by espeak-ng: how many come out
// exactly as the catalogue writes them, and how long the final result takes once the 3 s pause
// after the speech has passed. The floor is the same recordings decoded by pocketsphinx directly
// (fed whole, then ended) with the same grammar, in the same run; the counters give the mean time
// from the end of the pause to the final result, the mean time of the whole recognition (speech
// fed at full speed, the pause itself not counted) and its ratio to the floor.
//
//   build/test/bench/voice_search_bench

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <atomic>
#include <chrono>

#include "bench/catalog_data.h"
#include "core/time/time_providers.h"
#include "shared/platform/speech/pocketsphinx_recognizer.h"
#include "shared/platform/speech/speech_grammar.h"
#include "support/spoken_audio.h"
#include "support/time/manual_time.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

using bench::ensureApplication;
using bench::millisecondsSince;

// What the active account would name: its categories and its best rated titles.
const QStringList kCatalog = {u"Comedy"_s,           u"Drama"_s,          u"Action"_s,
                              u"Documentary"_s,      u"Kids"_s,           u"Horror"_s,
                              u"Sports"_s,           u"News"_s,           u"Music"_s,
                              u"Thriller"_s,         u"Pulse Sports 1"_s, u"The Silent River"_s,
                              u"Night Train"_s,      u"Ocean Drive"_s,    u"City Lights"_s,
                              u"The Last Harbour"_s, u"Golden Hour"_s,    u"Midnight Express"_s,
                              u"Blue Planet"_s,      u"Winter Garden"_s,  u"Red Canyon"_s,
                              u"Silver Lake"_s,      u"Morning Show"_s,   u"Iron Will"_s,
                              u"Lost Island"_s};

struct Spoken {
  QString said;
  QString written;
};

const std::vector<Spoken> kSpoken = {
    {u"comedy series"_s, u"Comedy series"_s},
    {u"pulse sports one"_s, u"Pulse Sports 1"_s},
    {u"the silent river"_s, u"The Silent River"_s},
    {u"night train"_s, u"Night Train"_s},
    {u"horror movies"_s, u"Horror movies"_s},
    {u"ocean drive"_s, u"Ocean Drive"_s},
    {u"city lights"_s, u"City Lights"_s},
    {u"the last harbour"_s, u"The Last Harbour"_s},
    {u"golden hour"_s, u"Golden Hour"_s},
    {u"midnight express"_s, u"Midnight Express"_s},
    {u"blue planet"_s, u"Blue Planet"_s},
    {u"winter garden"_s, u"Winter Garden"_s},
    {u"documentary channel"_s, u"Documentary channel"_s},
    {u"red canyon"_s, u"Red Canyon"_s},
    {u"kids series"_s, u"Kids series"_s},
    {u"silver lake"_s, u"Silver Lake"_s},
    {u"morning show"_s, u"Morning Show"_s},
    {u"iron will"_s, u"Iron Will"_s},
    {u"lost island"_s, u"Lost Island"_s},
    {u"action movies"_s, u"Action movies"_s},
};

class FixedPhrases final : public SpeechPhrases {
 public:
  QCoro::Task<QStringList> phrases() override {
    QStringList phrases = kCatalog;
    co_return phrases;
  }
};

// The recording of the phrase being heard; tells when all of it has been delivered.
class BenchInput final : public AudioInput {
 public:
  void play(QByteArray samples) {
    samples_ = std::move(samples);
    ended_->store(false);
  }
  bool ended() const { return ended_->load(); }

  bool available() const override { return true; }
  std::unique_ptr<AudioCapture> open() const override {
    return std::make_unique<Capture>(RecordedAudioInput(samples_).open(), ended_);
  }

 private:
  class Capture final : public AudioCapture {
   public:
    Capture(std::unique_ptr<AudioCapture> inner, std::shared_ptr<std::atomic<bool>> ended)
        : inner_(std::move(inner)), ended_(std::move(ended)) {}
    void start(Handlers handlers) override {
      auto ended = handlers.ended;
      handlers.ended = [ended, flag = ended_] {
        ended();
        flag->store(true);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
      };
      inner_->start(std::move(handlers));
    }

   private:
    std::unique_ptr<AudioCapture> inner_;
    std::shared_ptr<std::atomic<bool>> ended_;
  };

  QByteArray samples_;
  std::shared_ptr<std::atomic<bool>> ended_ = std::make_shared<std::atomic<bool>>(false);
};

void BM_VoiceSearchAgainstRawDecoding(benchmark::State& state) {
  ensureApplication();
  std::vector<QByteArray> recordings;
  for (const Spoken& spoken : kSpoken) {
    recordings.push_back(testing::spokenSamples(spoken.said));
  }
  const SphinxModel model = SphinxModel::installedEnglish();

  for (auto _ : state) {
    // The floor: pocketsphinx alone, fed each whole recording at once.
    std::unique_ptr<SphinxDecoder> raw = SphinxDecoder::load(model);
    const SpeechGrammar grammar =
        speechGrammar(kCatalog, [&](const QString& word) { return raw->pronounces(word); });
    raw->useGrammar(grammar.jsgf);
    double rawMs = 0;
    int rawExact = 0;
    for (size_t i = 0; i < recordings.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      raw->begin();
      raw->feed(recordings[i]);
      const QString words = grammar.writtenOf(raw->end());
      rawMs += millisecondsSince(start);
      rawExact += words == kSpoken[i].written ? 1 : 0;
    }

    Providers providers;
    ManualTime time(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
    time.install(providers);
    auto input = std::make_shared<BenchInput>();
    PocketsphinxRecognizer recognizer(model, input, std::make_shared<FixedPhrases>(),
                                      providers.share(schedulerProvider));
    std::optional<SpeechResult> final;
    int exact = 0;
    double pauseToFinalMs = 0;
    double recognitionMs = 0;
    for (size_t i = 0; i < recordings.size(); ++i) {
      input->play(recordings[i]);
      final.reset();
      testing::waitFor(recognizer.initialize([](const SpeechError&) {}, [](const QString&) {}));
      const auto start = std::chrono::steady_clock::now();
      testing::waitFor(
          recognizer.listen(std::nullopt, ListenOptions{}, [&](const SpeechResult& result) {
            if (result.final) {
              final = result;
            }
          }));
      testing::waitUntil([&] { return input->ended(); });
      QCoreApplication::processEvents();
      const double heardMs = millisecondsSince(start);
      // The speech has ended and the 3 s pause runs out.
      time.advance(3s);
      const auto pauseEnd = std::chrono::steady_clock::now();
      testing::waitUntil([&] { return final.has_value(); });
      const double finalMs = millisecondsSince(pauseEnd);
      pauseToFinalMs += finalMs;
      recognitionMs += heardMs + finalMs;
      const QString words = final ? final->words : QString();
      exact += words == kSpoken[i].written ? 1 : 0;
      if (words != kSpoken[i].written) {
        const QString missed = u"missed: \""_s + kSpoken[i].said + u"\" as \""_s + words + u"\""_s;
        state.SetLabel(missed.toStdString());
      }
    }
    const double phrases = double(recordings.size());
    state.counters["phrases"] = phrases;
    state.counters["exact"] = exact;
    state.counters["raw_exact"] = rawExact;
    state.counters["pause_to_final_ms"] = pauseToFinalMs / phrases;
    state.counters["recognition_ms"] = recognitionMs / phrases;
    state.counters["raw_decode_ms"] = rawMs / phrases;
    state.counters["ratio_to_raw"] = recognitionMs / rawMs;
    double audioSeconds = 0;
    for (const QByteArray& recording : recordings) {
      audioSeconds += testing::secondsOf(recording);
    }
    state.counters["audio_s"] = audioSeconds / phrases;
  }
}
BENCHMARK(BM_VoiceSearchAgainstRawDecoding)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo
