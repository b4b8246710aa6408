#include "features/add_account/connection_test_panel_content.h"

#include <gtest/gtest.h>

#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "shared/l10n/app_localizations.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

struct FigureCase {
  std::string name;
  TestStep step;
  QString english;
  QString arabic;
};

class TestStepFigure : public ::testing::TestWithParam<FigureCase> {};

TEST_P(TestStepFigure, FollowsTheFirstRuleThatApplies) {
  const FigureCase& figure = GetParam();
  EXPECT_EQ(testStepFigure(figure.step, *lookupAppLocalizations(u"en")), figure.english);
  EXPECT_EQ(testStepFigure(figure.step, *lookupAppLocalizations(u"ar")), figure.arabic);
}

const ZelvoFailure kNotXmltv(InvalidGuideFailure{u"Not XMLTV"_s});

INSTANTIATE_TEST_SUITE_P(
    Rules, TestStepFigure,
    ::testing::Values(
        // A waiting or skipped step says so, whatever it measured.
        FigureCase{"WaitingReach",
                   {.id = TestStepId::reach, .state = TestStepState::waiting, .latency = 12ms},
                   u"Waiting"_s,
                   u"في الانتظار"_s},
        FigureCase{"SkippedGuide",
                   {.id = TestStepId::guide, .state = TestStepState::skipped},
                   u"Not provided"_s,
                   u"غير متوفر"_s},
        FigureCase{"FailedGuide",
                   {.id = TestStepId::guide,
                    .state = TestStepState::failed,
                    .latency = 40ms,
                    .failure = kNotXmltv},
                   u"Unavailable"_s,
                   u"غير متاح"_s},
        FigureCase{"DoneGuideHasNoFigure",
                   {.id = TestStepId::guide, .state = TestStepState::done, .latency = 40ms},
                   u""_s,
                   u""_s},
        // The latency in whole milliseconds, the same in both languages.
        FigureCase{"ReachLatency",
                   {.id = TestStepId::reach, .state = TestStepState::done, .latency = 1234ms},
                   u"1234 ms"_s,
                   u"1234 ms"_s},
        FigureCase{"ReachLatencyZero",
                   {.id = TestStepId::reach, .state = TestStepState::done, .latency = 0ms},
                   u"0 ms"_s,
                   u"0 ms"_s},
        FigureCase{"ReachRunningWithoutLatency",
                   {.id = TestStepId::reach, .state = TestStepState::running},
                   u""_s,
                   u""_s},
        FigureCase{"FailedSignInIsEmpty",
                   {.id = TestStepId::signIn,
                    .state = TestStepState::failed,
                    .failure = ZelvoFailure(InvalidCredentialsFailure{})},
                   u""_s,
                   u""_s},
        // Bytes as the size formatter writes them, running or done.
        FigureCase{"DownloadRunning",
                   {.id = TestStepId::download,
                    .state = TestStepState::running,
                    .bytes = 1536,
                    .total = 4096},
                   u"2 KB"_s,
                   u"2 KB"_s},
        FigureCase{"DownloadDoneMegabytes",
                   {.id = TestStepId::download, .state = TestStepState::done, .bytes = 3 << 20},
                   u"3.0 MB"_s,
                   u"3.0 MB"_s},
        FigureCase{"DownloadRunningWithoutBytes",
                   {.id = TestStepId::download, .state = TestStepState::running},
                   u""_s,
                   u""_s},
        FigureCase{"FailedDownloadKeepsItsBytes",
                   {.id = TestStepId::download, .state = TestStepState::failed, .bytes = 512},
                   u"512 B"_s,
                   u"512 B"_s},
        // Entries with English grouping in both languages.
        FigureCase{"ReadCount",
                   {.id = TestStepId::read,
                    .state = TestStepState::done,
                    .count = 300000,
                    .total = 300000},
                   u"300,000"_s,
                   u"300,000"_s},
        FigureCase{"ReadRunningWithoutCount",
                   {.id = TestStepId::read, .state = TestStepState::running},
                   u""_s,
                   u""_s}),
    [](const ::testing::TestParamInfo<FigureCase>& figure) { return figure.param.name; });

