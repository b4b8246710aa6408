#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>
#include <ostream>
#include <vector>

#include "features/player/fake_player_engine.h"
#include "features/player/settings/player_settings_content.h"
#include "shared/l10n/app_localizations.h"
#include "support/qstring_printer.h"
#include "support/qstringlist_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::track;
using testing::tracksOf;

const AppLocalizationsEn kEnglishTexts;
const AppLocalizationsAr kArabicTexts;

// The choices as "label/detail/badge", a selected one marked with "*".
QStringList shown(const std::vector<PlayerSettingsChoice>& choices) {
  QStringList texts;
  for (const PlayerSettingsChoice& choice : choices) {
    QString text = choice.label;
    if (!choice.detail.isEmpty()) {
      text += u"/"_s + choice.detail;
    }
    if (!choice.badge.isEmpty()) {
      text += u"/"_s + choice.badge;
    }
    texts << (choice.selected ? u"*"_s + text : text);
  }
  return texts;
}

EngineTrack withChannels(EngineTrack audio, std::optional<int> decoded) {
  audio.decodedChannels = decoded;
  return audio;
}

EngineState stateOf(EngineTracks tracks, EngineTrackSelection selection = {},
                    std::optional<int> height = std::nullopt, double rate = 1.0) {
  EngineState state = EngineState::initial();
  state.tracks = std::make_shared<const EngineTracks>(std::move(tracks));
  state.track = std::move(selection);
  state.height = height;
  state.rate = rate;
  return state;
}

PlayerSettingsContent contentOf(const EngineState& state, bool live = false,
                                const AppLocalizations& l10n = kEnglishTexts) {
  return playerSettingsContent(l10n, state, live, AspectMode::Zoom, AppSettings());
}

