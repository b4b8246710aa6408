/*
 * Tests HttpTestServer over real loopback connections. Tests script routes, send requests and
 * compare both what the client receives and what the server logs. Requests go either through
 * QNetworkAccessManager or, where exact bytes matter, through a bare socket. The server runs on
 * the test's own thread, so an exchange only advances while the test waits with the event loop
 * turning.
 */
#include "support/http_test_server.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <memory>

#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::HeaderList;
using testing::HttpTestServer;
using testing::Interruption;
using testing::Request;
using testing::Response;
using testing::waitUntil;

using ReplyPtr = std::unique_ptr<QNetworkReply>;

// A reply that got no status line lacks this attribute, and the invalid variant converts to 0. The
// drop test relies on that.
int statusOf(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Takes ownership of the reply and hands it back once the wait ends. A wait that gives up is
// recorded as a non-fatal failure, so the caller's checks then run on an unfinished reply.
ReplyPtr finished(ReplyPtr reply) {
  EXPECT_TRUE(waitUntil([&reply] { return reply->isFinished(); }));
  return reply;
}

// Sends raw bytes on a fresh connection and collects all that comes back until the server closes.
QByteArray exchange(quint16 port, const QByteArray& bytes) {
  QTcpSocket socket;
  QByteArray received;
  QObject::connect(&socket, &QIODevice::readyRead, &socket,
                   [&received, &socket] { received += socket.readAll(); });
  socket.connectToHost(QHostAddress::LocalHost, port);
  // The socket buffers what is written before the connection is up, so no wait for it is needed
  // here.
  socket.write(bytes);
  // Only a close by the server ends this wait normally. The bytes must therefore ask for one with
  // "Connection: close", use HTTP/1.0 or be turned away. connectToHost() leaves the unconnected
  // state at once, so the wait cannot succeed before the exchange begins.
  EXPECT_TRUE(waitUntil([&socket] { return socket.state() == QAbstractSocket::UnconnectedState; }));
  return received + socket.readAll();
}

QList<QString> pathsOf(const QList<Request>& requests) {
  QList<QString> paths;
  for (const Request& request : requests) {
    paths << request.path;
  }
  return paths;
}

// GoogleTest builds a new fixture for each test, so every test starts with no routes, an empty
// request log and a client that has no connections to reuse.
class HttpTestServerTest : public ::testing::Test {
 protected:
  // Connects directly whatever proxy the application or system has set, since a proxy could answer
  // in the server's place or fail to reach it.
  HttpTestServerTest() { network_.setProxy(QNetworkProxy::NoProxy); }

  // Returns without waiting, so a test can watch a response in progress; wrap the call in
  // finished() when only the outcome matters.
  ReplyPtr start(const QByteArray& method, const QUrl& url, const HeaderList& headers = {},
                 const QByteArray& body = {}) {
    QNetworkRequest request(url);
    for (const auto& [name, value] : headers) {
      // Setting a name again replaces its earlier value, so a request with repeated header fields
      // has to go through exchange() instead.
      request.setRawHeader(name, value);
    }
    // The manager is the reply's parent and would delete it too, so the returned pointer must go
    // before the fixture does. Replies held as locals in a test body meet this.
    return ReplyPtr(network_.sendCustomRequest(request, method, body));
  }

  ReplyPtr get(const QString& target, const HeaderList& headers = {}) {
    return finished(start("GET", server_.url(target), headers));
  }

  // Declared before the client so that it is destroyed after it.
  HttpTestServer server_;
  QNetworkAccessManager network_;
};

TEST_F(HttpTestServerTest, AnswersWithTheScriptedStatusHeadersAndBody) {
  server_.route(u"/hello"_s, Response{.status = 201,
                                      .reason = "Made Here",
                                      .headers = {{"X-Tag", "one"}, {"X-Tag", "two"}},
                                      .body = "hi there"});

  const ReplyPtr reply = get(u"/hello"_s);
  EXPECT_EQ(statusOf(*reply), 201);
  EXPECT_EQ(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray(),
            "Made Here");
  // Qt joins repeated fields with a comma and a space, so this one value shows that both "X-Tag"
  // fields arrived, in order.
  EXPECT_EQ(reply->rawHeader("X-Tag"), "one, two");
  EXPECT_EQ(reply->header(QNetworkRequest::ContentLengthHeader).toInt(), 8);
  EXPECT_EQ(reply->readAll(), "hi there");

  const ReplyPtr missing = get(u"/nowhere"_s);
  EXPECT_EQ(statusOf(*missing), 404);
  // The request answered with 404 is logged too: the log holds what was read, not just what
  // matched a route.
  EXPECT_EQ(pathsOf(server_.requests()), (QList<QString>{u"/hello"_s, u"/nowhere"_s}));
}

TEST_F(HttpTestServerTest, RoutesByMethodPathAndTheQueryItemsARouteNames) {
  server_.route(u"/api"_s, Response{.body = "any"});
  server_.route(u"/api?action=live"_s, Response{.body = "live"});
  // For a POST with action=live this route and the one above each name one matching item, so the
  // later one wins. A GET skips it because of the method and gets "live".
  server_.route("POST", u"/api?action=live"_s, Response{.body = "posted live"});
  server_.route(u"/api?action=live&category=2"_s, Response{.body = "live in 2"});
  // The count lives inside the stored handler, so replies of "1" and then "2" show that the
  // handler runs anew for each request and keeps its state. The two "/counted" cases below depend
  // on running in this order.
  server_.route(u"/counted"_s, [calls = 0](const Request&) mutable {
    return Response{.body = QByteArray::number(++calls)};
  });

  const struct {
    QByteArray method;
    QString target;
    int status;
    QByteArray body;
  } cases[] = {
      {"GET", u"/api"_s, 200, "any"},
      {"GET", u"/api?user=a&action=live"_s, 200, "live"},
      {"GET", u"/api?action=vod"_s, 200, "any"},
      {"POST", u"/api?action=live"_s, 200, "posted live"},
      {"GET", u"/api?category=2&action=live"_s, 200, "live in 2"},
      {"GET", u"/api/more"_s, 404, ""},
      {"GET", u"/counted"_s, 200, "1"},
      {"GET", u"/counted"_s, 200, "2"},
  };
  for (const auto& [method, target, status, body] : cases) {
    SCOPED_TRACE(method.toStdString() + ' ' + target.toStdString());
    const ReplyPtr reply = finished(start(method, server_.url(target)));
    EXPECT_EQ(statusOf(*reply), status);
    EXPECT_EQ(reply->readAll(), body);
  }
}

TEST_F(HttpTestServerTest, LogsEachRequestWithItsHeadersInOrderAndItsBody) {
  server_.route(u"/upload"_s, Response{.status = 204});

  const ReplyPtr reply = finished(start("POST", server_.url(u"/upload?user=a%20b&x=1"_s),
                                        {{"X-First", "1"}, {"x-second", "2"}}, "payload"));
  EXPECT_EQ(statusOf(*reply), 204);
  ASSERT_EQ(server_.requests().size(), 1);
  // Refers into the server's own log, which grows with the next request and may move its elements.
  // Finish with this reference before the exchange() below.
  const Request& request = server_.requests().first();
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, u"/upload"_s);
  // The query keeps its escape "%20", while queryItem() on the next line decodes it to a space.
  EXPECT_EQ(request.query, u"user=a%20b&x=1"_s);
  EXPECT_EQ(request.queryItem(u"user"_s), u"a b"_s);
  EXPECT_EQ(request.version, "HTTP/1.1");
  EXPECT_EQ(request.body, "payload");
  EXPECT_EQ(request.header("X-FIRST"), "1");
  EXPECT_EQ(request.header("Content-Length"), "7");

  // Names keep their spelling and order, and a repeated name stays repeated.
  exchange(server_.port(),
           "PUT /upload HTTP/1.1\r\nHost: localhost\r\nX-Tag: one\r\nx-tag:two  \r\n"
           "Content-Length: 3\r\nConnection: close\r\n\r\nabc");
  ASSERT_EQ(server_.requests().size(), 2);
  const Request& raw = server_.requests().last();
  // The whole list can be compared because a raw request carries no fields added by a client
  // library. "x-tag:two  " also shows that the space after the colon is optional and that trailing
  // spaces are not part of the value.
  EXPECT_EQ(raw.headers, (HeaderList{{"Host", "localhost"},
                                     {"X-Tag", "one"},
                                     {"x-tag", "two"},
                                     {"Content-Length", "3"},
                                     {"Connection", "close"}}));
  EXPECT_EQ(raw.header("X-TAG"), "one");
  EXPECT_EQ(raw.body, "abc");
}

