#include "features/add_account/connection_test_panel_model.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QMetaEnum>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/http_test_server.h"
#include "support/time/manual_clock.h"
#include "support/time/manual_scheduler.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

using testing::HttpTestServer;
using testing::Interruption;
using testing::Response;

// The signals of a model that tell a view what to draw again.
struct Redraws {
  explicit Redraws(ConnectionTestPanelModel& model) {
    QObject::connect(&model, &ConnectionTestPanelModel::shownChanged, &context,
                     [this] { ++shown; });
    QObject::connect(&model, &ConnectionTestPanelModel::headerChanged, &context,
                     [this] { ++header; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, &context, [this] { ++resets; });
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &context,
                     [this](const QModelIndex& first, const QModelIndex& last) {
                       changedRows.push_back({first.row(), last.row()});
                     });
    QObject::connect(&model, &ConnectionTestPanelModel::stepStateChanged, &context,
                     [this](int row) { movedSteps.push_back(row); });
  }

  QObject context;
  int shown = 0;
  int header = 0;
  int resets = 0;
  std::vector<std::pair<int, int>> changedRows;
  std::vector<int> movedSteps;
};

// What a row shows, as one line: "label | figure | state [dimmed] [bar 0.25]".
std::string rowLine(const ConnectionTestPanelModel& model, int row) {
  const QModelIndex index = model.index(row);
  QString line =
      index.data(ConnectionTestPanelModel::LabelRole).toString() + u" | "_s +
      index.data(ConnectionTestPanelModel::FigureRole).toString() + u" | "_s +
      QString::fromLatin1(QMetaEnum::fromType<ConnectionTestPanelModel::StepState>().valueToKey(
          index.data(ConnectionTestPanelModel::StateRole).toInt()));
  if (index.data(ConnectionTestPanelModel::DimmedRole).toBool()) {
    line += u" dimmed"_s;
  }
  if (index.data(ConnectionTestPanelModel::ShowsProgressRole).toBool()) {
    line += u" bar %1"_s.arg(index.data(ConnectionTestPanelModel::ProgressRole).toDouble());
  }
  return line.toStdString();
}

std::vector<std::string> rowLines(const ConnectionTestPanelModel& model) {
  std::vector<std::string> lines;
  for (int row = 0; row < model.rowCount(); ++row) {
    lines.push_back(rowLine(model, row));
  }
  return lines;
}

TestStep step(TestStepId id, TestStepState state = TestStepState::waiting) {
  return TestStep{.id = id, .state = state};
}

const QList<TestStep> kPlaylistPlan{step(TestStepId::reach), step(TestStepId::download),
                                    step(TestStepId::read), step(TestStepId::guide)};

TEST(ConnectionTestPanelModel, TheFirstStateShowsEveryStepWaitingUnderTheRunningHeader) {
  ConnectionTestPanelModel model;
  const Redraws redraws(model);
  EXPECT_FALSE(model.shown());

  model.show(ConnectionTest{.steps = kPlaylistPlan});

  EXPECT_TRUE(model.shown());
  EXPECT_EQ(redraws.shown, 1);
  EXPECT_FALSE(model.finished());
  EXPECT_FALSE(model.failed());
  EXPECT_EQ(model.title(), u"Testing connection…"_s);
  EXPECT_EQ(model.line(), u"Usually takes under 10 seconds"_s);
  EXPECT_EQ(model.detail(), QString());
  EXPECT_EQ(rowLines(model), (std::vector<std::string>{
                                 "Server reachable | Waiting | Waiting dimmed",
                                 "Playlist downloaded | Waiting | Waiting dimmed",
                                 "Reading channels & VOD | Waiting | Waiting dimmed",
                                 "Guide data (EPG) | Waiting | Waiting dimmed",
                             }));

  model.clear();
  EXPECT_FALSE(model.shown());
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_EQ(redraws.shown, 2);
}

