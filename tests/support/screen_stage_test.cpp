#include <QObject>
#include <chrono>
#include <stdexcept>

#include "core/time/scheduler.h"
#include "core/time/time_providers.h"
#include "support/screen_test.h"

using namespace std::chrono_literals;
using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// A fake service as screens meet them: rings a second after it is made, and counts a press held
// for half a second as held, both on the stage's scheduler.
class FakeAlarm : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool ringing READ ringing NOTIFY ringingChanged)

 public:
  explicit FakeAlarm(Scheduler& scheduler)
      : scheduler_(scheduler), ring_(scheduler.singleShot(1s, [this] {
          ringing_ = true;
          Q_EMIT ringingChanged();
        })) {}

  bool ringing() const { return ringing_; }
  bool held() const { return held_; }

  Q_INVOKABLE void press() {
    hold_ = scheduler_.singleShot(500ms, [this] { held_ = true; });
  }
  Q_INVOKABLE void release() { hold_.cancel(); }

 Q_SIGNALS:
  void ringingChanged();

 private:
  Scheduler& scheduler_;
  TimerHandle ring_;
  TimerHandle hold_;
  bool ringing_ = false;
  bool held_ = false;
};

const QUrl kProbe =
    QUrl::fromLocalFile(QStringLiteral(ZELVO_TEST_SUPPORT_DIR "/screen_fixtures/StageProbe.qml"));

class ScreenStageTest : public ScreenTest {
 protected:
  void SetUp() override {
    screen.setContextObject(u"alarm"_s, &alarm);
    screen.load(ScreenSource::file(kProbe), {{u"title"_s, u"Probe"_s}});
  }

  FakeAlarm& alarm = screen.make<FakeAlarm>(screen.providers().get(schedulerProvider));
};

TEST_F(ScreenStageTest, LoadsWithInitialPropertiesAndFillsTheWindow) {
  EXPECT_EQ(screen.item(u"title")->property("text").toString(), u"Probe"_s);
  EXPECT_EQ(screen.root()->size(), QSizeF(kCompactWindow));

  screen.resize(kExpandedWindow);
  EXPECT_EQ(screen.root()->size(), QSizeF(kExpandedWindow));
}

TEST_F(ScreenStageTest, FindsItemsByNameAndNamesTheOneMissing) {
  EXPECT_EQ(screen.findAll(u"cell").size(), 3u);
  EXPECT_EQ(screen.find(u"nothing"), nullptr);
  try {
    screen.item(u"nothing");
    FAIL() << "a missing item is an error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "no item named \"nothing\" on the screen");
  }
}

TEST_F(ScreenStageTest, ClicksAndKeysArriveAsAUsersWould) {
  screen.click(u"tapTarget");
  screen.click(u"tapTarget");
  screen.type(u"abc قناة 📺"_s);
  screen.pressKey(Qt::Key_Return);

  EXPECT_EQ(screen.root()->property("taps").toInt(), 2);
  EXPECT_EQ(screen.root()->property("submitted").toString(), u"abc قناة 📺"_s);
}

TEST_F(ScreenStageTest, TimersAndAnimationsMoveTogetherOnVirtualTime) {
  QQuickItem* slider = screen.item(u"slider");
  screen.advance(999ms);
  EXPECT_FALSE(alarm.ringing());

  screen.advance(1ms);
  ASSERT_TRUE(alarm.ringing());
  EXPECT_EQ(slider->x(), 0);

  screen.advance(200ms);
  EXPECT_EQ(slider->x(), 100) << "halfway through the 400 ms slide";

  screen.advance(200ms);
  EXPECT_EQ(slider->x(), 200);
  EXPECT_EQ(screen.time().clock().now(), ScreenStage::kStart.addMSecs(1400));
}

TEST_F(ScreenStageTest, LongPressHoldsForVirtualTime) {
  screen.click(u"tapTarget");
  EXPECT_FALSE(alarm.held());

  screen.longPress(u"tapTarget", 600ms);
  EXPECT_TRUE(alarm.held());
}

TEST_F(ScreenStageTest, ArabicMirrorsTheLayout) {
  EXPECT_EQ(screen.item(u"startAligned")->x(), 0);

  screen.setLanguage(ScreenLanguage::arabic);
  EXPECT_EQ(screen.item(u"startAligned")->x(), kCompactWindow.width() - 50);
}

TEST(ScreenStageLoading, LoadsModuleTypesByNameAndReportsQmlErrors) {
  {
    ScreenStage stage;
    EXPECT_EQ(stage.load(ScreenSource::type(u"ZelvoApp"_s))->objectName(), u"zelvoApp"_s);
  }
  ScreenStage broken;
  EXPECT_THROW(broken.load(ScreenSource::type(u"NoSuchScreen"_s)), std::runtime_error);
  EXPECT_THROW(broken.load(ScreenSource::file(QUrl::fromLocalFile(u"/nonexistent/Missing.qml"_s))),
               std::runtime_error);
}

}  // namespace
}  // namespace zelvo::testing

#include "screen_stage_test.moc"
