/*
 * Checks how credentials are masked in a message, given the address that was being opened when the
 * message arose. Each case passes both to the redaction and compares the whole resulting text, so
 * a secret left in and an innocent word masked both fail. Two sources of masking are covered:
 * addresses inside the message, which are cleaned by their own shape, and credentials taken from
 * the opened address, which are masked wherever the message repeats them.
 */
#include "core/network/address_redaction.h"

#include <gtest/gtest.h>

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

struct RedactionCase {
  const char* name;
  QString opened;
  QString text;
  QString expected;

  // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
  // raw bytes of the struct.
  friend void PrintTo(const RedactionCase& row, std::ostream* out) { *out << row.name; }
};

class RedactionTest : public ::testing::TestWithParam<RedactionCase> {};

TEST_P(RedactionTest, MasksCredentials) {
  // Compared as std::string so that a failure prints both texts in readable form.
  EXPECT_EQ(redactAddresses(GetParam().text, GetParam().opened).toStdString(),
            GetParam().expected.toStdString());
}

// Its user name and password are the path segments alice and s3cret, which the cases using it
// expect to be masked outside addresses too.
const QString kXtream = QStringLiteral("http://tv.invalid:8080/movie/alice/s3cret/77.mp4");

INSTANTIATE_TEST_SUITE_P(
    Texts, RedactionTest,
    ::testing::Values(
        RedactionCase{"XtreamPathInAddress", kXtream,
                      u"Failed to open http://tv.invalid:8080/movie/alice/s3cret/77.mp4."_s,
                      u"Failed to open http://tv.invalid:8080/movie/***/***/77.mp4."_s},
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
        RedactionCase{"NothingSecret", kXtream, u"Connection refused"_s, u"Connection refused"_s},
        // A credential is masked where it stands whole, never inside another word.
        RedactionCase{"WholeOccurrencesOnly", u"http://u:pw9@h/x"_s,
                      u"Error decoding audio (u, pw9, upw9, pw9x)"_s,
                      u"Error decoding audio (***, ***, upw9, pw9x)"_s},
        RedactionCase{"EncodedSecretAfterAnEscape", u"http://h/live/alice/s3cret/1.ts"_s,
                      u"as%20alice%2Fs3cret"_s, u"as%20***%2F***"_s},
        // Only the query values that are credentials are secrets.
        RedactionCase{"OnlyCredentialQueryValues",
                      u"http://h/play.php?stream=1&username=alice&Password=s3cret&token=t0k"_s,
                      u"stream 1 of 1: alice, s3cret, t0k"_s, u"stream 1 of 1: ***, ***, ***"_s},
        // Xtream's other stream paths carry the user name and the password too.
        RedactionCase{
            "TimeshiftAndHlsPaths", u"http://h/x"_s,
            u"a http://h/timeshift/u/p/60/2026-03-01:20-00/7.ts b http://h/hls/u/p/7/i.m3u8"_s,
            u"a http://h/timeshift/***/***/60/2026-03-01:20-00/7.ts b http://h/hls/***/***/7/i.m3u8"_s},
        RedactionCase{"PlainStreamPaths", u"http://h/x"_s,
                      u"Failed to open http://h:8080/alice/s3cret/77 and http://h/bob/pw/78.ts."_s,
                      u"Failed to open http://h:8080/***/***/77 and http://h/***/***/78.ts."_s},
        RedactionCase{"OpenedHlsCredentialsElsewhere", u"http://h/hls/alice/s3cret/7/i.m3u8"_s,
                      u"alice: s3cret rejected"_s, u"***: *** rejected"_s},
        RedactionCase{"OpenedTimeshiftCredentialsElsewhere",
                      u"http://h/timeshift/alice/s3cret/60/2026-03-01:20-00/7.ts"_s,
                      u"alice: s3cret rejected"_s, u"***: *** rejected"_s},
        RedactionCase{"OpenedPlainPathCredentialsElsewhere", u"http://h:8080/alice/s3cret/77"_s,
                      u"alice: s3cret rejected"_s, u"***: *** rejected"_s},
        RedactionCase{"UpperCaseSchemeAndMarker", u"HTTP://H/LIVE/alice/s3cret/1.ts"_s,
                      u"Failed to open HTTP://H/LIVE/alice/s3cret/1.ts"_s,
                      u"Failed to open HTTP://H/LIVE/***/***/1.ts"_s},
        RedactionCase{"PicturePathsStay", u"http://h/logos/sky/news.png"_s,
                      u"Failed to open http://h/logos/sky/news.png"_s,
                      u"Failed to open http://h/logos/sky/news.png"_s}),
    [](const ::testing::TestParamInfo<RedactionCase>& param) {
      // The name becomes part of the test's name, so it must be unique within the suite and made
      // of letters and digits.
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace zelvo
