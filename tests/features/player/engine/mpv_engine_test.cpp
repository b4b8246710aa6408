#include "features/player/engine/mpv_engine.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <algorithm>
#include <functional>
#include <ostream>

#include "core/time/qt_scheduler.h"
#include "features/player/engine/playback_text.h"
#include "support/http_test_server.h"
#include "support/message_log.h"
#include "support/media/media_clips.h"
#include "support/time/manual_scheduler.h"

namespace zelvo {
namespace {

using std::chrono::milliseconds;
using testing::HttpTestServer;
using testing::Interruption;
using testing::Response;

constexpr int kPlayLimitMs = 15'000;  // libmpv against the loopback server; normally far less
// libmpv asks again for the rest of a file whose connection gave out four times over 11 s.
constexpr int kGiveUpLimitMs = 45'000;
// The engine asks for a live stream that ended again within 1 s of its end.
constexpr milliseconds kReopenLimit{1000};

// live.ts with its pictures damaged from a third of the way in to the middle: the payload of every
// video packet there that continues a picture is scrambled, the packets' headers and the pictures'
// starts kept, so that FFmpeg's decoder conceals the damage and plays on, telling each damaged
// picture as an error.
QByteArray liveWithDamagedPictures() {
  constexpr qsizetype kPacket = 188;
  constexpr int kVideoPid = 0x100;  // FFmpeg's first stream in MPEG-TS
  QByteArray clip = testing::mediaClip(QStringLiteral("live.ts"));
  for (qsizetype at = clip.size() / 3 / kPacket * kPacket; at + kPacket <= clip.size() / 2;
       at += kPacket) {
    auto* packet = reinterpret_cast<unsigned char*>(clip.data() + at);
    const int pid = ((packet[1] & 0x1f) << 8) | packet[2];
    const bool startsPicture = (packet[1] & 0x40) != 0;
    const bool payloadOnly = (packet[3] & 0x30) == 0x10;
    if (packet[0] == 0x47 && pid == kVideoPid && !startsPicture && payloadOnly) {
      for (qsizetype byte = 4; byte < kPacket; ++byte) {
        packet[byte] ^= 0x5a;
      }
    }
  }
  return clip;
}

class MpvEngineTest : public ::testing::Test {
 protected:
  static const MpvLibrary& library() {
    static const MpvLibrary loaded =
        MpvLibrary::load(QString::fromLatin1(MpvLibrary::kDefaultName));
    return loaded;
  }

  // An engine as the video view leaves it, decoding into libmpv's null outputs.
  std::unique_ptr<MpvEngine> makeEngine(QByteArray audioOutput = "null",
                                        QByteArray audioDevice = {}) {
    MpvEngineOptions options{.cacheFolder = cacheFolder_.path(),
                             .audioOutput = std::move(audioOutput),
                             .audioDevice = std::move(audioDevice)};
    auto engine = std::make_unique<MpvEngine>(library(), scheduler_, std::move(options));
    engine->enableVideo("null");
    return engine;
  }

  static bool waitForState(const MpvEngine& engine,
                           const std::function<bool(const EngineState&)>& done,
                           int limitMs = kPlayLimitMs) {
    return QTest::qWaitFor([&] { return done(engine.state().value()); }, limitMs);
  }

  static bool hasRealAudio(const EngineState& state) { return state.tracks->audio.size() > 2; }
  static bool hasError(const EngineState& state) { return state.error.has_value(); }

  QString property(const MpvEngine& engine, const char* name) const {
    char* text = engine.api()->getPropertyString(engine.handle(), name);
    const QString value = QString::fromUtf8(text);
    engine.api()->free(text);
    return value;
  }

  QTemporaryDir cacheFolder_;
  HttpTestServer server_;
  std::shared_ptr<Scheduler> scheduler_ = std::make_shared<QtScheduler>();
};

// The engine's own timers on virtual time: nothing the engine schedules (a reopen, the end of a
// stall) happens until the test moves `time_` on, so what comes without that is libmpv's doing.
class MpvEngineVirtualTimeTest : public MpvEngineTest {
 protected:
  MpvEngineVirtualTimeTest() { scheduler_ = time_; }

