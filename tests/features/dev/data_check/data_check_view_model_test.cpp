/*
 * Checks the view model of the data check page without loading the page: how it gathers the lines
 * of a run, refuses a second run meanwhile, outlasts being closed and navigates back. Lines travel
 * from a DataCheck through the sink given to run() into the model's list of maps. A test that
 * swaps the check overrides dataCheckProvider before open(), which attaches the model to the
 * providers. Runs end asynchronously, so the tests wait on a condition before reading the final
 * state.
 */
#include "features/dev/data_check/data_check_view_model.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFuture>
#include <QPromise>
#include <QStringList>
#include <memory>
#include <utility>

#include "data/providers/core_providers.h"
#include "features/dev/data_check/data_self_test.h"
#include "qcoro/qcorofuture.h"
#include "shared/routing/router.h"
#include "support/data_container.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

DataCheckLine passed(int step) {
  return {.label = u"Step %1"_s.arg(step), .ok = true, .detail = u"fine · 1 ms"_s};
}

// A check that tells its first line at once and the second once the test releases it.
class HeldCheck final : public DataCheck {
 public:
  HeldCheck() { release.start(); }

  QCoro::Task<> run(DataCheckLineSink onLine) override {
    ++runs;
    // A QCoro task starts running when it is called, so this line reaches the sink before run()
    // first suspends, and the test can read it straight after starting the run.
    onLine(passed(1));
    const QFuture<void> released = release.future();
    co_await released;
    onLine(passed(2));
  }

  int runs = 0;
  // Once finished it stays finished, so a later run finds its future ready and is not held between
  // the two lines.
  QPromise<void> release;
};

// A check that says when the one it wraps has ended.
class ObservedCheck final : public DataCheck {
 public:
  explicit ObservedCheck(std::shared_ptr<DataCheck> inner) : inner_(std::move(inner)) {}

  // The flag is set only after the wrapped task has ended, its clean-up included. If that task
  // throws, the flag stays false and the waiting test times out.
  QCoro::Task<> run(DataCheckLineSink onLine) override {
    auto running = inner_->run(std::move(onLine));
    co_await std::move(running);
    finished = true;
  }

  bool finished = false;

 private:
  std::shared_ptr<DataCheck> inner_;
};

class DataCheckViewModelTest : public ::testing::Test {
 protected:
  DataCheckViewModelTest() { container.usePreferences(); }

  QStringList labels() const {
    QStringList labels;
    for (const QVariant& line : model->lines()) {
      labels.append(line.toMap().value(u"label"_s).toString());
    }
    return labels;
  }

  // Kept apart from the constructor so that a test can override providers before the model is
  // attached to them.
  void open() { model->attach(container.providers); }

  // Declared before the model, so it is destroyed after it and the providers outlast the model
  // attached to them.
  testing::DataContainer container;
  std::unique_ptr<DataCheckViewModel> model = std::make_unique<DataCheckViewModel>();
};

// Each line shows as its step ends; Run does nothing while a run goes on, and a new run starts
// from an empty report.
TEST_F(DataCheckViewModelTest, ShowsEachLineAsItsStepEndsAndRunsOnceAtATime) {
  auto check = std::make_shared<HeldCheck>();
  container.providers.override(dataCheckProvider, std::shared_ptr<DataCheck>(check));
  open();
  EXPECT_FALSE(model->running());
  EXPECT_TRUE(model->lines().isEmpty());

  model->run();
  EXPECT_TRUE(model->running());
  EXPECT_EQ(labels(), QStringList{u"Step 1"_s});
  // Ignored while the first run is held: the count of runs stays 1 and the report keeps its single
  // line.
  model->run();
  EXPECT_EQ(check->runs, 1);
  EXPECT_EQ(labels(), QStringList{u"Step 1"_s});

  check->release.finish();
  EXPECT_TRUE(testing::waitUntil([&] { return !model->running(); }));
  EXPECT_EQ(labels(), (QStringList{u"Step 1"_s, u"Step 2"_s}));
  const QVariantMap first = model->lines().first().toMap();
  EXPECT_EQ(first.value(u"ok"_s), QVariant(true));
  EXPECT_EQ(first.value(u"detail"_s), QVariant(u"fine · 1 ms"_s));

  // Counts the change signals that arrive with an empty report. The old two lines must be cleared
  // exactly once, and before run() returns; the signals for the new lines find the list filled and
  // add nothing.
  int emptied = 0;
  QObject::connect(model.get(), &DataCheckViewModel::linesChanged,
                   [&] { emptied += model->lines().isEmpty() ? 1 : 0; });
  model->run();
  EXPECT_EQ(emptied, 1);
  EXPECT_TRUE(testing::waitUntil([&] { return !model->running(); }));
  // The ignored call left no run queued: the first and the third call make two.
  EXPECT_EQ(check->runs, 2);
  EXPECT_EQ(labels(), (QStringList{u"Step 1"_s, u"Step 2"_s}));
}