TEST_F(HttpTestServerTest, ReadsABodyLargerThanTheSocketBuffers) {
  server_.route("PUT", u"/big"_s, [](const Request& request) {
    return Response{.body = QByteArray::number(request.body.size())};
  });
  // Three MiB, or 3145728 bytes, arrive over many reads. The handler replies with the size it saw,
  // so it must not run until the whole body is in.
  const QByteArray body(3 * 1024 * 1024, 'z');

  const ReplyPtr reply = finished(start("PUT", server_.url(u"/big"_s), {}, body));
  EXPECT_EQ(reply->readAll(), QByteArray::number(body.size()));
  ASSERT_EQ(server_.requests().size(), 1);
  EXPECT_EQ(server_.requests().first().body, body);
}

TEST_F(HttpTestServerTest, SendsAChunkedBodyThatClientsReassemble) {
  server_.route(u"/chunks"_s, Response{.body = "abcdefg", .chunkSize = 3});

  // Read from a bare socket because Qt's client removes the chunk framing before handing over the
  // body.
  const QByteArray wire = exchange(
      server_.port(), "GET /chunks HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n");
  EXPECT_TRUE(wire.contains("\r\nTransfer-Encoding: chunked\r\n"));
  EXPECT_FALSE(wire.contains("Content-Length"));
  // Seven bytes in chunks of three give "abc", "def" and a last short "g", each after its size,
  // and then the zero-size chunk that ends the body.
  EXPECT_TRUE(wire.endsWith("\r\n\r\n3\r\nabc\r\n3\r\ndef\r\n1\r\ng\r\n0\r\n\r\n"));

  const ReplyPtr reply = get(u"/chunks"_s);
  EXPECT_EQ(reply->readAll(), "abcdefg");
}