  std::shared_ptr<ManualScheduler> time_ = std::make_shared<ManualScheduler>();
};

struct HeaderCase {
  const char* name;
  bool hls;
};

class MpvEngineHeaderTest : public MpvEngineTest,
                            public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(MpvEngineHeaderTest, StoredHeadersReachTheServerExactly) {
  const QUrl address = GetParam().hls ? testing::serveHls(server_, QStringLiteral("/hls"))
                                      : testing::serveClip(server_, QStringLiteral("/movie.mp4"),
                                                           QStringLiteral("movie.mp4"));
  const QString lastPath =
      GetParam().hls ? QStringLiteral("/hls/segment1.ts") : QStringLiteral("/movie.mp4");
  auto engine = makeEngine();
  engine->open(address.toString(),
               {{QStringLiteral("User-Agent"), QStringLiteral("T/1.0 (one, two; three)")},
                {QStringLiteral("Referer"), QStringLiteral("http://example.test/a,b")}},
               false);

  ASSERT_TRUE(QTest::qWaitFor([&] { return !testing::requestsFor(server_, lastPath).isEmpty(); },
                              kPlayLimitMs));
  for (const testing::Request& request : server_.requests()) {
    SCOPED_TRACE(request.path.toStdString());
    EXPECT_EQ(request.header("User-Agent"), "T/1.0 (one, two; three)");
    EXPECT_EQ(request.header("Referer"), "http://example.test/a,b");
    const auto agents =
        std::count_if(request.headers.begin(), request.headers.end(), [](const auto& field) {
          return field.first.compare("User-Agent", Qt::CaseInsensitive) == 0;
        });
    EXPECT_EQ(agents, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Streams, MpvEngineHeaderTest,
                         ::testing::Values(HeaderCase{"File", false}, HeaderCase{"Hls", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MpvEngineTest, WithoutHeadersLibmpvNamesItself) {
  const QUrl address =
      testing::serveClip(server_, QStringLiteral("/movie.mp4"), QStringLiteral("movie.mp4"));
  auto engine = makeEngine();
  engine->open(address.toString(), {}, false);

  ASSERT_TRUE(QTest::qWaitFor([&] { return !server_.requests().isEmpty(); }, kPlayLimitMs));
  EXPECT_EQ(server_.requests().front().header("User-Agent"), "libmpv");
  EXPECT_EQ(server_.requests().front().header("Referer"), "");
}

TEST_F(MpvEngineTest, FailureTextNamesNoCredentials) {
  const QString address = server_.url(QStringLiteral("/movie/alice/s3cret/77.mp4")).toString();
  auto engine = makeEngine();
  engine->open(address, {}, false);

  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasError));
  const EngineState& state = engine->state().value();
  EXPECT_FALSE(state.error->isEmpty());
  EXPECT_TRUE(state.error->endsWith(QStringLiteral("/movie/***/***/77.mp4.")))
      << state.error->toStdString();
  EXPECT_FALSE(state.error->contains(QStringLiteral("alice"))) << state.error->toStdString();
  EXPECT_FALSE(state.error->contains(QStringLiteral("s3cret"))) << state.error->toStdString();
  EXPECT_FALSE(state.playing);
  EXPECT_FALSE(state.buffering);
}

// Stream addresses of every shape that carries the account's user name and password.
class MpvEngineCredentialTest : public MpvEngineTest,
                                public ::testing::WithParamInterface<const char*> {};

TEST_P(MpvEngineCredentialTest, FailureTextNamesNoCredentials) {
  const QString address = server_.url(QString::fromLatin1(GetParam())).toString();
  auto engine = makeEngine();
  engine->open(address, {}, false);

  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasError));
  const QString error = *engine->state().value().error;
  EXPECT_FALSE(error.isEmpty());
  EXPECT_FALSE(error.contains(QStringLiteral("alice"))) << error.toStdString();
  EXPECT_FALSE(error.contains(QStringLiteral("s3cret"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("/77"))) << "the rest stays: " << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, MpvEngineCredentialTest,
                         ::testing::Values("/hls/alice/s3cret/77.m3u8",
                                           "/timeshift/alice/s3cret/60/2026-03-01:20-00/77.ts",
                                           "/alice/s3cret/77", "/alice/s3cret/77.ts"));

// A playlist entry libmpv refuses makes it print a hint for its command line after the reason:
// the reason is what the failure says.
TEST_F(MpvEngineTest, FailureTextIsNeverACommandLineHint) {
  server_.route(QStringLiteral("/list.m3u"),
                Response{.headers = {{"Content-Type", "audio/x-mpegurl"}},
                         .body = "#EXTM3U\n#EXTINF:-1,Local\nfile:///etc/hostname\n"});
  auto engine = makeEngine();
  engine->open(server_.url(QStringLiteral("/list.m3u")).toString(), {}, false);

  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasError));
  EXPECT_EQ(engine->state().value().error->toStdString(),
            "Refusing to load potentially unsafe URL from a playlist.");
}

// libmpv knows schemes in lower case only; our check takes them in any case.
TEST_F(MpvEngineTest, AnUpperCaseSchemePlays) {
  const QUrl address =
      testing::serveClip(server_, QStringLiteral("/movie.mp4"), QStringLiteral("movie.mp4"));
  const QString upper = address.toString().replace(0, 4, QStringLiteral("HTTP"));
  ASSERT_TRUE(upper.startsWith(QStringLiteral("HTTP://")));
  auto engine = makeEngine();
  engine->open(upper, {}, false);

  ASSERT_TRUE(waitForState(*engine, [](const EngineState& state) {
    return hasRealAudio(state) || state.error.has_value();
  }));
  EXPECT_EQ(engine->state().value().error.value_or(QString()).toStdString(), "");
}

TEST_F(MpvEngineTest, MissingSoundDeviceDoesNotFailPlayback) {
  const QUrl address =
      testing::serveClip(server_, QStringLiteral("/movie.mp4"), QStringLiteral("movie.mp4"));
  auto engine = makeEngine("alsa", "alsa/zelvo-no-such-device");
  engine->open(address.toString(), {}, false);

  ASSERT_TRUE(QTest::qWaitFor([&] { return engine->position().value() >= milliseconds{500}; },
                              kPlayLimitMs));
  EXPECT_EQ(engine->state().value().error, std::nullopt);
  EXPECT_TRUE(engine->state().value().playing);
}

// A live stream that never played is not asked for again: the refused connection is the failure,
// with no wait of the engine's before it.
TEST_F(MpvEngineVirtualTimeTest, LiveOnClosedPortFailsWithoutWaitingToReopen) {
  const QString address =
      QStringLiteral("http://127.0.0.1:%1/live/u/p/1.ts").arg(HttpTestServer::closedPort());
  auto engine = makeEngine();
  engine->open(address, {}, true);

  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasError)) << "while virtual time stands";
  EXPECT_FALSE(engine->state().value().buffering);
  EXPECT_FALSE(engine->state().value().playing);
}