// Each piece of a download changes one row in place: the panel follows a long download without
// rebuilding its rows.
TEST(ConnectionTestPanelModel, ADownloadUpdatesOnlyItsRowAndShowsABarOnlyWithAKnownLength) {
  ConnectionTestPanelModel model;
  const auto downloading = [](std::optional<qint64> bytes, std::optional<qint64> total) {
    return ConnectionTest{
        .steps = {step(TestStepId::reach, TestStepState::done).with({.latency = 38ms}),
                  step(TestStepId::download, TestStepState::running)
                      .with({.bytes = bytes, .total = total}),
                  step(TestStepId::read), step(TestStepId::guide)}};
  };
  model.show(downloading(std::nullopt, std::nullopt));
  const Redraws redraws(model);

  QStringList figures;
  for (const qint64 bytes : {512, 1024, 1536, 1600}) {
    model.show(downloading(bytes, std::nullopt));
    figures << model.index(1).data(ConnectionTestPanelModel::FigureRole).toString();
    EXPECT_FALSE(model.index(1).data(ConnectionTestPanelModel::ShowsProgressRole).toBool());
  }
  EXPECT_EQ(figures, (QStringList{u"512 B"_s, u"1 KB"_s, u"2 KB"_s, u"2 KB"_s}));
  EXPECT_EQ(redraws.changedRows, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {1, 1}}))
      << "a piece that leaves the figure as it was changes nothing";

  model.show(downloading(1024, 4096));
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 1 KB | Running bar 0.25");
  EXPECT_EQ(rowLine(model, 0), "Server reachable | 38 ms | Done");
  EXPECT_EQ(redraws.resets, 0);
  EXPECT_EQ(redraws.header, 0);
  EXPECT_TRUE(redraws.movedSteps.empty());

  model.show(ConnectionTest{
      .steps = {
          step(TestStepId::reach, TestStepState::done).with({.latency = 38ms}),
          step(TestStepId::download, TestStepState::done).with({.bytes = 4096, .total = 4096}),
          step(TestStepId::read, TestStepState::running), step(TestStepId::guide)}});
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 4 KB | Done");
  EXPECT_EQ(rowLine(model, 2), "Reading channels & VOD |  | Running");
  EXPECT_EQ(redraws.movedSteps, (std::vector<int>{1, 2}));
  EXPECT_EQ(redraws.resets, 0);
}

// Paced on a scheduler, a download's pieces show one at once and then at most one an interval,
// the latest of them; a state that moves a step or ends the test shows at once and drops the
// waiting one, so the panel ends on the test's own last state.
TEST(ConnectionTestPanelModel, APacedModelShowsFiguresOnceAnIntervalAndEndsOnTheLastState) {
  const auto scheduler = std::make_shared<ManualScheduler>();
  ConnectionTestPanelModel model;
  model.paceOn(scheduler);
  const auto downloading = [](qint64 bytes) {
    return ConnectionTest{
        .steps = {step(TestStepId::reach, TestStepState::done).with({.latency = 38ms}),
                  step(TestStepId::download, TestStepState::running)
                      .with({.bytes = bytes, .total = 4096}),
                  step(TestStepId::read), step(TestStepId::guide)}};
  };
  model.show(downloading(512));
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 512 B | Running bar 0.124")
      << "the first state shows at once";
  const Redraws redraws(model);

  model.show(downloading(1024));
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 1 KB | Running bar 0.25")
      << "figures after a quiet interval show at once";
  model.show(downloading(2048));
  model.show(downloading(3072));
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 1 KB | Running bar 0.25");
  scheduler->advance(ConnectionTestPanelModel::kFigureInterval - 1ms);
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 1 KB | Running bar 0.25");
  scheduler->advance(1ms);
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 3 KB | Running bar 0.75")
      << "the interval's end shows the latest figures";
  scheduler->advance(ConnectionTestPanelModel::kFigureInterval);
  EXPECT_EQ(redraws.changedRows, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}}))
      << "an interval without news changes nothing";

  model.show(downloading(3584));
  model.show(downloading(3840));
  ConnectionTest downloaded = downloading(4096);
  downloaded.steps[1] = downloaded.steps[1].with({.state = TestStepState::done});
  downloaded.steps[2] = downloaded.steps[2].with({.state = TestStepState::running});
  model.show(downloaded);
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 4 KB | Done") << "a moved step shows at once";
  EXPECT_EQ(redraws.movedSteps, (std::vector<int>{1, 2}));
  scheduler->advance(ConnectionTestPanelModel::kFigureInterval * 2);
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 4 KB | Done")
      << "figures that waited never come back over a later state";

  ConnectionTest reading = downloaded;
  reading.steps[2] = reading.steps[2].with({.count = 40});
  model.show(reading);
  reading.steps[2] = reading.steps[2].with({.count = 80});
  model.show(reading);
  model.paceOn(nullptr);
  EXPECT_EQ(rowLine(model, 2), "Reading channels & VOD | 80 | Running")
      << "without a scheduler, the waiting state shows at once";

  model.paceOn(scheduler);
  model.show(downloaded);
  model.show(reading);
  model.clear();
  scheduler->advance(ConnectionTestPanelModel::kFigureInterval);
  EXPECT_FALSE(model.shown()) << "a closed panel stays closed";
  EXPECT_EQ(model.rowCount(), 0);
}

