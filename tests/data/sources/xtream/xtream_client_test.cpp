/*
 * Runs XtreamClient against an HTTP server on the local machine. A test routes a canned body,
 * starts a call, blocks on its result with waitFor, and then checks the parsed value, the
 * failure's summary or the request the server recorded. The order matters: the route must be in
 * place before the call, and the recorded query is read after the wait. Server, HTTP client and
 * clock belong to the fixture, and GoogleTest builds a new fixture for each test, so routes and
 * clock changes do not carry over. The address test at the end sends no request.
 */
#include "data/sources/xtream/xtream_client.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <memory>
#include <string>
#include <vector>

#include "core/failure/failure.h"
#include "support/failure_summary.h"
#include "support/http_test_server.h"
#include "support/time/manual_clock.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

using testing::failureOf;
using testing::HttpTestServer;
using testing::Response;
using testing::summary;

QString apiPath() {
  return u"/player_api.php"_s;
}

QByteArray bytes(const QString& text) {
  return text.toUtf8();
}

// The moment the tests' clock reads.
const QDateTime kNow(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC);

class XtreamClientTest : public ::testing::Test {
 protected:
  // Builds a new client on the shared http_, so one test can use several logins against the same
  // server. A non-empty path plays a panel installed below the server's root.
  XtreamClient client(const QString& username = u"user"_s, const QString& password = u"pass"_s,
                      const QString& path = {}) {
    return XtreamClient(http_, XtreamCredentials(server_.url(path).toString(), username, password));
  }

  // Answers every API call with `body`.
  void answer(const QByteArray& body, int status = 200) {
    // Tests call this repeatedly and count on the newest body being the one served for the path.
    server_.route(apiPath(), Response{.status = status, .body = body});
  }

  // Reads the query in the encoded form the server recorded. Needs at least one finished request,
  // because there is no last element before that.
  QString lastQuery() const { return server_.requests().last().query; }

  HttpTestServer server_;
  HttpClient http_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>(kNow);
};

TEST_F(XtreamClientTest, RequestsCarryTheFormEncodedLoginAndAction) {
  // An empty array is accepted by all the calls below, the two info calls included, so no wait
  // throws and the query alone is under test.
  answer("[]");
  const XtreamClient plain = client();
  testing::waitFor(plain.liveStreams());
  EXPECT_EQ(lastQuery(), u"username=user&password=pass&action=get_live_streams"_s);
  testing::waitFor(plain.vodStreams());
  EXPECT_EQ(lastQuery(), u"username=user&password=pass&action=get_vod_streams"_s);
  testing::waitFor(plain.series());
  EXPECT_EQ(lastQuery(), u"username=user&password=pass&action=get_series"_s);
  testing::waitFor(plain.categories(ContentKind::live));
  EXPECT_EQ(lastQuery(), u"username=user&password=pass&action=get_live_categories"_s);
  testing::waitFor(plain.categories(ContentKind::movie));
  EXPECT_EQ(lastQuery(), u"username=user&password=pass&action=get_vod_categories"_s);
  testing::waitFor(plain.categories(ContentKind::series));
  EXPECT_EQ(lastQuery(), u"username=user&password=pass&action=get_series_categories"_s);
  testing::waitFor(plain.vodInfo(u"12"_s));
  EXPECT_EQ(lastQuery(), u"username=user&password=pass&action=get_vod_info&vod_id=12"_s);
  // The space in the id becomes a plus sign, as form encoding wants.
  testing::waitFor(plain.seriesInfo(u"a b"_s));
  EXPECT_EQ(lastQuery(), u"username=user&password=pass&action=get_series_info&series_id=a+b"_s);
  EXPECT_EQ(server_.requests().last().path, apiPath());

  // The name is encoded from its UTF-8 bytes, so U+00F6 becomes %C3%B6, while the tilde stays
  // bare. In the password the ampersand, equals sign and percent sign must be escaped or they
  // would split or corrupt the query, and a literal plus becomes %2B because a bare one stands for
  // a space.
  testing::waitFor(client(u"J\u00f6 Doe~"_s, u"a&b=c+d/%!*'()"_s).liveStreams());
  EXPECT_EQ(lastQuery(),
            u"username=J%C3%B6+Doe~&password=a%26b%3Dc%2Bd%2F%25%21%2A%27%28%29"
            u"&action=get_live_streams"_s);
  // A null password keeps its key but loses the equals sign.
  testing::waitFor(client(u"user"_s, QString()).liveStreams());
  EXPECT_EQ(lastQuery(), u"username=user&password&action=get_live_streams"_s);
}

