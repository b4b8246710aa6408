#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <memory>
#include <string>

#include "core/failure/failure.h"
#include "data/core/http_client.h"
#include "data/sources/hostile_input_bytes.h"
#include "data/sources/xtream/xtream_client.h"
#include "data/sources/xtream/xtream_parsers.h"
#include "support/failure_summary.h"
#include "support/http_test_server.h"
#include "support/time/manual_clock.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing::k50MiB;
using testing::k8MiB;

// What every Xtream reader makes of one body, in one line: the number of categories, live
// streams, movies and series, whether the movie details have a plot, and the seasons and episodes
// of the series details; or the failure, which every reader must give alike.
std::string readAll(const QByteArray& body) {
  try {
    const auto categories = parseXtreamCategories({body, ContentKind::live}).size();
    const auto live = parseXtreamLiveStreams(body).size();
    const auto movies = parseXtreamVodStreams(body).size();
    const auto series = parseXtreamSeriesList(body).size();
    const MovieDetails movie = parseXtreamVodInfo(body);
    const SeriesDetails details = parseXtreamSeriesInfo({body, u"7"_s});
    return "categories=" + std::to_string(categories) + " live=" + std::to_string(live) +
           " movies=" + std::to_string(movies) + " series=" + std::to_string(series) +
           " plot=" + (movie.plot.isNull() ? "none" : std::string(movie.plot.utf8())) +
           " seasons=" + std::to_string(details.seasons.size()) +
           " episodes=" + std::to_string(details.episodes.size());
  } catch (const ZelvoFailure& failure) {
    return testing::summary(failure);
  }
}

const std::string kNothing = "categories=0 live=0 movies=0 series=0 plot=none seasons=0 episodes=0";

TEST(HostileXtreamTest, JsonOfTheWrongShapeAtTheTopGivesNothingOrNotJson) {
  const struct {
    QByteArray body;
    std::string outcome;
  } cases[] = {
      {"42", "NotIptvServerFailure message=Response is not JSON"},
      {"\"text\"", "NotIptvServerFailure message=Response is not JSON"},
      {"null", "NotIptvServerFailure message=Response is not JSON"},
      {"\xFF\xFE[\x00]\x00", "NotIptvServerFailure message=Response is not JSON"},
      {"[]", kNothing},
      {"{}", kNothing},
      {"[[]]", kNothing},
      {"[[[[{\"stream_id\":1}]]]]", kNothing},
      {R"([1, "x", null, true, false, 1.5, [], [{"stream_id":1,"category_id":1}]])", kNothing},
      {R"({"a":1,"b":[{"stream_id":1}],"info":[],"episodes":"x","seasons":7})", kNothing},
      {R"({"info":"x","episodes":[[["deep"]]],"seasons":[[1]]})", kNothing},
      {"[" + QByteArray("[").repeated(200) + QByteArray("]").repeated(200) + "]", kNothing},
  };
  for (const auto& [body, outcome] : cases) {
    EXPECT_EQ(readAll(body), outcome) << body.left(80).toStdString();
  }
}

TEST(HostileXtreamTest, BrokenOrTooDeepJsonFailsAsNotAnIptvServer) {
  const QByteArray cases[] = {
      "[" + QByteArray(100'000, '['),
      QByteArray("[").repeated(100'000) + QByteArray("]").repeated(100'000),
      R"([{"stream_id":1,}])",
      R"([{"stream_id":"\ud800"}])",
      R"([{"stream_id":1} trailing])",
      "[{\"stream_id\":\"1\"}" + QByteArray(1000, ' '),
  };
  for (const QByteArray& body : cases) {
    EXPECT_TRUE(readAll(body).starts_with("NotIptvServerFailure message="))
        << body.left(80).toStdString();
  }
}

TEST(HostileXtreamTest, FieldsOfTheWrongTypeOrRangeAreReadLeniently) {
  const struct {
    const char* label;
    QByteArray body;
    std::string outcome;
  } cases[] = {
      {"ids and names of every JSON type",
       R"([{"stream_id":[],"series_id":{},"category_id":true,"category_name":[1,{"a":null}],
            "name":{"x":[]},"num":{},"added":[],"rating":{},"epg_channel_id":7,"stream_icon":false,
            "tv_archive":[1],"tv_archive_duration":{},"year":[],"releaseDate":{},"plot":[],
            "backdrop_path":{"a":{"b":[]}},"container_extension":null}])",
       "categories=1 live=1 movies=1 series=1 plot=none seasons=0 episodes=0"},
      {"numbers beyond every range",
       R"([{"stream_id":1,"series_id":2,"category_id":3,"category_name":4,
            "num":1e308,"added":1.7976931348623157e308,"tv_archive":1,"tv_archive_duration":-1e308,
            "rating":1e308,"rating_5based":-1e308,"last_modified":"9223372036854775807",
            "year":18446744073709551615}])",
       "categories=1 live=1 movies=1 series=1 plot=none seasons=0 episodes=0"},
      {"times beyond the calendar",
       R"([{"stream_id":1,"series_id":2,"added":"8640000000001","last_modified":9223372036854775807},
           {"stream_id":2,"series_id":3,"added":"-9223372036854775808","last_modified":"1e300"}])",
       "categories=0 live=2 movies=2 series=2 plot=none seasons=0 episodes=0"},
      {"texts with NUL, escapes and malformed UTF-8",
       "[{\"stream_id\":\"a\\u0000b\",\"series_id\":\"\xC0\xAF\",\"name\":\"\xED\xA0\x80\","
       "\"category_id\":\"\\uD83D\\uDE00\",\"category_name\":\"\xFF\"}]",
       "categories=1 live=1 movies=1 series=1 plot=none seasons=0 episodes=0"},
      {"details of the wrong shape inside",
       R"({"info":{"plot":{"a":1},"duration":"1:xx","duration_secs":"1e300",
            "backdrop_path":[[],{},null,"b"]},
           "seasons":[1,"a",{"season_number":{}},{"season_number":"1e300"},null],
           "episodes":{"1":"x","2":7,"3":{"a":{"id":"e1","info":[]}},"x":[{"id":"e2","info":"y"}],
                       "1e30":[{"id":"e3","season":[],"episode_num":1e300,"title":{}}],
                       "4":[[{"id":"nested"}],null,{"id":null}]}})",
       "categories=0 live=0 movies=0 series=0 plot={a: 1} seasons=2 episodes=3"},
      {"numbers too big for a double", R"([{"stream_id":1e999,"series_id":-1e999,"num":1e999}])",
       "categories=0 live=1 movies=1 series=1 plot=none seasons=0 episodes=0"},
  };
  for (const auto& [label, body, outcome] : cases) {
    EXPECT_EQ(readAll(body), outcome) << label;
  }
}

