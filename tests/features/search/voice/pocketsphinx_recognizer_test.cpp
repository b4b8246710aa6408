/*
 * Plays spoken recordings to the offline recogniser and checks its results, statuses and errors. A
 * test builds the recogniser with make or makeSaying, initialises it, listens, and usually waits
 * in hearAll until the recording has ended. The callbacks gather every report in the fixture's
 * lists, which the checks then read. The pause after speech runs on a clock the test moves by
 * hand, so the wait for the recording does not count towards it. Initialising must come before
 * listening, and time is moved on only after both.
 */
#include "shared/platform/speech/pocketsphinx_recognizer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <atomic>

#include "core/time/time_providers.h"
#include "support/qstring_printer.h"
#include "support/spoken_audio.h"
#include "support/time/manual_time.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

using testing::spokenSamples;
using testing::waitUntil;

// The digit and the capitals make the written names differ from the words said: "pulse sports one"
// must come back as "Pulse Sports 1", which shows that the catalogue's spelling is used.
const QStringList kCatalog = {u"Comedy"_s,           u"Drama"_s,    u"Pulse Sports 1"_s,
                              u"The Silent River"_s, u"Kids"_s,     u"Documentary"_s,
                              u"Night Train"_s,      u"Café Noir"_s};

class FixedPhrases final : public SpeechPhrases {
 public:
  explicit FixedPhrases(QStringList phrases) : phrases_(std::move(phrases)) {}
  QCoro::Task<QStringList> phrases() override {
    // A local copy is given away, so the member stays whole and a later call gives the same list.
    QStringList phrases = phrases_;  // QCoro moves what it returns
    co_return phrases;
  }

 private:
  QStringList phrases_;
};

// A recording that says when all of it has been delivered, or a capture that fails at once.
class MarkedInput final : public AudioInput {
 public:
  explicit MarkedInput(QByteArray samples, bool available = true, bool fails = false)
      : recording_(std::move(samples)), available_(available), fails_(fails) {}

  bool available() const override { return available_; }
  // Each capture shares the one flag with the input, so the test can ask the input about a capture
  // that the recogniser owns. The flag lives as long as either of them.
  std::unique_ptr<AudioCapture> open() const override {
    return std::make_unique<Capture>(recording_.open(), ended_, fails_);
  }
  // Whether the last capture delivered its end.
  bool ended() const { return ended_->load(); }

 private:
  class Capture final : public AudioCapture {
   public:
    Capture(std::unique_ptr<AudioCapture> inner, std::shared_ptr<std::atomic<bool>> ended,
            bool fails)
        : inner_(std::move(inner)), ended_(std::move(ended)), fails_(fails) {}
    // The flag is lowered first, so that a second listening is not taken as ended because the
    // first one was.
    void start(Handlers handlers) override {
      ended_->store(false);
      if (fails_) {
        // The failure is reported from within start, before it returns, and the inner capture is
        // never started.
        handlers.failed(u"no microphone"_s);
        return;
      }
      // The recogniser's own handler is copied out before it is replaced, as the wrapper below has
      // to call it.
      auto ended = handlers.ended;
      // The recogniser hears of the end before the flag rises, so a test that sees the flag knows
      // the handler has returned. The flag is captured by shared pointer and not through this, so
      // the handler does not depend on the capture still being alive.
      handlers.ended = [ended, flag = ended_] {
        ended();
        flag->store(true);
        // Wakes the test's thread, which waits for events, to see the flag.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
      };
      inner_->start(std::move(handlers));
    }

   private:
    std::unique_ptr<AudioCapture> inner_;
    std::shared_ptr<std::atomic<bool>> ended_;
    bool fails_;
  };

  RecordedAudioInput recording_;
  // Atomic because the handler that sets it may run on another thread than the test that reads it.
  std::shared_ptr<std::atomic<bool>> ended_ = std::make_shared<std::atomic<bool>>(false);
  bool available_;
  bool fails_;
};

