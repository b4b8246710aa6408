#include "data/core/http_client.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <span>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "core/failure/failure.h"
#include "core/failure/transport_error.h"
#include "data/core/download_bounds.h"
#include "data/core/http_response_checks.h"
#include "data/core/network_error_mapping.h"
#include "support/environment_variable.h"
#include "support/failure_summary.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/forward_proxy.h"
#include "support/gzip.h"
#include "support/http_test_server.h"
#include "support/message_log.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

using testing::EnvironmentVariable;
using testing::HeaderList;
using testing::HttpTestServer;
using testing::Interruption;
using testing::Response;
using testing::Trickle;

using testing::failureOf;
using testing::summary;

// Every text a failed request produces: the thrown error's, what it wraps, and the failure's.
std::string allTexts(const std::exception_ptr& error) {
  std::string texts;
  try {
    std::rethrow_exception(error);
  } catch (const TransportError& transportError) {
    texts += transportError.what();
    if (transportError.underlying()) {
      texts += " | " + allTexts(transportError.underlying());
    }
  } catch (const std::exception& other) {
    texts += other.what();
  }
  return texts + " | " + ZelvoFailure::from(error).toString().toStdString();
}

// Runs the request, which must fail, and hands back what it threw.
template <typename T>
std::exception_ptr errorOf(QCoro::Task<T> task) {
  try {
    testing::waitFor(std::move(task));
  } catch (...) {
    return std::current_exception();
  }
  ADD_FAILURE() << "the request succeeded";
  return std::make_exception_ptr(std::runtime_error("no failure"));
}

TransportErrorKind transportKindOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const TransportError& transportError) {
    return transportError.kind();
  } catch (...) {
  }
  ADD_FAILURE() << "not a transport error";
  return TransportErrorKind::Unknown;
}

constexpr QFileDevice::Permissions kGroupAndOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QByteArray bodyOfSize(qsizetype size) {
  QByteArray body;
  for (qsizetype index = 0; index < size; ++index) {
    body += char('a' + index % 26);
  }
  return body;
}

class HttpClientTest : public ::testing::Test {
 protected:
  std::string hostPort() const { return "127.0.0.1:" + std::to_string(server.port()); }

  HttpTestServer server;
  HttpClient client{HttpClientOptions{.connectTimeout = 2s, .receiveTimeout = 2s}};
};

TEST_F(HttpClientTest, SendsTheFixedHeadersWhateverTheRequestAdds) {
  server.route(u"/api"_s, Response{.body = "ok"});
  const HttpHeaders extra = {
      {"range", "bytes=0-9"}, {"user-agent", "Other/2.0"}, {"ACCEPT", "text/html"}};

  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/api"_s), extra)), "ok");

  ASSERT_EQ(server.requests().size(), 1);
  const auto& request = server.requests().front();
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.header("User-Agent"), "Zelvo/1.0 (Android; IPTV player)");
  EXPECT_EQ(request.header("Accept"), "*/*");
  EXPECT_EQ(request.header("Range"), "bytes=0-9");
  qsizetype fixedHeaders = 0;
  for (const auto& [name, value] : request.headers) {
    const QByteArray lower = name.toLower();
    fixedHeaders += lower == "user-agent" || lower == "accept" ? 1 : 0;
  }
  EXPECT_EQ(fixedHeaders, 2);
}

TEST_F(HttpClientTest, ReusesTheConnectionForTheNextRequest) {
  server.route(u"/a"_s, Response{.body = "first"});
  server.route(u"/b"_s, Response{.body = "second"});

  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/a"_s))), "first");
  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/b"_s))), "second");

  ASSERT_EQ(server.requests().size(), 2);
  EXPECT_EQ(server.requests()[0].connection, server.requests()[1].connection);
}

