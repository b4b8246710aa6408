/*
 * Runs connection tests against a local server and turns each snapshot they report into a line of
 * text, so that a whole history can be compared as a list of strings. A helper listens until the
 * stream ends and also checks that no error and no later event arrives. Figures that the lines
 * leave out, such as latency, bytes and counts, are read from the steps themselves. The clock
 * moves only when a route handler advances it, which makes latencies exact. The last fixture holds
 * a download half way to see what happens when the tester, or its network thread as well, goes
 * away.
 */
#include "data/repositories/connection_tester.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/sources/m3u/m3u_catalog.h"
#include "support/failure_summary.h"
#include "support/gzip.h"
#include "support/http_test_server.h"
#include "support/time/manual_clock.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

using testing::HttpTestServer;
using testing::Interruption;
using testing::Response;

const char* nameOf(TestStepId id) {
  // There is no default label, so a compiler can warn when a new step is missing here; the "?"
  // below the switch is for values outside the enum.
  switch (id) {
    case TestStepId::reach:
      return "reach";
    case TestStepId::signIn:
      return "signIn";
    case TestStepId::download:
      return "download";
    case TestStepId::read:
      return "read";
    case TestStepId::guide:
      return "guide";
  }
  return "?";
}

// An overload beside the one for step ids, so describe() can use the same name for both halves of
// "reach:done".
const char* nameOf(TestStepState state) {
  switch (state) {
    case TestStepState::waiting:
      return "waiting";
    case TestStepState::running:
      return "running";
    case TestStepState::done:
      return "done";
    case TestStepState::failed:
      return "failed";
    case TestStepState::skipped:
      return "skipped";
  }
  return "?";
}

// The failure as summary() writes it, with the server's changing port left out.
std::string failureText(const ZelvoFailure& failure) {
  return QString::fromStdString(testing::summary(failure))
      .remove(QRegularExpression(u" host=\\S+"_s))
      .toStdString();
}

// A snapshot as one line: each step's state (with its failure), then what the snapshot carries.
std::string describe(const ConnectionTest& test) {
  std::string text;
  // Steps keep the order of the snapshot, and only the first goes without a blank before it. Two
  // snapshots that differ only in bytes or latency give the same line.
  for (const TestStep& step : test.steps) {
    // The std::string in front makes this a string concatenation; the names are plain character
    // pointers, which cannot be added.
    text += std::string(text.empty() ? "" : " ") + nameOf(step.id) + ":" + nameOf(step.state);
    if (step.failure) {
      text += "(" + failureText(*step.failure) + ")";
    }
  }
  if (test.info) {
    text += " +info";
  }
  if (test.snapshot) {
    text += " +snapshot";
  }
  if (test.failure) {
    text += " failure=" + failureText(*test.failure);
  }
  if (test.done) {
    text += " DONE";
  }
  return text;
}

// The result refers into the given snapshot and is valid only as long as that lives. Asking for a
// step the test does not have throws, which the test framework reports as a failure.
const TestStep& stepOf(const ConnectionTest& test, TestStepId id) {
  for (const TestStep& step : test.steps) {
    if (step.id == id) {
      return step;
    }
  }
  throw std::logic_error("no such step");
}

// Everything a listener hears from a test; fails the test on an error event or an event after
// the end.
struct Heard {
  std::vector<ConnectionTest> snapshots;
  bool ended = false;
  bool errored = false;
  bool eventAfterEnd = false;

  std::vector<std::string> lines() const {
    std::vector<std::string> result;
    for (const ConnectionTest& test : snapshots) {
      result.push_back(describe(test));
    }
    return result;
  }
  // Valid only after at least one snapshot was heard, as back() on an empty vector is undefined.
  const ConnectionTest& last() const { return snapshots.back(); }
};

std::unique_ptr<Heard> listenToEnd(JobStream<ConnectionTest> stream, QObject* context) {
  // On the heap, so that its address stays the same for the callbacks when ownership passes to the
  // caller.
  auto heard = std::make_unique<Heard>();
  Heard* target = heard.get();
  stream.listen(context, {.onEvent =
                              [target](const ConnectionTest& test) {
                                // Once set, the flag stays set, even if more events follow.
                                target->eventAfterEnd |= target->ended;
                                target->snapshots.push_back(test);
                              },
                          .onError = [target](const ZelvoFailure&) { target->errored = true; },
                          .onDone = [target] { target->ended = true; }});
  EXPECT_TRUE(testing::waitUntil([target] { return target->ended; }));
  QCoreApplication::processEvents();  // anything emitted after the end would arrive now
  EXPECT_FALSE(heard->errored);
  EXPECT_FALSE(heard->eventAfterEnd);
  return heard;
}