TEST(PlayerSettingsContentTest, AudioOptionsNameEachRealTrackWithItsLayout) {
  const struct {
    const char* name;
    std::vector<EngineTrack> audio;
    QString selected;
    QStringList english;
    bool acts;
  } cases[] = {
      {"no real track: one automatic option that does nothing", {}, u"auto"_s, {u"*Auto"_s}, false},
      {"one unnamed track", {track(u"1"_s)}, u"1"_s, {u"*Track 1"_s}, true},
      {"layouts, the current one selected",
       {withChannels(track(u"1"_s, u"eng"_s), 6), withChannels(track(u"2"_s, u"fre"_s), 3),
        track(u"3"_s, std::nullopt, u"Commentary"_s)},
       u"2"_s,
       {u"English/5.1 Surround"_s, u"*French/3 ch Surround"_s, u"Commentary"_s},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerSettingsContent content =
        contentOf(stateOf(tracksOf({}, c.audio, {}), {.audio = c.selected}));
    EXPECT_EQ(shown(content.audio), c.english);
    EXPECT_EQ(content.audioTracks.size(), c.acts ? c.audio.size() : 0U);
  }
  const PlayerSettingsContent arabic = contentOf(
      stateOf(tracksOf({}, {withChannels(track(u"1"_s, u"fre"_s), 6)}, {}), {.audio = u"1"_s}),
      false, kArabicTexts);
  EXPECT_EQ(shown(arabic.audio), QStringList{u"*الفرنسية/محيطي 5.1"_s});
}

TEST(PlayerSettingsContentTest, SubtitleChipsShowEachLanguageInItsOwnName) {
  const std::vector<EngineTrack> subtitles{track(u"1"_s, u"fre"_s), track(u"2"_s, u"ara"_s),
                                           track(u"3"_s)};
  const struct {
    const char* name;
    std::vector<EngineTrack> subtitles;
    QString selected;
    QStringList chips;
  } cases[] = {
      {"no real track", {}, u"auto"_s, {u"*Off"_s}},
      {"off", subtitles, u"no"_s, {u"*Off"_s, u"Français"_s, u"العربية"_s, u"Track 3"_s}},
      {"one chosen", subtitles, u"2"_s, {u"Off"_s, u"Français"_s, u"*العربية"_s, u"Track 3"_s}},
      {"automatic", subtitles, u"auto"_s, {u"Off"_s, u"Français"_s, u"العربية"_s, u"Track 3"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EngineState state = stateOf(tracksOf({}, {}, c.subtitles), {.subtitle = c.selected});
    EXPECT_EQ(shown(contentOf(state).subtitles), c.chips);
    // The endonyms stay in Arabic; only "Off" and the unnamed track speak the interface language.
    QStringList arabic = c.chips;
    arabic.replaceInStrings(u"Off"_s, u"إيقاف"_s).replaceInStrings(u"Track 3"_s, u"المسار 3"_s);
    EXPECT_EQ(shown(contentOf(state, false, kArabicTexts).subtitles), arabic);
  }
  const PlayerSettingsContent content =
      contentOf(stateOf(tracksOf({}, {}, subtitles), {.subtitle = u"no"_s}));
  ASSERT_EQ(content.subtitleTracks.size(), 4U);
  EXPECT_EQ(content.subtitleTracks.front().id, u"no"_s);
  EXPECT_EQ(content.subtitleTracks.back().id, u"3"_s);
}

TEST(PlayerSettingsContentTest, SpeedsSelectOnlyAnExactRateAndLeaveLiveOut) {
  const struct {
    double rate;
    bool live;
    QStringList speeds;
  } cases[] = {
      {1.0, false, {u"0.5"_s, u".75"_s, u"*1×"_s, u"1.25"_s, u"1.5"_s, u"2×"_s}},
      {1.25, false, {u"0.5"_s, u".75"_s, u"1×"_s, u"*1.25"_s, u"1.5"_s, u"2×"_s}},
      {1.1, false, {u"0.5"_s, u".75"_s, u"1×"_s, u"1.25"_s, u"1.5"_s, u"2×"_s}},
      {1.0, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    const PlayerSettingsContent content =
        contentOf(stateOf(EngineTracks::none(), {}, std::nullopt, c.rate), c.live);
    QStringList speeds = shown(content.speeds);
    speeds.replaceInStrings(u"\u2066"_s, QString()).replaceInStrings(u"\u2069"_s, QString());
    EXPECT_EQ(speeds, c.speeds);
    EXPECT_EQ(content.speedValues.size(), c.live ? 0U : 6U);
  }
  const PlayerSettingsContent content = contentOf(stateOf(EngineTracks::none()));
  EXPECT_EQ(content.speeds[1].accessibleName, u"Playback speed \u2066.75\u2069"_s);
}

TEST(PlayerSettingsContentTest, QualityOffersTheSizedTracksHighestFirst) {
  const struct {
    const char* name;
    std::vector<EngineTrack> video;
    QString selected;
    std::optional<int> height;
    QStringList quality;
  } cases[] = {
      {"nothing known", {}, u"auto"_s, std::nullopt, {u"*Auto"_s}},
      {"one sized track", {track(u"1"_s, {}, {}, 1080)}, u"1"_s, 1080, {u"*Auto/1080p NOW"_s}},
      {"a track without a size does not count",
       {track(u"1"_s, {}, {}, 720), track(u"2"_s, {}, {}, 0)},
       u"1"_s,
       720,
       {u"*Auto/720p NOW"_s}},
      {"two sized tracks, automatic",
       {track(u"1"_s, {}, {}, 720), track(u"2"_s, {}, {}, 1080)},
       u"auto"_s,
       1079,
       {u"*Auto/1080p NOW"_s, u"1080p"_s, u"720p"_s}},
      {"two sized tracks, one chosen",
       {track(u"1"_s, {}, {}, 720), track(u"2"_s, {}, {}, 1080)},
       u"1"_s,
       469,
       {u"Auto/SD NOW"_s, u"1080p"_s, u"*720p"_s}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PlayerSettingsContent content =
        contentOf(stateOf(tracksOf(c.video, {}, {}), {.video = c.selected}, c.height));
    EXPECT_EQ(shown(content.quality), c.quality);
    ASSERT_EQ(content.qualityTracks.size(), content.quality.size());
    EXPECT_EQ(content.qualityTracks.front().id, u"auto"_s);
  }
  const PlayerSettingsContent arabic = contentOf(
      stateOf(tracksOf({track(u"1"_s, {}, {}, 2160)}, {}, {}), {}, 2160), false, kArabicTexts);
  EXPECT_EQ(shown(arabic.quality), QStringList{u"*تلقائي/4K الآن"_s});
}

TEST(PlayerSettingsContentTest, AspectChipsAndSubtitleLookFollowTheScreenAndTheSettings) {
  const AppSettings settings = AppSettings().copyWith(
      {.subtitleSize = SubtitleSize::large, .subtitleStyle = SubtitleStyle::box});
  const PlayerSettingsContent content = playerSettingsContent(kEnglishTexts, EngineState::initial(),
                                                              false, AspectMode::Wide, settings);
  EXPECT_EQ(shown(content.aspects), (QStringList{u"Fit"_s, u"Fill"_s, u"Zoom"_s, u"*16:9"_s}));
  EXPECT_EQ(content.aspectModes.back(), AspectMode::Wide);
  EXPECT_EQ(content.subtitleSize, SubtitleSize::large);
  EXPECT_EQ(content.subtitleStyle, SubtitleStyle::box);
}

}  // namespace
}  // namespace zelvo
