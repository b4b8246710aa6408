/*
 * Drives LivePreviewModel through selections, locks, errors, muting and hiding, with fake engines
 * that record what they are asked to do. The fixture stores the channels and one lock, makes the
 * account active and notes the snacks; a test then attaches a model and judges it by the addresses
 * opened, the engine's calls and the snack texts. Lock and address lookups answer later, so a test
 * waits for an effect with waitForOpened or waitUntil, and calls settle before it claims that
 * nothing happened. closedByALock prepares the shared starting point of the tests about reopening.
 */
#include "features/common/preview/live_preview_model.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/repositories/lock_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "features/player/fake_player_engine.h"
#include "shared/widgets/snacks/shown_snack.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/data_container.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::FakeEngines;
using testing::FakePlayerEngine;

// Stored rows and expectations both build addresses here, so the lists of opened addresses can be
// compared directly.
QString streamOf(const QString& id) {
  return u"http://stream.test/"_s + id;
}

// A playlist account with three channels, a locked one, and one without a stored address (so its
// address lookup fails: the account has no server to build one from), wired as the program wires
// them, with fake engines; every snack shown is noted.
class LivePreviewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container.usePreferences();
    // The fakes go in before a model is attached, so the engines it asks for are the ones recorded
    // here.
    engines = FakeEngines::install(providers());
    container.addPlaylistAccount(u"home"_s);
    container.write([](db::Writer& writer) {
      for (const QString& id : {u"ch1"_s, u"ch2"_s, u"ch3"_s, u"kids"_s, u"broken"_s}) {
        writer.insert<db::ChannelsTable>(
            {.accountId = u"home"_s,
             .id = id,
             .name = id,
             .streamUrl = id == u"broken" ? std::nullopt : std::optional(streamOf(id)),
             .sortIndex = 0});
      }
      writer.insert<db::ContentLocksTable>(
          {.accountId = u"home"_s, .kind = LockKind::channel, .itemId = u"kids"_s});
    });
    // The fixed locale matters as well as the account: the tests compare the snack's English
    // texts.
    container.changeSettings({.activeAccountId = [] { return std::optional(u"home"_s); },
                              .localeCode = [] { return std::optional(u"en"_s); }});
    SnackHost& host = providers().get(snackHostProvider);
    QObject::connect(&host, &SnackHost::currentChanged, &host, [this, &host] {
      // The current snack can be null; skipping that keeps the list at one entry per snack shown.
      if (host.current()) {
        snacks.append(host.current()->message());
      }
    });
  }

  Providers& providers() { return container.providers; }
  // The newest engine. One must have been made already: opened() checks for that, and the tests
  // wait for an opening before they use it.
  FakePlayerEngine& engine() const { return engines->last(); }

  // Mirrors the stored row of the same id, including the missing address of "broken".
  Channel channel(const QString& id) const {
    return Channel{.accountId = u"home"_s,
                   .id = id,
                   .name = id,
                   .streamUrl = id == u"broken" ? std::nullopt : std::optional(streamOf(id)),
                   .catchupDays = 0,
                   .sortIndex = 0};
  }

  // A model on `id`, attached as QML attaches it: after its properties are set.
  std::unique_ptr<LivePreviewModel> makeModel(const QString& id, bool active = true) {
    auto model = std::make_unique<LivePreviewModel>();
    model->setChannel(QVariant::fromValue(channel(id)));
    model->setActive(active);
    model->attach(providers());
    return model;
  }

  // Covers the newest engine only, so the count starts again when a closed engine is replaced.
  // With "ch1" and "kids" opened on one engine the list has two entries; after a lock closes it
  // and "kids" plays again, the new list has one.
  QStringList opened() const {
    QStringList addresses;
    if (engines->made() > 0) {
      for (const FakePlayerEngine::Opened& opened : engine().opened()) {
        addresses.append(opened.address);
      }
    }
    return addresses;
  }

  // Satisfied by more openings than asked for; tests that need the exact number compare the list
  // or its size afterwards.
  bool waitForOpened(qsizetype count) const {
    return testing::waitUntil([&] { return opened().size() >= count; });
  }

  // A preview that played "ch1" until "kids" was selected while a PIN is set and no unlock runs,
  // which closed its engine; null when it did not close.
  std::unique_ptr<LivePreviewModel> closedByALock() {
    ParentalService& parental = providers().get(parentalProvider);
    testing::waitFor(parental.setPin(u"1234"_s));
    // The PIN just set is still unlocked; without this "kids" would play and nothing would close.
    parental.relock();
    std::unique_ptr<LivePreviewModel> model = makeModel(u"ch1"_s);
    // An engine must be playing first. Otherwise engine() would be null from the start and the
    // wait below would succeed before the lock had any effect. Fatal GoogleTest assertions need a
    // void function, so failure is returned as null and the callers assert on it.
    if (!waitForOpened(1)) {
      return nullptr;
    }
    model->setChannel(QVariant::fromValue(channel(u"kids"_s)));
    if (!testing::waitUntil([&] { return model->engine() == nullptr; })) {
      return nullptr;
    }
    return model;
  }

  // Lets every answer under way arrive.
  void settle() {
    // The empty read is only a marker to wait on; it gives the requests made before it time to be
    // answered.
    testing::waitFor(providers().get(databaseProvider).read([](db::Reader&) {}));
  }

  // Puts the engine into the state in which the preview shows its picture: playing, not buffering
  // and with a known size.
  void reportPicture() {
    engine().report([](EngineState& state) {
      state.playing = true;
      state.buffering = false;
      state.width = 1280;
      state.height = 720;
    });
  }

  testing::DataContainer container;
  std::shared_ptr<FakeEngines> engines;
  QStringList snacks;
};