TEST_F(HttpTestServerTest, CompressesTheBodyWithGzip) {
  // 22 bytes repeated 50 times make 1100, repetitive enough that the compressed form is smaller
  // even with gzip's own header and trailer.
  const QByteArray text = QByteArray("<tv><programme/></tv>\n").repeated(50);
  server_.route(u"/guide.xml"_s, Response{.body = text, .gzip = true});

  // Asking for an encoding itself, the client hands over the bytes as they came.
  const ReplyPtr raw = get(u"/guide.xml"_s, {{"Accept-Encoding", "gzip"}});
  const QByteArray compressed = raw->readAll();
  EXPECT_EQ(raw->rawHeader("Content-Encoding"), "gzip");
  // These two bytes open every gzip stream, so the body is still compressed here.
  EXPECT_TRUE(compressed.startsWith("\x1f\x8b"));
  EXPECT_LT(compressed.size(), text.size());

  // With no "Accept-Encoding" set by the caller, Qt negotiates the encoding itself and
  // decompresses the body unseen.
  const ReplyPtr decoded = get(u"/guide.xml"_s);
  EXPECT_EQ(decoded->readAll(), text);
}

TEST_F(HttpTestServerTest, ServesByteRangesOfTheBody) {
  server_.route(u"/file"_s, Response{.body = "0123456789", .ranges = true});

  // The body's last index is 9. An end past it is cut back, so 8-20 gives 8-9, and a suffix longer
  // than the body gives all of it. A start at 10 lies beyond the body and gets 416. A reversed
  // range, a list of ranges and an unknown unit are ignored and get the full body with 200.
  const struct {
    QByteArray range;
    int status;
    QByteArray body;
    QByteArray contentRange;
  } cases[] = {
      {"", 200, "0123456789", ""},
      {"bytes=2-5", 206, "2345", "bytes 2-5/10"},
      {"bytes=7-", 206, "789", "bytes 7-9/10"},
      {"bytes=-3", 206, "789", "bytes 7-9/10"},
      {"bytes=8-20", 206, "89", "bytes 8-9/10"},
      {"bytes=-20", 206, "0123456789", "bytes 0-9/10"},
      {"bytes=10-", 416, "", "bytes */10"},
      {"bytes=0-0", 206, "0", "bytes 0-0/10"},
      {"bytes=5-2", 200, "0123456789", ""},
      {"bytes=0-1,4-5", 200, "0123456789", ""},
      {"pages=1-2", 200, "0123456789", ""},
  };
  for (const auto& [range, status, body, contentRange] : cases) {
    SCOPED_TRACE(range.toStdString());
    const ReplyPtr reply =
        get(u"/file"_s, range.isEmpty() ? HeaderList{} : HeaderList{{"Range", range}});
    EXPECT_EQ(statusOf(*reply), status);
    EXPECT_EQ(reply->readAll(), body);
    EXPECT_EQ(reply->rawHeader("Content-Range"), contentRange);
    EXPECT_EQ(reply->rawHeader("Accept-Ranges"), "bytes");
  }
}