TEST_F(MpvEngineTest, ServerClosingAtOnceFailsLive) {
  server_.route(QStringLiteral("/live/u/p/1.ts"),
                Response{.interruption = Interruption::dropBeforeHeaders()});
  auto engine = makeEngine();
  engine->open(server_.url(QStringLiteral("/live/u/p/1.ts")).toString(), {}, true);

  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasError));
  EXPECT_FALSE(engine->state().value().buffering);
  EXPECT_FALSE(engine->state().value().playing);
}

// The first run plays up to the drop and ends; the engine asks again once its wait of at most
// kReopenLimit is over, never before, and the position carries on from where it stood.
TEST_F(MpvEngineVirtualTimeTest, DroppedLiveIsReopenedAndPositionNeverRunsBack) {
  const QString path = QStringLiteral("/live/u/p/2.ts");
  const QUrl address =
      testing::serveLive(server_, path, QStringLiteral("live.ts"), qsizetype{600 * 1024});
  auto engine = makeEngine();
  std::vector<milliseconds> positions;
  QObject context;
  engine->position().watch(&context, [&](milliseconds position) { positions.push_back(position); });
  engine->open(address.toString(), {}, true);

  ASSERT_TRUE(waitForState(*engine, [&](const EngineState& state) {
    return state.buffering && engine->position().value() > milliseconds{1000};
  })) << "the first run played and ended";
  const milliseconds firstRunEnd = engine->position().value();
  EXPECT_EQ(testing::requestsFor(server_, path).size(), 1) << "nothing asks before the engine";

  time_->advance(kReopenLimit);
  ASSERT_TRUE(QTest::qWaitFor([&] { return testing::requestsFor(server_, path).size() >= 2; },
                              kPlayLimitMs));
  ASSERT_TRUE(QTest::qWaitFor([&] { return positions.back() >= firstRunEnd + milliseconds{500}; },
                              kPlayLimitMs));
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_EQ(engine->state().value().error, std::nullopt);
  EXPECT_TRUE(hasRealAudio(engine->state().value())) << "tracks are kept";
}