TEST_F(LivePreviewModelTest, QuickSelectionsOpenOnlyTheLastChannelWithOneReusedEngine) {
  // The locks are still being read: every selection waits for them, and only the last goes on.
  const std::unique_ptr<LivePreviewModel> model = makeModel(u"broken"_s);
  model->setChannel(QVariant::fromValue(channel(u"ch1"_s)));
  model->setChannel(QVariant::fromValue(channel(u"ch2"_s)));
  ASSERT_TRUE(waitForOpened(1));
  // Gives an overtaken selection the chance to open late, so the comparison of the whole list
  // below would catch it.
  settle();
  EXPECT_EQ(opened(), QStringList{streamOf(u"ch2"_s)});
  EXPECT_TRUE(snacks.isEmpty()) << "the failing first attempt was overtaken";
  EXPECT_EQ(engine().opened()[0].live, true);
  EXPECT_EQ(engine().opened()[0].start, std::nullopt);
  // Openings are not among the recorded calls, so the mute is the only entry.
  EXPECT_EQ(engine().calls(), QStringList{u"volume 0"_s}) << "muted at first";

  model->setChannel(QVariant::fromValue(channel(u"ch3"_s)));
  // The second opening is counted on the same engine, which is why the wait is for two.
  ASSERT_TRUE(waitForOpened(2));
  EXPECT_EQ(opened().last(), streamOf(u"ch3"_s));
  EXPECT_EQ(engines->made(), 1) << "the engine is kept across channels";
}

TEST_F(LivePreviewModelTest, ALockedChannelPlaysOnlyWithoutAPinOrWhileUnlocked) {
  const std::unique_ptr<LivePreviewModel> model = makeModel(u"kids"_s);
  ASSERT_TRUE(waitForOpened(1)) << "no PIN is set";
  EXPECT_EQ(opened(), QStringList{streamOf(u"kids"_s)});

  ParentalService& parental = providers().get(parentalProvider);
  testing::waitFor(parental.setPin(u"1234"_s));
  parental.relock();
  // "ch1" has no lock and plays although a PIN is set. This also ensures that an engine is open
  // for the locked selection to close.
  model->setChannel(QVariant::fromValue(channel(u"ch1"_s)));
  ASSERT_TRUE(waitForOpened(2));
  model->setChannel(QVariant::fromValue(channel(u"kids"_s)));
  ASSERT_TRUE(testing::waitUntil([&] { return model->engine() == nullptr; }))
      << "a PIN is set and no unlock runs: the engine closes";
  EXPECT_EQ(engines->alive(), 0);
  EXPECT_EQ(model->pictureOpacity(), 0);
  EXPECT_TRUE(snacks.isEmpty()) << "a lock is no failure";

  parental.unlock();
  // Ending the lock does not reopen the preview by itself, so the attempt is made again
  // explicitly.
  model->retry();
  ASSERT_TRUE(testing::waitUntil([&] { return model->engine() != nullptr; }));
  // The count is back to one because a new engine replaced the closed one.
  ASSERT_TRUE(waitForOpened(1));
  EXPECT_EQ(opened(), QStringList{streamOf(u"kids"_s)}) << "while unlocked it plays";
}