// The page's check is the self-test over the program's own services.
TEST_F(DataCheckViewModelTest, RunsTheSelfTestOfTheProgramsServices) {
  // No override here, so the check comes from the provider itself.
  open();
  model->run();
  EXPECT_TRUE(testing::waitUntil([&] { return !model->running(); }));
  EXPECT_EQ(labels(),
            (QStringList{u"Secure storage (Keystore)"_s, u"SQLite + M3U import (worker)"_s,
                         u"Search + favorites + progress"_s, u"XMLTV parse (worker, gzip)"_s,
                         u"Cleanup (cascade delete)"_s}));
  for (const QVariant& line : model->lines()) {
    EXPECT_TRUE(line.toMap().value(u"ok"_s).toBool())
        << line.toMap().value(u"detail"_s).toString().toStdString();
  }
}

// Leaving the page does not stop a run: its clean-up still removes the throw-away account and
// the files.
TEST_F(DataCheckViewModelTest, ARunGoesOnToItsCleanUpWhenThePageGoes) {
  // The test keeps its own pointer to the check, so `finished` can still be read after the model
  // is gone.
  auto check = std::make_shared<ObservedCheck>(
      std::make_shared<DataSelfTest>(DataSelfTest::Services::of(container.providers)));
  container.providers.override(dataCheckProvider, std::shared_ptr<DataCheck>(check));
  open();
  model->run();
  // Destroys the model right after the run has started, with no wait in between.
  model.reset();

  ASSERT_TRUE(testing::waitUntil([&] { return check->finished; }));
  const qint64 rows =
      testing::waitFor(container.providers.get(databaseProvider).read([](db::Reader& reader) {
        // Neither count can be negative, so a sum of 0 means both tables are empty. No account was
        // added by the test, so a row found here would come from the self-test.
        return reader.queryInt("SELECT COUNT(*) FROM accounts") +
               reader.queryInt("SELECT COUNT(*) FROM channels");
      }));
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(container.secrets->keys().isEmpty())
      << container.secrets->keys().join(u", "_s).toStdString();
  // The name filter picks out the self-test's own files; others in the folder do not matter.
  EXPECT_TRUE(QDir(container.providers.get(privateTemporaryFolderProvider).path())
                  .entryList({u"selftest*"_s}, QDir::Files)
                  .isEmpty());
}

TEST_F(DataCheckViewModelTest, BackPopsThePageOrOpensTheGalleryWhenItIsAlone) {
  Router& router = container.providers.get(appRouterProvider);
  open();
  router.go(u"/dev/foundations"_s);
  // Pushed over the foundations page, so back() has a page to pop to.
  router.push(u"/dev/data"_s);
  model->back();
  EXPECT_EQ(router.location(), u"/dev/foundations"_s);

  // go() replaces what was there, so the page now stands alone and back() must choose the gallery.
  router.go(u"/dev/data"_s);
  model->back();
  EXPECT_EQ(router.location(), u"/dev/gallery"_s);
  // The gallery takes the page's place instead of being pushed over it, so a further pop cannot
  // lead back to the data check.
  EXPECT_FALSE(router.canPop());
}

}  // namespace
}  // namespace zelvo
