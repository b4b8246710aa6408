/*
 * Feeds the connection test panel hand-made ConnectionTest values and checks what it shows,
 * announces and signals. A test puts a value into a ConnectionTestPanelModel with show(), loads
 * the QML panel with that model as its panelModel property, then finds items by name to read or
 * click them. The parameterised tests load one state in two languages. The pacing and announcement
 * tests load a running download and call show() again, as they are about the change from one value
 * to the next.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <chrono>
#include <utility>

#include "core/time/time_providers.h"
#include "features/add_account/connection_test_panel_model.h"
#include "shared/widgets/snacks/accessible_alert.h"
#include "support/accessible_reading.h"
#include "support/screen_test.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

TestStep step(TestStepId id, TestStepState state, const TestStepChange& change = {}) {
  return TestStep{.id = id, .state = state}.with(change);
}

// Rows are named testStep_0, testStep_1 and so on by position in steps, so this order fixes which
// row a test reads. The download has a known total, 1024 of 4096 bytes, which gives its row a
// progress bar.
const ConnectionTest kDownloading{
    .steps = {step(TestStepId::reach, TestStepState::done, {.latency = 42ms}),
              step(TestStepId::download, TestStepState::running, {.bytes = 1024, .total = 4096}),
              step(TestStepId::read, TestStepState::waiting),
              step(TestStepId::guide, TestStepState::waiting)}};

const ConnectionTest kPassed{
    .steps = {step(TestStepId::reach, TestStepState::done, {.latency = 42ms}),
              step(TestStepId::signIn, TestStepState::done)},
    .done = true};

// Has to stand before kRefusedTest, which reads it: constants in one file are initialised in the
// order they are written.
const ZelvoFailure kRefused(InvalidCredentialsFailure{});
const ConnectionTest kRefusedTest{
    .steps = {step(TestStepId::reach, TestStepState::done, {.latency = 42ms}),
              step(TestStepId::signIn, TestStepState::failed, {.failure = kRefused})},
    .failure = kRefused,
    .done = true};

// Expected texts for one language. The suite's values are given by position and the texts are all
// QString, so swapping two fields here would still compile.
struct PanelTexts {
  ScreenLanguage language;
  QString testing;
  QString cancel;
  QString connect;
  QString editDetails;
  QString retry;
  QString reachRow;
};

// The panel on a stage where assistive technology listens.
class PanelScreenTest : public ScreenTest {
 protected:
  // Runs before the test body, so accessibility is on by the time a panel loads. A derived fixture
  // with its own SetUp has to call this one.
  void SetUp() override { QAccessible::setActive(true); }
};

class ConnectionTestPanelView : public PanelScreenTest,
                                public ::testing::WithParamInterface<PanelTexts> {
 protected:
  QQuickItem* load(const ConnectionTest& test) {
    model.show(test);
    screen.setLanguage(GetParam().language);
    return screen.load(ScreenSource::type(u"ConnectionTestPanel"_s),
                       {{u"panelModel"_s, QVariant::fromValue(&model)}});
  }

  // An item that was never created counts as not shown, the same as one hidden itself or through a
  // parent.
  bool shown(QStringView name) const {
    const QQuickItem* item = screen.find(name);
    return item != nullptr && item->isVisible();
  }

  ConnectionTestPanelModel& model = screen.make<ConnectionTestPanelModel>();
};

TEST_P(ConnectionTestPanelView, WhileRunningOffersOnlyCancelAndBarsAMeasuredDownload) {
  const PanelTexts& texts = GetParam();
  QQuickItem* panel = load(kDownloading);
  // The panel is known here as a plain QQuickItem, which has no such signal in C++, so the signal
  // is named by a string.
  QSignalSpy closes(panel, SIGNAL(closeRequested()));

  EXPECT_EQ(announced(screen.item(u"testPanelTitle")),
            std::pair(QAccessible::Heading, texts.testing));
  EXPECT_TRUE(shown(u"testPanelLoader"));
  EXPECT_FALSE(shown(u"testPanelMark"));
  EXPECT_FALSE(shown(u"testPanelActions"));
  EXPECT_EQ(announced(screen.item(u"testStep_0")),
            std::pair(QAccessible::ListItem, texts.reachRow));

  // The result of findChild is used directly, so stepProgress has to exist in a waiting row too,
  // where it is merely hidden.
  QQuickItem* download = screen.item(u"testStep_1");
  EXPECT_TRUE(download->findChild<QQuickItem*>(u"stepProgress"_s)->isVisible());
  EXPECT_DOUBLE_EQ(download->opacity(), 1.0);
  QQuickItem* read = screen.item(u"testStep_2");
  EXPECT_FALSE(read->findChild<QQuickItem*>(u"stepProgress"_s)->isVisible());
  EXPECT_DOUBLE_EQ(read->opacity(), 0.55);

  EXPECT_EQ(announced(screen.item(u"testPanelCancel")),
            std::pair(QAccessible::Button, texts.cancel));
  screen.click(u"testPanelCancel");
  EXPECT_EQ(closes.count(), 1);
}

TEST_P(ConnectionTestPanelView, APassedTestConnectsAndWaitsWhileConnecting) {
  const PanelTexts& texts = GetParam();
  QQuickItem* panel = load(kPassed);
  QSignalSpy closes(panel, SIGNAL(closeRequested()));
  QSignalSpy connects(panel, SIGNAL(connectRequested()));

  EXPECT_FALSE(shown(u"testPanelCancel"));
  EXPECT_TRUE(shown(u"testPanelMark"));
  EXPECT_EQ(announced(screen.item(u"testPanelBack")), std::pair(QAccessible::Button, texts.cancel));
  EXPECT_EQ(announced(screen.item(u"testPanelForward")),
            std::pair(QAccessible::Button, texts.connect));
  screen.click(u"testPanelForward");
  EXPECT_EQ(connects.count(), 1);

  // The connecting state is a property of the panel itself, not part of the model. It disables
  // Forward against a second request, while Back stays usable as the way out.
  panel->setProperty("connecting", true);
  EXPECT_FALSE(screen.item(u"testPanelForward")->isEnabled());
  EXPECT_TRUE(screen.item(u"testPanelBack")->isEnabled());
  screen.click(u"testPanelBack");
  EXPECT_EQ(closes.count(), 1);
  EXPECT_EQ(connects.count(), 1);
}

TEST_P(ConnectionTestPanelView, AFailedTestEditsOrRetriesAlsoWhileConnecting) {
  const PanelTexts& texts = GetParam();
  QQuickItem* panel = load(kRefusedTest);
  QSignalSpy closes(panel, SIGNAL(closeRequested()));
  QSignalSpy retries(panel, SIGNAL(retryRequested()));
  // Set before the clicks to show that connecting disables Forward after a pass but not after a
  // failure, where the same button raises retryRequested.
  panel->setProperty("connecting", true);

  EXPECT_EQ(announced(screen.item(u"testPanelBack")),
            std::pair(QAccessible::Button, texts.editDetails));
  EXPECT_EQ(announced(screen.item(u"testPanelForward")),
            std::pair(QAccessible::Button, texts.retry));
  EXPECT_FALSE(shown(u"testPanelDetail")) << "a refused sign-in has no detail to add";
  screen.click(u"testPanelForward");
  screen.click(u"testPanelBack");
  EXPECT_EQ(retries.count(), 1);
  EXPECT_EQ(closes.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ConnectionTestPanelView,
    ::testing::Values(PanelTexts{ScreenLanguage::english, u"Testing connection…"_s, u"Cancel"_s,
                                 u"Connect"_s, u"Edit details"_s, u"Retry"_s,
                                 u"Server reachable, 42 ms"_s},
                      PanelTexts{ScreenLanguage::arabic, u"جارٍ اختبار الاتصال…"_s, u"إلغاء"_s,
                                 u"اتصال"_s, u"تعديل البيانات"_s, u"إعادة المحاولة"_s,
                                 u"الخادم متاح, 42 ms"_s}),
    [](const ::testing::TestParamInfo<PanelTexts>& texts) {
      // GoogleTest needs unique names of ASCII letters, digits or underscores, so a further
      // language needs a branch of its own here.
      return texts.param.language == ScreenLanguage::english ? "English" : "Arabic";
    });

using ConnectionTestPanelPacing = PanelScreenTest;

// However often a download reports, the panel shows its latest figures once an interval.
TEST_F(ConnectionTestPanelPacing, ADownloadsPiecesShowAtTheEndOfTheInterval) {
  auto& model = screen.make<ConnectionTestPanelModel>();
  model.paceOn(screen.providers().share(schedulerProvider));
  model.show(kDownloading);
  screen.load(ScreenSource::type(u"ConnectionTestPanel"_s),
              {{u"panelModel"_s, QVariant::fromValue(&model)}});
  // Looks the row up on each call, so it holds no pointer to a row that has since been replaced.
  const auto figure = [this] {
    return screen.item(u"testStep_1")->findChild<QQuickItem*>(u"stepFigure"_s)->property("text");
  };

  // No time passes between these reports. The first, 2048 bytes, shows at once as 2 KB and the
  // other two are held back. When the interval ends the latest, 3584 bytes or 3.5 KB, shows
  // rounded as 4 KB, and 3072 is never seen.
  for (const qint64 bytes : {2048, 3072, 3584}) {
    ConnectionTest moreBytes = kDownloading;
    moreBytes.steps[1] = moreBytes.steps[1].with({.bytes = bytes});
    model.show(moreBytes);
  }
  EXPECT_EQ(figure(), u"2 KB"_s);
  screen.advance(ConnectionTestPanelModel::kFigureInterval);
  EXPECT_EQ(figure(), u"4 KB"_s);
}

using ConnectionTestPanelAnnouncements = PanelScreenTest;

TEST_F(ConnectionTestPanelAnnouncements, TellTheHeaderAndEachStepThatMoves) {
  auto& model = screen.make<ConnectionTestPanelModel>();
  model.show(kDownloading);
  screen.load(ScreenSource::type(u"ConnectionTestPanel"_s),
              {{u"panelModel"_s, QVariant::fromValue(&model)}});
  // The spy has to sit on the engine's own singleton, the instance QML code uses. It is attached
  // after loading, so nothing raised during the load is counted.
  auto* alerts = screen.engine().singletonInstance<ZvAccessibleAlert*>(
      qmlTypeId("Zelvo", 1, 0, "ZvAccessibleAlert"));
  ASSERT_NE(alerts, nullptr);
  QSignalSpy raised(alerts, &ZvAccessibleAlert::raised);

  ConnectionTest moreBytes = kDownloading;
  moreBytes.steps[1] = moreBytes.steps[1].with({.bytes = 2048});
  model.show(moreBytes);
  EXPECT_EQ(raised.count(), 0) << "a growing download is not news";

  ConnectionTest downloaded = kDownloading;
  downloaded.steps[1] = downloaded.steps[1].with({.state = TestStepState::done, .bytes = 4096});
  model.show(downloaded);
  ASSERT_EQ(raised.count(), 1);
  EXPECT_EQ(raised.at(0).at(0).value<QQuickItem*>(), screen.item(u"testStep_1"));

  model.show(kRefusedTest);  // other steps: the rows are made anew, the header announces
  // The header is checked after this wait and through last(), so the test does not depend on how
  // many alerts came before it.
  screen.advance(300ms);
  EXPECT_EQ(raised.last().at(0).value<QQuickItem*>(), screen.item(u"testPanelHeader"));
  EXPECT_EQ(announced(screen.item(u"testPanelHeader")).second,
            u"Couldn’t connect. Username or password is incorrect. Check the details from your "
            u"provider and try again."_s);
}

}  // namespace
}  // namespace zelvo::testing
