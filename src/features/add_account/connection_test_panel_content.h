#pragma once

#include <QString>
#include <optional>

#include "data/repositories/connection_tester.h"

namespace zelvo {

class AppLocalizations;

// How a test stands as the panel's header tells it.
enum class TestPanelPhase { running, passed, failed };

// What the panel's header shows of one state of a test, in one language: the title, the line
// under it and, for a failure that has more to say, the technical detail after the rows.
struct TestPanelHeader {
  TestPanelPhase phase = TestPanelPhase::running;
  QString title;
  QString line;
  std::optional<QString> detail;

  bool operator==(const TestPanelHeader&) const = default;
};

// What one step's row shows, in one language. `progress` is the download's fraction while it runs
// with both its bytes and its total known; none hides the bar.
struct TestPanelRow {
  TestStepId id = TestStepId::reach;
  TestStepState state = TestStepState::waiting;
  QString label;
  QString figure;
  bool dimmed = false;
  std::optional<double> progress;

  bool operator==(const TestPanelRow&) const = default;
};

// A failure decides the header; else the test passed once finished, and runs until then.
TestPanelHeader testPanelHeader(const ConnectionTest& test, const AppLocalizations& l10n);

// The step's name in the list of steps.
QString testStepLabel(TestStepId id, const AppLocalizations& l10n);

// The figure at the end of a step's row, by the first rule that applies: "Waiting" while waiting,
// "Not provided" when skipped, "Unavailable" for a failed guide, then the step's measure (the
// server's latency in whole milliseconds, the bytes downloaded, the entries read), else nothing.
QString testStepFigure(const TestStep& step, const AppLocalizations& l10n);

TestPanelRow testPanelRow(const TestStep& step, const AppLocalizations& l10n);

}  // namespace zelvo
