/*
 * Pins down the text rules around playback: which log lines count as errors, which addresses may
 * be played, how a scheme is lowered and how header fields become lines. The tests share no state.
 * The first three loop over their inputs and print the one that failed, while the last compares a
 * whole list at once.
 */
#include "features/player/engine/playback_text.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// One log line and the expected answer. The prefix alone doesn't decide: "vd" is reported for a
// decoding error but not for "Could not open codec."
struct LineCase {
  const char* prefix;
  const char* text;
  bool reported;
};

TEST(PlaybackTextTest, ReportsOnlyErrorLinesAboutTheFile) {
  // The last row guards the option hints above it: "a--b.ts" holds two dashes inside an address,
  // so dashes alone must not make a line count as a hint.
  const LineCase cases[] = {
      {"file", "Cannot open file", true},
      {"stream", "Failed to open http://h/a.", true},
      {"cplayer", "Failed to recognize file format.", true},
      {"vd", "Error while decoding frame!", true},
      {"ad", "Error decoding audio.", true},
      {"ffmpeg", "tcp: Connection to tcp://127.0.0.1:1 failed: Connection refused", true},
      {"ffmpeg", "http: HTTP error 404 Not Found", false},
      {"ao/alsa", "Playback open error: No such file or directory", false},
      {"vd", "Could not open codec.", false},
      {"cplayer", "Could not open/initialize audio device -> no sound.", false},
      {"stream", "   \n", false},
      {"demux", "Something else", false},
      // Hints for libmpv's command line say nothing to our users.
      {"stream", "Use the --load-unsafe-playlists option to load it anyway.", false},
      {"cplayer", "Not opening 'a.edl' due to --access-references=no.", false},
      {"file", "Failed to open http://h/a--b.ts.", true},
  };
  for (const LineCase& line : cases) {
    EXPECT_EQ(isPlaybackErrorLine(QString::fromUtf8(line.prefix), QString::fromUtf8(line.text)),
              line.reported)
        << line.prefix << ": " << line.text;
  }
}

TEST(PlaybackTextTest, PlaysOnlyNetworkSchemes) {
  // The upper-case HTTPS row requires the scheme to match whatever its case.
  for (const char* address :
       {"http://h/a.ts", "HTTPS://h/a.m3u8", "udp://@239.0.0.1:1234", "rtp://239.0.0.1:5004"}) {
    EXPECT_TRUE(isPlayableScheme(QString::fromUtf8(address))) << address;
  }
  // Local paths, mpv's own protocols such as edl, av and memory, and an empty address are refused;
  // so is rtmp, although it names a network stream.
  for (const char* address : {"file:///etc/passwd", "/etc/passwd", "edl://a", "av://lavfi:x",
                              "memory://data", "ytdl://x", "rtmp://h/a", ""}) {
    EXPECT_FALSE(isPlayableScheme(QString::fromUtf8(address))) << address;
  }
}

TEST(PlaybackTextTest, SchemesGoToLowerCaseAndTheRestStaysAsWritten) {
  // Paths and queries can be case-sensitive, so "/Live/U/P" and "A=B" must survive. Text without a
  // scheme, including ":x" with nothing before the colon, comes back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"HTTP://H/Live/U/P/1.ts?A=B", "http://H/Live/U/P/1.ts?A=B"},
      {"Https://h/a.m3u8", "https://h/a.m3u8"},
      {"udp://@239.0.0.1:1234", "udp://@239.0.0.1:1234"},
      {"no scheme", "no scheme"},
      {":x", ":x"},
      {"", ""},
  };
  for (const auto& [address, expected] : cases) {
    EXPECT_EQ(withLowerCaseScheme(QString::fromUtf8(address)).toStdString(), expected) << address;
  }
}

TEST(PlaybackTextTest, HeaderLinesKeepTheirTextAndNeverBreakIntoNewLines) {
  // Only two of the six fields come out. A line break or control character in a value, a line
  // break in a name, or an empty name drops the whole field instead of trimming it.
  const std::map<QString, QString> fields{
      {u"User-Agent"_s, u"T/1.0 (one, two; three)"_s},
      {u"Referer"_s, u"http://example.test/a,b"_s},
      {u"X-Injected"_s, u"a\r\nCookie: stolen=1"_s},
      {u"X-Bell"_s, u"a\u0007"_s},
      {u"Bad\nName"_s, u"value"_s},
      {QString(), u"value"_s},
  };
  // The order is that of the map's keys, so Referer comes before User-Agent; commas inside values
  // are not escaped.
  EXPECT_EQ(headerFieldLines(fields), (QList<QByteArray>{"Referer: http://example.test/a,b",
                                                         "User-Agent: T/1.0 (one, two; three)"}));
}

}  // namespace
}  // namespace zelvo
