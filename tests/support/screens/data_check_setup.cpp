#include "support/screens/data_check_setup.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <memory>
#include <utility>

#include "core/time/clock.h"
#include "features/dev/data_check/data_self_test.h"
#include "qcoro/qcorofuture.h"
#include "support/forgetful_secret_store.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// Holds a run until the stage goes.
class RunGate : public QObject {
 public:
  RunGate() { promise.start(); }

  QPromise<void> promise;  // cancelled as it goes
};

// Tells the lines of an earlier run again at once; with a gate, then waits for it and tells
// nothing more.
class ReplayedCheck final : public DataCheck {
 public:
  ReplayedCheck(QList<DataCheckLine> lines, std::optional<QFuture<void>> gate)
      : lines_(std::move(lines)), gate_(std::move(gate)) {}

  QCoro::Task<> run(DataCheckLineSink onLine) override {
    for (const DataCheckLine& line : lines_) {
      onLine(line);
    }
    if (gate_) {
      const QFuture<void> gate = *gate_;
      co_await gate;
    }
  }

 private:
  QList<DataCheckLine> lines_;
  std::optional<QFuture<void>> gate_;
};

// The lines of a real run of the self-test over the stage's services, timed on the system's clock
// as on a device.
QList<DataCheckLine> selfTestLines(ScreenStage& stage, std::shared_ptr<SecretStore> secrets = {}) {
  DataSelfTest::Services services = DataSelfTest::Services::of(stage.providers());
  services.clock = std::make_shared<SystemClock>();
  if (secrets) {
    services.secrets = std::move(secrets);
  }
  DataSelfTest test(std::move(services));
  QList<DataCheckLine> lines;
  zelvo::testing::waitFor(test.run([&lines](const DataCheckLine& line) { lines.append(line); }));
  return lines;
}

QVariantMap replay(ScreenStage& stage, QList<DataCheckLine> lines,
                   std::optional<QFuture<void>> gate = std::nullopt) {
  stage.providers().override(
      dataCheckProvider, std::shared_ptr<DataCheck>(
                             std::make_shared<ReplayedCheck>(std::move(lines), std::move(gate))));
  return {{u"runOnOpen"_s, true}};
}

}  // namespace

QVariantMap prepareDataCheckIdle(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  return {};
}

QVariantMap prepareDataCheckRunning(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  const QList<DataCheckLine> lines = selfTestLines(stage);
  const RunGate& gate = stage.make<RunGate>();
  return replay(stage, lines.first(2), gate.promise.future());
}

QVariantMap prepareDataCheckPassed(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  return replay(stage, selfTestLines(stage));
}

QVariantMap prepareDataCheckFailed(ScreenStage& stage) {
  giveStageItsOwnData(stage);
  return replay(
      stage, selfTestLines(stage, std::make_shared<ForgetfulSecretStore>(u"selftest"_s, u"v7"_s)));
}

}  // namespace zelvo::testing
