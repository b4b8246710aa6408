/*
 * Checks how audio, subtitle and video tracks are chosen from hand-built track lists. One table
 * feeds trackLanguage(), which turns a track's language tag or title into a two-letter code; a
 * second feeds chooseTracks(), whose language preferences are written in the same codes. The last
 * test covers the preference list that results when a language is picked, which has the shape
 * chooseTracks() takes.
 */
#include "features/player/controller/track_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/player/fake_player_engine.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::track;
using testing::tracksOf;

// Keeps an absent choice apart from the id "no": "(none)" means nothing was chosen for that kind,
// while "no" is the track that turns subtitles off.
QString idOrNone(const std::optional<EngineTrack>& chosen) {
  return chosen ? chosen->id : u"(none)"_s;
}

// The ids run 3 then 1, so a result sorted by id would fail.
TEST(TrackChoiceTest, RealTracksLeaveOutThePseudoTracksInOrder) {
  const EngineTracks tracks = tracksOf({}, {track(u"3"_s), track(u"1"_s)}, {});
  std::vector<QString> ids;
  for (const EngineTrack& real : realTracks(tracks.audio)) {
    ids.push_back(real.id);
  }
  EXPECT_EQ(ids, (std::vector<QString>{u"3"_s, u"1"_s}));
  EXPECT_TRUE(realTracks(EngineTracks::none().video).empty());
}

// A code of nullopt means neither text names a known language. GoogleTest builds the test's name
// from name, so it must be unique and free of spaces.
struct LanguageCase {
  const char* name;
  std::optional<QString> language;
  std::optional<QString> title;
  std::optional<QString> code;
};

class TrackLanguageTest : public ::testing::TestWithParam<LanguageCase> {};

