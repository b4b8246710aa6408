#include "data/repositories/connection_tester.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <utility>

#include "data/core/background.h"
#include "data/core/http_response_stream.h"
#include "data/sources/m3u/m3u_catalog.h"
#include "data/sources/playlist/playlist_loader.h"
#include "data/sources/xtream/xtream_client.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// The guide probe asks for this much of the file and reads only as far as it needs to see the
// first kGuideProbeBytes.
constexpr auto kGuideRange = "bytes=0-2047";
constexpr qsizetype kGuideProbeBytes = 512;

std::chrono::milliseconds elapsedSince(const Clock& clock, const QDateTime& start) {
  return std::chrono::milliseconds(start.msecsTo(clock.now()));
}

// The state of one test: its steps, what it found and how it ended, reported as a snapshot after
// every change until the final one.
class TestRun {
 public:
  TestRun(JobSink<ConnectionTest> sink, const QList<TestStepId>& plan) : sink_(std::move(sink)) {
    for (const TestStepId id : plan) {
      steps_.append(TestStep{.id = id});
    }
    emitSnapshot(false);
  }

  // Changes the step with that id, when the plan has one, and reports the change.
  void update(TestStepId id, const TestStepChange& change) {
    for (TestStep& step : steps_) {
      if (step.id == id) {
        step = step.with(change);
        emitSnapshot(false);
        return;
      }
    }
  }

  // Ends the test with `failure` on that step.
  void fail(TestStepId id, const ZelvoFailure& failure) {
    failure_ = failure;
    update(id, {.state = TestStepState::failed, .failure = failure});
    finish();
  }

  // Ends the test with `failure` on the running step, or else on the first waiting one.
  void failRunning(const ZelvoFailure& failure) {
    for (const TestStepState state : {TestStepState::running, TestStepState::waiting}) {
      for (const TestStep& step : steps_) {
        if (step.state == state) {
          fail(step.id, failure);
          return;
        }
      }
    }
    failure_ = failure;
    finish();
  }

  void finish() { emitSnapshot(true); }

  void keep(XtreamAccountInfo info) { info_ = std::move(info); }
  void keep(std::shared_ptr<const CatalogSnapshot> snapshot) { snapshot_ = std::move(snapshot); }

 private:
  // After the final snapshot the steps may still change, but nothing more is reported.
  void emitSnapshot(bool done) {
    if (finished_) {
      return;
    }
    sink_.add(ConnectionTest{
        .steps = steps_, .failure = failure_, .info = info_, .snapshot = snapshot_, .done = done});
    if (done) {
      finished_ = true;
      sink_.close();
    }
  }

  JobSink<ConnectionTest> sink_;
  QList<TestStep> steps_;
  std::optional<ZelvoFailure> failure_;
  std::optional<XtreamAccountInfo> info_;
  std::shared_ptr<const CatalogSnapshot> snapshot_;
  bool finished_ = false;
};

bool isAccountRefusal(const ZelvoFailure& failure) {
  return failure.is<InvalidCredentialsFailure>() || failure.is<AccountExpiredFailure>() ||
         failure.is<AccountDisabledFailure>();
}

// Whether the first bytes of a file look like XMLTV: gzip (a guide may be compressed as a
// whole), or an XML declaration or "<tv" in any case.
bool looksLikeGuide(const QByteArray& head) {
  if (head.size() >= 2 && quint8(head[0]) == 0x1F && quint8(head[1]) == 0x8B) {
    return true;
  }
  const QByteArray text = head.toLower();
  return text.contains("<tv") || text.contains("<?xml");
}

// The guide address as a request address; none when it cannot be requested.
std::optional<QUrl> guideUrl(const QString& address) {
  const QUrl url(address, QUrl::StrictMode);
  if (!url.isValid() || !isWebScheme(url)) {
    return std::nullopt;
  }
  return url;
}

