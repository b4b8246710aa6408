/*
 * Drives the player screen's model the way its view would, with keys, taps, swipes and wheel
 * steps, and reads the outcome from the model's state, the calls recorded by a fake engine and a
 * fake window runner, and the router's location. A test opens a target, reports video through the
 * fake engine and then acts. Chrome, badge and hint delays run on the container's manual time and
 * pass when a test advances it, while zaps and window calls finish asynchronously and must be
 * waited for. Closing is tested too, as it has to give back engine, window and display.
 */
#include "features/player/screen/player_screen_model.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "data/db/tables.h"
#include "data/repositories/lock_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "engine/channel_link.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/fake_player_engine.h"
#include "features/player/window/display_awake.h"
#include "features/player/window/player_window.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"
#include "support/data_container.h"
#include "support/player_fakes.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

// Failures show texts as text.
namespace zelvo {
namespace {

using std::chrono::milliseconds;
using testing::FakeEngines;
using testing::FakePlayerEngine;
using testing::kPlayerAccount;
using testing::streamOf;
using testing::waitUntil;

// The channel's name as a QString, for the test that plays the runner's part and calls into the
// app.
const QString kPlayerWindowChannel = QString::fromLatin1(engine::kWindowChannel);
constexpr milliseconds kTwoHours = 7'200'000ms;

// Counts the keep-awake tokens alive.
class CountingDisplayAwake final : public DisplayAwake {
 public:
  // The token holds a null pointer, yet its deleter still runs when the last copy goes, and that
  // lowers the count. The deleter keeps a plain pointer to this object, so the object must outlive
  // its tokens.
  std::shared_ptr<void> keepAwake() override {
    ++held_;
    return {nullptr, [this](void*) { --held_; }};
  }
  int held() const { return held_; }

 private:
  int held_ = 0;
};

// A player screen's model over a fake engine, on manual time, with a temporary database holding
// one live category of four channels (the fourth locked) and a movie, the container's router,
// the window channel to a runner that serves only "setFullScreen" and records every call, and a
// display that counts its keep-awake tokens. The runner is a base so that it outlives the
// container's window bridge.
class PlayerScreenModelTest : protected testing::FakeWindowRunner, public ::testing::Test {
 protected:
  // The window runner and the display are replaced before the container is activated and before a
  // model reads them. The player itself is opened by the test, because the target differs.
  void SetUp() override {
    installWindowRunner(providers());
    providers().override(displayAwakeProvider, std::shared_ptr<DisplayAwake>(awake));
    container.usePreferences();
    std::vector<testing::PlayerChannel> channels;
    // The sort index follows the number, so zapping forward goes from ch1 to ch4. The tests on
    // neighbours rely on this order.
    for (const int index : {1, 2, 3, 4}) {
      const QString id = u"ch"_s + QString::number(index);
      channels.push_back(
          {.id = id, .name = u"Channel "_s + id, .categoryId = u"news"_s, .sortIndex = index});
    }
    engines = testing::installFakePlayer(providers(), channels);
    container.write([](db::Writer& writer) {
      writer.insert<db::CategoriesTable>({.accountId = kPlayerAccount,
                                          .kind = ContentKind::live,
                                          .id = u"news"_s,
                                          .name = u"News"_s,
                                          .sortIndex = 0});
    });
    container.activate(kPlayerAccount);
    // The lock is stored asynchronously. Without the wait a test could zap to ch4 before it counts
    // as locked.
    testing::waitFor(providers()
                         .get(lockRepositoryProvider)
                         .setLocked(kPlayerAccount, LockKind::channel, u"ch4"_s, true));
    // Gives the player a page to lie over, so that leaving it can pop back to "/live".
    router().go(u"/live"_s);
  }

  // Does nothing for a test that has already closed its screen, since close() returns early
  // without a model.
  void TearDown() override { close(); }

  Providers& providers() { return container.providers; }
  Router& router() { return providers().get(appRouterProvider); }
  ParentalService& parental() { return providers().get(parentalProvider); }
  PlaybackController& controller() const { return *model->controller(); }
  // The engine made last, which is the open screen's own when a test opens several screens in
  // turn.
  FakePlayerEngine& engine() const { return engines->last(); }
  void advance(milliseconds span) const { container.time.advance(span); }

