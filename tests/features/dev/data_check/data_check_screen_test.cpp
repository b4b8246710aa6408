/*
 * Loads the data check page with a chosen language and size and compares what it shows, in texts,
 * icons, colours, visibility, tab order and accessible names, with what is expected. Each test
 * calls a prepare helper first and then load(), which hands back the view model found inside the
 * page. Two tests start a run through the page's own button and wait in finish() until the model
 * stops running; the others read the page as it was prepared, or leave it.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QQuickItem>
#include <chrono>

#include "features/dev/data_check/data_check_view_model.h"
#include "shared/design/icons/icon_table.h"
#include "shared/routing/router.h"
#include "support/accessible_reading.h"
#include "support/screen_test.h"
#include "support/screens/data_check_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QColor kGreen(0x5B, 0xD6, 0x9B);
const QColor kRed(0xFF, 0x6B, 0x6B);

// `text` as the page shows its fixed English inside a mirrored layout's lines.
QString isolated(const QString& text) {
  // U+2066 opens a left-to-right isolate and U+2069 closes it, so the result is two characters
  // longer than `text` and equals it only with both marks in place.
  return u"\u2066"_s + text + u"\u2069"_s;
}

class DataCheckScreenTest : public ScreenTest {
 protected:
  // The tests compare accessible roles and names, and Qt otherwise leaves accessibility off until
  // a client asks for it.
  void SetUp() override { QAccessible::setActive(true); }

  DataCheckViewModel& load(const QVariantMap& properties = {}, QSize size = kCompactWindow,
                           ScreenLanguage language = ScreenLanguage::english) {
    // Set before the page is built, so that its first layout already has the language and
    // direction under test.
    screen.setLanguage(language);
    QQuickItem* root = screen.load(ScreenSource::type(u"DataCheckScreen"_s), properties, size);
    screen.advance(16ms);
    // The page must hold its view model as a QObject descendant, since the result is dereferenced
    // directly. The reference is good only while the loaded page lives.
    return *root->findChild<DataCheckViewModel*>();
  }

  // Lets a run of the real self-test end, then draws the report.
  void finish(const DataCheckViewModel& model) {
    // A timeout here leaves finish() alone, not the test that called it, whose later checks still
    // run.
    ASSERT_TRUE(waitUntil([&] { return !model.running(); }));
    screen.advance(16ms);
  }

  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  bool shown(QStringView name) { return screen.item(name)->isVisible(); }
  // Counts from zero, so the five steps are dataCheckLine0 to dataCheckLine4.
  QQuickItem* line(int index) { return screen.item(QString(u"dataCheckLine%1"_s.arg(index))); }
};

TEST_F(DataCheckScreenTest, OpensIdleWithTheNoteAndRun) {
  prepareDataCheckIdle(screen);
  load();
  EXPECT_EQ(text(u"dataCheckTitle"), u"Data layer check"_s);
  EXPECT_TRUE(text(u"dataCheckNote").startsWith(u"Runs on this device"_s));
  EXPECT_EQ(announced(screen.item(u"dataCheckBack")), std::pair(QAccessible::Button, u"Back"_s));
  EXPECT_EQ(announced(screen.item(u"dataCheckRun")),
            std::pair(QAccessible::Button, u"Run self-test"_s));
  EXPECT_TRUE(screen.item(u"dataCheckRun")->isEnabled());
  EXPECT_FALSE(shown(u"dataCheckReport"));
  EXPECT_FALSE(shown(u"dataCheckRunning"));
  EXPECT_EQ(screen.tabOrder(), (QStringList{u"dataCheckBack"_s, u"dataCheckRun"_s}));
}

// From the keyboard: Tab to Run, and Space runs.
TEST_F(DataCheckScreenTest, RunsFromTheKeyboard) {
  prepareDataCheckIdle(screen);
  DataCheckViewModel& model = load();
  screen.pressKey(Qt::Key_Tab);
  // The first Tab lands on Back, the second on Run.
  screen.pressKey(Qt::Key_Tab);
  ASSERT_EQ(screen.focusedItem(), screen.item(u"dataCheckRun"));
  screen.pressKey(Qt::Key_Space);
  // Checked without a wait: the run must have begun within the key press itself.
  EXPECT_TRUE(model.running());
  finish(model);
  EXPECT_NE(screen.find(u"dataCheckLine4"), nullptr);
}

// Run: the button says so and rests, the loader turns, and the report lists the five steps of
// the real self-test, each passed with its detail.
TEST_F(DataCheckScreenTest, RunListsEveryStepOfTheSelfTestAsPassed) {
  prepareDataCheckIdle(screen);
  DataCheckViewModel& model = load();
  screen.click(u"dataCheckRun");
  EXPECT_TRUE(model.running());
  screen.advance(16ms);
  EXPECT_EQ(announced(screen.item(u"dataCheckRun")), std::pair(QAccessible::Button, u"Running…"_s));
  EXPECT_FALSE(screen.item(u"dataCheckRun")->isEnabled());
  EXPECT_TRUE(shown(u"dataCheckRunning"));

  finish(model);
  EXPECT_FALSE(shown(u"dataCheckRunning"));
  EXPECT_TRUE(screen.item(u"dataCheckRun")->isEnabled());
  const QString labels[] = {u"Secure storage (Keystore)"_s, u"SQLite + M3U import (worker)"_s,
                            u"Search + favorites + progress"_s, u"XMLTV parse (worker, gzip)"_s,
                            u"Cleanup (cascade delete)"_s};
  for (int index = 0; index < 5; ++index) {
    SCOPED_TRACE(index);
    // The isolates are expected in the English layout too, which load() uses by default.
    EXPECT_EQ(line(index)->property("title").toString(), isolated(labels[index]));
    EXPECT_EQ(line(index)->property("icon").toInt(), int(ZvIcons::check));
    EXPECT_EQ(line(index)->property("iconColor").value<QColor>(), kGreen);
    // The accessible name carries the plain label without isolates. Only its start and end are
    // compared, as the time a step takes differs from run to run.
    const auto [role, name] = announced(line(index));
    EXPECT_TRUE(name.startsWith(labels[index] + u", "_s)) << name.toStdString();
    EXPECT_TRUE(name.endsWith(u" ms"_s)) << name.toStdString();
  }
  EXPECT_TRUE(line(1)
                  ->property("subtitle")
                  .toString()
                  .startsWith(u"\u20663000 channels · 1 movies · 1 series · "_s));
  EXPECT_EQ(screen.find(u"dataCheckLine5"), nullptr);
}

// A failed step shows the red alert with what went wrong.
TEST_F(DataCheckScreenTest, AFailedStepShowsTheAlertInRedWithItsText) {
  // The argument is evaluated before load() begins, so the failure is prepared before the page is
  // built.
  load(prepareDataCheckFailed(screen));
  EXPECT_EQ(line(0)->property("icon").toInt(), int(ZvIcons::alert));
  EXPECT_EQ(line(0)->property("iconColor").value<QColor>(), kRed);
  EXPECT_EQ(line(0)->property("subtitle").toString(), isolated(u"read back v7"_s));
  for (int index = 1; index < 5; ++index) {
    SCOPED_TRACE(index);
    EXPECT_EQ(line(index)->property("icon").toInt(), int(ZvIcons::check));
  }
}

// Back pops the page, or opens the gallery when the page is alone; in Arabic it stands at the
// right.
TEST_F(DataCheckScreenTest, BackLeavesThePageAndMirrorsInArabic) {
  prepareDataCheckIdle(screen);
  Router& router = screen.providers().get(appRouterProvider);
  // Puts the page alone on the router, so Back has nothing to pop and takes the gallery branch.
  router.go(u"/dev/data"_s);
  load({}, kCompactWindow, ScreenLanguage::arabic);
  QQuickItem* back = screen.item(u"dataCheckBack");
  // The left edge lies past the middle, so the whole button is in the right half.
  EXPECT_GT(back->mapToScene(QPointF(0, 0)).x(), kCompactWindow.width() / 2.0);
  EXPECT_EQ(announced(back).second, u"رجوع"_s);
  screen.click(back);
  EXPECT_EQ(router.location(), u"/dev/gallery"_s);
}

}  // namespace
}  // namespace zelvo::testing