// After a reopen the position carries on from the first run: the live edge and seeks share its
// timeline, so the edge stays ahead of the position and seeking back goes back.
TEST_F(MpvEngineTest, AfterAReopenTheLiveEdgeAndSeeksFollowThePosition) {
  const QString path = QStringLiteral("/live/u/p/4.ts");
  const QUrl address =
      testing::serveLive(server_, path, QStringLiteral("live.ts"), qsizetype{600 * 1024});
  auto engine = makeEngine();
  engine->open(address.toString(), {}, true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return testing::requestsFor(server_, path).size() >= 2; },
                              kPlayLimitMs));
  const milliseconds firstRunEnd = engine->position().value();
  ASSERT_GT(firstRunEnd, milliseconds{1000}) << "the first run played";
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return engine->position().value() >= firstRunEnd + milliseconds{1000} &&
               engine->state().value().buffer > milliseconds{0};
      },
      kPlayLimitMs));

  engine->pause();
  ASSERT_TRUE(waitForState(*engine, [](const EngineState& state) { return !state.playing; }));
  const milliseconds paused = engine->position().value();
  EXPECT_GE(engine->state().value().buffer, paused) << "the live edge is ahead";

  const milliseconds back = paused - milliseconds{700};
  engine->seek(back);
  ASSERT_TRUE(QTest::qWaitFor([&] { return engine->position().value() != paused; }, kPlayLimitMs));
  EXPECT_NEAR(double(engine->position().value().count()), double(back.count()), 150.0)
      << "from " << paused.count() << " ms";
  EXPECT_GE(engine->state().value().buffer, engine->position().value());
  EXPECT_EQ(engine->state().value().error, std::nullopt);
}

TEST_F(MpvEngineTest, LiveThatStopsAnsweringFailsAfterThreeReopens) {
  const QString path = QStringLiteral("/live/u/p/3.ts");
  const QByteArray stream = testing::mediaClip(QStringLiteral("live.ts"));
  int served = 0;
  server_.route(path, [&](const testing::Request&) {
    if (++served > 1) {
      return Response{.interruption = Interruption::dropBeforeHeaders()};
    }
    return Response{.body = stream.first(400 * 1024)};
  });
  auto engine = makeEngine();
  engine->open(server_.url(path).toString(), {}, true);

  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasError));
  EXPECT_EQ(testing::requestsFor(server_, path).size(), 4) << "the first open and three reopens";
  EXPECT_FALSE(engine->state().value().buffering);
}

// A movie whose connection gives out part-way ends short of its length: that is a failure, not
// the end of the movie.
TEST_F(MpvEngineTest, AMovieCutOffBeforeItsEndFailsAndNeverCompletes) {
  const QString path = QStringLiteral("/movie/cut.mp4");
  const qsizetype size = testing::mediaClip(QStringLiteral("movie.mp4")).size();
  const QUrl address =
      testing::serveClipCutAt(server_, path, QStringLiteral("movie.mp4"), size * 62 / 100);
  auto engine = makeEngine();
  bool everCompleted = false;
  QObject context;
  engine->state().watch(&context, [&](const EngineState& state) {
    everCompleted = everCompleted || state.completed;
  });
  engine->open(address.toString(), {}, false);

  ASSERT_TRUE(waitForState(
      *engine, [](const EngineState& state) { return state.error.has_value() || state.completed; },
      kGiveUpLimitMs));
  const EngineState& state = engine->state().value();
  EXPECT_FALSE(everCompleted);
  EXPECT_EQ(state.error, endedEarlyText());
  EXPECT_FALSE(state.playing);
  EXPECT_GT(state.duration, milliseconds{2900}) << "the length stays known";
  EXPECT_LT(engine->position().value(), state.duration - milliseconds{500});
  EXPECT_GT(testing::requestsFor(server_, path).size(), 1) << "libmpv asked for the rest again";
}

TEST_F(MpvEngineTest, OpenKeepsRateAndVolume) {
  const QUrl address =
      testing::serveClip(server_, QStringLiteral("/movie.mp4"), QStringLiteral("movie.mp4"));
  auto engine = makeEngine();
  engine->setRate(1.5);
  engine->setVolume(40);
  ASSERT_TRUE(waitForState(
      *engine, [](const EngineState& state) { return state.rate == 1.5 && state.volume == 40; }));

  engine->open(address.toString(), {}, false);
  EXPECT_EQ(engine->state().value().rate, 1.5);
  EXPECT_EQ(engine->state().value().volume, 40);
  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasRealAudio));
  EXPECT_EQ(engine->state().value().rate, 1.5);
  EXPECT_EQ(engine->state().value().volume, 40);
  EXPECT_EQ(property(*engine, "speed").toDouble(), 1.5);
}