TEST(ConnectionTestPanelModel, APassWithAFailedGuideStillWorks) {
  ConnectionTestPanelModel model;
  model.show(ConnectionTest{
      .steps = {step(TestStepId::reach, TestStepState::done).with({.latency = 120ms}),
                step(TestStepId::signIn, TestStepState::done),
                step(TestStepId::guide, TestStepState::failed)
                    .with({.failure = ZelvoFailure(InvalidGuideFailure{u"Not XMLTV"_s})})},
      .done = true});

  EXPECT_TRUE(model.finished());
  EXPECT_FALSE(model.failed());
  EXPECT_EQ(model.title(), u"Connection works"_s);
  EXPECT_EQ(model.line(), u"Everything checks out — tap Connect to save."_s);
  EXPECT_EQ(model.detail(), QString()) << "the guide is optional: its failure is not the test's";
  EXPECT_EQ(rowLines(model), (std::vector<std::string>{
                                 "Server reachable | 120 ms | Done",
                                 "Signed in |  | Done",
                                 "Guide data (EPG) | Unavailable | Failed",
                             }));
}

TEST(ConnectionTestPanelModel, FollowsTheLanguageItIsGiven) {
  ConnectionTestPanelModel model;
  const Redraws redraws(model);
  const ZelvoFailure forbidden(AccessDeniedFailure{.statusCode = 403});
  model.show(ConnectionTest{
      .steps = {step(TestStepId::reach, TestStepState::failed).with({.failure = forbidden}),
                step(TestStepId::signIn)},
      .failure = forbidden,
      .done = true});
  EXPECT_EQ(model.detail(), u"HTTP 403"_s);

  model.setLocaleName(u"ar"_s);
  EXPECT_EQ(model.localeName(), u"ar"_s);
  EXPECT_EQ(model.title(), u"تعذّر الاتصال"_s);
  EXPECT_EQ(model.detail(), u"HTTP 403"_s);
  EXPECT_EQ(rowLines(model), (std::vector<std::string>{
                                 "الخادم متاح |  | Failed",
                                 "تم تسجيل الدخول | في الانتظار | Waiting dimmed",
                             }));
  EXPECT_EQ(redraws.header, 2);
}

// Real tests of a local server, every snapshot of each shown as the add-account screen does.
class PanelOverTester : public ::testing::Test {
 protected:
  // Shows every state of the test in the panel and returns the download row's figure and bar
  // after each state that has a download row.
  std::vector<std::string> follow(JobStream<ConnectionTest> stream) {
    std::vector<std::string> download;
    bool ended = false;
    stream.listen(&context_,
                  {.onEvent =
                       [&](const ConnectionTest& test) {
                         model.show(test);
                         for (int row = 0; row < model.rowCount(); ++row) {
                           if (model.index(row).data(ConnectionTestPanelModel::LabelRole) ==
                               u"Playlist downloaded"_s) {
                             download.push_back(rowLine(model, row));
                           }
                         }
                         // A stalled body goes on once the panel has shown what arrived.
                         for (const TestStep& step : test.steps) {
                           if (step.id == TestStepId::download && step.bytes) {
                             server.releaseStalls();
                           }
                         }
                       },
                   .onDone = [&] { ended = true; }});
    EXPECT_TRUE(testing::waitUntil([&] { return ended; }));
    return download;
  }