TEST_F(HttpTestServerTest, RedirectChainLeadsHopByHopToItsEnd) {
  // Three hops make /start lead to /start/1, then /start/2, then /end?x=1, each answered with 307.
  server_.routeRedirectChain(u"/start"_s, 3, u"/end?x=1"_s, 307);
  // Names no query item, so it still matches the chain's final target with its extra x=1.
  server_.route(u"/end"_s, Response{.body = "arrived"});

  const QString hops[] = {u"/start"_s, u"/start/1"_s, u"/start/2"_s, u"/end?x=1"_s};
  for (int hop = 0; hop < 3; ++hop) {
    SCOPED_TRACE(hop);
    QNetworkRequest request(server_.url(hops[hop]));
    // Qt 6 follows redirects by default, which would hide the single hops checked here.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    const ReplyPtr reply = finished(ReplyPtr(network_.get(request)));
    EXPECT_EQ(statusOf(*reply), 307);
    EXPECT_EQ(reply->rawHeader("Location"), server_.url(hops[hop + 1]).toEncoded());
  }

  // Followed by the client, the chain ends where it should. Qt's client now and then sends a hop
  // twice on a reused connection, so the log is not compared here.
  const ReplyPtr followed = get(u"/start"_s);
  EXPECT_EQ(followed->readAll(), "arrived");
  EXPECT_EQ(followed->url(), server_.url(u"/end?x=1"_s));
}

TEST_F(HttpTestServerTest, DelaysTheResponse) {
  server_.route(u"/slow"_s, Response{.body = "late", .delayMs = 40});

  QElapsedTimer clock;
  clock.start();
  const ReplyPtr reply = get(u"/slow"_s);
  // Only a lower bound is checked, since a busy machine can make the reply later but never
  // earlier. The clock starts before the request, so the whole delay falls within it.
  EXPECT_GE(clock.elapsed(), 40);
  EXPECT_EQ(reply->readAll(), "late");
}

TEST_F(HttpTestServerTest, TricklesTheBodyInSlicesWithPauses) {
  server_.route(u"/trickle"_s,
                Response{.body = "abcdefghijkl", .trickle = {.sliceSize = 4, .pauseMs = 15}});

  QElapsedTimer clock;
  clock.start();
  const ReplyPtr reply = start("GET", server_.url(u"/trickle"_s));
  QByteArray received;
  int arrivals = 0;
  QObject::connect(reply.get(), &QIODevice::readyRead, reply.get(), [&] {
    received += reply->readAll();
    ++arrivals;
  });
  ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
  EXPECT_EQ(received + reply->readAll(), "abcdefghijkl");
  // Twelve bytes in slices of four make three slices, with two pauses of 15 ms between them.
  EXPECT_GE(clock.elapsed(), 30) << "two pauses between three slices";
  // Two rather than three, because the client may receive neighbouring slices in one readyRead.
  EXPECT_GE(arrivals, 2);
}