TEST_F(MpvEngineTest, NoAddressGoesToExternalProgramsOrScripts) {
  auto engine = makeEngine();
  EXPECT_EQ(property(*engine, "ytdl"), QStringLiteral("no"));
  EXPECT_EQ(property(*engine, "load-scripts"), QStringLiteral("no"));
}

TEST_F(MpvEngineTest, TopLevelLocalFileFailsBeforeLibmpv) {
  auto engine = makeEngine();
  engine->open(QUrl::fromLocalFile(testing::mediaClipPath(QStringLiteral("movie.mp4"))).toString(),
               {}, false);

  EXPECT_EQ(engine->state().value().error, unplayableAddressText());
  EXPECT_FALSE(engine->state().value().width);
  EXPECT_FALSE(hasRealAudio(engine->state().value()));
}

TEST_F(MpvEngineTest, PlaylistSegmentFromLocalFileFails) {
  const QString segment =
      QUrl::fromLocalFile(testing::mediaClipPath(QStringLiteral("hls/segment0.ts"))).toString();
  server_.route(QStringLiteral("/local.m3u8"),
                Response{.body = "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1.0,\n" +
                                 segment.toUtf8() + "\n#EXT-X-ENDLIST\n"});
  auto engine = makeEngine();
  engine->open(server_.url(QStringLiteral("/local.m3u8")).toString(), {}, false);

  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasError));
  EXPECT_FALSE(engine->state().value().width);
  EXPECT_FALSE(engine->state().value().height);
}

TEST_F(MpvEngineTest, ReportsTracksAndSelectsAudioByLanguage) {
  const QUrl address =
      testing::serveClip(server_, QStringLiteral("/movie.mp4"), QStringLiteral("movie.mp4"));
  auto engine = makeEngine();
  engine->open(address.toString(), {}, false);
  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasRealAudio));

  const EngineTracks tracks = *engine->state().value().tracks;
  std::vector<std::optional<int>> heights;
  for (const EngineTrack& track : tracks.video) {
    heights.push_back(track.height);
  }
  EXPECT_EQ(heights, (std::vector<std::optional<int>>{std::nullopt, std::nullopt, 1080, 720, 480}));
  ASSERT_EQ(tracks.audio.size(), 4u);
  EXPECT_EQ(tracks.audio[2].language, QStringLiteral("ara"));
  EXPECT_EQ(tracks.audio[3].language, QStringLiteral("eng"));
  ASSERT_EQ(tracks.subtitle.size(), 3u);
  EXPECT_EQ(tracks.subtitle[2].language, QStringLiteral("fre"));

  engine->setAudioTrack(tracks.audio[3]);
  ASSERT_TRUE(waitForState(
      *engine, [&](const EngineState& state) { return state.track.audio == tracks.audio[3].id; }));
  engine->setSubtitleTrack(tracks.subtitle[2]);
  // The cue runs from 0.5 s to 2.5 s of the clip, which a busy machine may have played past by
  // now: the picture waits inside it.
  engine->pause();
  engine->seek(std::chrono::seconds(1));
  ASSERT_TRUE(waitForState(*engine, [](const EngineState& state) {
    return !state.subtitle.isEmpty() && !state.subtitle.front().isEmpty();
  }));
  EXPECT_EQ(
      engine->state().value().subtitle,
      (QStringList{QStringLiteral("First line of the cue\nSecond line of the cue"), QString()}));
}

TEST_F(MpvEngineTest, OpenClearsAnErrorAndTheTracksAtOnce) {
  const QUrl address =
      testing::serveClip(server_, QStringLiteral("/movie.mp4"), QStringLiteral("movie.mp4"));
  auto engine = makeEngine();
  engine->open(address.toString(), {}, false);
  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasRealAudio));
  engine->open(server_.url(QStringLiteral("/missing.mp4")).toString(), {}, false);
  EXPECT_FALSE(hasRealAudio(engine->state().value()));
  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasError));

  engine->open(address.toString(), {}, false, milliseconds{1500});
  EXPECT_EQ(engine->state().value().error, std::nullopt);
  EXPECT_EQ(engine->position().value(), milliseconds{1500});
  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasRealAudio));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return engine->position().value() > milliseconds{0}; }, kPlayLimitMs));
  EXPECT_GE(engine->position().value(), milliseconds{1400}) << "started at the given start";
}

// A stream of video alone, as a file or live.
struct VideoAloneCase {
  const char* name;
  const char* clip;
  bool live;
};

