#include "data/sources/playlist/playlist_loader.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/failure/failure.h"
#include "core/failure/transport_error.h"
#include "data/core/http_client.h"
#include "support/failure_summary.h"
#include "support/file_contents.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

using testing::failureOf;
using testing::HttpTestServer;
using testing::Interruption;
using testing::Response;
using testing::summary;

// One call of a progress or headers callback, in the order they happened.
struct Event {
  qint64 received = 0;
  qint64 total = 0;
  bool headers = false;
};

class PlaylistLoaderTest : public ::testing::Test {
 protected:
  QString address(const QString& target) const { return server.url(target).toString(); }
  QString host() const { return u"127.0.0.1:%1"_s.arg(server.port()); }

  QCoro::Task<DownloadResult> download(const QString& target) {
    return PlaylistLoader(http).download(
        address(target),
        [this](qint64 received, qint64 total) {
          events.push_back({received, total, false});
        },
        [this](std::chrono::milliseconds latency) {
          latencies.push_back(latency);
          events.push_back({0, 0, true});
        });
  }

  HttpTestServer server;
  HttpClient http{HttpClientOptions{1s, 250ms}};
  std::vector<Event> events;
  std::vector<std::chrono::milliseconds> latencies;
};

QByteArray playlistBody() {
  QByteArray body = "#EXTM3U\n";
  for (int i = 0; i < 200; ++i) {
    body += "#EXTINF:-1,Channel " + QByteArray::number(i) + "\nhttp://example.test/" +
            QByteArray::number(i) + "\n";
  }
  return body;
}

void expectProgressUpTo(const std::vector<Event>& events, qint64 size, qint64 total) {
  ASSERT_GE(events.size(), 3u) << "the body should arrive in several chunks";
  ASSERT_TRUE(events.front().headers) << "headers are reported before any progress";
  qint64 previous = 0;
  for (std::size_t i = 1; i < events.size(); ++i) {
    EXPECT_FALSE(events[i].headers) << "headers are reported once";
    EXPECT_GT(events[i].received, previous);
    EXPECT_EQ(events[i].total, total);
    previous = events[i].received;
  }
  EXPECT_EQ(previous, size);
}

TEST_F(PlaylistLoaderTest, ReportsEveryChunkAgainstTheAnnouncedLength) {
  const QByteArray body = playlistBody();
  Response response{.body = body};
  response.trickle = {.sliceSize = 1024, .pauseMs = 5};
  server.route(u"/list.m3u"_s, response);

  EXPECT_EQ(testing::waitFor(download(u"/list.m3u"_s)).bytes, body);
  expectProgressUpTo(events, body.size(), body.size());
}

TEST_F(PlaylistLoaderTest, ReportsUnknownTotalWhenNoLengthIsAnnounced) {
  const QByteArray body = playlistBody();
  Response response{.body = body, .chunkSize = 1024};
  response.trickle = {.sliceSize = 1500, .pauseMs = 5};
  server.route(u"/list.m3u"_s, response);

  EXPECT_EQ(testing::waitFor(download(u"/list.m3u"_s)).bytes, body);
  expectProgressUpTo(events, body.size(), -1);
}

TEST_F(PlaylistLoaderTest, EmptyBodyReportsHeadersButNoProgress) {
  server.route(u"/empty.m3u"_s, Response{});

  EXPECT_TRUE(testing::waitFor(download(u"/empty.m3u"_s)).bytes.isEmpty());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events.front().headers);
}

TEST_F(PlaylistLoaderTest, LatencyCoversTheWaitForTheHeaders) {
  server.route(u"/slow.m3u"_s, Response{.body = "#EXTM3U\n", .delayMs = 40});

  testing::waitFor(download(u"/slow.m3u"_s));
  ASSERT_EQ(latencies.size(), 1u);
  EXPECT_GE(latencies.front(), 40ms);
}

TEST_F(PlaylistLoaderTest, WorksWithoutCallbacks) {
  server.route(u"/list.m3u"_s, Response{.body = "#EXTM3U\n"});

  EXPECT_EQ(testing::waitFor(PlaylistLoader(http).download(address(u"/list.m3u"_s), {})).bytes,
            "#EXTM3U\n");
}

TEST_F(PlaylistLoaderTest, ConvertsRequestAndReadFailures) {
  server.route(u"/missing.m3u"_s, Response{.status = 404});
  server.route(u"/broken.m3u"_s, Response{.status = 500});
  Response cut{.body = playlistBody()};
  cut.interruption = Interruption::dropAfter(1000);
  server.route(u"/cut.m3u"_s, cut);
  Response stalled{.body = playlistBody()};
  stalled.interruption = Interruption::stallAfter(1000);
  server.route(u"/stalled.m3u"_s, stalled);
  server.route(u"/lying.m3u"_s,
               Response{.headers = {{"Content-Length", "many"}}, .body = "#EXTM3U\n"});

  EXPECT_EQ(failureOf(download(u"/missing.m3u"_s)), "NotIptvServerFailure message=HTTP 404");
  EXPECT_EQ(failureOf(download(u"/broken.m3u"_s)),
            "ServerErrorFailure status=500 host=" + host().toStdString());
  EXPECT_EQ(failureOf(download(u"/stalled.m3u"_s)),
            "ServerTimeoutFailure host=" + host().toStdString());
  EXPECT_EQ(failureOf(download(u"/lying.m3u"_s)),
            "NotIptvServerFailure message=The response has a malformed content-length");
  EXPECT_EQ(failureOf(download(u"/cut.m3u"_s)),
            "NotIptvServerFailure message=Connection closed before the response was complete");

  const quint16 closed = HttpTestServer::closedPort();
  const QString refused = u"http://127.0.0.1:%1/list.m3u"_s.arg(closed);
  EXPECT_EQ(failureOf(PlaylistLoader(http).download(refused, {})),
            "ConnectionRefusedFailure host=127.0.0.1:" + std::to_string(closed));
}