TEST_F(XtreamClientTest, ServerPathStaysInFrontOfTheApiFile) {
  server_.route(u"/panel/v2/player_api.php"_s, Response{.body = "[]"});
  // The server path ends in a slash, and the request must still have a single slash before the
  // file name.
  testing::waitFor(client(u"u"_s, u"p"_s, u"/panel/v2/"_s).series());
  EXPECT_EQ(server_.requests().last().path, u"/panel/v2/player_api.php"_s);
}

TEST_F(XtreamClientTest, AuthenticateReadsTheAccount) {
  // The text "1" counts as a login just like the number. A missing status reads as Active, and
  // missing limits stay unset.
  answer(R"({"user_info":{"auth":"1"},"server_info":{"url":"x"}})");
  EXPECT_EQ(testing::waitFor(client().authenticate(clock_)),
            (XtreamAccountInfo{u"Active"_s, std::nullopt, std::nullopt}));
  // Logging in is the plain request with no action parameter.
  EXPECT_EQ(lastQuery(), u"username=user&password=pass"_s);

  const qint64 future = kNow.toSecsSinceEpoch() + 86400;
  answer(bytes(
      uR"({"user_info":{"auth":1,"status":"Trial","exp_date":"%1","max_connections":"2"}})"_s.arg(
          future)));
  const XtreamAccountInfo trial = testing::waitFor(client().authenticate(clock_));
  EXPECT_EQ(trial,
            (XtreamAccountInfo{u"Trial"_s, QDateTime::fromSecsSinceEpoch(future, Qt::UTC), 2}));
  // A trial account logs in without counting as active. The next check shows that the comparison
  // with "active" ignores case.
  EXPECT_FALSE(trial.isActive());
  EXPECT_TRUE((XtreamAccountInfo{u"ACTIVE"_s, {}, {}}).isActive());

  // All of these mean that the account has no end. Read as a timestamp, 0 would be 1970 and the
  // login would be refused as expired.
  for (const char* noExpiry : {"0", "\"0\"", "\"\"", "\"null\"", "null"}) {
    SCOPED_TRACE(noExpiry);
    answer(QByteArray(R"({"user_info":{"auth":1,"status":"Active","exp_date":)") + noExpiry + "}}");
    EXPECT_EQ(testing::waitFor(client().authenticate(clock_)).expiresAt, std::nullopt);
  }
}