class ConnectionTesterTest : public ::testing::Test {
 protected:
  ConnectionTesterTest() {
    // A valid guide is there for any test that points to it; a test that needs another answer sets
    // the route again.
    server_.route(u"/guide.xml"_s, Response{.body = "<?xml version=\"1.0\"?><tv></tv>"});
  }

  std::unique_ptr<Heard> run(JobStream<ConnectionTest> stream) {
    return listenToEnd(std::move(stream), &context_);
  }

  // Without a guide address the test has two steps, reach and signIn; with one, a guide step
  // follows.
  XtreamCredentials xtream(std::optional<QString> epgUrl = std::nullopt) const {
    return XtreamCredentials(server_.url().toString(), u"user"_s, u"pass"_s, std::move(epgUrl));
  }

  QString address(const QString& path) const { return server_.url(path).toString(); }

  // Answers the Xtream login with `body`; the clock moves on by 250 ms while the server answers.
  void answerLogin(Response response) {
    // The response is captured by copy because the handler runs long after this call has returned.
    // Calling the function again replaces the handler, which the login cases use.
    server_.route(u"/player_api.php"_s, [this, response](const testing::Request&) {
      clock_->advance(250ms);
      return response;
    });
  }

  // The name is the same on each call, so a new playlist overwrites the last. The file is closed
  // when the function returns, and its content is complete before a caller hands on the path.
  QString writeFile(const QByteArray& bytes) const {
    const QString path = folder_.filePath(u"list.m3u"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Declared before the tester, which takes the folder's path and the clock when it is built;
  // members are initialised in the order they are declared.
  QTemporaryDir folder_;
  HttpTestServer server_;
  std::shared_ptr<ManualClock> clock_ =
      std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
  ConnectionTester tester_{std::make_shared<NetworkThread>(),
                           std::make_shared<PlaylistFiles>(folder_.path()), clock_};
  QObject context_;
};

// There is no expiry date in this answer, so the account info read from it has none.
const QByteArray kActive = R"({"user_info":{"auth":1,"status":"Active","max_connections":"2"}})";

TEST_F(ConnectionTesterTest, XtreamSignInThenGuideReportsEveryStep) {
  answerLogin(Response{.body = kActive});
  const auto heard = run(tester_.testXtream(xtream(address(u"/guide.xml"_s))));

  // One answer settles both reach and signIn, so signIn goes from waiting to done without a
  // running snapshot. The account info appears one snapshot later, together with the start of the
  // guide step, and the end comes in a snapshot of its own.
  EXPECT_EQ(heard->lines(), (std::vector<std::string>{
                                "reach:waiting signIn:waiting guide:waiting",
                                "reach:running signIn:waiting guide:waiting",
                                "reach:done signIn:waiting guide:waiting",
                                "reach:done signIn:done guide:waiting",
                                "reach:done signIn:done guide:running +info",
                                "reach:done signIn:done guide:done +info",
                                "reach:done signIn:done guide:done +info DONE",
                            }));
  const ConnectionTest& last = heard->last();
  EXPECT_EQ(stepOf(last, TestStepId::reach).latency, 250ms) << "measured on the clock";
  // Only the login handler moves the clock, so the guide step takes no time.
  EXPECT_EQ(stepOf(last, TestStepId::guide).latency, 0ms);
  EXPECT_EQ(last.info, (XtreamAccountInfo{u"Active"_s, std::nullopt, 2}));
  ASSERT_EQ(server_.requests().size(), 2);
  // The guide is not fetched whole: the request asks for the first 2048 bytes.
  EXPECT_EQ(server_.requests()[1].header("range"), "bytes=0-2047");
}

TEST_F(ConnectionTesterTest, XtreamLoginOutcomes) {
  struct Case {
    const char* name;
    Response login;
    std::string last;
  };
  // The answers fall into two groups. Login JSON counts as reached, even if it refuses the user,
  // and then signIn fails. An error status or a body that is not JSON fails reach already and
  // leaves signIn waiting.
  const Case cases[] = {
      {"accepted, no guide address", Response{.body = kActive},
       "reach:done signIn:done +info DONE"},
      {"wrong password", Response{.body = R"({"user_info":{"auth":0}})"},
       "reach:done signIn:failed(InvalidCredentialsFailure) "
       "failure=InvalidCredentialsFailure DONE"},
      {"expired", Response{.body = R"({"user_info":{"auth":1,"status":"Expired"}})"},
       "reach:done signIn:failed(AccountExpiredFailure) failure=AccountExpiredFailure DONE"},
      {"disabled", Response{.body = R"({"user_info":{"auth":1,"status":"Banned"}})"},
       "reach:done signIn:failed(AccountDisabledFailure) failure=AccountDisabledFailure DONE"},
      {"access denied", Response{.status = 403},
       "reach:failed(AccessDeniedFailure status=403) signIn:waiting "
       "failure=AccessDeniedFailure status=403 DONE"},
      {"not an Xtream server", Response{.body = "<html>hello</html>"},
       "reach:failed(NotIptvServerFailure message=Response is not JSON) signIn:waiting "
       "failure=NotIptvServerFailure message=Response is not JSON DONE"},
      {"server error", Response{.status = 503},
       "reach:failed(ServerErrorFailure status=503) signIn:waiting "
       "failure=ServerErrorFailure status=503 DONE"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    answerLogin(test.login);
    const auto heard = run(tester_.testXtream(xtream()));
    EXPECT_EQ(heard->lines().at(0), "reach:waiting signIn:waiting");
    EXPECT_EQ(heard->lines().at(1), "reach:running signIn:waiting");
    EXPECT_EQ(heard->lines().back(), test.last);
    const TestStep& reach = stepOf(heard->last(), TestStepId::reach);
    // The latency is there exactly when the step was done, so a failed reach has none.
    EXPECT_EQ(reach.latency.has_value(), reach.state == TestStepState::done);
  }
}

TEST_F(ConnectionTesterTest, AnUnreachableServerFailsReachAndChecksNoGuide) {
  // The guide address points to the running server on purpose: its empty request list then proves
  // that a failed reach stops the test before the guide.
  const XtreamCredentials credentials(u"http://127.0.0.1:%1"_s.arg(HttpTestServer::closedPort()),
                                      u"user"_s, u"pass"_s, address(u"/guide.xml"_s));
  const auto heard = run(tester_.testXtream(credentials));
  EXPECT_EQ(heard->lines().back(),
            "reach:failed(ConnectionRefusedFailure) signIn:waiting guide:waiting "
            "failure=ConnectionRefusedFailure DONE");
  EXPECT_TRUE(server_.requests().isEmpty());
}

// Five entries, but two are episodes of the same show. The read step counts two channels, one
// movie and one series, which makes 4. The header names no guide.
const QByteArray kTestedPlaylist =
    "#EXTM3U\n"
    "#EXTINF:-1 group-title=\"News\",One\nhttp://s/live/1.ts\n"
    "#EXTINF:-1 group-title=\"News\",Two\nhttp://s/live/2.ts\n"
    "#EXTINF:-1,Film (2020)\nhttp://s/movie/u/p/7.mkv\n"
    "#EXTINF:-1,Show S01E01\nhttp://s/series/u/p/8.mp4\n"
    "#EXTINF:-1,Show S01E02\nhttp://s/series/u/p/9.mp4\n";

TEST_F(ConnectionTesterTest, PlaylistAddressDownloadsReadsAndSkipsAMissingGuide) {
  server_.route(u"/list.m3u"_s, [this](const testing::Request&) {
    clock_->advance(40ms);
    // Sends the body in slices of 50 bytes, one per turn of the event loop, so that the download
    // is seen in several steps and not as one block.
    return Response{.body = kTestedPlaylist, .trickle = {.sliceSize = 50, .slicePerTurn = true}};
  });
  const auto heard = run(tester_.testPlaylist(PlaylistCredentials(address(u"/list.m3u"_s))));
  std::vector<std::string> lines = heard->lines();

  const std::vector<std::string> start{
      "reach:waiting download:waiting read:waiting guide:waiting",
      "reach:running download:waiting read:waiting guide:waiting",
      "reach:done download:waiting read:waiting guide:waiting",
      "reach:done download:running read:waiting guide:waiting",
  };
  const std::vector<std::string> end{
      "reach:done download:done read:waiting guide:waiting",
      "reach:done download:done read:running guide:waiting",
      "reach:done download:done read:done guide:waiting",
      "reach:done download:done read:done guide:skipped +snapshot",
      "reach:done download:done read:done guide:skipped +snapshot DONE",
  };
  // Strictly more, so that at least one progress snapshot lies between start and end. It also
  // keeps the iterator arithmetic below within the list, and is fatal for that reason.
  ASSERT_GT(lines.size(), start.size() + end.size());
  EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 4), start);
  EXPECT_EQ(std::vector(lines.end() - 5, lines.end()), end);

  // One snapshot per chunk in between, the bytes growing to the announced length.
  qint64 before = 0;
  // Skips the 4 opening and 5 closing snapshots compared above; what is left are the reports of
  // received bytes.
  for (auto at = heard->snapshots.begin() + 4; at != heard->snapshots.end() - 5; ++at) {
    const TestStep& download = stepOf(*at, TestStepId::download);
    EXPECT_EQ(download.state, TestStepState::running);
    ASSERT_TRUE(download.bytes.has_value());
    // Starting from 0, this demands that the first report has some bytes and that each later one
    // has more than the one before.
    EXPECT_GT(*download.bytes, before);
    before = *download.bytes;
    EXPECT_EQ(download.total, kTestedPlaylist.size());
  }
  EXPECT_EQ(before, kTestedPlaylist.size());

  const ConnectionTest& last = heard->last();
  EXPECT_EQ(stepOf(last, TestStepId::reach).latency, 40ms);
  EXPECT_EQ(stepOf(last, TestStepId::download).bytes, kTestedPlaylist.size());
  const TestStep& read = stepOf(last, TestStepId::read);
  EXPECT_EQ(read.count, 4) << "two channels, a movie and a series; episodes do not count";
  EXPECT_EQ(read.total, 4);
  ASSERT_NE(last.snapshot, nullptr);
  // The snapshot handed on must equal what the parser makes of the same bytes directly, however
  // the download was sliced.
  EXPECT_EQ(*last.snapshot, parseM3uCatalog(kTestedPlaylist));
  EXPECT_EQ(last.failure, std::nullopt);
}

TEST_F(ConnectionTesterTest, ADownloadWithoutAnnouncedLengthHasNoTotal) {
  // A chunked answer carries no Content-Length, so the total stays unknown throughout, even once
  // the last byte is in.
  server_.route(u"/list.m3u"_s, Response{.body = kTestedPlaylist, .chunkSize = 64});
  const auto heard = run(tester_.testPlaylist(PlaylistCredentials(address(u"/list.m3u"_s))));
  for (const ConnectionTest& test : heard->snapshots) {
    EXPECT_EQ(stepOf(test, TestStepId::download).total, std::nullopt);
  }
  EXPECT_EQ(stepOf(heard->last(), TestStepId::download).bytes, kTestedPlaylist.size());
  EXPECT_EQ(heard->last().failure, std::nullopt);
}

TEST_F(ConnectionTesterTest, PlaylistFailuresEndOnTheirStep) {
  const std::string closed = "Connection closed before the response was complete";
  struct Case {
    const char* name;
    Response answer;
    std::string last;
  };
  // The cases move along the steps. An error status or a connection dropped before the headers
  // fails reach, one dropped after 20 bytes fails the download, and a complete body that is no
  // playlist fails only read. An empty body still counts as a finished download.
  const Case cases[] = {
      {"not found", Response{.status = 404},
       "reach:failed(NotIptvServerFailure message=HTTP 404) download:waiting read:waiting "
       "guide:waiting failure=NotIptvServerFailure message=HTTP 404 DONE"},
      {"no answer", Response{.interruption = Interruption::dropBeforeHeaders()},
       "reach:failed(NotIptvServerFailure message=" + closed +
           ") download:waiting "
           "read:waiting guide:waiting failure=NotIptvServerFailure message=" +
           closed + " DONE"},
      {"cut off", Response{.body = kTestedPlaylist, .interruption = Interruption::dropAfter(20)},
       "reach:done download:failed(NotIptvServerFailure message=" + closed +
           ") read:waiting "
           "guide:waiting failure=NotIptvServerFailure message=" +
           closed + " DONE"},
      {"not a playlist", Response{.body = "<html>hello</html>"},
       "reach:done download:done read:failed(InvalidPlaylistFailure message=Not an M3U "
       "playlist) guide:waiting failure=InvalidPlaylistFailure message=Not an M3U playlist DONE"},
      {"empty", Response{.body = ""},
       "reach:done download:done read:failed(InvalidPlaylistFailure message=Empty playlist) "
       "guide:waiting failure=InvalidPlaylistFailure message=Empty playlist DONE"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    server_.route(u"/list.m3u"_s, test.answer);
    const auto heard = run(tester_.testPlaylist(PlaylistCredentials(address(u"/list.m3u"_s))));
    EXPECT_EQ(heard->lines().back(), test.last);
  }

  // Stands apart from the table because it needs another address, one where no server answers.
  const auto unreachable = run(tester_.testPlaylist(
      PlaylistCredentials(u"http://127.0.0.1:%1/list.m3u"_s.arg(HttpTestServer::closedPort()))));
  EXPECT_EQ(unreachable->lines().back(),
            "reach:failed(ConnectionRefusedFailure) download:waiting read:waiting guide:waiting "
            "failure=ConnectionRefusedFailure DONE");
}

TEST_F(ConnectionTesterTest, PlaylistFileIsReadWithoutReachOrDownload) {
  const QString path = writeFile(kTestedPlaylist);
  const auto heard = run(tester_.testPlaylist(PlaylistCredentials(std::nullopt, path)));
  // For a file there is no reach and no download step at all, rather than skipped ones; asking
  // stepOf() for them would throw.
  EXPECT_EQ(heard->lines(), (std::vector<std::string>{
                                "read:waiting guide:waiting",
                                "read:running guide:waiting",
                                "read:done guide:waiting",
                                "read:done guide:skipped +snapshot",
                                "read:done guide:skipped +snapshot DONE",
                            }));
  EXPECT_EQ(stepOf(heard->last(), TestStepId::read).count, 4);

  const auto missing =
      run(tester_.testPlaylist(PlaylistCredentials(std::nullopt, folder_.filePath(u"gone.m3u"_s))));
  // A file that cannot be opened fails read straight from waiting, with no running snapshot. The
  // failure is reported first and then repeated with the end mark.
  EXPECT_EQ(missing->lines(),
            (std::vector<std::string>{
                "read:waiting guide:waiting",
                "read:failed(InvalidPlaylistFailure message=Playlist file unavailable: No such "
                "file or directory) guide:waiting failure=InvalidPlaylistFailure message=Playlist "
                "file unavailable: No such file or directory",
                "read:failed(InvalidPlaylistFailure message=Playlist file unavailable: No such "
                "file or directory) guide:waiting failure=InvalidPlaylistFailure message=Playlist "
                "file unavailable: No such file or directory DONE",
            }));
}

// The guide probe, run on an imported playlist whose header names the guide address.
TEST_F(ConnectionTesterTest, GuideProbe) {
  const QByteArray xml = "<?xml version=\"1.0\"?>\n<tv generator-info-name=\"x\"></tv>";
  struct Case {
    const char* name;
    Response answer;
    std::string guide;
  };
  // A gzip signature alone is enough, whatever follows it. Otherwise an XML declaration or a tv
  // element must appear early, in any case: the same XML is refused after 512 blanks. The stalled
  // answer passes after 1024 bytes, so the probe does not wait for the rest.
  const Case cases[] = {
      {"gzip file", Response{.body = testing::gzipped(xml)}, "guide:done"},
      {"gzip signature, anything after",
       Response{.body = QByteArray("\x1f\x8b"
                                   "junk",
                                   6)},
       "guide:done"},
      {"declaration, any case", Response{.body = "<?XML version=\"1.0\"?><tv/>"}, "guide:done"},
      {"tv element without declaration", Response{.body = "\n  <TV>"}, "guide:done"},
      {"range honoured", Response{.body = xml + QByteArray(100'000, ' '), .ranges = true},
       "guide:done"},
      {"stalls after the first kilobyte",
       Response{.body = xml + QByteArray(100'000, ' '),
                .interruption = Interruption::stallAfter(1024)},
       "guide:done"},
      {"html page", Response{.body = "<!DOCTYPE html><html><body>hi</body></html>"},
       "guide:failed(InvalidGuideFailure message=Not XMLTV)"},
      {"marker after 512 bytes", Response{.body = QByteArray(512, ' ') + xml},
       "guide:failed(InvalidGuideFailure message=Not XMLTV)"},
      {"empty", Response{.body = ""}, "guide:failed(InvalidGuideFailure message=Not XMLTV)"},
      {"not found", Response{.status = 404}, "guide:failed(NotIptvServerFailure message=HTTP 404)"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    server_.route(u"/epg"_s, test.answer);
    // The guide address goes into the playlist's header, and the playlist itself is a local file.
    // The guide probe is then the only request of the run.
    const QString path = writeFile("#EXTM3U url-tvg=\"" + address(u"/epg"_s).toUtf8() +
                                   "\"\n#EXTINF:-1,One\nhttp://s/1.ts\n");
    const auto heard = run(tester_.testPlaylist(PlaylistCredentials(std::nullopt, path)));
    EXPECT_EQ(heard->lines().back(), "read:done " + test.guide + " +snapshot DONE")
        << "a failed guide step never fails the test";
    // The partial request goes out in each case, whether or not the server honours it.
    EXPECT_EQ(server_.requests().last().header("range"), "bytes=0-2047");
    // Lets go of the answer that the stalling case left hanging before the next case starts.
    server_.releaseStalls();
  }
}

TEST_F(ConnectionTesterTest, UnusableGuideAddressFailsOnlyTheGuideStep) {
  // One address has an unclosed bracket in its host, the other parses but has a scheme that is not
  // HTTP. Both are reported as malformed, and no request leaves for either.
  for (const QString& guide : {u"http://[oops"_s, u"ftp://127.0.0.1/guide.xml"_s}) {
    SCOPED_TRACE(guide.toStdString());
    const QString path =
        writeFile("#EXTM3U url-tvg=\"" + guide.toUtf8() + "\"\n#EXTINF:-1,One\nhttp://s/1.ts\n");
    const auto heard = run(tester_.testPlaylist(PlaylistCredentials(std::nullopt, path)));
    EXPECT_EQ(heard->lines().back(),
              "read:done guide:failed(InvalidGuideFailure message=The guide address is "
              "malformed) +snapshot DONE");
  }
  EXPECT_TRUE(server_.requests().isEmpty());
}

TEST_F(ConnectionTesterTest, TheEnteredGuideAddressComesBeforeTheHeaders) {
  // No route exists for the header's address, so choosing it would end in a failed guide step and
  // not in the expected "guide:done".
  server_.route(u"/list.m3u"_s,
                Response{.body = "#EXTM3U url-tvg=\"" + address(u"/theirs"_s).toUtf8() +
                                 "\"\n#EXTINF:-1,One\nhttp://s/1.ts\n"});
  const auto heard = run(tester_.testPlaylist(
      PlaylistCredentials(address(u"/list.m3u"_s), std::nullopt, address(u"/guide.xml"_s))));
  EXPECT_EQ(heard->lines().back(), "reach:done download:done read:done guide:done +snapshot DONE");
  EXPECT_EQ(server_.requests().last().path, u"/guide.xml"_s);
}

TEST_F(ConnectionTesterTest, TheTestRunsOnWithoutItsListener) {
  answerLogin(Response{.body = kActive});
  // The check for an empty list comes first, because last() must not be called before a request
  // has arrived.
  const auto guideRequested = [this] {
    return !server_.requests().isEmpty() && server_.requests().last().path == u"/guide.xml"_s;
  };

  {  // leaves after the first snapshot
    JobStream<ConnectionTest> stream = tester_.testXtream(xtream(address(u"/guide.xml"_s)));
    int heard = 0;
    stream.listen(&context_, {.onEvent = [&](const ConnectionTest&) {
      ++heard;
      // Cancels from within the callback. The guide request seen below shows that this ends only
      // the listening, not the test, and the count stays at 1.
      stream.cancel();
    }});
    EXPECT_TRUE(testing::waitUntil(guideRequested));
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 1);
  }

  // From here on the guide fails, which gives the last listener a different final line to
  // recognise.
  server_.route(u"/guide.xml"_s, Response{.status = 500});
  {  // its context goes away
    auto context = std::make_unique<QObject>();
    JobStream<ConnectionTest> stream = tester_.testXtream(xtream(address(u"/guide.xml"_s)));
    int heard = 0;
    stream.listen(context.get(), {.onEvent = [&](const ConnectionTest&) { ++heard; }});
    // The context goes before the event loop has turned, so not even the first snapshot is
    // delivered.
    context.reset();
    // Each run makes two requests, the login and the guide, so two runs make 4 and the third below
    // brings the total to 6.
    EXPECT_TRUE(testing::waitUntil([&] { return server_.requests().size() == 4; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(heard, 0);
  }

  // One that comes late hears everything from the first snapshot.
  JobStream<ConnectionTest> stream = tester_.testXtream(xtream(address(u"/guide.xml"_s)));
  EXPECT_TRUE(testing::waitUntil([&] { return server_.requests().size() == 6; }));
  QCoreApplication::processEvents();
  const auto heard = run(std::move(stream));
  // The stream kept all its snapshots while nobody listened, the same seven as a run heard from
  // the start.
  ASSERT_EQ(heard->snapshots.size(), 7);
  EXPECT_EQ(heard->lines().front(), "reach:waiting signIn:waiting guide:waiting");
  EXPECT_EQ(heard->lines().back(),
            "reach:done signIn:done guide:failed(ServerErrorFailure status=500) +info DONE");
}

// A tester whose download is under way, with its own network thread.
class TesterMidDownload : public ConnectionTesterTest {
 protected:
  TesterMidDownload() {
    server_.route(u"/list.m3u"_s,
                  Response{.body = "#EXTM3U url-tvg=\"" + address(u"/guide.xml"_s).toUtf8() +
                                   "\"\n" + kTestedPlaylist,
                           .interruption = Interruption::stallAfter(20)});
    // By now the members declared below are ready, since their initialisers run before the
    // constructor's body. The stream is a temporary, and its events still arrive after this
    // statement.
    leaving_->testPlaylist(PlaylistCredentials(address(u"/list.m3u"_s)))
        .listen(&context_, {.onEvent = [this](const ConnectionTest& test) {
          heard_.push_back(describe(test));
          // The server stops after 20 bytes, so a report of exactly 20 means that all it will send
          // for now has arrived.
          receiving_ |= stepOf(test, TestStepId::download).bytes == 20;
        }});
    EXPECT_TRUE(testing::waitUntil([this] { return receiving_; }));
  }

  // No time-out ends the stalled download: only the thread's going does.
  std::shared_ptr<NetworkThread> network_ =
      std::make_shared<NetworkThread>(HttpClientOptions{.receiveTimeout = std::chrono::hours(1)});
  // Shares the network thread with the fixture. Which of the two references a test lets go decides
  // whether the running test can continue.
  std::unique_ptr<ConnectionTester> leaving_ = std::make_unique<ConnectionTester>(
      network_, std::make_shared<PlaylistFiles>(folder_.path()), clock_);
  std::vector<std::string> heard_;
  bool receiving_ = false;
};

TEST_F(TesterMidDownload, GoingAwayWithItsThreadEndsTheDownloadThere) {
  const std::size_t heardBefore = heard_.size();
  leaving_.reset();
  // The tester went first, so the fixture no longer shares the thread with it. Done the other way
  // round, this reset would only drop a reference, and the thread would live on in the tester.
  network_.reset();  // returns once the cancelled test has ended on the thread

  QCoreApplication::processEvents();
  EXPECT_EQ(heard_.size(), heardBefore) << "nothing arrives once the tester is gone";
  // Only the playlist was requested. The test ended in the middle of the download and did not go
  // on to the guide.
  EXPECT_EQ(server_.requests().size(), 1);
  server_.releaseStalls();
}

TEST_F(TesterMidDownload, WithoutItsTesterTheTestRunsOnToItsEnd) {
  const std::size_t heardBefore = heard_.size();
  // The fixture still holds the network thread, so only the tester goes away. Once the server is
  // released, the download can finish on that thread.
  leaving_.reset();
  server_.releaseStalls();

  EXPECT_TRUE(testing::waitUntil([this] {
    return server_.requests().last().path == u"/guide.xml"_s;
  })) << "the test read the playlist and went on to its guide";
  QCoreApplication::processEvents();
  // The listener's context is still alive, yet nothing more reaches it: with the tester gone, the
  // run goes on unheard.
  EXPECT_EQ(heard_.size(), heardBefore);
}

}  // namespace
}  // namespace zelvo
