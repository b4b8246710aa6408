/*
 * Tests the functions that turn libmpv's reports into an EngineState, and the back-off for live
 * streams, without a running player. Each fold takes a state and one report and returns the next
 * state, so the tests chain folds or compare before and after. Separate readers convert libmpv's
 * loosely typed values and have to cope with missing or absurd ones. LiveReopen keeps its own
 * state between calls, so its tests depend on the order of loaded(), played() and ended().
 */
#include "features/player/engine/engine_state.h"

#include <gtest/gtest.h>

#include <QVariantMap>
#include <limits>

#include "features/player/engine/live_reopen.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

using std::chrono::milliseconds;

EngineTrack real(const QString& id) {
  return {.id = id};
}

EngineTracks withAudio() {
  EngineTracks tracks = EngineTracks::none();
  tracks.audio.push_back(real(QStringLiteral("1")));
  return tracks;
}

EngineTracks withSubtitleOnly() {
  EngineTracks tracks = EngineTracks::none();
  tracks.subtitle.push_back(real(QStringLiteral("1")));
  return tracks;
}

// Each call allocates a new shared list, so two states with equal tracks hold different pointers.
// The equality test below relies on this.
EngineState holding(const EngineTracks& tracks) {
  EngineState state = EngineState::initial();
  state.tracks = std::make_shared<const EngineTracks>(tracks);
  return state;
}

TEST(EngineStateTest, EmptiedTrackListKeepsRealAudioOrVideoLists) {
  const EngineState withReal = holding(withAudio());
  // This compares pointers, not contents: the fold must hand back the very same list.
  EXPECT_EQ(foldTracks(withReal, EngineTracks::none()).tracks, withReal.tracks)
      << "the list reported at the end of a file leaves the real one";

  const EngineState subtitlesOnly = holding(withSubtitleOnly());
  EXPECT_EQ(*foldTracks(subtitlesOnly, EngineTracks::none()).tracks, EngineTracks::none())
      << "only real audio or video lists are kept";

  const EngineState fresh = foldTracks(EngineState::initial(), EngineTracks::none());
  // Also a pointer comparison, which holds because initial() shares one list between calls and the
  // fold keeps the old pointer when the contents are equal.
  EXPECT_EQ(fresh.tracks, EngineState::initial().tracks) << "an equal list is no change";

  EXPECT_EQ(*foldTracks(EngineState::initial(), withAudio()).tracks, withAudio());
}

TEST(EngineStateTest, AllAutoSelectionIsIgnoredOnlyAfterTheEnd) {
  EngineState playing = EngineState::initial();
  playing.track = {
      .video = QStringLiteral("1"), .audio = QStringLiteral("2"), .subtitle = QStringLiteral("no")};
  EngineState ended = playing;
  ended.completed = true;

  // The empty braces are a default selection, the all-auto one. After the end it is dropped; in
  // the next check, during play, the same value is taken over.
  EXPECT_EQ(foldSelection(ended, {}).track, ended.track);
  EXPECT_EQ(foldSelection(playing, {}).track, EngineTrackSelection{});
  // One field that is not auto is enough for a selection to count after the end.
  const EngineTrackSelection other{.video = QStringLiteral("auto"),
                                   .audio = QStringLiteral("1"),
                                   .subtitle = QStringLiteral("auto")};
  EXPECT_EQ(foldSelection(ended, other).track, other);
}

TEST(EngineStateTest, BufferingFollowsCacheCoreAndEnd) {
  EngineState state = EngineState::initial();
  ASSERT_TRUE(state.buffering) << "an engine starts buffering";
  EXPECT_TRUE(foldCoreIdle(state, true).buffering) << "an idle core says nothing";
  EXPECT_FALSE(foldCoreIdle(state, false).buffering) << "a running core has its data";

  // The running core clears buffering first, so the true below can only come from the cache pause.
  state = foldPausedForCache(foldCoreIdle(state, false), true);
  EXPECT_TRUE(state.buffering);
  state.playing = true;
  // Both playing and buffering are true at this point, so the checks show that the end clears
  // them.
  const EngineState ended = foldEndReached(state, true);
  EXPECT_TRUE(ended.completed);
  EXPECT_FALSE(ended.playing);
  EXPECT_FALSE(ended.buffering);
}

TEST(EngineStateTest, EqualityComparesTrackListsByContent) {
  const EngineState a = holding(withAudio());
  const EngineState b = holding(withAudio());
  // Without different pointers, the next check would also pass if equality compared only
  // addresses.
  ASSERT_NE(a.tracks, b.tracks);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, holding(withSubtitleOnly()));
}