class PocketsphinxRecognizerTest : public ::testing::Test {
 protected:
  // The input is kept beside the recogniser so that hearAll can ask it for the end. SetUp has put
  // the manual clock into the providers by then, and the scheduler shared here runs on it.
  void make(std::shared_ptr<MarkedInput> input,
            SphinxModel model = SphinxModel::installedEnglish()) {
    input_ = std::move(input);
    recognizer_ = std::make_unique<PocketsphinxRecognizer>(model, input_,
                                                           std::make_shared<FixedPhrases>(kCatalog),
                                                           providers_.share(schedulerProvider));
  }

  void makeSaying(const QString& text) { make(std::make_shared<MarkedInput>(spokenSamples(text))); }

  bool initialize() {
    // The callbacks append to the same lists at each initialising, so a test that initialises
    // twice sees the reports of both in one sequence.
    return zelvo::testing::waitFor(
        recognizer_->initialize([this](const SpeechError& error) { errors_.append(error); },
                                [this](const QString& status) { statuses_.append(status); }));
  }

  void listen() {
    zelvo::testing::waitFor(
        recognizer_->listen(std::nullopt, ListenOptions{},
                            [this](const SpeechResult& result) { results_.append(result); }));
  }

  // Waits until the whole recording has been heard and every report about it has arrived.
  void hearAll() {
    // A failed ASSERT leaves only this helper, so the test that called it still runs on and may
    // report further failures.
    ASSERT_TRUE(waitUntil([this] { return input_->ended(); }));
    QCoreApplication::processEvents();
  }

  // Gives the first final result, or nothing while there are only partial ones.
  std::optional<SpeechResult> finalResult() const {
    for (const SpeechResult& result : results_) {
      if (result.final) {
        return result;
      }
    }
    return std::nullopt;
  }

  bool heardWordsBeforeTheEnd() const {
    return std::any_of(results_.begin(), results_.end(), [](const SpeechResult& result) {
      return !result.final && !result.words.isEmpty();
    });
  }

  void SetUp() override { time_.install(providers_); }

  // The clock and the providers are declared before the recogniser, so they are destroyed after it
  // and its scheduler stays valid to the end.
  ManualTime time_{QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC)};
  Providers providers_;
  std::shared_ptr<MarkedInput> input_;
  std::unique_ptr<PocketsphinxRecognizer> recognizer_;
  QStringList statuses_;
  QList<SpeechResult> results_;
  QList<SpeechError> errors_;
};

struct SpokenCase {
  QString said;
  QString written;
};

class RecognisesSpokenSearches : public PocketsphinxRecognizerTest,
                                 public ::testing::WithParamInterface<SpokenCase> {};

// Checks both sides of the limit: at 2,999 ms after the speech it still listens and has no final
// result, and 1 ms later it ends.
TEST_P(RecognisesSpokenSearches, HearsWordsAsTheyComeThenEndsThreeSecondsAfterTheSpeech) {
  makeSaying(GetParam().said);
  ASSERT_TRUE(initialize());
  listen();
  hearAll();
  EXPECT_TRUE(heardWordsBeforeTheEnd());

  time_.advance(2999ms);
  QCoreApplication::processEvents();
  EXPECT_FALSE(finalResult());
  EXPECT_EQ(statuses_, QStringList{speech_status::listening});

  time_.advance(1ms);
  // Waits instead of checking at once, since the closing reports may arrive after the clock's step
  // has returned.
  ASSERT_TRUE(waitUntil([this] { return statuses_.contains(speech_status::done); }));
  ASSERT_TRUE(finalResult());
  EXPECT_EQ(finalResult()->words, GetParam().written);
  // The whole list is compared, so a status that is repeated or out of order fails too.
  EXPECT_EQ(statuses_, (QStringList{speech_status::listening, speech_status::notListening,
                                    speech_status::done}));
  EXPECT_TRUE(errors_.isEmpty());
}

// The cases cover a name with a kind word after it, a name whose digit is spoken, a name of
// several words, and a kind word alone. Kind words come back as said, in small letters, while
// names take the catalogue's capitals.
INSTANTIATE_TEST_SUITE_P(Catalog, RecognisesSpokenSearches,
                         ::testing::Values(SpokenCase{u"comedy series"_s, u"Comedy series"_s},
                                           SpokenCase{u"pulse sports one"_s, u"Pulse Sports 1"_s},
                                           SpokenCase{u"the silent river"_s, u"The Silent River"_s},
                                           SpokenCase{u"movies"_s, u"movies"_s}));