// One point at which to stall. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores. bytesBeforeRelease is how much of the body the client
// can read while the response is held.
struct StallCase {
  const char* name;
  Interruption interruption;
  qsizetype bytesBeforeRelease;
};

class StalledResponse : public HttpTestServerTest,
                        public ::testing::WithParamInterface<StallCase> {};

TEST_P(StalledResponse, HoldsUntilReleasedThenCompletes) {
  server_.route(u"/stall"_s, Response{.body = "abcdefgh", .interruption = GetParam().interruption});

  const ReplyPtr reply = start("GET", server_.url(u"/stall"_s));
  ASSERT_TRUE(waitUntil([&] { return server_.stalledResponses() == 1; }));
  // The server reports the stall from its side, and bytes sent before it may still be on their
  // way, so the client's side needs a wait of its own.
  ASSERT_TRUE(waitUntil([&] { return reply->bytesAvailable() == GetParam().bytesBeforeRelease; }));
  EXPECT_FALSE(reply->isFinished());

  server_.releaseStalls();
  ASSERT_TRUE(waitUntil([&] { return reply->isFinished(); }));
  EXPECT_EQ(reply->error(), QNetworkReply::NoError);
  EXPECT_EQ(reply->readAll(), "abcdefgh");
  EXPECT_EQ(server_.stalledResponses(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    HttpTestServer, StalledResponse,
    ::testing::Values(StallCase{"BeforeHeaders", Interruption::stallBeforeHeaders(), 0},
                      StallCase{"MidBody", Interruption::stallAfter(3), 3}),
    [](const ::testing::TestParamInfo<StallCase>& param) { return param.param.name; });

TEST_F(HttpTestServerTest, StallLastsUntilTheClientLeaves) {
  server_.route(u"/stall"_s,
                Response{.body = "abc", .interruption = Interruption::stallBeforeHeaders()});

  const ReplyPtr reply = start("GET", server_.url(u"/stall"_s));
  ASSERT_TRUE(waitUntil([&] { return server_.stalledResponses() == 1; }));
  // Aborting closes the client's socket. Both counts must then fall to zero without a call to
  // releaseStalls().
  reply->abort();
  EXPECT_TRUE(
      waitUntil([&] { return server_.openConnections() == 0 && server_.stalledResponses() == 0; }));
}

TEST_F(HttpTestServerTest, DropsTheConnectionBeforeOrDuringTheResponse) {
  server_.route(u"/before"_s,
                Response{.body = "abcdefgh", .interruption = Interruption::dropBeforeHeaders()});
  server_.route(u"/during"_s,
                Response{.body = "abcdefgh", .interruption = Interruption::dropAfter(3)});

  const ReplyPtr before = get(u"/before"_s);
  EXPECT_EQ(before->error(), QNetworkReply::RemoteHostClosedError);
  EXPECT_EQ(statusOf(*before), 0) << "no status line arrived";

  // The head announces 8 bytes but only 3 follow, so the client can tell that the body was cut
  // short and reports an error despite the status of 200.
  const ReplyPtr during = get(u"/during"_s);
  EXPECT_EQ(during->error(), QNetworkReply::RemoteHostClosedError);
  EXPECT_EQ(statusOf(*during), 200);
  EXPECT_EQ(during->header(QNetworkRequest::ContentLengthHeader).toInt(), 8);
}

TEST_F(HttpTestServerTest, KeepsTheConnectionAliveAcrossRequests) {
  server_.route(u"/a"_s, Response{.body = "a"});

  for (int round = 0; round < 3; ++round) {
    // Each reply finishes before the next request starts, which lets the client reuse its
    // connection. Overlapping requests could open more and break the counts below.
    EXPECT_EQ(get(u"/a"_s)->readAll(), "a");
  }
  ASSERT_EQ(server_.requests().size(), 3);
  for (const Request& request : server_.requests()) {
    EXPECT_EQ(request.connection, server_.requests().first().connection);
  }
  EXPECT_EQ(server_.openConnections(), 1);
}

TEST_F(HttpTestServerTest, AnswersPipelinedRequestsInOrderAndClosesWhenAsked) {
  server_.route(u"/x"_s, Response{.body = "hello"});
  server_.route(u"/y"_s, Response{.body = "world"});

  // Five requests go out in one write. HEAD gets the length of the body but not the body, and the
  // blank line after it is skipped. The request following "Connection: close" is neither answered
  // nor logged, so only three responses and three log entries result.
  const QByteArray wire = exchange(server_.port(),
                                   "HEAD /x HTTP/1.1\r\nHost: localhost\r\n\r\n"
                                   "\r\n"
                                   "GET /y HTTP/1.1\r\nHost: localhost\r\n\r\n"
                                   "GET /x HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n"
                                   "GET /y HTTP/1.1\r\nHost: localhost\r\n\r\n");
  EXPECT_EQ(wire,
            "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n"
            "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nworld"
            "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
  EXPECT_EQ(pathsOf(server_.requests()), (QList<QString>{u"/x"_s, u"/y"_s, u"/x"_s}));

  const QByteArray old = exchange(server_.port(), "GET /y HTTP/1.0\r\n\r\n");
  EXPECT_TRUE(old.startsWith("HTTP/1.1 200 OK\r\n")) << old.toStdString();
  EXPECT_TRUE(old.contains("\r\nConnection: close\r\n")) << "HTTP/1.0 closes unless kept alive";
}

TEST_F(HttpTestServerTest, TurnsAwayRequestsItCannotRead) {
  // The oversized body is refused on its declared length alone, as none of it is sent. The endless
  // head never reaches a line break, so the server must answer on size without waiting for the
  // head to end.
  const struct {
    const char* name;
    QByteArray bytes;
    QByteArray statusLine;
  } cases[] = {
      {"not HTTP", "NONSENSE\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"unknown version", "GET / HTTP/2.0\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"target not a path", "GET example.com HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"header without colon", "GET / HTTP/1.1\r\nBroken\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"space before colon", "GET / HTTP/1.1\r\nHost : x\r\n\r\n", "HTTP/1.1 400 Bad Request"},
      {"conflicting lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab",
       "HTTP/1.1 400 Bad Request"},
      {"negative length", "POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n",
       "HTTP/1.1 400 Bad Request"},
      {"transfer coding", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       "HTTP/1.1 501 Not Implemented"},
      {"body too large", "POST / HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n",
       "HTTP/1.1 413 Content Too Large"},
      {"endless head", "GET /" + QByteArray(40 * 1024, 'a'),
       "HTTP/1.1 431 Request Header Fields Too Large"},
  };
  for (const auto& [name, bytes, statusLine] : cases) {
    SCOPED_TRACE(name);
    const QByteArray wire = exchange(server_.port(), bytes);
    // Including the line break compares the full status line, so a longer reason phrase would not
    // pass.
    EXPECT_TRUE(wire.startsWith(QByteArray(statusLine + "\r\n"))) << wire.left(80).toStdString();
    EXPECT_TRUE(wire.contains("\r\nConnection: close\r\n"));
  }
  EXPECT_TRUE(server_.requests().isEmpty());
}

TEST_F(HttpTestServerTest, ClosedPortRefusesConnections) {
  const quint16 port = HttpTestServer::closedPort();
  // Port 0 would mean that no port was found, and the refusal below would then prove nothing.
  ASSERT_NE(port, 0);

  const ReplyPtr reply = finished(start("GET", QUrl(u"http://127.0.0.1:%1/"_s.arg(port))));
  EXPECT_EQ(reply->error(), QNetworkReply::ConnectionRefusedError);
}

}  // namespace
}  // namespace zelvo