  // Opens the player at `target`'s location over "/live" and waits until the item shows.
  void open(const PlayTargetPtr& target) {
    // Pushes rather than goes, so "/live" stays below the player.
    router().push(target->kind == PlayKind::live ? Routes::playLive(target->id)
                                                 : Routes::playMovie(target->id));
    model = std::make_unique<PlayerScreenModel>();
    model->setTarget(target);
    // The gesture tests depend on this size: a swipe of 1000 pixels is a full one, and the whole
    // volume range takes three quarters of 600, or 450 pixels.
    model->setViewSize(1000, 600);
    model->attach(providers());
    // Both conditions are needed before a test may use controller() and engine() freely. A failed
    // ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(waitUntil([this] {
      return controller().nowPlaying().value() != nullptr && !engine().opened().empty();
    }));
  }
  // Closes the screen and waits until it has let go of its engine and the window.
  void close() {
    if (!model) {
      return;
    }
    // Only calls made after this point count, so a brightness call from earlier in the test can't
    // end the wait too soon.
    const qsizetype before = windowCalls.size();
    model.reset();
    // Destroying the model starts the release but does not finish it: the engine must be gone, the
    // window's brightness call must have arrived and full screen must be off. A test that opens
    // another screen would otherwise start among the leftovers of this one.
    ASSERT_TRUE(waitUntil([this, before] {
      return engines->alive() == 0 &&
             windowCalls.mid(before).join(u'\n').contains(u"setBrightness"_s) &&
             !providers().get(playerWindowProvider).isFullscreen();
    }));
    QCoreApplication::processEvents();
  }

  // The engine reports moving video of `duration` at `position`.
  void play(milliseconds duration = 0ms, milliseconds position = 0ms) {
    // The volume of 50 is the engine's scale of 0 to 100 and appears as level 0.5 in the gesture
    // tests. The duration stays 0 unless given, as the live tests want it.
    engine().report([duration](EngineState& state) {
      testing::showMovingVideo(state);
      state.duration = duration;
      state.volume = 50;
    });
    engine().reportPosition(position);
  }
  void hideChrome() {
    // Toggling is the way to hide the chrome here, so it must be skipped when the chrome is hidden
    // already; it would show it again.
    if (model->chrome()->controlsShown()) {
      model->chrome()->toggleControls();
    }
  }
  // A first press: the flags stand for a repeat and a release, in that order. The result tells
  // whether the key was taken.
  bool key(int key) { return model->input()->handleKey(key, false, false); }

  QStringList opened() const {
    QStringList addresses;
    for (const FakePlayerEngine::Opened& item : engine().opened()) {
      addresses << item.address;
    }
    return addresses;
  }
  QStringList engineCalls(const QString& prefix) const {
    // The prefix becomes part of a regular expression, so it must hold no special characters. The
    // anchor keeps a match to the start of the call.
    return engine().calls().filter(QRegularExpression(u"^"_s + prefix));
  }
  // Cuts off "volume " with its 7 characters and reads the rest, on the scale of 0 to 100. At
  // least one volume call must have been recorded.
  double lastVolume() const { return engineCalls(u"volume"_s).last().mid(7).toDouble(); }

  // Declared before the container and the model, so it is destroyed after them and tokens given
  // back late still find their counter.
  std::shared_ptr<CountingDisplayAwake> awake = std::make_shared<CountingDisplayAwake>();
  testing::DataContainer container;
  std::shared_ptr<FakeEngines> engines;
  std::unique_ptr<PlayerScreenModel> model;
};