TEST_F(XtreamClientTest, AuthenticateRefusals) {
  const qint64 future = kNow.toSecsSinceEpoch() + 86400;
  const qint64 past = kNow.toSecsSinceEpoch() - 86400;
  struct Case {
    QByteArray body;
    std::string failure;
  };
  // Only 1 as a number or text logs in, so true and "yes" are refused, and so is an empty or
  // misshapen answer. Expiry is decided before disabling: the status Expired wins over an end date
  // still a day ahead, and an end date a day ago wins over the status Disabled. A page that is not
  // JSON is a wrong server, not a wrong password.
  const Case cases[] = {
      {"", "InvalidCredentialsFailure"},
      {"   ", "InvalidCredentialsFailure"},
      {"[]", "InvalidCredentialsFailure"},
      {R"({"user_info":"x"})", "InvalidCredentialsFailure"},
      {R"({"user_info":[{"auth":1}]})", "InvalidCredentialsFailure"},
      {R"({"user_info":{}})", "InvalidCredentialsFailure"},
      {R"({"user_info":{"auth":0}})", "InvalidCredentialsFailure"},
      {R"({"user_info":{"auth":true}})", "InvalidCredentialsFailure"},
      {R"({"user_info":{"auth":"yes"}})", "InvalidCredentialsFailure"},
      {bytes(uR"({"user_info":{"auth":1,"status":"Expired","exp_date":%1}})"_s.arg(future)),
       "AccountExpiredFailure"},
      {bytes(uR"({"user_info":{"auth":1,"status":"Disabled","exp_date":%1}})"_s.arg(past)),
       "AccountExpiredFailure"},
      {R"({"user_info":{"auth":1,"status":"Disabled"}})", "AccountDisabledFailure"},
      {"<html>Login</html>", "NotIptvServerFailure message=Response is not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.toStdString());
    answer(c.body);
    EXPECT_EQ(failureOf(client().authenticate(clock_)), c.failure);
  }

  // The status still says Active, so the passed date alone must refuse the login, and the failure
  // must carry that date.
  answer(bytes(uR"({"user_info":{"auth":1,"status":"Active","exp_date":%1}})"_s.arg(past)));
  try {
    testing::waitFor(client().authenticate(clock_));
    ADD_FAILURE() << "logged in";
  } catch (const ZelvoFailure& failure) {
    // Must be an ASSERT, since the next line dereferences the result of as().
    ASSERT_TRUE(failure.is<AccountExpiredFailure>());
    EXPECT_EQ(failure.as<AccountExpiredFailure>()->expiresAt,
              QDateTime::fromSecsSinceEpoch(past, Qt::UTC));
  }
  answer(R"({"user_info":{"auth":1,"status":"BANNED"}})");
  try {
    testing::waitFor(client().authenticate(clock_));
    ADD_FAILURE() << "logged in";
  } catch (const ZelvoFailure& failure) {
    ASSERT_TRUE(failure.is<AccountDisabledFailure>());
    // The failure keeps the status in the server's own spelling.
    EXPECT_EQ(failure.as<AccountDisabledFailure>()->status, u"BANNED"_s);
  }
}

// The end of a subscription is judged by the clock the client is given, never by the computer's:
// each end below lies between the real time and the given clock's.
TEST_F(XtreamClientTest, ExpiryIsJudgedByTheGivenClock) {
  const auto utc = [](int year) { return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC); };
  struct Case {
    QDateTime end;
    QDateTime now;
    std::string outcome;
  };
  // An account ends once the clock is past its end date, so an end equal to the current second
  // still logs in.
  for (const Case& c : std::vector<Case>{
           {utc(2035), utc(2040), "AccountExpiredFailure"},
           {utc(2024), utc(2020), "no failure"},
           {utc(2024), utc(2024), "no failure"},  // ends at this very second
       }) {
    SCOPED_TRACE(c.now.toString(Qt::ISODate).toStdString());
    clock_->set(c.now);
    answer(bytes(uR"({"user_info":{"auth":1,"status":"Active","exp_date":%1}})"_s.arg(
        c.end.toSecsSinceEpoch())));
    EXPECT_EQ(failureOf(client().authenticate(clock_)), c.outcome);
  }
}

TEST_F(XtreamClientTest, RequestErrorsBecomeFailuresThatNameOnlyTheServer) {
  const std::string host = "host=127.0.0.1:" + std::to_string(server_.port());
  answer("nope", 500);
  // The summary is compared whole, so a user name or password appearing in it would break the
  // match.
  EXPECT_EQ(failureOf(client(u"secret-user"_s, u"secret-pass"_s).liveStreams()),
            "ServerErrorFailure status=500 " + host);
  // A 404 means that the API file is not there, so it is reported as a wrong kind of server,
  // unlike the 500 above.
  answer("nope", 404);
  EXPECT_EQ(failureOf(client().vodInfo(u"1"_s)), "NotIptvServerFailure message=HTTP 404");
  answer("{\"broken\":");
  const std::string broken = failureOf(client(u"secret-user"_s, u"secret-pass"_s).series());
  // The parser's wording after the prefix is left open; what matters is the kind of failure and
  // that neither credential shows up in it.
  EXPECT_EQ(broken.rfind("NotIptvServerFailure message=", 0), 0u) << broken;
  EXPECT_EQ(broken.find("secret"), std::string::npos);

  const XtreamClient refused(
      http_, XtreamCredentials(u"http://127.0.0.1:%1"_s.arg(HttpTestServer::closedPort()), u"u"_s,
                               u"p"_s));
  EXPECT_EQ(failureOf(refused.authenticate(clock_)).rfind("ConnectionRefusedFailure", 0), 0u);
}

