#include "features/player/settings/player_labels.h"

#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "features/player/fake_player_engine.h"
#include "shared/l10n/app_localizations.h"
#include "support/qstring_printer.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {

inline void PrintTo(const CaptionRun& run, std::ostream* out) {
  *out << (run.quality ? "quality " : "") << '"' << run.text.toStdString() << '"';
}

namespace {

using testing::track;
using testing::tracksOf;

const AppLocalizationsEn kEnglish;
const AppLocalizationsAr kArabic;

QString isolated(const QString& text) {
  return u"\u2066"_s + text + u"\u2069"_s;
}

TEST(PlayerLabelsTest, QualityFollowsThePictureHeight) {
  const struct {
    std::optional<int> height;
    std::optional<QString> quality;
    std::optional<QString> live;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt},
      {0, std::nullopt, std::nullopt},
      {-5, std::nullopt, std::nullopt},
      {1, u"SD"_s, u"SD"_s},
      {469, u"SD"_s, u"SD"_s},
      {470, u"480p"_s, u"480p"_s},
      {699, u"480p"_s, u"480p"_s},
      {700, u"720p"_s, u"720p"_s},
      {999, u"720p"_s, u"720p"_s},
      {1000, u"1080p"_s, u"FHD"_s},
      {1079, u"1080p"_s, u"FHD"_s},
      {1999, u"1080p"_s, u"FHD"_s},
      {2000, u"4K"_s, u"4K"_s},
      {2160, u"4K"_s, u"4K"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height.value_or(-1));
    EXPECT_EQ(qualityLabel(c.height), c.quality);
    EXPECT_EQ(liveQualityLabel(c.height), c.live);
  }
}

TEST(PlayerLabelsTest, SpeedSegmentsAreIsolatedLeftToRight) {
  const QString expected[] = {u"0.5"_s, u".75"_s, u"1×"_s, u"1.25"_s, u"1.5"_s, u"2×"_s};
  for (std::size_t i = 0; i < kPlaybackSpeeds.size(); ++i) {
    EXPECT_EQ(speedSegmentLabel(i), isolated(expected[i]));
  }
}

TEST(PlayerLabelsTest, TheSpeedChipStepsThroughTheSpeedsAndWrapsToTheSlowest) {
  // From 1.0 the chip reads 1.0×, 1.25×, 1.5×, 2.0×, 0.5×, 0.75× and comes back.
  double rate = 1.0;
  QStringList labels;
  for (int step = 0; step < 7; ++step) {
    labels << speedChipLabel(rate);
    rate = nextSpeed(rate);
  }
  QStringList expected;
  for (const QString& label :
       {u"1.0×"_s, u"1.25×"_s, u"1.5×"_s, u"2.0×"_s, u"0.5×"_s, u"0.75×"_s, u"1.0×"_s}) {
    expected << isolated(label);
  }
  EXPECT_EQ(labels, expected);
  // A rate set elsewhere is shown as it is and leads back into the list at its start.
  EXPECT_EQ(speedChipLabel(1.1), isolated(u"1.1×"_s));
  EXPECT_EQ(speedChipLabel(3.0), isolated(u"3.0×"_s));
  EXPECT_EQ(nextSpeed(1.1), 0.5);
  EXPECT_EQ(nextSpeed(3.0), 0.5);
}

TEST(PlayerLabelsTest, AspectModesCycleWithTheirLabelsInBothLanguages) {
  const struct {
    AspectMode mode;
    QString english;
    QString arabic;
    AspectMode next;
  } cases[] = {
      {AspectMode::Fit, u"Fit"_s, u"ملاءمة"_s, AspectMode::Fill},
      {AspectMode::Fill, u"Fill"_s, u"تمديد"_s, AspectMode::Zoom},
      {AspectMode::Zoom, u"Zoom"_s, u"تكبير"_s, AspectMode::Wide},
      {AspectMode::Wide, u"16:9"_s, u"16:9"_s, AspectMode::Fit},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(aspectLabel(kEnglish, c.mode), c.english);
    EXPECT_EQ(aspectLabel(kArabic, c.mode), c.arabic);
    EXPECT_EQ(nextAspect(c.mode), c.next);
  }
}