// The title counts only when the language gives no code: "ENG " yields en although the title says
// Arabic, while "und" yields nothing and lets "türkçe" give tr. The text must match as a whole, so
// "english (commentary)" gives no code.
TEST_P(TrackLanguageTest, ReadsTheLanguageThenTheTitle) {
  const LanguageCase& item = GetParam();
  EXPECT_EQ(trackLanguage(track(u"1"_s, item.language, item.title)), item.code);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TrackLanguageTest,
    ::testing::Values(
        LanguageCase{"CapitalsAndABlankBeatTheTitle", u"ENG "_s, u"Arabic"_s, u"en"_s},
        LanguageCase{"TitleWithoutLanguage", std::nullopt, u"Deutsch"_s, u"de"_s},
        LanguageCase{"ANoteAfterTheNameIsNoName", u"english (commentary)"_s, std::nullopt,
                     std::nullopt},
        LanguageCase{"EmptyLanguageFallsToTheTitle", u"  "_s, u"Français"_s, u"fr"_s},
        LanguageCase{"UnknownLanguageFallsToTheTitle", u"und"_s, u"türkçe"_s, u"tr"_s},
        LanguageCase{"ArabicScript", u"العربية"_s, std::nullopt, u"ar"_s},
        LanguageCase{"ThreeLetterCodes", u"spa"_s, std::nullopt, u"es"_s},
        LanguageCase{"Ger", u"ger"_s, std::nullopt, u"de"_s},
        LanguageCase{"NeitherKnown", u"jpn"_s, u"Japanese"_s, std::nullopt},
        LanguageCase{"Nothing", std::nullopt, std::nullopt, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

struct ChoiceCase {
  const char* name;
  EngineTracks tracks;
  QStringList audioLanguages;
  std::optional<QString> subtitleLanguage;
  QString defaultQuality;
  QString audio;
  QString subtitle;
  QString video;
};

class ChooseTracksTest : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(ChooseTracksTest, FollowsTheRememberedChoices) {
  const ChoiceCase& item = GetParam();
  const TrackChoices choices =
      chooseTracks(item.tracks, item.audioLanguages, item.subtitleLanguage, item.defaultQuality);
  EXPECT_EQ(idOrNone(choices.audio), item.audio);
  // The subtitle choice is a plain track, not an optional: without a match it is the track "no",
  // where audio and video are left unset.
  EXPECT_EQ(choices.subtitle.id, item.subtitle);
  EXPECT_EQ(idOrNone(choices.video), item.video);
}

// The tags have three letters and the preferences two, so a match needs both brought to one form
// first.
const EngineTrack kEnglish = track(u"1"_s, u"eng"_s);
const EngineTrack kArabic = track(u"2"_s, u"ara"_s);
const EngineTrack kFrenchText = track(u"1"_s, u"fre"_s);

// Preference order beats list order: ar before en picks track 2 although English is listed first.
// For quality, a limit of 1080 over heights 720, 2160 and 1080 takes 1080; a limit of 480 over
// 1080 and 720 has nothing low enough and falls to 720. With "auto", or with a single track of
// known height, no video track is chosen.
INSTANTIATE_TEST_SUITE_P(
    Preferences, ChooseTracksTest,
    ::testing::Values(
        ChoiceCase{"FirstPreferredLanguageWins",
                   tracksOf({}, {kEnglish, kArabic}, {}),
                   {u"ar"_s, u"en"_s},
                   std::nullopt,
                   u"auto"_s,
                   u"2"_s,
                   u"no"_s,
                   u"(none)"_s},
        ChoiceCase{"SecondLanguageWhenTheFirstIsMissing",
                   tracksOf({}, {track(u"1"_s, u"fre"_s), kEnglish}, {}),
                   {u"ar"_s, u"en"_s},
                   std::nullopt,
                   u"auto"_s,
                   u"1"_s,
                   u"no"_s,
                   u"(none)"_s},
        ChoiceCase{"NoMatchLeavesAudioToTheEngine",
                   tracksOf({}, {track(u"1"_s, u"jpn"_s)}, {}),
                   {u"ar"_s},
                   std::nullopt,
                   u"auto"_s,
                   u"(none)"_s,
                   u"no"_s,
                   u"(none)"_s},
        ChoiceCase{"RememberedSubtitleFound",
                   tracksOf({}, {}, {kFrenchText}),
                   {},
                   u"fr"_s,
                   u"auto"_s,
                   u"(none)"_s,
                   u"1"_s,
                   u"(none)"_s},
        ChoiceCase{"RememberedSubtitleMissingTurnsThemOff",
                   tracksOf({}, {}, {kFrenchText}),
                   {},
                   u"de"_s,
                   u"auto"_s,
                   u"(none)"_s,
                   u"no"_s,
                   u"(none)"_s},
        ChoiceCase{"HighestNotAboveTheQuality",
                   tracksOf({track(u"1"_s, {}, {}, 720), track(u"2"_s, {}, {}, 2160),
                             track(u"3"_s, {}, {}, 1080)},
                            {}, {}),
                   {},
                   std::nullopt,
                   u"1080"_s,
                   u"(none)"_s,
                   u"no"_s,
                   u"3"_s},
        ChoiceCase{"EveryTrackHigherTakesTheLowest",
                   tracksOf({track(u"1"_s, {}, {}, 1080), track(u"2"_s, {}, {}, 720)}, {}, {}),
                   {},
                   std::nullopt,
                   u"480"_s,
                   u"(none)"_s,
                   u"no"_s,
                   u"2"_s},
        ChoiceCase{"AutoQualityKeepsTheVideo",
                   tracksOf({track(u"1"_s, {}, {}, 1080), track(u"2"_s, {}, {}, 720)}, {}, {}),
                   {},
                   std::nullopt,
                   u"auto"_s,
                   u"(none)"_s,
                   u"no"_s,
                   u"(none)"_s},
        ChoiceCase{"OneSizedTrackKeepsTheVideo",
                   tracksOf({track(u"1"_s, {}, {}, 1080), track(u"2"_s)}, {}, {}),
                   {},
                   std::nullopt,
                   u"720"_s,
                   u"(none)"_s,
                   u"no"_s,
                   u"(none)"_s}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(TrackChoiceTest, AChosenLanguageGoesFirst) {
  // A language already in the list moves to the front instead of appearing twice.
  EXPECT_EQ(audioLanguagesAfterChoosing(u"en"_s, {u"ar"_s, u"en"_s}),
            (QStringList{u"en"_s, u"ar"_s}));
  // A new language is put in front and the others keep their order.
  EXPECT_EQ(audioLanguagesAfterChoosing(u"fr"_s, {u"ar"_s, u"en"_s}),
            (QStringList{u"fr"_s, u"ar"_s, u"en"_s}));
  EXPECT_EQ(audioLanguagesAfterChoosing(u"ar"_s, {}), QStringList{u"ar"_s});
}

}  // namespace
}  // namespace zelvo