TEST_F(PocketsphinxRecognizerTest, StopEndsAtOnceWithTheWordsHeardSoFar) {
  makeSaying(u"night train"_s);
  ASSERT_TRUE(initialize());
  listen();
  hearAll();
  // The clock is not moved in this test, so the final result can only come from the stop and not
  // from the pause.
  zelvo::testing::waitFor(recognizer_->stop());
  ASSERT_TRUE(waitUntil([this] { return finalResult().has_value(); }));
  EXPECT_EQ(finalResult()->words, u"Night Train"_s);
}

TEST_F(PocketsphinxRecognizerTest, CancelEndsWithoutAResult) {
  makeSaying(u"comedy series"_s);
  ASSERT_TRUE(initialize());
  listen();
  hearAll();
  zelvo::testing::waitFor(recognizer_->cancel());
  // Five seconds is well past the pause of three, so an end still pending after the cancel would
  // show up as a final result.
  time_.advance(5s);
  QCoreApplication::processEvents();
  EXPECT_FALSE(finalResult());
  EXPECT_EQ(statuses_, (QStringList{speech_status::listening, speech_status::notListening,
                                    speech_status::done}));
}

TEST_F(PocketsphinxRecognizerTest, ListensAgainAfterAnEarlierListeningWasCancelled) {
  makeSaying(u"the silent river"_s);
  ASSERT_TRUE(initialize());
  listen();
  // Cancels without waiting for the end of the recording, so the first listening may be cut off in
  // the middle.
  zelvo::testing::waitFor(recognizer_->cancel());
  // Partial words of the cancelled listening would otherwise satisfy the check for words heard in
  // the second one.
  results_.clear();
  // Each opening of the sheet initialises the recogniser again.
  ASSERT_TRUE(initialize());
  listen();
  hearAll();
  EXPECT_TRUE(heardWordsBeforeTheEnd());
  time_.advance(3s);
  ASSERT_TRUE(waitUntil([this] { return finalResult().has_value(); }));
  EXPECT_EQ(finalResult()->words, u"The Silent River"_s);
}

TEST_F(PocketsphinxRecognizerTest, AFailingCaptureIsAPermanentErrorWithoutAResult) {
  // The input says it is available and fails only when started, so initialising succeeds and the
  // error comes from listening.
  make(std::make_shared<MarkedInput>(QByteArray(), true, true));
  ASSERT_TRUE(initialize());
  listen();
  ASSERT_TRUE(waitUntil([this] { return !errors_.isEmpty(); }));
  EXPECT_TRUE(errors_.first().permanent);
  EXPECT_EQ(statuses_.last(), speech_status::notListening);
  EXPECT_FALSE(statuses_.contains(speech_status::done));
  // Passes the pause after the error, to show that no late result, not even an empty one, follows
  // it.
  time_.advance(5s);
  QCoreApplication::processEvents();
  EXPECT_TRUE(results_.isEmpty());
}

// Takes away one need at a time: first the device, with the model in place, then the acoustic
// model, with a device that says it is available.
TEST_F(PocketsphinxRecognizerTest, IsNotAvailableWithoutAModelOrAnInputDevice) {
  make(std::make_shared<MarkedInput>(QByteArray(), false));
  EXPECT_FALSE(initialize());

  SphinxModel missing = SphinxModel::installedEnglish();
  missing.acousticModel = u"/nonexistent/en-us"_s;
  make(std::make_shared<MarkedInput>(QByteArray()), missing);
  EXPECT_FALSE(initialize());
}

TEST_F(PocketsphinxRecognizerTest, ListsTheModelsLocaleAsItsOnlyOne) {
  make(std::make_shared<MarkedInput>(QByteArray()));
  const SpeechLocale english{.id = u"en-US"_s, .name = u"English (United States)"_s};
  EXPECT_EQ(zelvo::testing::waitFor(recognizer_->locales()), QList<SpeechLocale>{english});
  EXPECT_EQ(zelvo::testing::waitFor(recognizer_->systemLocale()), english);
}

}  // namespace
}  // namespace zelvo