TEST_F(PlaylistLoaderTest, APlaylistBeyondTheBodyLimitIsRefused) {
  HttpClient limited(
      HttpClientOptions{.connectTimeout = 1s, .receiveTimeout = 250ms, .maxBodyBytes = 1000});
  server.route(u"/big.m3u"_s, Response{.body = playlistBody(), .chunkSize = 512});

  EXPECT_EQ(failureOf(PlaylistLoader(limited).download(address(u"/big.m3u"_s), {})),
            "NotIptvServerFailure message=The response is too large");
}

TEST_F(PlaylistLoaderTest, FailureCarriesNoCredentials) {
  server.route(u"/get.php"_s, Response{.status = 503});
  QUrl url = server.url(u"/get.php?username=alice&password=s3cret"_s);
  url.setUserInfo(u"bob:hunter2"_s);

  const std::string failure = failureOf(PlaylistLoader(http).download(url.toString(), {}));
  EXPECT_EQ(failure, "ServerErrorFailure status=503 host=" + host().toStdString());
}

TEST_F(PlaylistLoaderTest, MalformedAddressFailsBeforeAnyRequest) {
  EXPECT_THROW(testing::waitFor(PlaylistLoader(http).download(u"http://exa mple.test/%zz"_s, {})),
               FormatError);
  EXPECT_TRUE(server.requests().isEmpty());
}

class GuideDownloadTest : public PlaylistLoaderTest {
 protected:
  QCoro::Task<std::chrono::milliseconds> downloadToFile(const QString& target) {
    return PlaylistLoader(http).downloadToFile(address(target), destination,
                                               [this](qint64 received, qint64 total) {
                                                 events.push_back({received, total, false});
                                               });
  }

  QTemporaryDir folder;
  QString destination = folder.filePath(u"guide.xml"_s);
};

TEST_F(GuideDownloadTest, WritesTheFileWithProgress) {
  const QByteArray body = playlistBody();
  Response response{.body = body, .delayMs = 20};
  response.trickle = {.sliceSize = 2048, .pauseMs = 5};
  server.route(u"/guide.xml"_s, response);

  EXPECT_GE(testing::waitFor(downloadToFile(u"/guide.xml"_s)), 20ms);
  EXPECT_EQ(testing::readFileContents(destination), body);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().received, body.size());
  EXPECT_EQ(events.back().total, body.size());
}

TEST_F(GuideDownloadTest, BrokenDownloadLeavesNoFile) {
  testing::writeFileContents(destination, "<tv></tv>");
  Response cut{.body = playlistBody()};
  cut.interruption = Interruption::dropAfter(3000);
  server.route(u"/guide.xml"_s, cut);

  EXPECT_EQ(failureOf(downloadToFile(u"/guide.xml"_s)),
            "NotIptvServerFailure message=Connection closed before the response was complete");
  EXPECT_FALSE(QFile::exists(destination));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
}

TEST_F(GuideDownloadTest, AGuidePastTheDownloadBoundsFailsAsAGuideAndLeavesNoFile) {
  struct Case {
    const char* name;
    HttpClientOptions options;
    std::string failure;
  };
  const Case cases[] = {
      {"larger than a download may be",
       {.connectTimeout = 1s, .receiveTimeout = 250ms, .maxDownloadBytes = 64 * 1024},
       "InvalidGuideFailure message=The guide file is too large"},
      {"filling the disk past its reserve",
       {.connectTimeout = 1s, .receiveTimeout = 250ms, .minFreeDiskBytes = qint64(1) << 60},
       "InvalidGuideFailure message=The disk is too full for the guide"},
  };
  // Without a length, as an endless guide comes.
  server.route(u"/guide.xml"_s, Response{.body = playlistBody().repeated(40), .chunkSize = 8192});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::writeFileContents(destination, "<tv></tv>");
    HttpClient bounded(c.options);

    EXPECT_EQ(failureOf(PlaylistLoader(bounded).downloadToFile(address(u"/guide.xml"_s),
                                                               destination, {})),
              c.failure);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{});
  }
}

TEST_F(GuideDownloadTest, HttpErrorFailsWithoutFile) {
  server.route(u"/guide.xml"_s, Response{.status = 404});

  EXPECT_EQ(failureOf(downloadToFile(u"/guide.xml"_s)), "NotIptvServerFailure message=HTTP 404");
  EXPECT_FALSE(QFile::exists(destination));
}

}  // namespace
}  // namespace zelvo
