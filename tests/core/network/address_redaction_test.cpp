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
};

class RedactionTest : public testing::TestWithParam<RedactionCase> {};

TEST_P(RedactionTest, MasksCredentials) {
  EXPECT_EQ(redactAddresses(GetParam().text, GetParam().opened), GetParam().expected);
}

const QString kXtream = QStringLiteral("http://tv.invalid:8080/movie/alice/s3cret/77.mp4");

INSTANTIATE_TEST_SUITE_P(
    Texts, RedactionTest,
    testing::Values(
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
        RedactionCase{"NothingSecret", kXtream, u"Connection refused"_s, u"Connection refused"_s}),
    [](const testing::TestParamInfo<RedactionCase>& param) {
      return std::string(param.param.name);
    });

}  // namespace
}  // namespace zelvo
