/*
 * Drives the voice search sheet on a test screen and checks what it shows, when it closes and what
 * it hands back. Most tests replace the recogniser with a scripted one, which records the calls
 * made to it and lets the test send words, statuses and errors. The sheet's outcome is read from
 * properties of the host page beneath it, so it can still be read once the sheet is gone. Time
 * moves only when a test advances the screen, which is why reports are followed by a short step.
 * The last test puts the real offline recogniser in place.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <atomic>

#include "core/time/time_providers.h"
#include "shared/platform/speech/pocketsphinx_recognizer.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/voice_sheet_setup.h"
#include "support/spoken_audio.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

constexpr auto kOpen = 1s;  // the sheet rises and fades in less

class VoiceSheetTest : public ScreenTest {
 protected:
  // Opens the sheet over the stand-in page in the language, with the scripted recogniser.
  ScriptedSpeechRecognizer& open(ScriptedSpeechRecognizer::Script script = {},
                                 ScreenLanguage language = ScreenLanguage::english) {
    // The recogniser and the language are set before the page loads, since the sheet starts to
    // listen as it opens. The step that follows takes the sheet past its opening animation, so the
    // tests begin with it at rest.
    ScriptedSpeechRecognizer& recognizer = useScriptedRecognizer(screen, std::move(script));
    screen.setLanguage(language);
    screen.load(voiceSheetHost(), {}, kCompactWindow);
    screen.advance(kOpen);
    return recognizer;
  }

  // Reads the item's text property, so it serves only for items that are present and have one.
  QString text(QStringView name) const { return screen.item(name)->property("text").toString(); }
  QVariant result() const { return screen.item(u"voiceSheetHost")->property("result"); }
  // Counts how often the sheet has closed. A single closing may be caused by several reports, and
  // the count would show if it were handled twice.
  int closings() const { return screen.item(u"voiceSheetHost")->property("closings").toInt(); }
  // Looks the sheet up with find, which may give null, as a sheet that has closed is no longer
  // there.
  bool sheetOpen() const { return screen.find(u"voiceSheet") != nullptr; }
  bool orbActive() const { return screen.item(u"voiceOrb")->property("active").toBool(); }

  // Closing is given the same time as opening, after which the sheet must be gone from the screen.
  void closeAndSettle() { screen.advance(kOpen); }
};

TEST_F(VoiceSheetTest, ListensInTheLanguagesLocaleWithTheSearchOptions) {
  ScriptedSpeechRecognizer& recognizer = open();

  EXPECT_EQ(recognizer.calls().initialize, 1);
  EXPECT_EQ(recognizer.calls().localeId, u"en-US"_s);
  // Fails the test by throwing if listen was never called, since the options would then be empty.
  const ListenOptions options = recognizer.calls().options.value();
  EXPECT_TRUE(options.partialResults);
  EXPECT_EQ(options.mode, ListenMode::search);
  EXPECT_EQ(options.pauseFor, 3s);
  // No limit is set on the whole listening. Only the pause of three seconds ends it.
  EXPECT_FALSE(options.listenFor);
  EXPECT_FALSE(options.onDevice || options.cancelOnError || options.autoPunctuation ||
               options.haptics);
  EXPECT_EQ(options.sampleRate, 0);

  EXPECT_EQ(screen.item(u"voiceLocale")->property("label").toString(),
            u"English (United States)"_s);
  // The heading is compared in capitals, as it is shown.
  EXPECT_EQ(text(u"voiceHeading"), u"LISTENING…"_s);
  EXPECT_EQ(text(u"voiceWords"), u"…"_s);
  EXPECT_EQ(text(u"voiceHint"), u"Try “Pulse Sports 1” or “Comedy series”"_s);
  EXPECT_TRUE(screen.item(u"voiceHint")->isVisible());
  EXPECT_TRUE(orbActive());
  EXPECT_EQ(attached(screen.item(u"voiceStop"), u"Accessible.name"_s).toString(), u"Tap to stop"_s);
  EXPECT_EQ(attached(screen.item(u"voiceDismiss"), u"Accessible.name"_s).toString(), u"Dismiss"_s);
}

// What the recogniser offers, and the locale the sheet should choose from it.
struct LocaleCase {
  const char* name;
  ScreenLanguage language;
  QList<SpeechLocale> locales;
  std::optional<SpeechLocale> systemLocale;
  // Empty when listen should be called without a locale, which leaves the choice to the
  // recogniser.
  std::optional<QString> chosenId;
  QString chip;  // empty when no chip shows
};

class VoiceSheetLocaleTest : public VoiceSheetTest,
                             public ::testing::WithParamInterface<LocaleCase> {};

// The first locale whose id begins with the language's code is taken, whatever its capitals.
// Failing that it is the system's locale, and failing that none.
TEST_P(VoiceSheetLocaleTest, ChoosesTheFirstLocaleOfTheLanguageElseTheSystems) {
  const LocaleCase& c = GetParam();
  ScriptedSpeechRecognizer& recognizer =
      open({.locales = c.locales, .systemLocale = c.systemLocale}, c.language);

  // Listening starts even when no locale was found.
  EXPECT_EQ(recognizer.calls().listen, 1);
  EXPECT_EQ(recognizer.calls().localeId, c.chosenId);
  QQuickItem* chip = screen.item(u"voiceLocale");
  // The chip's item exists in each case, so it is its visibility that tells whether a locale is
  // shown.
  EXPECT_EQ(chip->isVisible(), !c.chip.isEmpty());
  EXPECT_EQ(chip->property("label").toString(), c.chip);
}

const SpeechLocale kEnglish{.id = u"en-US"_s, .name = u"English (United States)"_s};
const SpeechLocale kEgyptian{.id = u"ar-EG"_s, .name = u"Arabic (Egypt)"_s};
// Capitals and an underscore, unlike the other ids, to show that neither stops it from matching
// the language. The sheet must pass the id on as the recogniser wrote it.
const SpeechLocale kSaudi{.id = u"AR_SA"_s, .name = u"Arabic (Saudi Arabia)"_s};
const SpeechLocale kAragonese{.id = u"arg"_s, .name = u"Aragonese"_s};
const SpeechLocale kFrench{.id = u"fr-FR"_s, .name = u"French (France)"_s};

// The names become part of the test names, so they hold only letters. The first case has two
// Arabic locales and expects the earlier one, and the last has a locale of another language and no
// system locale to fall back on.
INSTANTIATE_TEST_SUITE_P(
    Locales, VoiceSheetLocaleTest,
    ::testing::Values(LocaleCase{"FirstArabic",
                                 ScreenLanguage::arabic,
                                 {kEnglish, kEgyptian, kSaudi},
                                 std::nullopt,
                                 u"ar-EG"_s,
                                 u"Arabic (Egypt)"_s},
                      LocaleCase{"IdInAnyCase",
                                 ScreenLanguage::arabic,
                                 {kEnglish, kSaudi},
                                 std::nullopt,
                                 u"AR_SA"_s,
                                 u"Arabic (Saudi Arabia)"_s},
                      // A code that merely begins with the language's letters counts as well.
                      LocaleCase{"LongerCode",
                                 ScreenLanguage::arabic,
                                 {kEnglish, kAragonese},
                                 std::nullopt,
                                 u"arg"_s,
                                 u"Aragonese"_s},
                      LocaleCase{"SystemsWhenNoneMatches",
                                 ScreenLanguage::english,
                                 {kFrench},
                                 kFrench,
                                 u"fr-FR"_s,
                                 u"French (France)"_s},
                      LocaleCase{"NoneAtAll",
                                 ScreenLanguage::arabic,
                                 {kEnglish},
                                 std::nullopt,
                                 std::nullopt,
                                 QString()}),
    [](const auto& test) { return std::string(test.param.name); });

// What the recogniser reports, then whether the sheet closed and with what.
struct ReportCase {
  // Used as the name of the test, so it must be unique among the cases and hold only letters,
  // digits or underscores.
  const char* name;
  std::function<void(ScriptedSpeechRecognizer&)> reports;
  // Taps the stop button after the reports. It is true only in cases whose reports leave the sheet
  // open, as the button would otherwise be closing with it.
  bool tapStop;
  bool closes;
  QString result;  // empty for nothing
  // Checked only when the reports leave the sheet open, and before the stop button is tapped.
  // Cases that close leave it empty.
  QString wordsShown;
};

class VoiceSheetReportTest : public VoiceSheetTest,
                             public ::testing::WithParamInterface<ReportCase> {};

// Sends the reports, checks the words line if the sheet should stay, taps stop if asked to, and
// then checks that the sheet has closed exactly when one of the two should close it.
TEST_P(VoiceSheetReportTest, ClosesOnceWithTheTrimmedWordsOrNothing) {
  const ReportCase& c = GetParam();
  ScriptedSpeechRecognizer& recognizer = open();
  c.reports(recognizer);
  screen.advance(16ms);
  if (!c.closes) {
    EXPECT_TRUE(sheetOpen());
    EXPECT_EQ(text(u"voiceWords"), c.wordsShown);
  }
  if (c.tapStop) {
    screen.click(u"voiceStop");
  }
  closeAndSettle();

  EXPECT_EQ(!sheetOpen(), c.closes || c.tapStop);
  if (c.closes || c.tapStop) {
    EXPECT_EQ(closings(), 1);
    // Nothing is a null result, not an empty string, so the host can tell a search from a closing
    // without words.
    EXPECT_EQ(result().isNull(), c.result.isEmpty());
    EXPECT_EQ(result().toString(), c.result);
    // The sheet stops the recogniser once on this path, even where the recogniser itself reported
    // that it was done. Dismissing, tested below, does not stop it at all.
    EXPECT_EQ(recognizer.calls().stop, 1);
    // The sheet that went cancelled the recogniser, whatever closed it.
    EXPECT_EQ(recognizer.calls().cancel, 1);
  }
}

// Empty words never close the sheet, whether they are final or followed by done, yet words of
// spaces alone do, and give nothing back. The partial case shows that the words line keeps the
// spaces as heard, while the result is trimmed.
INSTANTIATE_TEST_SUITE_P(
    Reports, VoiceSheetReportTest,
    ::testing::Values(ReportCase{"FinalWithWords",
                                 [](auto& r) { r.say(u"  comedy series "_s, true); },
                                 false,
                                 true,
                                 u"comedy series"_s,
                                 {}},
                      ReportCase{"FinalWithoutWordsStaysOpen", [](auto& r) { r.say(u""_s, true); },
                                 false, false, QString(), u"…"_s},
                      ReportCase{"DoneBeforeWordsStaysOpen",
                                 [](auto& r) { r.reportStatus(speech_status::done); },
                                 false,
                                 false,
                                 {},
                                 u"…"_s},
                      ReportCase{"DoneAfterPartialWords",
                                 [](auto& r) {
                                   // A partial result does not close the sheet by itself. The done
                                   // that follows closes it with the last words heard.
                                   r.say(u"pulse sports"_s);
                                   r.reportStatus(speech_status::done);
                                 },
                                 false,
                                 true,
                                 u"pulse sports"_s,
                                 {}},
                      ReportCase{"FinalAndDoneTogetherCloseOnce",
                                 [](auto& r) {
                                   // Both reports would close the sheet alone, and they arrive
                                   // with no step between them, so the count of closings must
                                   // still be one.
                                   r.say(u"drama"_s, true);
                                   r.reportStatus(speech_status::done);
                                 },
                                 false,
                                 true,
                                 u"drama"_s,
                                 {}},
                      ReportCase{"OnlySpacesCloseWithNothing",
                                 [](auto& r) { r.say(u"   "_s, true); },
                                 false,
                                 true,
                                 QString(),
                                 {}},
                      ReportCase{"StopAfterPartialWords", [](auto& r) { r.say(u" pulse sp "_s); },
                                 true, false, u"pulse sp"_s, u"“ pulse sp ”"_s},
                      ReportCase{"StopBeforeWords", [](auto&) {}, true, false, QString(), u"…"_s}),
    [](const auto& test) { return std::string(test.param.name); });

// Dismissing by the close button (true) or by Escape.
class VoiceSheetDismissTest : public VoiceSheetTest, public ::testing::WithParamInterface<bool> {};

// Words are already on show when the sheet is dismissed, so the null result proves that they are
// dropped and not handed back as they would be by the stop button.
TEST_P(VoiceSheetDismissTest, ReturnsNothingCancelsAndIgnoresLaterReports) {
  ScriptedSpeechRecognizer& recognizer = open();
  recognizer.say(u"comedy"_s);
  screen.advance(16ms);
  if (GetParam()) {
    screen.click(u"voiceDismiss");
  } else {
    screen.pressKey(Qt::Key_Escape);
  }
  closeAndSettle();

  EXPECT_FALSE(sheetOpen());
  EXPECT_EQ(closings(), 1);
  EXPECT_TRUE(result().isNull());
  // Dismissing only cancels, as the words heard so far are not wanted.
  EXPECT_EQ(recognizer.calls().stop, 0);
  EXPECT_EQ(recognizer.calls().cancel, 1);
  // The recogniser outlives the sheet: what it says now reaches nobody.
  recognizer.say(u"comedy series"_s, true);
  recognizer.reportStatus(speech_status::done);
  recognizer.reportError(true);
  // Gives a late report the time to take effect before the closings are counted again.
  screen.advance(16ms);
  EXPECT_EQ(closings(), 1);
}

INSTANTIATE_TEST_SUITE_P(ByButtonOrKey, VoiceSheetDismissTest, ::testing::Bool());

// Initialising answers "not available" (false) or throws (true).
class VoiceSheetUnavailableTest : public VoiceSheetTest,
                                  public ::testing::WithParamInterface<bool> {};

// Both ways of failing must look the same to the user: the reason in place of the words, no hint,
// no locale, and an emblem at rest. Listening is never tried.
TEST_P(VoiceSheetUnavailableTest, ShowsWhyAndStopReturnsNothing) {
  ScriptedSpeechRecognizer& recognizer = open({.available = false, .initializeThrows = GetParam()});

  EXPECT_EQ(recognizer.calls().listen, 0);
  EXPECT_EQ(text(u"voiceHeading"), u"VOICE SEARCH ISN’T AVAILABLE ON THIS DEVICE."_s);
  EXPECT_EQ(text(u"voiceWords"), u"Microphone access is needed for voice search."_s);
  EXPECT_FALSE(screen.item(u"voiceHint")->isVisible());
  EXPECT_FALSE(screen.item(u"voiceLocale")->isVisible());
  EXPECT_FALSE(orbActive());

  // The stop button still closes the sheet here, so the user is not left with a sheet that only
  // dismissing can end.
  screen.click(u"voiceStop");
  closeAndSettle();
  EXPECT_EQ(closings(), 1);
  EXPECT_TRUE(result().isNull());
}

INSTANTIATE_TEST_SUITE_P(AnsweredOrThrown, VoiceSheetUnavailableTest, ::testing::Bool());

// The heading is the same as when initialising fails, but the words line repeats the reason and
// does not speak of microphone access.
TEST_F(VoiceSheetTest, APermanentErrorShowsUntilAPassingOneClearsIt) {
  ScriptedSpeechRecognizer& recognizer = open();
  recognizer.reportError(true);
  screen.advance(16ms);
  EXPECT_EQ(text(u"voiceHeading"), u"VOICE SEARCH ISN’T AVAILABLE ON THIS DEVICE."_s);
  EXPECT_EQ(text(u"voiceWords"), u"Voice search isn’t available on this device."_s);
  EXPECT_FALSE(screen.item(u"voiceHint")->isVisible());
  EXPECT_FALSE(orbActive());

  // A passing error takes back the permanent one: the heading, the placeholder words and the
  // moving emblem return without a new status from the recogniser.
  recognizer.reportError(false);
  screen.advance(16ms);
  EXPECT_EQ(text(u"voiceHeading"), u"LISTENING…"_s);
  EXPECT_EQ(text(u"voiceWords"), u"…"_s);
  EXPECT_TRUE(orbActive());
}

// Initialising succeeds here and only listen throws. The sheet then stays open with its usual
// heading, and the emblem alone shows that nothing is being heard.
TEST_F(VoiceSheetTest, AFailureToListenLeavesTheHeadingWithTheEmblemAtRest) {
  ScriptedSpeechRecognizer& recognizer = open({.listenThrows = true});
  EXPECT_EQ(recognizer.calls().listen, 1);
  EXPECT_EQ(text(u"voiceHeading"), u"LISTENING…"_s);
  EXPECT_FALSE(orbActive());
  EXPECT_TRUE(sheetOpen());
}

// The three reports come with no step between them, and each must still be announced, so an
// announcement follows the change itself and not the next frame. The placeholder shown at first is
// not among them.
TEST_F(VoiceSheetTest, AnnouncesTheWordsLineWheneverItChanges) {
  ScriptedSpeechRecognizer& recognizer = open();
  recognizer.say(u"pulse"_s);
  recognizer.say(u"pulse sports"_s);
  recognizer.reportError(true);
  screen.advance(16ms);
  EXPECT_EQ(screen.item(u"voiceSheetHost")->property("announced").toStringList(),
            (QStringList{u"“pulse”"_s, u"“pulse sports”"_s,
                         u"Voice search isn’t available on this device."_s}));
}

// The emblem follows the status both ways while the sheet stays open, since no words have been
// heard that a closing could return.
TEST_F(VoiceSheetTest, FollowsTheRecognisersListeningState) {
  ScriptedSpeechRecognizer& recognizer = open();
  EXPECT_TRUE(orbActive());
  recognizer.reportStatus(speech_status::notListening);
  screen.advance(16ms);
  EXPECT_FALSE(orbActive());
  recognizer.reportStatus(speech_status::listening);
  screen.advance(16ms);
  EXPECT_TRUE(orbActive());
}

TEST_F(VoiceSheetTest, ShowsArabicTextsMirrored) {
  // The error is sent from the script's onListen, so the sheet already shows it once open has
  // returned and no further step is needed.
  open({.onListen = [](ScriptedSpeechRecognizer& r) { r.reportError(true); }},
       ScreenLanguage::arabic);
  EXPECT_EQ(text(u"voiceHeading"), u"البحث الصوتي غير متاح على هذا الجهاز."_s);
  EXPECT_EQ(screen.item(u"voiceStop")->property("label").toString(), u"اضغط للإيقاف"_s);
  // The close button sits at the start of the row's mirror: the left.
  EXPECT_LT(sceneRect(screen.item(u"voiceDismiss")).center().x(), kCompactWindow.width() / 2.0);
}

TEST_F(VoiceSheetTest, TheEmblemMovesWhileListeningAndStandsStillUnderReducedMotion) {
  open();
  QQuickItem* orb = screen.item(u"voiceOrb");
  // The emblem's position in its loop, which runs from 0 to 1.
  const qreal before = orb->property("t").toReal();
  screen.advance(550ms);
  const qreal later = orb->property("t").toReal();
  // A quarter of the loop in 550 ms makes a whole loop of 2.2 s. The tolerance of 0.02 is about 44
  // ms, which leaves room for the length of a frame.
  EXPECT_NEAR(later - before, 0.25, 0.02);

  screen.setReduceMotion(true);
  // One step lets the setting take effect before the position is read, so that a last movement is
  // not held against it. The second after that is long enough to show any that goes on.
  screen.advance(16ms);
  const qreal still = orb->property("t").toReal();
  screen.advance(1s);
  EXPECT_EQ(orb->property("t").toReal(), still);
}

// The offline English recogniser hears a spoken search from a recording in place of the
// microphone, listening for the account's names.
class RecordedPhrases final : public SpeechPhrases {
 public:
  // Holds "Comedy" but not "series", which the recogniser has to add as a kind word for the spoken
  // search to be understood.
  QCoro::Task<QStringList> phrases() override {
    co_return QStringList{u"Comedy"_s, u"Drama"_s, u"Pulse Sports 1"_s, u"Kids"_s};
  }
};

// Goes the whole way from recorded speech to the host's result, so it also covers how the real
// recogniser's partial words, final result and statuses suit the sheet.
TEST_F(VoiceSheetTest, TheOfflineRecogniserClosesTheSheetWithASpokenSearch) {
  auto recording = std::make_shared<RecordedAudioInput>(spokenSamples(u"comedy series"_s));
  // Replaced before the page loads, so that the sheet gets this recogniser when it opens. The
  // scheduler is the screen's own, which puts the pause after the speech on the same clock as the
  // sheet.
  screen.providers().override(
      speechRecognizerProvider,
      std::shared_ptr<SpeechRecognizer>(std::make_shared<PocketsphinxRecognizer>(
          SphinxModel::installedEnglish(), recording, std::make_shared<RecordedPhrases>(),
          screen.providers().share(schedulerProvider))));
  screen.load(voiceSheetHost(), {}, kCompactWindow);

  // The words show while it listens; the sheet closes 3 s after the speech.
  EXPECT_TRUE(settles([&] {
    // The sheet may have closed already by the time it is looked at, and its words line with it. A
    // missing item therefore counts as success, and the result checked at the end still proves
    // what was heard.
    const QQuickItem* words = screen.find(u"voiceWords");
    return !words || words->property("text").toString() == u"“comedy series”"_s;
  }));
  EXPECT_TRUE(settles([&] { return closings() == 1; }));
  // The name has the catalogue's capital and the kind word stays as spoken, as the recogniser
  // writes it in its final result.
  EXPECT_EQ(result().toString(), u"Comedy series"_s);
}

}  // namespace
}  // namespace zelvo::testing
