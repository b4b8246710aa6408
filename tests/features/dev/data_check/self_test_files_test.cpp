/*
 * Pins down the generated self-test data exactly: a playlist of 3000 channels, one movie and one
 * episode, a one-line guide of 200 channels with 24 programmes each, and gzip output of that guide
 * at three levels. The playlist is split into lines and sampled by index, the guide is checked at
 * its start, its first channel boundary and its end, and the compressed bytes are checked through
 * their header and size.
 */
#include "features/dev/data_check/self_test_files.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

namespace zelvo {
namespace {

TEST(SelfTestFilesTest, PlaylistHasItsHeaderChannelsMovieAndEpisodeOneALine) {
  const QByteArray playlist = selfTestPlaylist();
  ASSERT_TRUE(playlist.endsWith('\n'));
  // Without dropping the final newline, split would add an empty last element and the count would
  // be 6006 instead of 6005.
  const QList<QByteArray> lines = playlist.chopped(1).split('\n');
  ASSERT_EQ(lines.size(), 1 + 2 * 3000 + 2 + 2);
  const struct {
    qsizetype line;
    QByteArray text;
  } cases[] = {
      {0, "#EXTM3U"},
      {1, R"(#EXTINF:-1 tvg-id="ch0" group-title="Group 0",Channel 0)"},
      {2, "http://selftest.invalid/live/u/p/0.ts"},
      {2 * 1234 + 1, R"(#EXTINF:-1 tvg-id="ch1234" group-title="Group 14",Channel 1234)"},
      {2 * 1234 + 2, "http://selftest.invalid/live/u/p/1234.ts"},
      {2 * 2999 + 1, R"(#EXTINF:-1 tvg-id="ch2999" group-title="Group 19",Channel 2999)"},
      {6001, R"(#EXTINF:-1 group-title="Movies",Some Movie (2026))"},
      {6002, "http://selftest.invalid/movie/u/p/1.mkv"},
      {6003, R"(#EXTINF:-1 group-title="Shows",Some Show S01E01)"},
      {6004, "http://selftest.invalid/series/u/p/2.mkv"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(lines[c.line], c.text);
  }
}

// One line, each channel followed by its day of programmes; the last programme of a channel ends
// at midnight of the next day.
TEST(SelfTestFilesTest, GuideIsOneLineOfChannelsEachWithItsDay) {
  const QByteArray guide = selfTestGuide();
  EXPECT_FALSE(guide.contains('\n'));
  EXPECT_TRUE(guide.startsWith(
      R"(<?xml version="1.0" encoding="UTF-8"?><tv><channel id="ch0"><display-name>Channel 0</display-name></channel>)"
      R"(<programme start="20261003000000 +0000" stop="20261003010000 +0000" channel="ch0"><title>Show 0</title></programme>)"));
  EXPECT_TRUE(guide.contains(
      R"(<programme start="20261003230000 +0000" stop="20261004000000 +0000" channel="ch0"><title>Show 23</title></programme>)"
      R"(<channel id="ch1"><display-name>Channel 1</display-name></channel>)"));
  EXPECT_TRUE(guide.endsWith(
      R"(<programme start="20261003230000 +0000" stop="20261004000000 +0000" channel="ch199"><title>Show 23</title></programme></tv>)"));
  // The opening bracket keeps the channel attributes of the programmes out of this count.
  EXPECT_EQ(guide.count("<channel "), 200);
  EXPECT_EQ(guide.count("<programme "), 200 * 24);
}

// gzip's header names the compression: no extra flags for zlib's level 6, "best" for level 9.
TEST(SelfTestFilesTest, GzipHeaderTellsTheLevel) {
  const QByteArray text = selfTestGuide();
  const struct {
    int level;
    char extraFlags;
  } cases[] = {{6, 0}, {9, 2}, {1, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const QByteArray compressed = gzipCompressed(text, c.level);
    // Fatal, since byte 8 is read below.
    ASSERT_GT(compressed.size(), 10);
    EXPECT_EQ(compressed.left(3), QByteArray("\x1f\x8b\x08"));
    // Level 1 expects 4, gzip's mark for the fastest compression.
    EXPECT_EQ(compressed[8], c.extraFlags);
    EXPECT_LT(compressed.size(), text.size() / 4);
  }
}

}  // namespace
}  // namespace zelvo