TEST_F(HttpClientTest, AReusedConnectionNeverReadsAnotherAnswersLeftoverBytes) {
  // The first answer lies about its length: what follows it looks like the next answer.
  server.route(u"/a"_s, Response{.headers = {{"Content-Length", "5"}},
                                 .body = "firstHTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nevil"});
  server.route(u"/b"_s, Response{.body = "second"});

  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/a"_s))), "first");
  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/b"_s))), "second");
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(HttpClientTest, AnAddressWithCredentialsAnswersABasicChallenge) {
  server.route(u"/guide.xml"_s, [](const testing::Request& request) {
    if (request.header("Authorization") != "Basic " + QByteArray("joe:pa55 word").toBase64()) {
      return Response{.status = 401, .headers = {{"WWW-Authenticate", "Basic realm=\"tv\""}}};
    }
    return Response{.body = "<tv/>"};
  });
  QUrl url = server.url(u"/guide.xml"_s);
  url.setUserName(u"joe"_s);
  url.setPassword(u"pa55 word"_s);

  EXPECT_EQ(testing::waitFor(client.get(url)), "<tv/>");
}

TEST_F(HttpClientTest, GoesThroughTheProxyTheEnvironmentNames) {
  testing::ForwardProxy proxy;
  server.route(u"/player_api.php"_s, Response{.body = "through"});
  const EnvironmentVariable httpProxy("http_proxy", proxy.address());
  {
    const EnvironmentVariable noProxy("no_proxy", "");
    EXPECT_EQ(testing::waitFor(client.get(server.url(u"/player_api.php?action=a"_s))), "through");
    ASSERT_EQ(proxy.forwarded().size(), 1);
    EXPECT_EQ(proxy.forwarded().front(), server.url(u"/player_api.php?action=a"_s));
  }
  const EnvironmentVariable noProxy("no_proxy", "localhost,127.0.0.1");
  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/player_api.php?action=b"_s))), "through");
  EXPECT_EQ(proxy.forwarded().size(), 1) << "no_proxy names the server";
  EXPECT_EQ(server.requests().size(), 2);
}

TEST_F(HttpClientTest, AKeptConnectionTheServerClosedIsNotUsedAgain) {
  // The server closes the connection after the response without saying so beforehand.
  server.route(u"/once"_s,
               Response{.body = "ok", .rawHead = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n"});

  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/once"_s))), "ok");
  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/once"_s))), "ok");

  ASSERT_EQ(server.requests().size(), 2);
  EXPECT_NE(server.requests()[0].connection, server.requests()[1].connection);
}

TEST_F(HttpClientTest, FollowsFiveRedirectsButNotSix) {
  server.route(u"/end"_s, Response{.body = "arrived"});
  server.routeRedirectChain(u"/five"_s, 5, u"/end"_s);
  server.routeRedirectChain(u"/six"_s, 6, u"/end"_s, 301);

  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/five"_s))), "arrived");
  EXPECT_EQ(failureOf(client.get(server.url(u"/six"_s))), "NotIptvServerFailure message=HTTP 301");
}

TEST_F(HttpClientTest, FollowsOnlyRedirectsToWebAddresses) {
  server.route(u"/files/end"_s, Response{.body = "arrived"});
  server.route(u"/files/relative"_s, Response{.status = 307, .headers = {{"Location", "end"}}});
  server.route(u"/away"_s, Response::redirect(302, QUrl(u"file:///etc/hostname"_s)));
  server.route(u"/nowhere"_s, Response{.status = 302});

  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/files/relative"_s))), "arrived");
  EXPECT_EQ(failureOf(client.get(server.url(u"/away"_s))), "NotIptvServerFailure message=HTTP 302");
  EXPECT_EQ(failureOf(client.get(server.url(u"/nowhere"_s))),
            "NotIptvServerFailure message=HTTP 302");
  EXPECT_EQ(server.requests().size(), 4) << "each refused redirect was asked for once";
}

TEST_F(HttpClientTest, FollowsRedirectsBetweenHttpsAndHttp) {
  HttpClient trusting(HttpClientOptions{.connectTimeout = 2s, .receiveTimeout = 2s},
                      HttpTestServer::certificate().toPem());
  HttpTestServer secure(HttpTestServer::Security::Tls);
  server.route(u"/plain"_s, Response{.body = "plain"});
  secure.route(u"/secure"_s, Response{.body = "secure"});
  secure.route(u"/to-plain"_s, Response::redirect(302, server.url(u"/plain"_s)));
  server.route(u"/to-secure"_s, Response::redirect(301, secure.url(u"/secure"_s)));

  EXPECT_EQ(testing::waitFor(trusting.get(secure.url(u"/to-plain"_s))), "plain");
  EXPECT_EQ(testing::waitFor(trusting.get(server.url(u"/to-secure"_s))), "secure");
}

TEST_F(HttpClientTest, ASelfSignedCertificateIsRefusedClearly) {
  HttpTestServer untrusted(HttpTestServer::Security::Tls);
  untrusted.route(u"/api"_s, Response{.body = "never"});

  const std::exception_ptr error = errorOf(client.get(untrusted.url(u"/api"_s)));

  EXPECT_EQ(transportKindOf(error), TransportErrorKind::BadCertificate);
  EXPECT_NE(allTexts(error).find("The server's certificate is not trusted"), std::string::npos)
      << allTexts(error);
  EXPECT_EQ(summary(ZelvoFailure::from(error)), "TlsFailure");
  EXPECT_TRUE(untrusted.requests().isEmpty());
}

TEST_F(HttpClientTest, AFailureAfterARedirectIsWhatHappenedAtTheTarget) {
  HttpTestServer untrusted(HttpTestServer::Security::Tls);
  untrusted.route(u"/end"_s, Response{.body = "never"});
  server.route(u"/cut"_s, Response{.interruption = Interruption::dropBeforeHeaders()});
  QUrl closed = server.url(u"/end"_s);
  closed.setPort(HttpTestServer::closedPort());
  struct Case {
    const char* name;
    QUrl target;
    std::string failure;  // the host is the one the request was sent to
  };
  const Case cases[] = {
      {"refused", closed, "ConnectionRefusedFailure host=" + hostPort()},
      {"untrusted certificate", untrusted.url(u"/end"_s), "TlsFailure"},
      {"dropped", server.url(u"/cut"_s),
       "NotIptvServerFailure message=Connection closed before the response was complete"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.route(u"/moved"_s, Response::redirect(302, c.target));

    EXPECT_EQ(failureOf(client.get(server.url(u"/moved"_s))), c.failure);
  }
}

TEST_F(HttpClientTest, AWholeBodyBeyondTheLimitIsRefused) {
  HttpClient limited(
      HttpClientOptions{.connectTimeout = 2s, .receiveTimeout = 2s, .maxBodyBytes = 1000});
  const QByteArray large = bodyOfSize(5000);
  // Announced too long, it is refused before any of it is read.
  server.route(u"/announced"_s,
               Response{.body = large, .interruption = Interruption::stallAfter(0)});
  server.route(u"/chunked"_s, Response{.body = large, .chunkSize = 700});
  server.route(u"/at-limit"_s, Response{.body = bodyOfSize(1000), .chunkSize = 300});

  for (const QString& target : {u"/announced"_s, u"/chunked"_s}) {
    SCOPED_TRACE(target.toStdString());
    EXPECT_EQ(failureOf(limited.get(server.url(target))),
              "NotIptvServerFailure message=The response is too large");
    const auto stream = testing::waitFor(limited.stream(server.url(target)));
    EXPECT_EQ(failureOf(stream->readBody()),
              "NotIptvServerFailure message=The response is too large");
  }
  EXPECT_EQ(testing::waitFor(limited.get(server.url(u"/at-limit"_s))).size(), 1000);

  // Read piece by piece, a body has no limit.
  QTemporaryDir folder;
  testing::waitFor(limited.download(server.url(u"/chunked"_s), folder.filePath(u"guide.xml"_s)));
  EXPECT_EQ(testing::readFileContents(folder.filePath(u"guide.xml"_s)), large);
}

// What a request ends with: the body it read, or its failure.
std::string outcomeOf(QCoro::Task<QByteArray> request) {
  try {
    return "body " + testing::waitFor(std::move(request)).toStdString();
  } catch (...) {
    return summary(ZelvoFailure::from(std::current_exception()));
  }
}

const std::string kUnreadableHead =
    "NotIptvServerFailure message=The response headers cannot be read";
const std::string kMalformed = "NotIptvServerFailure message=Malformed HTTP response";
const std::string kUndecodable =
    "NotIptvServerFailure message=The response body cannot be decompressed";
const std::string kClosedEarly =
    "NotIptvServerFailure message=Connection closed before the response was complete";

struct AnswerCase {
  const char* name;
  Response response;
  std::string outcome;
};

// Each answer is requested with a receive time-out no test waits for: a failure comes from the
// answer itself. The server then holds the connection open, as a hostile one would.
class HttpAnswerTest : public HttpClientTest {
 protected:
  void expectOutcomes(std::span<const AnswerCase> cases) {
    for (const AnswerCase& c : cases) {
      SCOPED_TRACE(c.name);
      server.route(u"/answer"_s, c.response);

      EXPECT_EQ(outcomeOf(patient.get(server.url(u"/answer"_s))), c.outcome);
    }
  }

  HttpClient patient{HttpClientOptions{.connectTimeout = 2s, .receiveTimeout = 60s}};
};

// A head given byte for byte and a body (by default "ok"), after which the server holds on. A
// successful answer must not hold on: its connection would be kept for the next request.
Response rawAnswer(QByteArray head, QByteArray body = "ok") {
  const qsizetype size = body.size();
  return Response{.body = std::move(body),
                  .interruption = Interruption::stallAfter(size),
                  .rawHead = std::move(head)};
}

TEST_F(HttpAnswerTest, HeadsPastTheirBoundsOrNotHttpFailAtOnce) {
  QByteArray manyFields = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n";
  for (int index = 0; index < 100; ++index) {
    manyFields += "X-Field-" + QByteArray::number(index) + ": value\r\n";
  }
  const QByteArray longField =
      "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nX-Long: " + QByteArray(200 * 1024, 'a') + "\r\n";
  const AnswerCase cases[] = {
      {"101 header fields", rawAnswer(manyFields + "\r\n"), kUnreadableHead},
      {"a header field of 200 KiB", rawAnswer(longField + "\r\n"), kUnreadableHead},
      {"interim responses past the bound",
       rawAnswer(QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(3000)), kUnreadableHead},
      {"a status line without a status", rawAnswer("HTTP/1.1 OK\r\n\r\n"), kMalformed},
      {"no status line at all", rawAnswer("<html>hello</html>\r\n\r\n"), kMalformed},
      {"a head cut by a closed connection", Response{.rawHead = "HTTP/1.1 200 OK\r\nContent-Le"},
       kClosedEarly},
      {"lines ending in LF alone, after an interim response",
       Response{.body = "ok",
                .rawHead = "HTTP/1.1 100 Continue\n\nHTTP/1.1 200 OK\ncontent-length: 2\n\n"},
       "body ok"},
  };
  expectOutcomes(cases);
}

TEST_F(HttpAnswerTest, EndlessHeadersFailOnceTheHeadPassesItsBound) {
  // Header bytes without end, a slice per turn of the event loop, so the client reads as the
  // server writes: the failure must come before the server has written much past the bound.
  server.route(u"/endless"_s, Response{.body = QByteArray(4 * 1024 * 1024, 'a'),
                                       .trickle = {.sliceSize = 4096, .slicePerTurn = true},
                                       .rawHead = "HTTP/1.1 200 OK\r\nX-Endless: "});

  EXPECT_EQ(outcomeOf(patient.get(server.url(u"/endless"_s))), kUnreadableHead);
  EXPECT_LT(server.bytesSent(), kMaxResponseHeadBytes + 256 * 1024);
}

TEST_F(HttpAnswerTest, FramesAndDecodesTheBodyAsAnnounced) {
  const QByteArray text = "#EXTM3U\n" + bodyOfSize(5000);
  const QByteArray deflated = qCompress(text).sliced(4);  // the zlib stream without Qt's prefix
  // 32 MiB of zeros in 32 KiB.
  const QByteArray bomb = testing::gzipped(QByteArray(32 * 1024 * 1024, '\0'));
  const HeaderList gzipped = {{"Content-Encoding", "gzip"}};
  const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
  const QByteArray lengthOf5And6 = "HTTP/1.1 200 OK\r\nContent-Length: 5, 6\r\n\r\n";
  const AnswerCase cases[] = {
      {"chunked, with extensions and trailers",
       Response{.body = "5;name=value\r\nhello\r\n6\r\n world\r\n0\r\nX-Sum: 1\r\n\r\n",
                .rawHead = chunkedHead},
       "body hello world"},
      {"a chunk size that is not hex", rawAnswer(chunkedHead, "zz\r\nhello\r\n"), kMalformed},
      {"a chunk-size line without end", rawAnswer(chunkedHead, "5;" + QByteArray(8 * 1024, 'x')),
       kMalformed},
      {"a length listed twice", rawAnswer(lengthOf5And6, "hello!"),
       "NotIptvServerFailure message=The response has a malformed content-length"},
      {"delimited by the close",
       Response{.body = "to the end", .rawHead = "HTTP/1.1 200 OK\r\n\r\n"}, "body to the end"},
      {"gzip", Response{.body = text, .gzip = true}, "body " + text.toStdString()},
      {"deflate", Response{.headers = {{"Content-Encoding", "deflate"}}, .body = deflated},
       "body " + text.toStdString()},
      {"deflate sent raw, without the zlib wrapping",
       Response{.headers = {{"Content-Encoding", "deflate"}},
                .body = deflated.sliced(2).chopped(4)},
       "body " + text.toStdString()},
      {"gzip followed by a newline",
       Response{.headers = gzipped, .body = testing::gzipped(text) + "\n"},
       "body " + text.toStdString()},
      {"gzip that is not", Response{.headers = gzipped, .body = "plain text"}, kUndecodable},
      {"gzip cut short by the close",
       Response{.body = testing::gzipped(text).chopped(4),
                .rawHead = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\n\r\n"},
       kUndecodable},
      {"gzip bomb", Response{.headers = gzipped, .body = bomb}, kUndecodable},
      {"gzip bomb, its end held back",
       Response{.headers = gzipped,
                .body = bomb,
                .interruption = Interruption::stallAfter(bomb.size() / 2)},
       kUndecodable},
  };
  expectOutcomes(cases);
}

TEST_F(HttpClientTest, AsksForCompressedBodiesAndKeepsTheConnection) {
  server.route(u"/a"_s, Response{.body = "first"});

  EXPECT_EQ(testing::waitFor(client.get(server.url(u"/a"_s))), "first");

  ASSERT_EQ(server.requests().size(), 1);
  const auto& request = server.requests().front();
  EXPECT_EQ(request.version, "HTTP/1.1");
  EXPECT_EQ(request.header("Host").toStdString(), hostPort());
  EXPECT_EQ(request.header("Accept-Encoding"), "gzip, deflate");
  EXPECT_EQ(request.header("Connection"), "keep-alive");
}

TEST_F(HttpClientTest, StatusesOutsideTwoHundredsAreBadResponses) {
  struct Case {
    int status;
    std::string failure;
  };
  const Case cases[] = {
      {401, "AccessDeniedFailure status=401"},
      {404, "NotIptvServerFailure message=HTTP 404"},
      {503, "ServerErrorFailure status=503 host=" + hostPort()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    server.route(u"/status"_s, Response{.status = c.status, .body = "no"});

    const std::exception_ptr error = errorOf(client.get(server.url(u"/status"_s)));

    EXPECT_EQ(transportKindOf(error), TransportErrorKind::BadResponse);
    EXPECT_EQ(summary(ZelvoFailure::from(error)), c.failure);
  }
}

TEST_F(HttpClientTest, ASilentServerRunsIntoTheReceiveTimeout) {
  HttpClient impatient(HttpClientOptions{.connectTimeout = 2s, .receiveTimeout = 50ms});
  server.route(u"/silent"_s, Response{.interruption = Interruption::stallBeforeHeaders()});
  server.route(u"/stuck"_s,
               Response{.body = bodyOfSize(100), .interruption = Interruption::stallAfter(10)});

  for (const QString& target : {u"/silent"_s, u"/stuck"_s}) {
    SCOPED_TRACE(target.toStdString());
    const std::exception_ptr error = errorOf(impatient.get(server.url(target)));

    EXPECT_EQ(transportKindOf(error), TransportErrorKind::ReceiveTimeout);
    EXPECT_EQ(summary(ZelvoFailure::from(error)), "ServerTimeoutFailure host=" + hostPort());
  }
}

TEST_F(HttpClientTest, TheConnectTimeoutEndsOnceTheConnectionStands) {
  HttpClient quickToConnect(HttpClientOptions{.connectTimeout = 100ms, .receiveTimeout = 2s});
  server.route(u"/slow"_s, Response{.body = "late", .delayMs = 300});

  EXPECT_EQ(testing::waitFor(quickToConnect.get(server.url(u"/slow"_s))), "late");
}

TEST_F(HttpClientTest, AHeadDribbledInLinesRunsIntoTheReceiveTimeout) {
  // Each short line comes well within the receive time-out, yet the head would never end: the
  // transfer is too slow for that time-out as a whole.
  HttpClient slowToAnswer(HttpClientOptions{.connectTimeout = 2s, .receiveTimeout = 1s});
  server.route(u"/dribble"_s, Response{.body = QByteArray("X:1\n").repeated(90),
                                       .trickle = {.sliceSize = 4, .pauseMs = 500},
                                       .rawHead = "HTTP/1.1 200 OK\n"});

  const std::exception_ptr error = errorOf(slowToAnswer.get(server.url(u"/dribble"_s)));

  EXPECT_EQ(transportKindOf(error), TransportErrorKind::ReceiveTimeout);
  EXPECT_LT(server.bytesSent(), 200) << "it stopped long before the head's bounds";
}

TEST_F(HttpClientTest, ATricklingBodyCompletesHoweverLongAndSlowlyItComes) {
  struct Case {
    const char* name;
    qsizetype size;
    Trickle trickle;
  };
  // The slow one comes at ten bytes a second for five times the receive time-out: only a gap with
  // no byte at all may end a body.
  const Case cases[] = {{"in many quick slices", 2000, {.sliceSize = 100, .pauseMs = 20}},
                        {"a byte at a time", 15, {.sliceSize = 1, .pauseMs = 100}}};
  HttpClient patient(HttpClientOptions{.connectTimeout = 2s, .receiveTimeout = 300ms});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray body = bodyOfSize(c.size);
    server.route(u"/trickle"_s, Response{.body = body, .trickle = c.trickle});

    EXPECT_EQ(testing::waitFor(patient.get(server.url(u"/trickle"_s))), body);
  }
}

TEST_F(HttpClientTest, AClosedPortRefusesTheConnection) {
  const quint16 port = HttpTestServer::closedPort();
  QUrl url(u"http://127.0.0.1/"_s);
  url.setPort(port);

  EXPECT_EQ(failureOf(client.get(url)),
            "ConnectionRefusedFailure host=127.0.0.1:" + std::to_string(port));
}

TEST_F(HttpClientTest, ACancelledRequestIsCancelledNotTimedOut) {
  server.route(u"/silent"_s, Response{.interruption = Interruption::stallBeforeHeaders()});

  std::stop_source beforeStart;
  beforeStart.request_stop();
  EXPECT_EQ(failureOf(client.get(server.url(u"/silent"_s), {}, beforeStart.get_token())),
            "CancelledFailure");
  EXPECT_TRUE(server.requests().isEmpty());

  std::stop_source whileWaiting;
  QTimer::singleShot(20ms, [&whileWaiting] { whileWaiting.request_stop(); });
  EXPECT_EQ(failureOf(client.get(server.url(u"/silent"_s), {}, whileWaiting.get_token())),
            "CancelledFailure");
}

TEST_F(HttpClientTest, ClosingCancelsTheRequestsUnderWayAndRefusesLaterOnes) {
  server.route(u"/silent"_s, Response{.interruption = Interruption::stallBeforeHeaders()});
  server.route(u"/stuck"_s,
               Response{.body = bodyOfSize(100), .interruption = Interruption::stallAfter(10)});
  const std::unique_ptr<HttpResponseStream> stuck =
      testing::waitFor(client.stream(server.url(u"/stuck"_s)));
  auto waitingForHeaders = client.get(server.url(u"/silent"_s));
  ASSERT_TRUE(testing::waitUntil([this] { return server.requests().size() == 2; }));

  client.close();

  EXPECT_EQ(failureOf(std::move(waitingForHeaders)), "CancelledFailure");
  EXPECT_EQ(failureOf(stuck->readBody()), "CancelledFailure");
  EXPECT_EQ(failureOf(client.get(server.url(u"/silent"_s))), "CancelledFailure");
  EXPECT_EQ(server.requests().size(), 2) << "nothing is sent once the client is closed";
  server.releaseStalls();
}

TEST_F(HttpClientTest, RefusesEveryAddressButHttpAndHttpsWithoutSendingAnything) {
  QTemporaryDir folder;
  const QString target = folder.filePath(u"out"_s);
  const QUrl refused[] = {
      QUrl(u"file:///etc/hostname"_s),    QUrl(u"qrc:/secret.txt"_s),
      QUrl(u"data:text/plain,hello"_s),   QUrl(u"ftp://127.0.0.1:%1/"_s.arg(server.port())),
      QUrl(u"\\\\server\\share\\file"_s),
  };
  for (const QUrl& url : refused) {
    SCOPED_TRACE(url.toString().toStdString());
    EXPECT_THROW(testing::waitFor(client.get(url)), std::invalid_argument);
    EXPECT_THROW(testing::waitFor(client.stream(url)), std::invalid_argument);
    EXPECT_THROW(testing::waitFor(client.download(url, target)), std::invalid_argument);
    EXPECT_FALSE(QFile::exists(target));
  }
  EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpClientTest, StreamsTheBodyInChunksAfterTheHeaders) {
  const QByteArray body = bodyOfSize(40'000);
  server.route(u"/list.m3u"_s,
               Response{.body = body, .trickle = {.sliceSize = 10'000, .pauseMs = 10}});

  const std::unique_ptr<HttpResponseStream> stream =
      testing::waitFor(client.stream(server.url(u"/list.m3u"_s)));
  EXPECT_EQ(stream->statusCode(), 200);
  EXPECT_EQ(stream->contentLength(), body.size());

  QByteArray received;
  int chunks = 0;
  while (const std::optional<QByteArray> chunk = testing::waitFor(stream->nextChunk())) {
    received += *chunk;
    ++chunks;
  }
  EXPECT_EQ(received, body);
  EXPECT_GT(chunks, 1);
}

TEST_F(HttpClientTest, AStreamNotBeingReadHoldsBackAndLaterHandsOverTheWholeBody) {
  const QByteArray body = bodyOfSize(6 * 1024 * 1024);
  server.route(u"/guide.xml"_s, Response{.body = body});
  const std::unique_ptr<HttpResponseStream> stream =
      testing::waitFor(client.stream(server.url(u"/guide.xml"_s)));
  // The transfer goes on while no one reads, until the stream holds as much as it keeps.
  qint64 sent = -1;
  while (sent != server.bytesSent()) {
    sent = server.bytesSent();
    for (int turn = 0; turn < 50; ++turn) {
      QCoreApplication::processEvents();
    }
  }

  EXPECT_EQ(testing::waitFor(stream->readBody()), body);
}

TEST_F(HttpClientTest, AStreamFailsWhenTheConnectionDropsMidBody) {
  server.route(u"/cut"_s,
               Response{.body = bodyOfSize(1000), .interruption = Interruption::dropAfter(100)});

  const std::unique_ptr<HttpResponseStream> stream =
      testing::waitFor(client.stream(server.url(u"/cut"_s)));

  EXPECT_EQ(failureOf(stream->readBody()),
            "NotIptvServerFailure message=Connection closed before the response was complete");
}

TEST_F(HttpClientTest, DownloadsIntoAFileReportingProgress) {
  struct Case {
    const char* name;
    qsizetype chunkSize;  // above zero: chunked, so the total is unknown
    qint64 expectedTotal;
  };
  const QByteArray body = bodyOfSize(30'000);
  const Case cases[] = {{"with a length", 0, body.size()}, {"chunked", 4096, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir folder;
    const QString target = folder.filePath(u"guide.xml"_s);
    server.route(u"/guide.xml"_s, Response{.body = body,
                                           .chunkSize = c.chunkSize,
                                           .trickle = {.sliceSize = 8192, .pauseMs = 5}});
    QList<std::pair<qint64, qint64>> reports;

    testing::waitFor(client.download(server.url(u"/guide.xml"_s), target,
                                     [&reports](qint64 received, qint64 total) {
                                       reports.append({received, total});
                                     }));

    EXPECT_EQ(testing::readFileContents(target), body);
    EXPECT_EQ((QFile::permissions(target) & kGroupAndOthers).toInt(), 0) << "owner only";
    ASSERT_FALSE(reports.isEmpty());
    EXPECT_EQ(reports.last(), std::make_pair(qint64(body.size()), c.expectedTotal));
    for (qsizetype index = 1; index < reports.size(); ++index) {
      EXPECT_GT(reports[index].first, reports[index - 1].first);
      EXPECT_EQ(reports[index].second, c.expectedTotal);
    }
  }
}

TEST_F(HttpClientTest, ADownloadStopsAtItsSizeBoundAndLeavesTheEarlierFile) {
  HttpClient bounded(
      HttpClientOptions{.connectTimeout = 2s, .receiveTimeout = 2s, .maxDownloadBytes = 10'000});
  QTemporaryDir folder;
  const QString target = folder.filePath(u"guide.xml"_s);
  server.route(u"/at-bound.xml"_s, Response{.body = bodyOfSize(10'000), .chunkSize = 3000});
  server.route(u"/past-bound.xml"_s, Response{.body = bodyOfSize(10'001), .chunkSize = 3000});

  testing::waitFor(bounded.download(server.url(u"/at-bound.xml"_s), target));
  EXPECT_EQ(testing::readFileContents(target), bodyOfSize(10'000));

  try {
    testing::waitFor(bounded.download(server.url(u"/past-bound.xml"_s), target));
    ADD_FAILURE() << "the download passed its bound";
  } catch (const DownloadLimitError& error) {
    EXPECT_EQ(error.limit(), DownloadLimitError::Limit::FileSize);
  }
  EXPECT_EQ(testing::readFileContents(target), bodyOfSize(10'000));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"guide.xml"_s});
}

TEST_F(HttpClientTest, AFailedDownloadLeavesNoFile) {
  QTemporaryDir folder;
  const QString target = folder.filePath(u"guide.xml"_s);
  server.route(u"/guide.xml"_s,
               Response{.body = bodyOfSize(1000), .interruption = Interruption::dropAfter(500)});

  EXPECT_EQ(failureOf(client.download(server.url(u"/guide.xml"_s), target)),
            "NotIptvServerFailure message=Connection closed before the response was complete");
  EXPECT_FALSE(QFile::exists(target));
}

TEST_F(HttpClientTest, ADownloadThatCannotBeWrittenFailsAndKeepsTheOldFile) {
  QTemporaryDir folder;
  const QString target = folder.filePath(u"guide.xml"_s);
  testing::writeFileContents(target, "<tv>old</tv>");
  server.route(u"/guide.xml"_s, Response{.body = bodyOfSize(3000)});
  {
    const testing::FileSizeLimit fullDisk(1024);
    EXPECT_THROW(testing::waitFor(client.download(server.url(u"/guide.xml"_s), target)),
                 std::runtime_error);
  }
  EXPECT_EQ(testing::readFileContents(target), "<tv>old</tv>");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{u"guide.xml"_s});
}

TEST_F(HttpClientTest, NoFailureTextOrLogLineHoldsTheAddressOrItsCredentials) {
  const testing::MessageLog log(u"zelvo.*=true"_s);
  HttpClient impatient(HttpClientOptions{.connectTimeout = 2s, .receiveTimeout = 50ms});
  server.route(u"/player_api.php"_s, Response{.status = 503});
  server.route(u"/silent.php"_s, Response{.interruption = Interruption::stallBeforeHeaders()});
  server.route(u"/cut.php"_s,
               Response{.body = bodyOfSize(100), .interruption = Interruption::dropAfter(10)});
  QUrl closed(u"http://joe:pa55word@127.0.0.1/player_api.php?username=joe&password=s3cret"_s);
  closed.setPort(HttpTestServer::closedPort());
  const QString query = u"?username=joe&password=s3cret"_s;
  const QUrl urls[] = {
      server.url(u"/player_api.php"_s + query),
      server.url(u"/silent.php"_s + query),
      server.url(u"/cut.php"_s + query),
      closed,
  };
  for (const QUrl& url : urls) {
    SCOPED_TRACE(url.path().toStdString());
    const std::string texts = allTexts(errorOf(impatient.get(url)));
    for (const char* secret : {"s3cret", "pa55word", "username", ".php", "http://"}) {
      EXPECT_EQ(texts.find(secret), std::string::npos) << secret << " in " << texts;
    }
  }
  // Each failure is logged once, naming the server but none of the credentials; so is the cut
  // connection that the conversion found no kind for.
  const QStringList lines = testing::MessageLog::ours();
  const QStringList requests = lines.filter(u"zelvo.data.http: "_s);
  ASSERT_EQ(requests.size(), std::size(urls)) << lines.join(u'\n').toStdString();
  for (const QString& line : requests) {
    EXPECT_TRUE(line.startsWith(u"zelvo.data.http: GET http://127.0.0.1:"_s)) << line.toStdString();
  }
  EXPECT_EQ(lines.size() - requests.size(), lines.filter(u"zelvo.failure: "_s).size())
      << lines.join(u'\n').toStdString();
  for (const QString& line : lines) {
    for (const QString& secret : {u"s3cret"_s, u"pa55word"_s, u"joe"_s, u"password"_s}) {
      EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
  }
}

TEST_F(HttpClientTest, NothingIsLoggedUnlessEnabledOrForACancel) {
  server.route(u"/gone"_s, Response{.status = 404});
  server.route(u"/silent"_s, Response{.interruption = Interruption::stallBeforeHeaders()});
  {
    const testing::MessageLog log;
    errorOf(client.get(server.url(u"/gone"_s)));
    EXPECT_EQ(testing::MessageLog::ours(), QStringList());
  }
  const testing::MessageLog log(u"zelvo.*=true"_s);
  std::stop_source cancel;
  auto request = client.get(server.url(u"/silent"_s), {}, cancel.get_token());
  QTimer::singleShot(0, [&cancel] { cancel.request_stop(); });
  errorOf(std::move(request));
  EXPECT_EQ(testing::MessageLog::ours(), QStringList());
}

// Conditions no local server can produce are fed to the mapping as the transport reports them.
TEST(NetworkErrorMappingTest, ConnectionFaultsBecomeTheMatchingFailures) {
  const QUrl url(u"http://tv.example.com:8080/player_api.php?username=joe&password=s3cret"_s);
  struct Case {
    ConnectionFault fault;
    std::optional<int> status;
    std::string failure;
  };
  const Case cases[] = {
      {ConnectionFault::HostNotFound, {}, "HostNotFoundFailure host=tv.example.com:8080"},
      // How Linux reports ENETUNREACH: offline, not connection refused.
      {ConnectionFault::NetworkUnreachable, {}, "OfflineFailure"},
      {ConnectionFault::NetworkError, {}, "ConnectionRefusedFailure host=tv.example.com:8080"},
      {ConnectionFault::Refused, {}, "ConnectionRefusedFailure host=tv.example.com:8080"},
      {ConnectionFault::TimedOut, {}, "ServerTimeoutFailure host=tv.example.com:8080"},
      {ConnectionFault::TlsHandshake, {}, "TlsFailure"},
      {ConnectionFault::ClosedEarly, 200,
       "NotIptvServerFailure message=Connection closed before the response was complete"},
      {ConnectionFault::Unknown, {}, "UnknownFailure"},
      // The status decides before the fault.
      {ConnectionFault::ClosedEarly, 404, "NotIptvServerFailure message=HTTP 404"},
      {ConnectionFault::NetworkError, 403, "AccessDeniedFailure status=403"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    const std::exception_ptr error =
        std::make_exception_ptr(toTransportError({url, c.status, c.fault}));

    EXPECT_EQ(summary(ZelvoFailure::from(error)), c.failure);
    EXPECT_EQ(allTexts(error).find("s3cret"), std::string::npos);
    EXPECT_EQ(allTexts(error).find("tv.example.com"), std::string::npos);
  }
}

TEST(NetworkErrorMappingTest, TheSystemsConnectErrorsAreToldApart) {
  EXPECT_EQ(connectionFaultOf(CURLE_COULDNT_CONNECT, ECONNREFUSED), ConnectionFault::Refused);
  EXPECT_EQ(connectionFaultOf(CURLE_COULDNT_CONNECT, ENETUNREACH),
            ConnectionFault::NetworkUnreachable);
  EXPECT_EQ(connectionFaultOf(CURLE_COULDNT_RESOLVE_HOST, 0), ConnectionFault::HostNotFound);
  EXPECT_EQ(connectionFaultOf(CURLE_PEER_FAILED_VERIFICATION, 0),
            ConnectionFault::UntrustedCertificate);
}

}  // namespace
}  // namespace zelvo