TEST(TestStepLabel, NamesEveryStepInBothLanguages) {
  const auto english = lookupAppLocalizations(u"en");
  const auto arabic = lookupAppLocalizations(u"ar");
  const struct {
    TestStepId id;
    QString english;
    QString arabic;
  } labels[] = {
      {TestStepId::reach, u"Server reachable"_s, u"الخادم متاح"_s},
      {TestStepId::signIn, u"Signed in"_s, u"تم تسجيل الدخول"_s},
      {TestStepId::download, u"Playlist downloaded"_s, u"تم تنزيل القائمة"_s},
      {TestStepId::read, u"Reading channels & VOD"_s, u"قراءة القنوات والأفلام"_s},
      {TestStepId::guide, u"Guide data (EPG)"_s, u"بيانات الدليل (EPG)"_s},
  };
  for (const auto& label : labels) {
    EXPECT_EQ(testStepLabel(label.id, *english), label.english);
    EXPECT_EQ(testStepLabel(label.id, *arabic), label.arabic);
  }
}

TEST(TestPanelRow, DimsWaitingAndSkippedStepsAndBarsOnlyAMeasuredRunningDownload) {
  const auto l10n = lookupAppLocalizations(u"en");
  const struct {
    TestStep step;
    bool dimmed;
    std::optional<double> progress;
  } cases[] = {
      {{.id = TestStepId::reach, .state = TestStepState::waiting}, true, std::nullopt},
      {{.id = TestStepId::guide, .state = TestStepState::skipped}, true, std::nullopt},
      {{.id = TestStepId::reach, .state = TestStepState::running}, false, std::nullopt},
      {{.id = TestStepId::guide, .state = TestStepState::failed}, false, std::nullopt},
      {{.id = TestStepId::download, .state = TestStepState::running, .bytes = 256, .total = 1024},
       false,
       0.25},
      // A server may send more than it announced: the bar stays full.
      {{.id = TestStepId::download, .state = TestStepState::running, .bytes = 2048, .total = 1024},
       false,
       1.0},
      {{.id = TestStepId::download, .state = TestStepState::running, .bytes = 256},
       false,
       std::nullopt},
      {{.id = TestStepId::download, .state = TestStepState::running, .total = 1024},
       false,
       std::nullopt},
      {{.id = TestStepId::download, .state = TestStepState::done, .bytes = 1024, .total = 1024},
       false,
       std::nullopt},
  };
  for (const auto& expected : cases) {
    const TestPanelRow row = testPanelRow(expected.step, *l10n);
    EXPECT_EQ(row.dimmed, expected.dimmed) << int(expected.step.id) << int(expected.step.state);
    EXPECT_EQ(row.progress, expected.progress) << int(expected.step.id) << int(expected.step.state);
  }
}

TEST(TestPanelHeader, AFailureDecidesThenTheEnd) {
  const auto english = lookupAppLocalizations(u"en");
  const auto arabic = lookupAppLocalizations(u"ar");
  const ConnectionTest running{.steps = {TestStep{.id = TestStepId::reach}}};
  const ConnectionTest passed{.steps = running.steps, .done = true};
  const ConnectionTest refused{
      .steps = running.steps, .failure = ZelvoFailure(InvalidCredentialsFailure{}), .done = true};
  const ConnectionTest forbidden{.steps = running.steps,
                                 .failure = ZelvoFailure(AccessDeniedFailure{.statusCode = 403}),
                                 .done = true};

  EXPECT_EQ(testPanelHeader(running, *english),
            (TestPanelHeader{.phase = TestPanelPhase::running,
                             .title = u"Testing connection…"_s,
                             .line = u"Usually takes under 10 seconds"_s}));
  EXPECT_EQ(testPanelHeader(passed, *english),
            (TestPanelHeader{.phase = TestPanelPhase::passed,
                             .title = u"Connection works"_s,
                             .line = u"Everything checks out — tap Connect to save."_s}));
  EXPECT_EQ(testPanelHeader(refused, *english),
            (TestPanelHeader{.phase = TestPanelPhase::failed,
                             .title = u"Couldn’t connect"_s,
                             .line = u"Username or password is incorrect. Check the details from "
                                     u"your provider and try again."_s}));
  const TestPanelHeader arabicForbidden = testPanelHeader(forbidden, *arabic);
  EXPECT_EQ(arabicForbidden.title, u"تعذّر الاتصال"_s);
  EXPECT_EQ(arabicForbidden.detail, u"HTTP 403"_s) << "the detail is the same in both languages";
}

}  // namespace
}  // namespace zelvo
