/*
 * Writes three connection tests out by hand, with no server and no real test run, and shows each
 * in a panel model of its own. The gallery page gets the models under the names in the returned
 * map.
 */
#include "support/screens/test_panel_gallery_setup.h"

#include <QVariant>
#include <chrono>

#include "features/add_account/connection_test_panel_model.h"
#include "support/screen_stage.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

TestStep step(TestStepId id, TestStepState state, const TestStepChange& change = {}) {
  // Starts from a step with just its id and state, then lays the given change over it; an empty
  // change leaves the other fields at their defaults.
  return TestStep{.id = id, .state = state}.with(change);
}

QVariant panelShowing(ScreenStage& stage, const ConnectionTest& test) {
  // Made on the stage, not locally, because the returned variant holds only a pointer to it.
  auto& model = stage.make<ConnectionTestPanelModel>();
  model.show(test);
  return QVariant::fromValue(&model);
}

}  // namespace

QVariantMap prepareTestPanelGallery(ScreenStage& stage) {
  // The download stands at 14 of 22 MiB, so its bar is about 64% full.
  const ConnectionTest running{
      .steps = {step(TestStepId::reach, TestStepState::done, {.latency = 184ms}),
                step(TestStepId::download, TestStepState::running,
                     {.bytes = 14'680'064, .total = 23'068'672}),
                step(TestStepId::read, TestStepState::waiting),
                step(TestStepId::guide, TestStepState::waiting)}};
  // The guide step fails, yet the test as a whole has no failure set: that is how a pass without a
  // guide is expressed.
  const ConnectionTest passed{
      .steps = {step(TestStepId::reach, TestStepState::done, {.latency = 96ms}),
                step(TestStepId::download, TestStepState::done, {.bytes = 23'068'672}),
                step(TestStepId::read, TestStepState::done, {.count = 148'213, .total = 148'213}),
                step(TestStepId::guide, TestStepState::failed,
                     {.failure = ZelvoFailure(InvalidGuideFailure{u"Not XMLTV"_s})})},
      .done = true};
  // Used twice, for the step that failed and for the test as a whole. The later steps stay waiting
  // although the test is done, as it ended at the first one.
  const ZelvoFailure timedOut(ServerTimeoutFailure{.host = u"tv.example.com:8080"_s});
  const ConnectionTest failed{
      .steps = {step(TestStepId::reach, TestStepState::failed, {.failure = timedOut}),
                step(TestStepId::signIn, TestStepState::waiting),
                step(TestStepId::guide, TestStepState::waiting)},
      .failure = timedOut,
      .done = true};
  return {{u"runningModel"_s, panelShowing(stage, running)},
          {u"passedModel"_s, panelShowing(stage, passed)},
          {u"failedModel"_s, panelShowing(stage, failed)}};
}

}  // namespace zelvo::testing