  QString writeFile(const QByteArray& bytes) const {
    const QString path = folder_.filePath(u"list.m3u"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QTemporaryDir folder_;
  HttpTestServer server;
  std::shared_ptr<ManualClock> clock =
      std::make_shared<ManualClock>(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC));
  ConnectionTester tester{std::make_shared<NetworkThread>(),
                          std::make_shared<PlaylistFiles>(folder_.path()), clock};
  ConnectionTestPanelModel model;
  QObject context_;
};

// A playlist of exactly `size` bytes, its last channel's name padded to fit, without any guide.
QByteArray playlistOf(qsizetype size) {
  QByteArray playlist = "#EXTM3U\n";
  for (int channel = 1; playlist.size() < size - 120; ++channel) {
    playlist += "#EXTINF:-1 group-title=\"News\",Channel " + QByteArray::number(channel) +
                "\nhttp://127.0.0.1/live/" + QByteArray::number(channel) + ".ts\n";
  }
  const QByteArray last = "#EXTINF:-1 group-title=\"News\",Last \nhttp://127.0.0.1/live/last.ts\n";
  playlist += last;
  playlist.insert(playlist.size() - qsizetype(sizeof("\nhttp://127.0.0.1/live/last.ts\n") - 1),
                  QByteArray(size - playlist.size(), 'x'));
  return playlist;
}

TEST_F(PanelOverTester, APlaylistWithoutALengthShowsItsSizeWithoutABarAndNoGuide) {
  const QByteArray playlist = playlistOf(1536);
  ASSERT_EQ(playlist.size(), 1536);
  const struct {
    const char* name;
    Response response;
  } servings[] = {
      // The first chunk whole ("200", its line ends and 512 bytes), then a stall.
      {"chunked", Response{.body = playlist,
                           .chunkSize = 512,
                           .interruption = Interruption::stallAfter(3 + 2 + 512 + 2)}},
      {"closed at the end", Response{.body = playlist,
                                     .interruption = Interruption::stallAfter(512),
                                     .rawHead = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n"}},
  };
  for (const auto& serving : servings) {
    SCOPED_TRACE(serving.name);
    server.route(u"/list.m3u"_s, serving.response);

    const std::vector<std::string> download =
        follow(tester.testPlaylist(PlaylistCredentials(server.url(u"/list.m3u"_s).toString())));

    ASSERT_FALSE(download.empty());
    for (const std::string& line : download) {
      EXPECT_EQ(line.find(" bar "), std::string::npos) << line;
    }
    std::set<std::string> whileRunning;
    for (const std::string& line : download) {
      if (line.ends_with(" B | Running") || line.ends_with(" KB | Running")) {
        whileRunning.insert(line);
      }
    }
    EXPECT_GE(whileRunning.size(), 2U)
        << "the count grows while the playlist arrives: " << ::testing::PrintToString(download);
    EXPECT_EQ(download.back(), "Playlist downloaded | 2 KB | Done");
    EXPECT_EQ(model.title(), u"Connection works"_s);
    EXPECT_EQ(rowLine(model, 3), "Guide data (EPG) | Not provided | Skipped dimmed");
  }
}

// However many pieces a long download reports, a paced panel ends on the test's exact figures.
TEST_F(PanelOverTester, APacedPanelEndsOnTheExactSizeAndCount) {
  const QByteArray playlist = playlistOf(32 * 1024);
  server.route(u"/list.m3u"_s,
               Response{.body = playlist, .trickle = {.sliceSize = 1024, .slicePerTurn = true}});
  const auto scheduler = std::make_shared<ManualScheduler>();
  model.paceOn(scheduler);

  const std::vector<std::string> download =
      follow(tester.testPlaylist(PlaylistCredentials(server.url(u"/list.m3u"_s).toString())));

  ASSERT_FALSE(download.empty());
  std::set<std::string> shownWhileRunning;
  for (const std::string& line : download) {
    if (line.find("| Running") != std::string::npos) {
      shownWhileRunning.insert(line);
    }
  }
  EXPECT_LE(shownWhileRunning.size(), 2U) << "without time passing, only the first figures show: "
                                          << ::testing::PrintToString(shownWhileRunning);
  EXPECT_EQ(rowLine(model, 1), "Playlist downloaded | 32 KB | Done");
  EXPECT_EQ(rowLine(model, 2),
            "Reading channels & VOD | " + std::to_string(playlist.count("#EXTINF")) + " | Done");
  EXPECT_EQ(rowLine(model, 3), "Guide data (EPG) | Not provided | Skipped dimmed");
  EXPECT_EQ(model.title(), u"Connection works"_s);
}

TEST_F(PanelOverTester, EachKindOfTestShowsItsOwnSteps) {
  server.route(
      u"/player_api.php"_s,
      Response{.body = R"({"user_info":{"auth":1,"status":"Active","max_connections":"2"}})"});
  follow(tester.testXtream(XtreamCredentials(server.url().toString(), u"u"_s, u"p"_s)));
  EXPECT_EQ(rowLines(model),
            (std::vector<std::string>{"Server reachable | 0 ms | Done", "Signed in |  | Done"}));

  const QString file = writeFile("#EXTM3U\n#EXTINF:-1,One\nhttp://s/live/1.ts\n");
  follow(tester.testPlaylist(PlaylistCredentials(std::nullopt, file)));
  EXPECT_EQ(rowLines(model),
            (std::vector<std::string>{"Reading channels & VOD | 1 | Done",
                                      "Guide data (EPG) | Not provided | Skipped dimmed"}));
  EXPECT_EQ(model.title(), u"Connection works"_s);
}

TEST_F(PanelOverTester, ARefusedSignInFailsItsRowAfterAReachedServer) {
  server.route(u"/player_api.php"_s, [this](const testing::Request&) {
    clock->advance(87ms);
    return Response{.body = R"({"user_info":{"auth":0}})"};
  });
  follow(tester.testXtream(XtreamCredentials(server.url().toString(), u"u"_s, u"secret"_s)));

  EXPECT_TRUE(model.failed());
  EXPECT_EQ(model.title(), u"Couldn’t connect"_s);
  EXPECT_EQ(model.line(),
            u"Username or password is incorrect. Check the details from your "
            u"provider and try again."_s);
  EXPECT_EQ(rowLines(model),
            (std::vector<std::string>{"Server reachable | 87 ms | Done", "Signed in |  | Failed"}));
}

}  // namespace
}  // namespace zelvo