TEST(EngineStateTest, ReadsTrackListOfLibmpv) {
  const QVariantList list{
      QVariantMap{
          {u"id"_s, 1LL}, {u"type"_s, u"video"_s}, {u"demux-w"_s, 1920LL}, {u"demux-h"_s, 1080LL}},
      QVariantMap{{u"id"_s, 2LL},
                  {u"type"_s, u"audio"_s},
                  {u"lang"_s, u"ara"_s},
                  {u"title"_s, u"Arabic"_s},
                  {u"demux-channel-count"_s, 2LL},
                  {u"audio-channels"_s, 6LL}},
      QVariantMap{{u"id"_s, 3LL}, {u"type"_s, u"sub"_s}, {u"lang"_s, u"fre"_s}},
      QVariantMap{{u"type"_s, u"audio"_s}},                    // no id: skipped
      QVariantMap{{u"id"_s, 4LL}, {u"type"_s, u"unknown"_s}},  // no kind of ours
      QVariant(u"not a track"_s),
  };
  const EngineTracks tracks = tracksFromTrackList(list);
  // Each kind starts with the auto and no entries, so one real track makes three and sits at index
  // 2.
  ASSERT_EQ(tracks.video.size(), 3u);
  EXPECT_EQ(tracks.video[0], EngineTrack::autoTrack());
  EXPECT_EQ(tracks.video[1], EngineTrack::noTrack());
  EXPECT_EQ(tracks.video[2], (EngineTrack{.id = u"1"_s, .width = 1920, .height = 1080}));
  ASSERT_EQ(tracks.audio.size(), 3u);
  EXPECT_EQ(tracks.audio[2], (EngineTrack{.id = u"2"_s,
                                          .title = u"Arabic"_s,
                                          .language = u"ara"_s,
                                          .decodedChannels = 6,
                                          .demuxChannels = 2}));
  ASSERT_EQ(tracks.subtitle.size(), 3u);
  EXPECT_EQ(tracks.subtitle[2].language, QStringLiteral("fre"));
  EXPECT_EQ(tracksFromTrackList(QVariant()), EngineTracks::none());
}

TEST(EngineStateTest, ReadsPictureSizeAndDurations) {
  EXPECT_EQ(pictureSize(QVariantMap{{u"w"_s, 1280LL}, {u"h"_s, 720LL}}), (std::pair{1280, 720}));
  EXPECT_EQ(pictureSize(QVariant()), std::nullopt);
  EXPECT_EQ(pictureSize(QVariantMap{{u"w"_s, 1280LL}}), std::nullopt);
  // Both sides must be present and a negative one is refused, so no half-known size gets through.
  EXPECT_EQ(pictureSize(QVariantMap{{u"w"_s, -1LL}, {u"h"_s, 720LL}}), std::nullopt);

  // 12.3456 s is 12345.6 ms, which rounds to the nearest millisecond instead of being cut to
  // 12345.
  EXPECT_EQ(secondsToDuration(12.3456), milliseconds{12346});
  EXPECT_EQ(secondsToDuration(QVariant()), milliseconds{0});
  EXPECT_EQ(secondsToDuration(-2.0), milliseconds{0});
  // Converting infinity or NaN to an integer is undefined in C++, so these must be caught before
  // the conversion; the huge value below is capped for the same reason.
  EXPECT_EQ(secondsToDuration(std::numeric_limits<double>::infinity()), milliseconds{0});
  EXPECT_EQ(secondsToDuration(std::numeric_limits<double>::quiet_NaN()), milliseconds{0});
  EXPECT_EQ(secondsToDuration(1e300), milliseconds{1'000'000'000'000'000LL});
}

TEST(EngineStateTest, AnEndCountsOnlyWithinTheLastFivePercentOrQuarterSecond) {
  // The larger allowance applies, and its edge counts as the end. For 60,000 ms, 5 % is 3,000, so
  // the end starts at 57,000; for 2,000 ms, 5 % is just 100, so the 250 ms rule sets it at 1,750.
  const struct {
    qint64 position;
    qint64 length;
    bool end;
  } cases[] = {
      {3'420'000, 3'600'000, true},   // 95 % of an hour
      {3'419'999, 3'600'000, false},  //
      {37'000, 60'000, false},        // cut off at 62 %
      {57'000, 60'000, true},         //
      {1'900, 2'000, true},           // a 2 s clip's last frame at 10 frames a second
      {1'750, 2'000, true},           // a quarter of a second short
      {1'749, 2'000, false},          //
      {2'020, 3'000, false},          //
      {3'019, 3'000, true},           // the sound runs a little past the picture
      {0, 0, true},                   // no known length: nothing to measure against
      {37'000, 0, true},              //
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reachesTheEnd(milliseconds{c.position}, milliseconds{c.length}), c.end)
        << c.position << " of " << c.length;
  }
}

TEST(LiveReopenTest, FirstOpenThatNeverPlayedFails) {
  LiveReopen reopen;
  reopen.loaded();
  // No value means give up; otherwise ended() returns the wait before the next reopen.
  EXPECT_EQ(reopen.ended(), std::nullopt);
}

// played() is called just once, before the first end, so the reopens bring no playback: the wait
// doubles from 500 to 2000 ms and the fourth end gives up.
TEST(LiveReopenTest, BacksOffAndFailsAfterThreeFruitlessReopens) {
  LiveReopen reopen;
  reopen.loaded();
  reopen.played();
  EXPECT_EQ(reopen.ended(), milliseconds{500});
  reopen.loaded();
  EXPECT_EQ(reopen.ended(), milliseconds{1000});
  reopen.loaded();
  EXPECT_EQ(reopen.ended(), milliseconds{2000});
  reopen.loaded();
  EXPECT_EQ(reopen.ended(), std::nullopt);
}

TEST(LiveReopenTest, ReopenThatPlaysStartsTheBackOffAgain) {
  LiveReopen reopen;
  reopen.loaded();
  reopen.played();
  EXPECT_EQ(reopen.ended(), milliseconds{500});
  reopen.loaded();
  EXPECT_EQ(reopen.ended(), milliseconds{1000});
  reopen.loaded();
  // Playing again clears the count, so the next wait is 500 ms and not 2000.
  reopen.played();
  EXPECT_EQ(reopen.ended(), milliseconds{500});

  // reset() also forgets that the stream ever played, so the next end counts as a failed first
  // open.
  reopen.reset();
  reopen.loaded();
  EXPECT_EQ(reopen.ended(), std::nullopt) << "a new address has not played";
}

}  // namespace
}  // namespace zelvo
