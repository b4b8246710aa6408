/*
 * Turns the states of a connection test into the texts and values the test panel shows. A header
 * sums up the whole test, and each step becomes a row with a label, a figure and, for a running
 * download, a progress. The functions keep no state, so the same test and language give the same
 * content.
 */
#include "features/add_account/connection_test_panel_content.h"

#include <algorithm>
#include <cmath>

#include "shared/format/failure_text.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

// Failure is looked at before `done`, so a finished test that failed is never shown as passed.
TestPanelHeader testPanelHeader(const ConnectionTest& test, const AppLocalizations& l10n) {
  if (test.failure) {
    return {.phase = TestPanelPhase::failed,
            .title = l10n.couldntConnect(),
            .line = describeFailure(l10n, *test.failure),
            .detail = failureDetail(*test.failure)};
  }
  if (test.done) {
    return {.phase = TestPanelPhase::passed,
            .title = l10n.connectionWorks(),
            .line = l10n.everythingChecksOutTapConnectToSave(),
            .detail = std::nullopt};
  }
  return {.phase = TestPanelPhase::running,
          .title = l10n.testingConnection(),
          .line = l10n.usuallyTakesUnder10Seconds(),
          .detail = std::nullopt};
}

QString testStepLabel(TestStepId id, const AppLocalizations& l10n) {
  switch (id) {
    case TestStepId::reach:
      return l10n.serverReachable();
    case TestStepId::signIn:
      return l10n.signedIn();
    case TestStepId::download:
      return l10n.playlistDownloaded();
    case TestStepId::read:
      return l10n.readingChannelsVod();
    case TestStepId::guide:
      return l10n.guideDataEpg();
  }
  return {};
}

// The state decides before the measured value does: a waiting or skipped step shows a word even if
// it holds a number. A failed guide has its own word, while other failed steps still show what was
// measured, or nothing.
QString testStepFigure(const TestStep& step, const AppLocalizations& l10n) {
  if (step.state == TestStepState::waiting) {
    return l10n.waiting();
  }
  if (step.state == TestStepState::skipped) {
    return l10n.notProvided();
  }
  if (step.state == TestStepState::failed && step.id == TestStepId::guide) {
    return l10n.unavailable();
  }
  switch (step.id) {
    case TestStepId::reach:
      return step.latency ? u"%1 ms"_s.arg(step.latency->count()) : QString();
    case TestStepId::download:
      return step.bytes ? Fmt::bytes(*step.bytes) : QString();
    case TestStepId::read:
      return step.count ? Fmt::count(*step.count) : QString();
    case TestStepId::signIn:
    case TestStepId::guide:
      return {};
  }
  return {};
}

namespace {

std::optional<double> downloadProgress(const TestStep& step) {
  // Without a known positive total there is no fraction to show, and the check also keeps the
  // division below from dividing by zero.
  if (step.id != TestStepId::download || step.state != TestStepState::running || !step.bytes ||
      !step.total || *step.total <= 0) {
    return std::nullopt;
  }
  // In steps of 0.2 %, under a pixel of the widest bar, so that most pieces of a long download
  // leave the bar as it is.
  constexpr double kSteps = 500;
  // 333 of 1000 bytes is 166.5 steps, floored to 166, so the bar gets 0.332. More bytes than the
  // announced total stay at 1.
  return std::floor(std::clamp(double(*step.bytes) / double(*step.total), 0.0, 1.0) * kSteps) /
         kSteps;
}

}  // namespace

TestPanelRow testPanelRow(const TestStep& step, const AppLocalizations& l10n) {
  return {.id = step.id,
          .state = step.state,
          .label = testStepLabel(step.id, l10n),
          .figure = testStepFigure(step, l10n),
          .dimmed = step.state == TestStepState::waiting || step.state == TestStepState::skipped,
          .progress = downloadProgress(step)};
}

}  // namespace zelvo