// What may bring the video back after a locked channel closed the engine, and the channel that
// then plays.
struct Reopening {
  // Becomes part of the test's name, so it holds letters only.
  const char* what;
  // Runs once on the closed preview. It gets the providers too, because some changes happen
  // outside the model.
  std::function<void(LivePreviewModel&, Providers&)> change;
  QString plays;
};

// Adds the parameter to the existing fixture. TestWithParam would bring in a second
// ::testing::Test base and make the class ambiguous.
class LivePreviewReopenTest : public LivePreviewModelTest,
                              public ::testing::WithParamInterface<Reopening> {};

TEST_P(LivePreviewReopenTest, AChangeAroundAClosedPreviewOpensItAgain) {
  const std::unique_ptr<LivePreviewModel> model = closedByALock();
  ASSERT_NE(model, nullptr);

  GetParam().change(*model, providers());
  ASSERT_TRUE(testing::waitUntil([&] { return model->engine() != nullptr; }));
  ASSERT_TRUE(waitForOpened(1));
  EXPECT_EQ(opened(), QStringList{streamOf(GetParam().plays)});
  // The engine closed by the lock is gone, and only its replacement lives.
  EXPECT_EQ(engines->alive(), 1);
  EXPECT_TRUE(snacks.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    AfterALock, LivePreviewReopenTest,
    ::testing::Values(Reopening{"AnUnlockedChannelIsSelected",
                                [](LivePreviewModel& model, Providers&) {
                                  // The channel is spelled out because the table is built outside
                                  // any fixture, where the member channel() cannot be called.
                                  model.setChannel(
                                      QVariant::fromValue(Channel{.accountId = u"home"_s,
                                                                  .id = u"ch2"_s,
                                                                  .name = u"ch2"_s,
                                                                  .streamUrl = streamOf(u"ch2"_s),
                                                                  .catchupDays = 0,
                                                                  .sortIndex = 0}));
                                },
                                u"ch2"_s},
                      // The PIN entered elsewhere (for the player) opens nothing by itself; the
                      // preview's place shown again (back from the player) does.
                      Reopening{"ThePlaceIsShownAgainAfterAnUnlock",
                                [](LivePreviewModel& model, Providers& providers) {
                                  providers.get(parentalProvider).unlock();
                                  // closedByALock leaves the model active, so it has to be hidden
                                  // first for showing it to be a change.
                                  model.setActive(false);
                                  model.setActive(true);
                                },
                                u"kids"_s},
                      Reopening{"TheChannelsLockGoes",
                                [](LivePreviewModel&, Providers& providers) {
                                  // The model is left alone: the removed lock has to reach it
                                  // through the repository.
                                  testing::waitFor(providers.get(lockRepositoryProvider)
                                                       .setLocked(u"home"_s, LockKind::channel,
                                                                  u"kids"_s, false));
                                },
                                u"kids"_s}),
    [](const ::testing::TestParamInfo<Reopening>& reopening) { return reopening.param.what; });

TEST_F(LivePreviewModelTest, AnUnlockAloneDoesNotOpenAClosedPreview) {
  const std::unique_ptr<LivePreviewModel> model = closedByALock();
  ASSERT_NE(model, nullptr);
  providers().get(parentalProvider).unlock();
  // Even a property change on the model must not reopen it when it concerns only the sound.
  model->setMuted(false);
  settle();
  // made() also counts engines that have closed, so 1 is the engine the lock closed and a
  // reopening would make it 2.
  EXPECT_EQ(engines->made(), 1) << "nothing around the preview changed";
  model->setActive(false);
  settle();
  EXPECT_EQ(engines->made(), 1) << "a hidden place opens nothing";
}

TEST_F(LivePreviewModelTest, AnErrorAfterThePictureFadesOutAndShowsOneSnackPerAttempt) {
  const std::unique_ptr<LivePreviewModel> model = makeModel(u"ch1"_s);
  ASSERT_TRUE(waitForOpened(1));
  EXPECT_EQ(model->pictureOpacity(), 0) << "no picture yet";
  reportPicture();
  EXPECT_EQ(model->pictureOpacity(), 1);

  engine().report([](EngineState& state) { state.error = u"stream ended"_s; });
  // Two more reports of the same failed attempt, changing only other fields; they must not add a
  // snack to the first.
  engine().report([](EngineState& state) { state.buffering = true; });
  engine().report([](EngineState& state) { state.playing = false; });
  EXPECT_EQ(model->pictureOpacity(), 0);
  EXPECT_EQ(snacks, QStringList{u"Stream unavailable"_s});
  SnackHost& host = providers().get(snackHostProvider);
  ASSERT_NE(host.current(), nullptr);
  EXPECT_EQ(host.current()->actionLabel(), u"Retry"_s);

  host.current()->act();
  ASSERT_TRUE(waitForOpened(2)) << "the snack's action opens the channel again";
  // The limit of one snack holds per attempt: one from the first opening and one from the retry
  // make two.
  engine().report([](EngineState& state) { state.error = u"stream ended"_s; });
  EXPECT_EQ(snacks.size(), 2) << "a new attempt may fail again";
}

TEST_F(LivePreviewModelTest, AFailedLookupShowsTheSnackAndItsActionTriesAgain) {
  const std::unique_ptr<LivePreviewModel> model = makeModel(u"broken"_s);
  ASSERT_TRUE(testing::waitUntil([&] { return !snacks.isEmpty(); }));
  EXPECT_EQ(snacks, QStringList{u"Stream unavailable"_s});
  // The lookup failed before there was an address to open, so no engine is held.
  EXPECT_EQ(model->engine(), nullptr);
  providers().get(snackHostProvider).current()->act();
  // The lookup runs again and fails again; its second snack is the proof that the action started a
  // new attempt.
  ASSERT_TRUE(testing::waitUntil([&] { return snacks.size() == 2; }));
}

TEST_F(LivePreviewModelTest, MutingOnlySetsTheVolume) {
  const std::unique_ptr<LivePreviewModel> model = makeModel(u"ch1"_s);
  ASSERT_TRUE(waitForOpened(1));
  model->setMuted(false);
  model->setMuted(true);
  // The first entry comes from the opening, the other two from the calls above.
  EXPECT_EQ(engine().calls(), (QStringList{u"volume 0"_s, u"volume 100"_s, u"volume 0"_s}));
  EXPECT_EQ(opened().size(), 1) << "the stream is not opened again";

  model->setMuted(false);
  model->setChannel(QVariant::fromValue(channel(u"ch2"_s)));
  ASSERT_TRUE(waitForOpened(2));
  // Checks the last volume only, so it holds whether or not the volume is set again for the new
  // channel.
  EXPECT_EQ(engine().calls().last(), u"volume 100"_s) << "sound stays on for the next channel";
}

TEST_F(LivePreviewModelTest, AHiddenPreviewOpensPausedAndPlaysWhenShown) {
  const std::unique_ptr<LivePreviewModel> model = makeModel(u"ch1"_s, false);
  ASSERT_TRUE(waitForOpened(1));
  // The stream is opened although the preview is hidden, and then held by the pause.
  EXPECT_EQ(engine().calls(), (QStringList{u"volume 0"_s, u"pause"_s}));
  model->setActive(true);
  model->setActive(false);
  EXPECT_EQ(engine().calls(), (QStringList{u"volume 0"_s, u"pause"_s, u"play"_s, u"pause"_s}));
}

TEST_F(LivePreviewModelTest, GoingAwayDropsTheAttemptUnderWay) {
  // The attempt waits for the locks when the preview goes.
  std::unique_ptr<LivePreviewModel> model = makeModel(u"broken"_s);
  // Nothing has waited since the model was attached, so its lock lookup is still unanswered when
  // it is destroyed.
  model.reset();
  settle();
  EXPECT_EQ(engines->made(), 0);
  EXPECT_TRUE(snacks.isEmpty()) << "the failing lookup never ran";
}

}  // namespace
}  // namespace zelvo