TEST_F(XtreamClientTest, ListsAreParsedInTheBackground) {
  // The list is an object keyed by number. The entry without an id is dropped, and the second
  // channel has no catch-up days although it names 7, because its archive flag is 0.
  answer(R"({"1":{"stream_id":"1","name":"Arch","tv_archive":"1","tv_archive_duration":"7"},
             "2":{"stream_id":"2","name":"Off","tv_archive":0,"tv_archive_duration":7},
             "3":{"name":"no id"}})");
  const QList<CatalogChannel> channels = testing::waitFor(client().liveStreams());
  ASSERT_EQ(channels.size(), 2);
  EXPECT_EQ(channels[0].catchupDays, 7);
  EXPECT_EQ(channels[1].catchupDays, 0);
  EXPECT_EQ(channels[1].sortIndex, 1);

  answer(R"([{"category_id":"4","category_name":"Kids"}])");
  const QList<CatalogCategory> categories =
      testing::waitFor(client().categories(ContentKind::series));
  EXPECT_EQ(categories,
            (QList<CatalogCategory>{{u"4"_s, ContentKind::series, u"Kids"_s, 0, false}}));

  answer(R"({"info":{"name":"Show"},"episodes":{"3":[{"id":"e1"}]}})");
  const SeriesDetails details = testing::waitFor(client().seriesInfo(u"77"_s));
  EXPECT_EQ(details.series.name, u"Show"_s);
  ASSERT_EQ(details.episodes.size(), 1);
  // The answer does not name the series, so the episode takes the id passed to the call. Its
  // season 3 comes from the group key.
  EXPECT_EQ(details.episodes[0].seriesId, u"77"_s);
  EXPECT_EQ(details.seasons, (QList<SeasonInfo>{{3}}));

  // A blank body is an empty list, whereas a web page is a failure.
  answer("   ");
  EXPECT_TRUE(testing::waitFor(client().vodStreams()).isEmpty());
  answer("<html></html>");
  EXPECT_EQ(failureOf(client().seriesInfo(u"1"_s)),
            "NotIptvServerFailure message=Response is not JSON");
}

TEST_F(XtreamClientTest, StreamAndGuideAddresses) {
  const XtreamClient spaced(
      http_, XtreamCredentials(u"http://tv.example:8080/base"_s, u"John Doe"_s, u"p&ss!*"_s));
  const QString base = u"http://tv.example:8080/base"_s;
  // Path segments and queries are encoded differently. In a path the space becomes %20 and the
  // characters !* stay; in the guide address below the space becomes a plus sign and !* turns into
  // %21%2A. Movies and episodes without a known extension get mp4.
  EXPECT_EQ(spaced.liveUrl(u"17"_s), base + u"/live/John%20Doe/p%26ss!*/17.ts"_s);
  EXPECT_EQ(spaced.movieUrl(u"5"_s, u"mkv"_s), base + u"/movie/John%20Doe/p%26ss!*/5.mkv"_s);
  EXPECT_EQ(spaced.movieUrl(u"5"_s, std::nullopt), base + u"/movie/John%20Doe/p%26ss!*/5.mp4"_s);
  EXPECT_EQ(spaced.episodeUrl(u"9"_s, std::nullopt), base + u"/series/John%20Doe/p%26ss!*/9.mp4"_s);
  EXPECT_EQ(spaced.episodeUrl(u"9"_s, u"avi"_s), base + u"/series/John%20Doe/p%26ss!*/9.avi"_s);
  EXPECT_EQ(spaced.xmltvUri().toString(QUrl::FullyEncoded),
            base + u"/xmltv.php?username=John+Doe&password=p%26ss%21%2A"_s);
}

}  // namespace
}  // namespace zelvo