TEST_F(PlayerScreenModelTest, ChromeHidesFourSecondsAfterTheLastActivityOnlyWhilePlaying) {
  open(PlayTarget::movie(u"m1"_s));
  model->start();
  EXPECT_TRUE(model->chrome()->controlsShown());
  advance(10s);
  EXPECT_TRUE(model->chrome()->controlsShown()) << "not playing yet";

  play(kTwoHours);
  advance(3'999ms);
  EXPECT_TRUE(model->chrome()->controlsShown());
  advance(1ms);
  EXPECT_FALSE(model->chrome()->controlsShown()) << "4 s after playback started";

  // The second movement comes 2 s after the first, so the chrome is still there 5,999 ms after the
  // first one and goes 4 s after the second.
  model->input()->hover();
  advance(2s);
  model->input()->hover();
  advance(3'999ms);
  EXPECT_TRUE(model->chrome()->controlsShown()) << "movement restarts the delay";
  advance(1ms);
  EXPECT_FALSE(model->chrome()->controlsShown());

  EXPECT_TRUE(key(Qt::Key_Return)) << "the first key is taken only to show the chrome";
  EXPECT_TRUE(model->chrome()->controlsShown());
  engine().pause();
  advance(10s);
  EXPECT_TRUE(model->chrome()->controlsShown()) << "a paused player keeps its controls";
  engine().play();
  advance(4s);
  EXPECT_FALSE(model->chrome()->controlsShown()) << "resuming starts the delay again";

  // The chrome is hidden at this point, so opening the panel has to show it as well as keep it.
  // Closing the panel starts a new delay of 4 s.
  model->chrome()->openPanel(PlayerPanel::Channels);
  advance(10s);
  EXPECT_TRUE(model->chrome()->controlsShown()) << "an open panel keeps the chrome";
  model->chrome()->closePanel();
  advance(4s);
  EXPECT_FALSE(model->chrome()->controlsShown());
}

TEST_F(PlayerScreenModelTest, ArrowsWithTheChromeHiddenSeekAndShowOneBadgePerDirection) {
  open(PlayTarget::movie(u"m1"_s));
  play(kTwoHours, 1'000'000ms);
  hideChrome();

  EXPECT_TRUE(key(Qt::Key_Left));
  advance(500ms);
  EXPECT_TRUE(key(Qt::Key_Left));
  EXPECT_TRUE(model->input()->seekBadgeVisible());
  EXPECT_FALSE(model->input()->seekBadgeForward());
  EXPECT_EQ(model->input()->seekBadgeSeconds(), 20) << "a second press within 800 ms adds up";
  // Both seeks aim at 990000 because the fake's position stays at the reported 1'000'000 until a
  // test reports another. The badge adds up on its own and shows 20 s.
  EXPECT_EQ(engineCalls(u"seek"_s), (QStringList{u"seek 990000"_s, u"seek 990000"_s}));

  EXPECT_TRUE(key(Qt::Key_Right));
  EXPECT_TRUE(model->input()->seekBadgeForward());
  EXPECT_EQ(model->input()->seekBadgeSeconds(), 10) << "the other way starts afresh";
  EXPECT_FALSE(model->chrome()->controlsShown()) << "seeking leaves the chrome hidden";
  advance(799ms);
  EXPECT_TRUE(model->input()->seekBadgeVisible());
  advance(1ms);
  EXPECT_FALSE(model->input()->seekBadgeVisible());

  EXPECT_TRUE(key(Qt::Key_Up)) << "a movie has no channels: the key only shows the chrome";
  EXPECT_TRUE(model->chrome()->controlsShown());
  EXPECT_FALSE(key(Qt::Key_Left)) << "with the chrome shown the arrow goes on to the controls";
  EXPECT_FALSE(model->input()->handleKey(Qt::Key_Left, false, true))
      << "releases are not looked at";
  // Two steps back and one forward. The arrow passed on to the controls and the release added
  // none.
  EXPECT_EQ(engineCalls(u"seek"_s).size(), 3);
  EXPECT_FALSE(model->input()->seekBadgeVisible());

  EXPECT_TRUE(model->input()->handleKey(Qt::Key_Space, true, false)) << "a repeat counts";
  EXPECT_EQ(engineCalls(u"pause"_s).size(), 1);
}

TEST_F(PlayerScreenModelTest, EscapeClosesAPanelThenLeavesFullScreenThenThePlayer) {
  open(PlayTarget::movie(u"m1"_s));
  ASSERT_EQ(router().location(), u"/play/movie/m1"_s);

  model->chrome()->setLocked(true);
  EXPECT_TRUE(key(Qt::Key_Escape));
  EXPECT_TRUE(model->chrome()->lockHint()) << "locked, Escape only shows the hint";
  EXPECT_FALSE(model->canLeave());
  // A refused back gives the same answer as the key: the hint, and the screen stays.
  model->chrome()->refuseLeave();
  EXPECT_TRUE(model->chrome()->lockHint());
  model->chrome()->setLocked(false);

  EXPECT_TRUE(key(Qt::Key_F));
  // Full screen goes through the runner and back, so the model's state changes later than the key
  // press.
  ASSERT_TRUE(waitUntil([this] { return model->fullscreen(); }));
  model->chrome()->openPanel(PlayerPanel::Channels);
  // With an open panel the screen may not be left. Closing it lifts that at once, although full
  // screen is still on.
  EXPECT_FALSE(model->canLeave());

  EXPECT_TRUE(key(Qt::Key_Escape));
  EXPECT_EQ(model->chrome()->panel(), PlayerPanel::None);
  EXPECT_TRUE(model->canLeave());
  EXPECT_TRUE(model->fullscreen());

  EXPECT_TRUE(key(Qt::Key_Escape));
  ASSERT_TRUE(waitUntil([this] { return !model->fullscreen(); }));
  // One call for each change and no others, so closing the panel did not touch the window.
  EXPECT_EQ(windowCalls, (QStringList{u"setFullScreen {\"value\":true}"_s,
                                      u"setFullScreen {\"value\":false}"_s}));
  EXPECT_EQ(router().location(), u"/play/movie/m1"_s);

  EXPECT_TRUE(key(Qt::Key_Escape));
  EXPECT_EQ(router().location(), u"/live"_s);
}

TEST_F(PlayerScreenModelTest, ClosingLeavesFullScreenAndReleasesTheWindowAndTheController) {
  open(PlayTarget::movie(u"m1"_s));
  EXPECT_TRUE(key(Qt::Key_F11));
  ASSERT_TRUE(waitUntil([this] { return model->fullscreen(); }));
  // Drops the call that entered full screen, leaving the calls made by closing to be compared, in
  // their exact order.
  windowCalls.clear();

  close();
  EXPECT_EQ(windowCalls,
            (QStringList{u"setAutoPip {\"enabled\":false,\"h\":null,\"w\":null}"_s,
                         u"setBrightness {\"value\":-1}"_s, u"setFullScreen {\"value\":false}"_s}));
  EXPECT_FALSE(providers().get(playerWindowProvider).isFullscreen());
  EXPECT_EQ(engines->alive(), 0) << "the controller was disposed";
}

TEST_F(PlayerScreenModelTest, ExitGoesHomeWhenNothingIsBelow) {
  open(PlayTarget::movie(u"m1"_s));
  // Going replaces the pages pushed by open(), so nothing is left to pop and exit() has to fall
  // back to "/home".
  router().go(Routes::playMovie(u"m1"_s));
  ASSERT_FALSE(router().canPop());
  model->exit();
  EXPECT_EQ(router().location(), u"/home"_s);
}

TEST_F(PlayerScreenModelTest, ArrowDownOnLiveWithTheChromeHiddenPlaysTheNextChannel) {
  open(PlayTarget::live(u"ch2"_s));
  play();
  hideChrome();
  EXPECT_TRUE(key(Qt::Key_Down));
  ASSERT_TRUE(waitUntil([this] { return opened().size() == 2; }));
  EXPECT_EQ(opened().last(), streamOf(u"ch3"_s));
  // The chrome appears after the engine has opened the item, so this needs a wait of its own.
  ASSERT_TRUE(waitUntil([this] { return model->chrome()->controlsShown(); }))
      << "a finished zap bumps";

  // Needed before the next key: with the chrome shown Page Up would be passed on and not zap.
  hideChrome();
  EXPECT_TRUE(key(Qt::Key_PageUp));
  ASSERT_TRUE(waitUntil([this] { return opened().size() == 3; }));
  EXPECT_EQ(opened().last(), streamOf(u"ch2"_s));

  EXPECT_FALSE(key(Qt::Key_Down)) << "shown chrome: the arrow goes on to the controls";
  // False asks for the previous channel. Since the arrow above did not zap, this leads from ch2 to
  // ch1.
  testing::waitFor(model->zapping()->zapToAdjacent(false));
  EXPECT_EQ(opened().last(), streamOf(u"ch1"_s));
  testing::waitFor(model->zapping()->zapToAdjacent(false));
  // Still the four items ch2, ch3, ch2 and ch1: zapping does not wrap around to the end of the
  // list.
  EXPECT_EQ(opened().size(), 4) << "nothing before the first channel";
}

TEST_F(PlayerScreenModelTest, ALockedChannelAsksForThePinAndARefusalKeepsTheCurrentOne) {
  testing::waitFor(parental().setPin(u"1234"_s));
  // Makes sure that no unlock period is running, or the locked channel would play without asking.
  parental().relock();
  open(PlayTarget::live(u"ch3"_s));
  play();

  for (const bool verified : {false, true}) {
    SCOPED_TRACE(verified);
    // The task runs up to the PIN page and waits there. It is kept in a variable so that the test
    // can answer the page first and then wait for the end of the zap.
    QCoro::Task<> zap = model->zapping()->zapToAdjacent(true);
    ASSERT_TRUE(waitUntil([this] { return router().location() == u"/pin"; }));
    // Holds in both rounds, because the refusal in the first one left ch3 playing.
    EXPECT_EQ(opened().size(), 1) << "nothing plays before the PIN";
    // The page's result is what the waiting zap receives: false refuses, true lets ch4 play.
    router().pop(verified);
    testing::waitFor(std::move(zap));
  }
  EXPECT_EQ(opened(), (QStringList{streamOf(u"ch3"_s), streamOf(u"ch4"_s)}))
      << "only the verified entry plays the locked channel";

  parental().unlock();
  // Steps back to ch3 first, so that the next step meets the locked ch4 again, this time without
  // the PIN page.
  testing::waitFor(model->zapping()->zapToAdjacent(false));
  testing::waitFor(model->zapping()->zapToAdjacent(true));
  EXPECT_EQ(opened().last(), streamOf(u"ch4"_s)) << "within the unlock period it plays at once";
  // Zapping changes the item and not the location, so the route still names the channel that the
  // screen was opened with.
  EXPECT_EQ(router().location(), u"/play/live/ch3"_s);
}

TEST_F(PlayerScreenModelTest, WithoutAPinALockedChannelPlaysAtOnce) {
  open(PlayTarget::live(u"ch3"_s));
  // SetUp locked ch4, but the lock asks for nothing as long as no PIN has been set.
  testing::waitFor(model->zapping()->zapToAdjacent(true));
  EXPECT_EQ(opened().last(), streamOf(u"ch4"_s));
  EXPECT_EQ(router().location(), u"/play/live/ch3"_s);
}

// A zap that outlives its screen stops at its next step: the controller is disposed by then.
TEST_F(PlayerScreenModelTest, AZapWaitingForThePinEndsQuietlyWhenTheScreenCloses) {
  testing::waitFor(parental().setPin(u"1234"_s));
  parental().relock();
  open(PlayTarget::live(u"ch3"_s));
  QCoro::Task<> zap = model->zapping()->zapToAdjacent(true);
  ASSERT_TRUE(waitUntil([this] { return router().location() == u"/pin"; }));
  // Destroys the model while the zap still waits for its answer, so the zap is left to finish
  // without a screen.
  close();

  // Even a verified entry must not play now. No second engine is made, and the first is already
  // gone.
  router().pop(true);
  testing::waitFor(std::move(zap));
  EXPECT_EQ(engines->made(), 1);
  EXPECT_EQ(engines->alive(), 0);
}

TEST_F(PlayerScreenModelTest, ZapsFromQmlAndTheFirstFrameFollowsTheItem) {
  open(PlayTarget::live(u"ch1"_s));
  EXPECT_TRUE(model->live());
  EXPECT_FALSE(model->firstFrameShown());
  // Playing with a known width is not enough for a first frame; the state must also have stopped
  // buffering.
  engine().report([](EngineState& state) {
    state.playing = true;
    state.width = 1920;
  });
  EXPECT_FALSE(model->firstFrameShown()) << "still buffering";
  play();
  EXPECT_TRUE(model->firstFrameShown());

  const Channel next{.accountId = kPlayerAccount,
                     .id = u"ch2"_s,
                     .name = u"Channel ch2"_s,
                     .categoryId = u"news"_s,
                     .catchupDays = 0,
                     .sortIndex = 2};
  // The channel travels as a QVariant, the form in which QML hands over a value.
  model->zapping()->zap(QVariant::fromValue(next));
  ASSERT_TRUE(waitUntil([this] { return opened().size() == 2; }));
  EXPECT_EQ(opened().last(), streamOf(u"ch2"_s));
  // The flag belongs to the item, so the zap clears it and the video of ch1 does not count for
  // ch2.
  ASSERT_TRUE(waitUntil([this] { return !model->firstFrameShown(); }))
      << "the new item has not shown video yet";
  play();
  EXPECT_TRUE(model->firstFrameShown());

  model->zapping()->zap(u"ch3"_s);  // the channel panel's way, by id
  ASSERT_TRUE(waitUntil([this] { return opened().size() == 3; }));
  EXPECT_EQ(opened().last(), streamOf(u"ch3"_s));
  // An id that matches no channel must still let the task finish, or this wait would not end well.
  testing::waitFor(model->zapping()->zapToId(u"gone"_s));
  EXPECT_EQ(opened().size(), 3) << "an unknown id plays nothing";
}

TEST_F(PlayerScreenModelTest, SwipesScrubOnRelease) {
  open(PlayTarget::movie(u"m1"_s));
  EXPECT_FALSE(model->live());
  const struct {
    const char* what;
    milliseconds duration;
    milliseconds position;
    qint64 target;
  } cases[] = {
      {"a two-hour movie moves 300 s", kTwoHours, 1'000'000ms, 1'300'000},
      {"a 60 s clip moves 60 s", 60'000ms, 0ms, 60'000},
  };
  for (const auto& [what, duration, position, target] : cases) {
    SCOPED_TRACE(what);
    play(duration, position);
    hideChrome();
    // The arguments are x, y and the number of fingers; an update adds the scale.
    model->input()->scaleStart(0, 300, 1);
    model->input()->scaleUpdate(13, 300, 1, 1);
    EXPECT_EQ(model->input()->drag(), PlayerDrag::None) << "below 14 px";
    // A full width of 1000 pixels, so the first case moves by the 300 s limit and the second by
    // the clip's whole 60 s. The 10 pixels down do not matter, as the main direction is across.
    model->input()->scaleUpdate(1000, 310, 1, 1);
    EXPECT_EQ(model->input()->drag(), PlayerDrag::Scrub);
    EXPECT_EQ(model->input()->scrubTarget(), target);
    EXPECT_TRUE(model->chrome()->controlsShown());
    advance(10s);
    EXPECT_TRUE(model->chrome()->controlsShown()) << "no hiding during a drag";
    // Counted during the drag, so that the difference after the release is the one seek that the
    // drag causes.
    const qsizetype seeks = engineCalls(u"seek"_s).size();
    model->input()->scaleEnd();
    EXPECT_EQ(engineCalls(u"seek"_s).size(), seeks + 1) << "exactly one seek";
    EXPECT_EQ(engineCalls(u"seek"_s).last(), u"seek "_s + QString::number(target));
    // -1 stands for no scrub in progress; 0 would be a valid target.
    EXPECT_EQ(model->input()->scrubTarget(), -1);
    EXPECT_EQ(model->input()->drag(), PlayerDrag::None);
    advance(4s);
    EXPECT_FALSE(model->chrome()->controlsShown()) << "the end of the drag restarts the delay";
  }
}

TEST_F(PlayerScreenModelTest, OnLiveAHorizontalSwipeWaitsAndAVerticalOneSetsTheVolume) {
  open(PlayTarget::live(u"ch1"_s));
  play();
  model->input()->scaleStart(500, 300, 1);
  // 100 pixels across are well past the threshold, but live does not allow scrubbing, so the drag
  // stays open for a later direction.
  model->input()->scaleUpdate(600, 300, 1, 1);
  EXPECT_EQ(model->input()->drag(), PlayerDrag::None);
  model->input()->scaleUpdate(600, 200, 1, 1);
  EXPECT_EQ(model->input()->drag(), PlayerDrag::Volume) << "as far up as across";
  // The movement counts from the start of the touch: 100 of 450 pixels up add about 0.222 to 0.5,
  // which makes 0.722 and a volume of about 72.2 for the engine.
  EXPECT_NEAR(model->input()->level(), 0.5 + 100 / 450.0, 1e-9);
  EXPECT_NEAR(lastVolume(), 100 * (0.5 + 100 / 450.0), 1e-3);  // the fake shows 6 digits
  model->input()->scaleEnd();
  EXPECT_EQ(model->input()->drag(), PlayerDrag::Volume) << "the pill stays a little";
  advance(699ms);
  EXPECT_EQ(model->input()->drag(), PlayerDrag::Volume);
  advance(1ms);
  EXPECT_EQ(model->input()->drag(), PlayerDrag::None);
  EXPECT_TRUE(engineCalls(u"seek"_s).isEmpty());
}

TEST_F(PlayerScreenModelTest, APinchChoosesZoomOrFitAndNothingElse) {
  open(PlayTarget::movie(u"m1"_s));
  play(kTwoHours);
  model->setAspect(AspectMode::Fill);
  const struct {
    double scale;
    AspectMode aspect;
  } cases[] = {{1.05, AspectMode::Fill}, {1.1, AspectMode::Zoom}, {0.9, AspectMode::Fit}};
  // The aspect carries over from row to row, so 1.05 has to come first to show that a small pinch
  // leaves Fill alone.
  for (const auto& [scale, aspect] : cases) {
    SCOPED_TRACE(scale);
    model->input()->scaleStart(500, 300, 2);
    // With one finger these 400 pixels would scrub. Two fingers make the gesture a pinch, and it
    // stays one until its end.
    model->input()->scaleUpdate(900, 300, 2, scale);
    model->input()->scaleUpdate(100, 300, 1, scale);  // still a pinch with one finger left
    model->input()->scaleEnd();
    EXPECT_EQ(model->aspect(), aspect);
  }
  EXPECT_TRUE(engineCalls(u"seek"_s).isEmpty());
  EXPECT_TRUE(engineCalls(u"volume"_s).isEmpty());
}

TEST_F(PlayerScreenModelTest, AWheelStepMovesTheVolumeFivePoints) {
  open(PlayTarget::movie(u"m1"_s));
  play(kTwoHours);
  model->input()->wheel(120);
  EXPECT_NEAR(lastVolume(), 55, 1e-9) << "scrolling up raises the volume";
  EXPECT_EQ(model->input()->drag(), PlayerDrag::Volume);
  advance(400ms);
  model->input()->wheel(120);
  // The fake still reports 50, so 60 proves that the step started from the 55 on display. Counting
  // from the engine would give 55 again.
  EXPECT_NEAR(lastVolume(), 60, 1e-9) << "from the level still showing";
  advance(699ms);
  EXPECT_EQ(model->input()->drag(), PlayerDrag::Volume);
  advance(1ms);
  EXPECT_EQ(model->input()->drag(), PlayerDrag::None);
  // The pill went 700 ms after the second step, so the base is the engine's reported 50 again and
  // the result is 45, not 55.
  model->input()->wheel(-120);
  EXPECT_NEAR(lastVolume(), 45, 1e-9) << "from the engine's volume";

  const qsizetype steps = engineCalls(u"volume"_s).size();
  model->input()->wheel(0);
  model->chrome()->openPanel(PlayerPanel::Channels);
  model->input()->wheel(120);
  model->chrome()->closePanel();
  model->chrome()->setLocked(true);
  model->input()->wheel(120);
  EXPECT_EQ(engineCalls(u"volume"_s).size(), steps) << "no delta, a panel or the lock";
}

TEST_F(PlayerScreenModelTest, TapsAndDoubleTaps) {
  open(PlayTarget::live(u"ch1"_s));
  play();
  model->input()->tapUp(500, 300, false);
  EXPECT_FALSE(model->chrome()->controlsShown()) << "a touch tap toggles the chrome";
  model->input()->tapUp(500, 300, false);
  EXPECT_TRUE(model->chrome()->controlsShown());

  // x = 900 of 1000 lies in the forward third. At the live edge a step ahead is dropped; after the
  // pause below the same tap seeks.
  model->input()->doubleTap(900, 300, false);
  EXPECT_TRUE(engineCalls(u"seek"_s).isEmpty()) << "nothing ahead at the live edge";
  // The last argument tells a mouse click from a touch tap, and the two have different meanings
  // here.
  model->input()->tapUp(500, 300, true);
  EXPECT_EQ(engine().calls().last(), u"pause"_s) << "a click toggles playback";
  EXPECT_TRUE(controller().behindLive().value());
  model->input()->doubleTap(900, 300, false);
  EXPECT_EQ(engineCalls(u"seek"_s).size(), 1) << "behind live it seeks forward";
  EXPECT_TRUE(model->input()->seekBadgeForward());
  model->input()->doubleTap(100, 300, false);
  EXPECT_EQ(engineCalls(u"seek"_s).size(), 2);
  EXPECT_FALSE(model->input()->seekBadgeForward());
  // The middle third toggles playback. The click above paused it, so this plays.
  model->input()->doubleTap(500, 300, false);
  EXPECT_EQ(engine().calls().last(), u"play"_s);

  // With the mouse the thirds do not count: a double click on the left switches full screen, and
  // the number of seeks stays at 2.
  model->input()->doubleTap(100, 300, true);
  ASSERT_TRUE(waitUntil([this] { return model->fullscreen(); })) << "a double click";
  EXPECT_EQ(engineCalls(u"seek"_s).size(), 2);

  model->chrome()->openPanel(PlayerPanel::Channels);
  model->input()->tapUp(500, 300, true);
  EXPECT_EQ(model->chrome()->panel(), PlayerPanel::None) << "a click with a panel open closes it";
}

TEST_F(PlayerScreenModelTest, LockedOnlyTheLockHintAnswers) {
  open(PlayTarget::movie(u"m1"_s));
  play(kTwoHours);
  model->chrome()->openPanel(PlayerPanel::Channels);
  // Locking closes the panel and shows the hint by itself, for 3 s, before a key is pressed.
  model->chrome()->setLocked(true);
  EXPECT_EQ(model->chrome()->panel(), PlayerPanel::None);
  EXPECT_TRUE(model->chrome()->lockHint());
  advance(2'999ms);
  EXPECT_TRUE(model->chrome()->lockHint());
  advance(1ms);
  EXPECT_FALSE(model->chrome()->lockHint());

  // Taken before the locked input, so that the comparison below covers the key, the click, the
  // double taps and the swipe together.
  const QStringList calls = engine().calls();
  EXPECT_TRUE(key(Qt::Key_Space));
  EXPECT_TRUE(model->chrome()->lockHint());
  // Lets the key's hint run out, so the next one can only come from the click.
  advance(3s);
  model->input()->tapUp(500, 300, true);
  EXPECT_TRUE(model->chrome()->lockHint());
  model->input()->doubleTap(900, 300, false);
  model->input()->doubleTap(900, 300, true);
  model->input()->scaleStart(0, 300, 1);
  model->input()->scaleUpdate(1000, 300, 1, 1);
  model->input()->scaleEnd();
  EXPECT_EQ(engine().calls(), calls);
  EXPECT_TRUE(windowCalls.isEmpty());
  EXPECT_EQ(model->input()->drag(), PlayerDrag::None);

  model->chrome()->setLocked(false);
  EXPECT_FALSE(model->chrome()->lockHint());
  EXPECT_TRUE(model->chrome()->controlsShown());
  EXPECT_TRUE(model->canLeave());
}

TEST_F(PlayerScreenModelTest, TheSettingsPanelPausesOnlyAPlayingMovieAndResumesItOnClose) {
  const struct {
    const char* what;
    PlayTargetPtr target;
    bool playing;
    // The calls expected between opening and closing the panel. A movie that was paused before
    // must not start to play on close.
    QStringList calls;
  } cases[] = {
      {"a playing movie", PlayTarget::movie(u"m1"_s), true, {u"pause"_s, u"play"_s}},
      {"a paused movie", PlayTarget::movie(u"m1"_s), false, {}},
      {"a live channel", PlayTarget::live(u"ch1"_s), true, {}},
  };
  for (const auto& [what, target, playing, calls] : cases) {
    SCOPED_TRACE(what);
    open(target);
    play(kTwoHours);
    if (!playing) {
      // Paused before the snapshot below, so this call is not taken for one made by the panel.
      engine().pause();
    }
    const QStringList before = engine().calls();
    model->chrome()->openPanel(PlayerPanel::Settings);
    EXPECT_EQ(model->chrome()->panel(), PlayerPanel::Settings);
    EXPECT_FALSE(model->canLeave());
    model->chrome()->refuseLeave();
    EXPECT_EQ(model->chrome()->panel(), PlayerPanel::None) << "a refused back closes the panel";
    EXPECT_EQ(engine().calls().mid(before.size()), calls);
    // Each row opens a screen of its own, so the previous one must be gone first.
    close();
  }
}

// The failure view lies over the lock pill and the panels, with a Back of its own: while it shows,
// the screen may be left even locked.
TEST_F(PlayerScreenModelTest, WhileTheFailureViewShowsTheScreenMayBeLeftEvenLocked) {
  open(PlayTarget::movie(u"m1"_s));
  model->chrome()->setLocked(true);
  ASSERT_FALSE(model->canLeave());
  int changes = 0;
  // Connected after locking, so the count holds just the change brought by the failure.
  QObject::connect(model.get(), &PlayerScreenModel::canLeaveChanged, model.get(),
                   [&changes] { ++changes; });
  engine().report([](EngineState& state) { state.error = u"HTTP error 404 Not Found"_s; });
  ASSERT_TRUE(waitUntil([this] { return model->layers().failurePresent; }));
  EXPECT_TRUE(model->canLeave());
  EXPECT_EQ(changes, 1);
  // The connected lambda refers to the local counter, so the model is destroyed here while that
  // counter still exists, not later in TearDown.
  close();
}

TEST_F(PlayerScreenModelTest, PictureInPictureClosesThePanel) {
  open(PlayTarget::movie(u"m1"_s));
  model->toggleFullscreen();  // the bridge hears the runner from its first call on
  ASSERT_TRUE(waitUntil([this] { return model->fullscreen(); }));
  model->chrome()->openPanel(PlayerPanel::Channels);
  bool answered = false;
  // Stands in for the runner reporting that the small window has opened. The reply shows that the
  // app has handled the call, so the state can be read after it.
  link.platformChannels().invoke(kPlayerWindowChannel, u"pipChanged"_s, true,
                                 [&answered](const engine::MethodResult&) { answered = true; });
  ASSERT_TRUE(waitUntil([&answered] { return answered; }));
  EXPECT_TRUE(model->inPip());
  EXPECT_EQ(model->chrome()->panel(), PlayerPanel::None) << "closed directly, without a bump";
  model->chrome()->toggleControls();
  model->input()->hover();
  EXPECT_FALSE(model->chrome()->controlsShown())
      << "movement does not show the chrome in the small window";
}

TEST_F(PlayerScreenModelTest, TheDisplayStaysAwakeExactlyWhilePlaying) {
  open(PlayTarget::movie(u"m1"_s));
  EXPECT_EQ(awake->held(), 0);
  play(kTwoHours);
  EXPECT_EQ(awake->held(), 1);
  // Another report while playing must not add a second token or drop the first.
  engine().report([](EngineState& state) { state.buffering = true; });
  EXPECT_EQ(awake->held(), 1) << "one token while playing";
  engine().pause();
  EXPECT_EQ(awake->held(), 0);
  engine().play();
  EXPECT_EQ(awake->held(), 1);
  engine().report([](EngineState& state) {
    state.playing = false;
    state.error = u"gone"_s;
  });
  EXPECT_EQ(awake->held(), 0) << "a failure lets the display sleep";
  engine().play();
  EXPECT_EQ(awake->held(), 1);
  // Closes while a token is held, so the screen itself has to give it back.
  close();
  EXPECT_EQ(awake->held(), 0);
}

}  // namespace
}  // namespace zelvo