TEST(PlayerLabelsTest, TrackNamesComeFromTheLanguageThenTheTitleThenThePosition) {
  const struct {
    EngineTrack track;
    int index;
    QString english;
    QString arabic;
    QString endonym;
  } cases[] = {
      {track(u"1"_s, u"fre"_s), 0, u"French"_s, u"الفرنسية"_s, u"Français"_s},
      {track(u"2"_s, std::nullopt, u"  Deutsch "_s), 1, u"German"_s, u"الألمانية"_s, u"Deutsch"_s},
      {track(u"3"_s, u"xx"_s, u"  Director's commentary "_s), 2, u"Director's commentary"_s,
       u"Director's commentary"_s, u"Director's commentary"_s},
      {track(u"4"_s, std::nullopt, u"   "_s), 0, u"Track 1"_s, u"المسار 1"_s, u"Track 1"_s},
      {track(u"5"_s), 3, u"Track 4"_s, u"المسار 4"_s, u"Track 4"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.track.id.toStdString());
    EXPECT_EQ(trackName(kEnglish, c.track, c.index), c.english);
    EXPECT_EQ(trackName(kArabic, c.track, c.index), c.arabic);
    EXPECT_EQ(trackName(kEnglish, c.track, c.index, /*endonym=*/true), c.endonym);
  }
  EXPECT_EQ(trackName(kArabic, track(u"1"_s, u"fre"_s), 0, /*endonym=*/true), u"Français"_s);
}

TEST(PlayerLabelsTest, AudioLayoutComesFromTheDecodedCountElseTheStreams) {
  const struct {
    std::optional<int> decoded;
    std::optional<int> demuxed;
    std::optional<QString> english;
    std::optional<QString> arabic;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {1, std::nullopt, u"Mono"_s, u"أحادي"_s},
      {std::nullopt, 2, u"Stereo"_s, u"ستيريو"_s},
      {6, 2, u"5.1 Surround"_s, u"محيطي 5.1"_s},
      {8, std::nullopt, u"7.1 Surround"_s, u"محيطي 7.1"_s},
      {std::nullopt, 3, u"3 ch Surround"_s, u"محيطي 3 ch"_s},
  };
  for (const auto& c : cases) {
    EngineTrack audio = track(u"1"_s);
    audio.decodedChannels = c.decoded;
    audio.demuxChannels = c.demuxed;
    EXPECT_EQ(audioLayout(kEnglish, audio), c.english);
    EXPECT_EQ(audioLayout(kArabic, audio), c.arabic);
  }
}