// Asks the guide address for the start of its file and tells whether it looks like XMLTV. The
// guide is optional, so a failure here fails the guide step only; a cancelled request is thrown
// on so that it ends the test.
QCoro::Task<> checkGuide(TestRun& run, std::shared_ptr<HttpClient> http,
                         std::shared_ptr<const Clock> clock, QString address) {
  run.update(TestStepId::guide, {.state = TestStepState::running});
  const std::optional<QUrl> url = guideUrl(address);
  if (!url) {
    run.update(TestStepId::guide,
               {.state = TestStepState::failed,
                .failure = ZelvoFailure(InvalidGuideFailure{u"The guide address is malformed"_s})});
    co_return;
  }
  const QDateTime start = clock->now();
  try {
    auto request = http->stream(*url, {{"range", kGuideRange}});
    const std::unique_ptr<HttpResponseStream> response = co_await std::move(request);
    QByteArray head;
    while (head.size() < kGuideProbeBytes) {
      auto next = response->nextChunk();
      const std::optional<QByteArray> chunk = co_await std::move(next);
      if (!chunk) {
        break;
      }
      head.append(chunk->first(std::min(chunk->size(), kGuideProbeBytes - head.size())));
    }
    if (looksLikeGuide(head)) {
      run.update(TestStepId::guide,
                 {.state = TestStepState::done, .latency = elapsedSince(*clock, start)});
    } else {
      run.update(TestStepId::guide, {.state = TestStepState::failed,
                                     .failure = ZelvoFailure(InvalidGuideFailure{u"Not XMLTV"_s})});
    }
  } catch (...) {
    const ZelvoFailure failure = ZelvoFailure::from(std::current_exception(), *url);
    if (failure.is<CancelledFailure>()) {
      throw failure;
    }
    run.update(TestStepId::guide, {.state = TestStepState::failed, .failure = failure});
  }
}

QCoro::Task<> runXtreamTest(TestRun run, std::shared_ptr<HttpClient> http,
                            std::shared_ptr<const Clock> clock, XtreamCredentials credentials) {
  try {
    run.update(TestStepId::reach, {.state = TestStepState::running});
    const QDateTime start = clock->now();
    std::optional<XtreamAccountInfo> info;
    try {
      const XtreamClient client(*http, credentials);
      auto login = client.authenticate(clock);
      info = co_await std::move(login);
    } catch (const ZelvoFailure& failure) {
      if (!isAccountRefusal(failure)) {
        throw;
      }
      // The server answered, so it was reached; it refused the account.
      run.update(TestStepId::reach,
                 {.state = TestStepState::done, .latency = elapsedSince(*clock, start)});
      run.fail(TestStepId::signIn, failure);
      co_return;
    }
    run.update(TestStepId::reach,
               {.state = TestStepState::done, .latency = elapsedSince(*clock, start)});
    run.update(TestStepId::signIn, {.state = TestStepState::done});
    run.keep(*info);
    if (credentials.epgUrl()) {
      auto guide = checkGuide(run, http, clock, *credentials.epgUrl());
      co_await std::move(guide);
    }
    run.finish();
  } catch (...) {
    run.failRunning(ZelvoFailure::from(std::current_exception()));
  }
}

// Downloads the playlist, reporting the response headers on `reach` and the bytes on `download`.
QCoro::Task<QByteArray> downloadPlaylist(TestRun& run, std::shared_ptr<HttpClient> http,
                                         std::shared_ptr<const Clock> clock, QString address) {
  run.update(TestStepId::reach, {.state = TestStepState::running});
  const QDateTime start = clock->now();
  const HeadersCallback onHeaders = [&run, &clock, start](std::chrono::milliseconds) {
    run.update(TestStepId::reach,
               {.state = TestStepState::done, .latency = elapsedSince(*clock, start)});
    run.update(TestStepId::download, {.state = TestStepState::running});
  };
  const DownloadProgress onProgress = [&run](qint64 received, qint64 announced) {
    run.update(TestStepId::download,
               {.bytes = received,
                .total = announced >= 1 ? std::optional<qint64>(announced) : std::nullopt});
  };
  const PlaylistLoader loader(*http);
  auto download = loader.download(std::move(address), onProgress, onHeaders);
  DownloadResult result = co_await std::move(download);
  run.update(TestStepId::download,
             {.state = TestStepState::done, .bytes = qint64(result.bytes.size())});
  co_return std::move(result.bytes);
}