void PrintTo(const VideoAloneCase& each, std::ostream* out) {
  *out << each.name;
}

class MpvEngineVideoAloneTest : public MpvEngineTest,
                                public ::testing::WithParamInterface<VideoAloneCase> {};

// The engine opens its stream before a view turns video on: a view draws only at its next frame,
// by when libmpv has found nothing to play but video. The stream plays once the view is there.
TEST_P(MpvEngineVideoAloneTest, PlaysOnceAViewTurnsVideoOnAfterTheOpen) {
  const VideoAloneCase& each = GetParam();
  const QString path = QStringLiteral("/channel/") + QString::fromLatin1(each.clip);
  const QString clip = QString::fromLatin1(each.clip);
  const QUrl address =
      each.live ? testing::serveLive(server_, path, clip) : testing::serveClip(server_, path, clip);
  MpvEngine engine(library(), scheduler_,
                   {.cacheFolder = cacheFolder_.path(), .audioOutput = "null"});
  engine.open(address.toString(), {}, each.live);
  // libmpv has asked for the stream and is done with it.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !testing::requestsFor(server_, path).isEmpty() &&
               property(engine, "idle-active") == QStringLiteral("yes");
      },
      kPlayLimitMs));

  engine.enableVideo("null");
  ASSERT_TRUE(waitForState(engine, [](const EngineState& state) {
    return state.width.has_value() || state.error.has_value();
  }));
  EXPECT_EQ(engine.state().value().error.value_or(QString()).toStdString(), "");
  EXPECT_EQ(engine.state().value().width, 320);
  EXPECT_EQ(engine.state().value().height, 240);
}

INSTANTIATE_TEST_SUITE_P(Streams, MpvEngineVideoAloneTest,
                         ::testing::Values(VideoAloneCase{"File", "red_over_blue.mp4", false},
                                           VideoAloneCase{"Live", "red_over_blue.ts", true}),
                         [](const auto& param) { return std::string(param.param.name); });

// libmpv tells what it recovers from as errors too (damaged pictures here, a hardware decoder it
// tries and passes over elsewhere): while a play goes on they are information, which prints
// nothing by default.
TEST_F(MpvEngineTest, ErrorsOfAPlayThatGoesOnAreInformation) {
  server_.route(QStringLiteral("/damaged.ts"), Response{.body = liveWithDamagedPictures()});
  // libmpv hands FFmpeg's lines to the first of its players alive: those of earlier tests go first.
  QThreadPool::globalInstance()->waitForDone();
  auto engine = makeEngine();
  engine->setRate(4);
  for (const bool informationShown : {false, true}) {
    SCOPED_TRACE(informationShown ? "information shown" : "by default");
    const testing::MessageLog log(informationShown ? QStringLiteral("zelvo.player.mpv.info=true")
                                                   : QString());
    engine->open(server_.url(QStringLiteral("/damaged.ts")).toString(), {}, false);

    ASSERT_TRUE(waitForState(*engine, [](const EngineState& state) {
      return state.completed || state.error.has_value();
    }));
    EXPECT_EQ(engine->state().value().error.value_or(QString()).toStdString(), "");
    const QStringList lines = testing::MessageLog::ours();
    if (informationShown) {
      EXPECT_FALSE(lines.filter(QStringLiteral("zelvo.player.mpv: [ffmpeg/video]")).isEmpty())
          << lines.join(u'\n').toStdString();
    } else {
      EXPECT_EQ(lines, QStringList()) << "nothing at warning level";
    }
  }
}

// A play that fails tells libmpv's errors about it as warnings, which print by default, with the
// credentials of the address masked.
TEST_F(MpvEngineTest, ErrorsOfAFailedPlayAreWarnings) {
  const testing::MessageLog log;
  auto engine = makeEngine();
  engine->open(server_.url(QStringLiteral("/movie/alice/s3cret/77.mp4")).toString(), {}, false);

  ASSERT_TRUE(waitForState(*engine, &MpvEngineTest::hasError));
  const QString lines = testing::MessageLog::ours().join(u'\n');
  EXPECT_TRUE(lines.contains(QStringLiteral("zelvo.player.mpv: [")))
      << "libmpv's reasons: " << lines.toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("/movie/***/***/77.mp4"))) << lines.toStdString();
  EXPECT_FALSE(lines.contains(QStringLiteral("alice"))) << lines.toStdString();
  EXPECT_FALSE(lines.contains(QStringLiteral("s3cret"))) << lines.toStdString();
}

}  // namespace
}  // namespace zelvo