TEST(PlayerLabelsTest, TheSubtitleChipNamesTheSelectedRealTrackElseReadsOff) {
  EngineState none = EngineState::initial();
  none.tracks = nullptr;
  EngineState pseudoOnly = EngineState::initial();
  pseudoOnly.tracks = std::make_shared<const EngineTracks>(EngineTracks::none());
  pseudoOnly.track.subtitle = u"no"_s;
  const auto withSubtitles = [](const QString& selected) {
    EngineState state = EngineState::initial();
    state.tracks = std::make_shared<const EngineTracks>(
        tracksOf({}, {}, {track(u"3"_s, u"fre"_s), track(u"4"_s), track(u"5"_s, u"ara"_s)}));
    state.track.subtitle = selected;
    return state;
  };
  const struct {
    const char* name;
    EngineState state;
    std::optional<QString> english;
    std::optional<QString> arabic;
  } cases[] = {
      {"no track lists", none, std::nullopt, std::nullopt},
      {"only the pseudo-tracks", pseudoOnly, std::nullopt, std::nullopt},
      {"subtitles off", withSubtitles(u"no"_s), u"Off"_s, u"إيقاف"_s},
      {"libmpv chooses", withSubtitles(u"auto"_s), u"Off"_s, u"إيقاف"_s},
      {"a track that is gone", withSubtitles(u"9"_s), u"Off"_s, u"إيقاف"_s},
      // Languages in their own names; an unnamed track by its place among the real tracks.
      {"French", withSubtitles(u"3"_s), u"Français"_s, u"Français"_s},
      {"unnamed", withSubtitles(u"4"_s), u"Track 2"_s, u"المسار 2"_s},
      {"Arabic", withSubtitles(u"5"_s), u"العربية"_s, u"العربية"_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(subtitleChipLabel(kEnglish, c.state), c.english);
    EXPECT_EQ(subtitleChipLabel(kArabic, c.state), c.arabic);
  }
}

// A state playing a picture `height` high with the given real audio tracks, the one with id
// `audio` selected.
EngineState playing(std::optional<int> height, std::vector<EngineTrack> audio,
                    const QString& selected = u"auto"_s) {
  EngineState state = EngineState::initial();
  state.height = height;
  state.tracks = std::make_shared<const EngineTracks>(tracksOf({}, std::move(audio), {}));
  state.track.audio = selected;
  return state;
}

std::shared_ptr<const PlayTarget> movieTarget() {
  return PlayTarget::movie(u"m1"_s);
}

TEST(PlayerLabelsTest, TheOnDemandCaptionJoinsWhatIsKnown) {
  NowPlaying movie{.target = movieTarget(), .title = u"Film"_s};
  movie.genre = u" Crime Drama / Thriller, Noir"_s;
  movie.year = 2021;
  NowPlaying bare{.target = movieTarget(), .title = u"Film"_s};
  NowPlaying episode{.target = PlayTarget::episode(u"s1"_s, u"e2"_s), .title = u"Show"_s};
  episode.episode = CatalogEpisode{
      .id = u"e2"_s, .seriesId = u"s1"_s, .season = 2, .episode = 5, .title = u"The Return"_s};
  const std::vector<EngineTrack> audio{track(u"1"_s), track(u"2"_s, u"ara"_s)};

  const struct {
    const char* name;
    const NowPlaying& nowPlaying;
    EngineState state;
    std::vector<CaptionRun> english;
  } cases[] = {
      {"movie with everything",
       movie,
       playing(1080, audio, u"2"_s),
       {{u"\u2068Crime Drama\u2069 · 2021 · "_s}, {u"1080p"_s, true}, {u" · Arabic"_s}}},
      {"no picture yet",
       movie,
       playing(std::nullopt, audio, u"2"_s),
       {{u"\u2068Crime Drama\u2069 · 2021 · Arabic"_s}}},
      // An unnamed track is named as the first one, whichever it is.
      {"automatic audio",
       movie,
       playing(720, audio, u"1"_s),
       {{u"\u2068Crime Drama\u2069 · 2021 · "_s}, {u"720p"_s, true}, {u" · Track 1"_s}}},
      {"audio not among the real tracks",
       movie,
       playing(720, audio, u"auto"_s),
       {{u"\u2068Crime Drama\u2069 · 2021 · "_s}, {u"720p"_s, true}}},
      {"episode",
       episode,
       playing(2160, {}),
       {{u"S2 · E5 · \u2068The Return\u2069 · "_s}, {u"4K"_s, true}}},
      // Nothing comes before: no separator leads the line.
      {"bare movie", bare, playing(480, audio, u"2"_s), {{u"480p"_s, true}, {u" · Arabic"_s}}},
      {"bare movie without picture", bare, playing(std::nullopt, audio, u"2"_s), {{u"Arabic"_s}}},
      {"nothing at all", bare, playing(std::nullopt, {}), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vodCaption(kEnglish, c.nowPlaying, c.state), c.english);
  }
  EXPECT_EQ(vodCaption(kArabic, episode, playing(std::nullopt, audio, u"2"_s)),
            std::vector<CaptionRun>{
                {u"\u2068م2\u2069 · \u2068ح5\u2069 · \u2068The Return\u2069 · العربية"_s}});
}

TEST(PlayerLabelsTest, TheLiveCaptionJoinsTheChannelNumberAndTheCategory) {
  const auto channel = [](std::optional<qint64> number, std::optional<QString> category) {
    NowPlaying item{.target = PlayTarget::live(u"ch"_s), .title = u"Capital"_s};
    item.channel = Channel{.id = u"ch"_s, .name = u"Capital"_s, .number = number};
    item.categoryName = std::move(category);
    return item;
  };
  const struct {
    const char* name;
    NowPlaying nowPlaying;
    QString english;
    QString arabic;
  } cases[] = {
      {"both", channel(104, u"News"_s), u"Channel 104 · \u2068News\u2069"_s,
       u"القناة 104 · \u2068News\u2069"_s},
      {"no number", channel(std::nullopt, u"News"_s), u"\u2068News\u2069"_s, u"\u2068News\u2069"_s},
      {"no category", channel(7, std::nullopt), u"Channel 7"_s, u"القناة 7"_s},
      {"an empty category", channel(7, u""_s), u"Channel 7"_s, u"القناة 7"_s},
      {"a number past int", channel(1LL << 40, u"News"_s), u"\u2068News\u2069"_s,
       u"\u2068News\u2069"_s},
      {"neither", channel(std::nullopt, std::nullopt), u""_s, u""_s},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(liveCaption(kEnglish, c.nowPlaying), c.english);
    EXPECT_EQ(liveCaption(kArabic, c.nowPlaying), c.arabic);
  }
}

}  // namespace
}  // namespace zelvo