QCoro::Task<> runPlaylistTest(TestRun run, std::shared_ptr<HttpClient> http,
                              std::shared_ptr<const PlaylistFiles> files,
                              std::shared_ptr<const Clock> clock, PlaylistCredentials credentials) {
  try {
    QByteArray bytes;
    if (credentials.filePath()) {
      auto reading = files->read(*credentials.filePath());
      bytes = co_await std::move(reading);
    } else {
      auto download =
          downloadPlaylist(run, http, clock, credentials.playlistUrl().value_or(QString()));
      bytes = co_await std::move(download);
    }

    run.update(TestStepId::read, {.state = TestStepState::running});
    auto parse = runInBackground(&parseM3uCatalog, std::move(bytes));
    CatalogSnapshot catalog = co_await std::move(parse);
    const auto snapshot = std::make_shared<const CatalogSnapshot>(std::move(catalog));
    const qint64 entries =
        snapshot->channels.size() + snapshot->movies.size() + snapshot->series.size();
    run.update(TestStepId::read,
               {.state = TestStepState::done, .count = entries, .total = entries});
    run.keep(snapshot);

    std::optional<QString> guideAddress = credentials.epgUrl();
    if (!guideAddress && !snapshot->epgUrls.isEmpty()) {
      guideAddress = snapshot->epgUrls.constFirst();
    }
    if (guideAddress) {
      auto guide = checkGuide(run, http, clock, *guideAddress);
      co_await std::move(guide);
    } else {
      run.update(TestStepId::guide, {.state = TestStepState::skipped});
    }
    run.finish();
  } catch (...) {
    run.failRunning(ZelvoFailure::from(std::current_exception()));
  }
}

// A test's coroutine, started on the network thread with the sink its snapshots go to.
using TestBody =
    std::function<QCoro::Task<>(JobSink<ConnectionTest> sink, std::shared_ptr<HttpClient> http)>;

// Starts `body` on the network thread; its snapshots come to this thread through `relay`.
JobStream<ConnectionTest> startOnNetwork(NetworkThread& network, JobRelay<ConnectionTest>& relay,
                                         TestBody body) {
  auto [feed, stream] = relay.open();
  network.start([feed = std::move(feed), body = std::move(body)](std::shared_ptr<HttpClient> http,
                                                                 QObject* context) mutable {
    auto [sink, events] = JobStream<ConnectionTest>::create();
    std::move(feed).follow(std::move(events), context);
    return body(std::move(sink), std::move(http));
  });
  return stream;
}

}  // namespace

TestStep TestStep::with(const TestStepChange& change) const {
  return TestStep{
      .id = id,
      .state = change.state.value_or(state),
      .latency = change.latency ? change.latency : latency,
      .bytes = change.bytes ? change.bytes : bytes,
      .count = change.count ? change.count : count,
      .total = change.total ? change.total : total,
      .failure = change.failure ? change.failure : failure,
  };
}

ConnectionTester::ConnectionTester(std::shared_ptr<NetworkThread> network,
                                   std::shared_ptr<const PlaylistFiles> playlistFiles,
                                   std::shared_ptr<const Clock> clock)
    : network_(std::move(network)),
      playlistFiles_(std::move(playlistFiles)),
      clock_(std::move(clock)) {}

JobStream<ConnectionTest> ConnectionTester::testXtream(XtreamCredentials credentials) const {
  QList<TestStepId> plan{TestStepId::reach, TestStepId::signIn};
  if (credentials.epgUrl()) {
    plan.append(TestStepId::guide);
  }
  return startOnNetwork(*network_, relay_,
                        [plan, clock = clock_, credentials = std::move(credentials)](
                            JobSink<ConnectionTest> sink, std::shared_ptr<HttpClient> http) {
                          return runXtreamTest(TestRun(std::move(sink), plan), std::move(http),
                                               clock, credentials);
                        });
}

JobStream<ConnectionTest> ConnectionTester::testPlaylist(PlaylistCredentials credentials) const {
  const QList<TestStepId> plan = credentials.filePath()
                                     ? QList<TestStepId>{TestStepId::read, TestStepId::guide}
                                     : QList<TestStepId>{TestStepId::reach, TestStepId::download,
                                                         TestStepId::read, TestStepId::guide};
  return startOnNetwork(
      *network_, relay_,
      [plan, files = playlistFiles_, clock = clock_, credentials = std::move(credentials)](
          JobSink<ConnectionTest> sink, std::shared_ptr<HttpClient> http) {
        return runPlaylistTest(TestRun(std::move(sink), plan), std::move(http), files, clock,
                               credentials);
      });
}

}  // namespace zelvo
