#include "features/player/engine/playback_text.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

struct RedactionCase {
  const char* name;
  QString opened;
  QString text;
  QString expected;
};

class RedactionTest : public testing::TestWithParam<RedactionCase> {};

TEST_P(RedactionTest, MasksCredentials) {
  EXPECT_EQ(redactPlaybackText(GetParam().text, GetParam().opened), GetParam().expected);
}

const QString kXtream = QStringLiteral("http://tv.example:8080/movie/alice/s3cret/77.mp4");

INSTANTIATE_TEST_SUITE_P(
    Texts, RedactionTest,
    testing::Values(
        RedactionCase{"XtreamPathInAddress", kXtream,
                      u"Failed to open http://tv.example:8080/movie/alice/s3cret/77.mp4."_s,
                      u"Failed to open http://tv.example:8080/movie/***/***/77.mp4."_s},
        RedactionCase{"LiveAndSeriesPaths", u"http://h/x"_s,
                      u"a http://h/live/u/p/1.ts b https://h/series/u/p/2.mkv"_s,
                      u"a http://h/live/***/***/1.ts b https://h/series/***/***/2.mkv"_s},
        RedactionCase{"UserInfoAndQueryGo", u"http://h/x"_s,
                      u"Failed to open http://bob:pw@h:1/get.php?username=bob&password=pw now"_s,
                      u"Failed to open http://h:1/get.php now"_s},
        RedactionCase{"SecretsOutsideAddresses", kXtream, u"user alice with s3cret refused"_s,
                      u"user *** with *** refused"_s},
        RedactionCase{"EncodedSecrets", u"http://h/live/al%20ice/p%40ss/1.ts"_s,
                      u"login al ice / p@ss / al%20ice / p%40ss"_s,
                      u"login *** / *** / *** / ***"_s},
        RedactionCase{"OpenedUserInfoAndQueryValues",
                      u"http://carol:hunter22@h/play?token=abc123xyz"_s,
                      u"carol hunter22 abc123xyz"_s, u"*** *** ***"_s},
        RedactionCase{"NothingSecret", kXtream, u"Connection refused"_s, u"Connection refused"_s}),
    [](const testing::TestParamInfo<RedactionCase>& param) {
      return std::string(param.param.name);
    });

struct LineCase {
  const char* prefix;
  const char* text;
  bool reported;
};

TEST(PlaybackTextTest, ReportsOnlyErrorLinesAboutTheFile) {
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
  };
  for (const LineCase& line : cases) {
    EXPECT_EQ(isPlaybackErrorLine(QString::fromUtf8(line.prefix), QString::fromUtf8(line.text)),
              line.reported)
        << line.prefix << ": " << line.text;
  }
}

TEST(PlaybackTextTest, PlaysOnlyNetworkSchemes) {
  for (const char* address :
       {"http://h/a.ts", "HTTPS://h/a.m3u8", "udp://@239.0.0.1:1234", "rtp://239.0.0.1:5004"}) {
    EXPECT_TRUE(isPlayableScheme(QString::fromUtf8(address))) << address;
  }
  for (const char* address : {"file:///etc/passwd", "/etc/passwd", "edl://a", "av://lavfi:x",
                              "memory://data", "ytdl://x", "rtmp://h/a", ""}) {
    EXPECT_FALSE(isPlayableScheme(QString::fromUtf8(address))) << address;
  }
}

TEST(PlaybackTextTest, HeaderLinesKeepTheirTextAndNeverBreakIntoNewLines) {
  const std::map<QString, QString> fields{
      {u"User-Agent"_s, u"T/1.0 (one, two; three)"_s},
      {u"Referer"_s, u"http://example.test/a,b"_s},
      {u"X-Injected"_s, u"a\r\nCookie: stolen=1"_s},
      {u"X-Bell"_s, u"a\u0007"_s},
      {u"Bad\nName"_s, u"value"_s},
      {QString(), u"value"_s},
  };
  EXPECT_EQ(headerFieldLines(fields), (QList<QByteArray>{"Referer: http://example.test/a,b",
                                                         "User-Agent: T/1.0 (one, two; three)"}));
}

}  // namespace
}  // namespace zelvo