TEST(HostileXtreamTest, DurationsBeyondTheRangeOfSecondsGiveNone) {
  for (const QByteArray& duration :
       {"1:2:3:4:5:6:7:8:9:10:11:12:13:14:15:16:17:18"_ba, "1:9223372036854775807"_ba}) {
    EXPECT_EQ(parseXtreamVodInfo(R"({"info":{"duration":")" + duration + R"("}})").durationSecs,
              std::nullopt);
    const SeriesDetails details = parseXtreamSeriesInfo(
        {R"({"episodes":[[{"id":"e","info":{"duration":")" + duration + R"("}}]]})", u"7"_s});
    EXPECT_EQ(details.episodes.value(0).durationSecs, std::nullopt);
  }
}

TEST(HostileXtreamTest, FiftyMegabytesWithoutANewlineStayBounded) {
  const QList<CatalogChannel> channels = parseXtreamLiveStreams(
      testing::joined({R"([{"stream_id":")", QByteArray(k50MiB, '7'), R"("}])"}));
  ASSERT_EQ(channels.size(), 1);
  EXPECT_EQ(channels[0].id.utf8().size(), size_t(k50MiB));
  EXPECT_TRUE(parseXtreamLiveStreams(QByteArray(k8MiB, ' ')).isEmpty());
  EXPECT_THROW(parseXtreamLiveStreams(QByteArray(k8MiB, '[')), ZelvoFailure);
}

// The login answer, read on the calling thread, in one line: the account or the failure.
std::string loginWith(const QByteArray& body) {
  testing::HttpTestServer server;
  server.route(u"/player_api.php"_s, testing::Response{.body = body});
  HttpClient http;
  XtreamClient client(http, XtreamCredentials(server.url().toString(), u"u"_s, u"p"_s));
  try {
    const auto clock =
        std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
    const XtreamAccountInfo info = testing::waitFor(client.authenticate(clock));
    return "status=" + info.status.toStdString() + " expires=" +
           (info.expiresAt ? info.expiresAt->toString(Qt::ISODate).toStdString() : "none") +
           " connections=" + (info.maxConnections ? std::to_string(*info.maxConnections) : "none");
  } catch (const ZelvoFailure& failure) {
    return testing::summary(failure);
  }
}

TEST(HostileXtreamTest, LoginAnswersOfTheWrongShapeOrRangeRefuseOrReadLeniently) {
  const struct {
    const char* label;
    QByteArray body;
    std::string outcome;
  } cases[] = {
      {"user info nested in a list", R"([{"user_info":{"auth":1}}])", "InvalidCredentialsFailure"},
      {"auth as a list or object", R"({"user_info":{"auth":[1],"status":{"a":1}}})",
       "InvalidCredentialsFailure"},
      {"auth far beyond 1", R"({"user_info":{"auth":4294967297}})", "InvalidCredentialsFailure"},
      {"an expiry beyond the calendar",
       R"({"user_info":{"auth":1,"exp_date":"99999999999999999999","max_connections":1e300}})",
       "status=Active expires=none connections=none"},
      {"an expiry at the largest integer",
       R"({"user_info":{"auth":1,"exp_date":9223372036854775807,"max_connections":"-1"}})",
       "status=Active expires=none connections=-1"},
      {"a status of every type", R"({"user_info":{"auth":"1.0","status":[["Banned"]]}})",
       "status=[[Banned]] expires=none connections=none"},
  };
  for (const auto& [label, body, outcome] : cases) {
    EXPECT_EQ(loginWith(body), outcome) << label;
  }
}

}  // namespace
}  // namespace zelvo
