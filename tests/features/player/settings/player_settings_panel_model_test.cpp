/*
 * Drives the settings panel's model without a screen: each test plays a target on a fake engine,
 * attaches the panel to the player's controller and then chooses by list position. A choice goes
 * out as an engine call, which `callsOf` captures, or into the app settings, which `settings()`
 * reads back. The marks in the panel's lists come back the other way, from the state the engine
 * reports or from `setAspect`. `play` has to run before `engine()` or a choice is used, since it
 * creates both the controller and the engine behind it.
 */
#include "features/player/settings/player_settings_panel_model.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/fake_player_engine.h"
#include "support/data_container.h"
#include "support/qstring_printer.h"
#include "support/qstringlist_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::FakeEngines;
using testing::FakePlayerEngine;
using testing::track;
using testing::tracksOf;

// The labels of a list the panel shows, a selected one marked with "*".
QStringList labelsOf(const PlayerSettingsChoiceList* choices) {
  // Row order is kept, so a label's place in the result is the position a `choose` method takes:
  // in "*Off", "Français" the second is `chooseSubtitle(1)`.
  QStringList labels;
  for (int row = 0; row < choices->rowCount(); ++row) {
    const QModelIndex index = choices->index(row);
    labels << (index.data(PlayerSettingsChoiceList::SelectedRole).toBool() ? u"*"_s : QString()) +
                  index.data(PlayerSettingsChoiceList::LabelRole).toString();
  }
  return labels;
}

// A playlist account with a channel and a movie, played on fake engines, and the panel over the
// player's controller.
class PlayerSettingsPanelModelTest : public ::testing::Test {
 protected:
  // The locale is fixed to English because the expected labels are compared as text; a test that
  // needs another language changes it again before `play`.
  void SetUp() override {
    container.usePreferences();
    engines = FakeEngines::install(providers());
    container.addPlaylistAccount(u"home"_s, u"Home"_s);
    container.write([](db::Writer& writer) {
      writer.insert<db::ChannelsTable>({.accountId = u"home"_s,
                                        .id = u"ch1"_s,
                                        .name = u"Channel one"_s,
                                        .streamUrl = u"http://stream.test/ch1"_s,
                                        .sortIndex = 0});
      writer.insert<db::MoviesTable>({.accountId = u"home"_s,
                                      .id = u"m1"_s,
                                      .name = u"Film"_s,
                                      .streamUrl = u"http://stream.test/m1"_s,
                                      .sortIndex = 0});
    });
    container.changeSettings({.activeAccountId = [] { return std::optional(u"home"_s); },
                              .localeCode = [] { return std::optional(u"en"_s); }});
  }

  void TearDown() override {
    // The controller is null when a test never called `play`. A test that already disposed of it
    // gets here too, so `dispose` has to accept a second call.
    if (controller) {
      testing::waitFor(controller->dispose());
    }
  }

  Providers& providers() { return container.providers; }
  const AppSettings& settings() { return providers().get(appSettingsProvider).settings(); }
  FakePlayerEngine& engine() const { return engines->last(); }

  // Plays the target until the engine has it open, with the panel over the player.
  void play(const PlayTargetPtr& target) {
    // Waits for the opened engine as well as the now playing value, so the panel is attached to a
    // player that has settled and later calls can be told apart from those of opening.
    controller = PlaybackController::create(providers(), target);
    ASSERT_TRUE(testing::waitUntil(
        [&] { return !engine().opened().empty() && controller->nowPlaying().value() != nullptr; }));
    panel.attach(providers());
    panel.setController(controller);
  }

  // The engine's calls made by `action`.
  template <typename Action>
  QStringList callsOf(Action action) {
    // Counts the calls first and returns only what was added, so the calls made while opening
    // never show up in an expectation.
    const qsizetype before = engine().calls().size();
    action();
    return engine().calls().mid(before);
  }

  testing::DataContainer container;
  std::shared_ptr<FakeEngines> engines;
  std::shared_ptr<PlaybackController> controller;
  PlayerSettingsPanelModel panel;
};

TEST_F(PlayerSettingsPanelModelTest, FollowsTheEngineAndAppliesEachChoiceAtOnce) {
  play(PlayTarget::movie(u"m1"_s));
  // Before the tracks are known only the automatic audio option shows, and it does nothing.
  EXPECT_EQ(labelsOf(panel.audioOptions()), QStringList{u"*Auto"_s});
  EXPECT_EQ(callsOf([&] { panel.chooseAudio(0); }), QStringList());

  // The report lists 720 before 1080, while the panel puts Auto first and then the tallest
  // picture. Position 1 is therefore 1080p, whose track id is 2, and `chooseQuality(1)` below
  // sends "video 2".
  engine().report([](EngineState& state) {
    state.tracks = std::make_shared<const EngineTracks>(
        tracksOf({track(u"1"_s, {}, {}, 720), track(u"2"_s, {}, {}, 1080)},
                 {track(u"1"_s, u"eng"_s), track(u"2"_s, u"fre"_s)}, {track(u"1"_s, u"fre"_s)}));
    state.track = {.video = u"auto"_s, .audio = u"1"_s, .subtitle = u"no"_s};
    state.height = 1080;
    state.rate = 1.0;
  });
  // Audio languages are named in the app's language and subtitle languages in their own: the same
  // code "fre" reads "French" here and "Français" in the chips.
  EXPECT_EQ(labelsOf(panel.audioOptions()), (QStringList{u"*English"_s, u"French"_s}));
  EXPECT_EQ(labelsOf(panel.subtitleChips()), (QStringList{u"*Off"_s, u"Français"_s}));
  EXPECT_EQ(labelsOf(panel.qualityOptions()), (QStringList{u"*Auto"_s, u"1080p"_s, u"720p"_s}));
  EXPECT_EQ(panel.speedSegments()->count(), 6);

  EXPECT_EQ(callsOf([&] { panel.chooseAudio(1); }), QStringList{u"audio 2"_s});
  // The track says "fre" but the setting holds the two-letter "fr", so the stored preference
  // doesn't depend on which code a stream uses.
  EXPECT_EQ(settings().audioLanguages().value(0), u"fr"_s);
  EXPECT_EQ(callsOf([&] { panel.chooseSubtitle(1); }), QStringList{u"subtitle 1"_s});
  EXPECT_EQ(settings().subtitleLanguage(), u"fr"_s);
  EXPECT_EQ(callsOf([&] { panel.chooseSubtitle(0); }), QStringList{u"subtitle no"_s});
  // Choosing Off clears the remembered language instead of storing the engine's "no".
  EXPECT_EQ(settings().subtitleLanguage(), std::nullopt);
  EXPECT_EQ(callsOf([&] { panel.chooseSpeed(3); }), QStringList{u"rate 1.25"_s});
  EXPECT_EQ(callsOf([&] { panel.chooseQuality(1); }), QStringList{u"video 2"_s});
  EXPECT_EQ(callsOf([&] { panel.chooseQuality(0); }), QStringList{u"video auto"_s});
  // Positions outside the lists do nothing.
  EXPECT_EQ(callsOf([&] {
              // Two audio options make 2 the first position past the end, and three quality
              // options make it 3; -1 checks the lower bound.
              panel.chooseAudio(2);
              panel.chooseSpeed(-1);
              panel.chooseQuality(3);
              panel.chooseSubtitle(9);
            }),
            QStringList());

  // The engine reports the speed and the panel follows; the speed and quality are not remembered.
  engine().report([](EngineState& state) { state.rate = 1.25; });
  EXPECT_TRUE(panel.speedSegments()->choices().at(3).selected);
  // The default is still "auto" although 1080p was chosen above: a quality choice lasts for this
  // playback only.
  EXPECT_EQ(settings().defaultQuality(), u"auto"_s);
}

TEST_F(PlayerSettingsPanelModelTest, SubtitleLookAndAspectGoToTheSettingsAndTheScreen) {
  play(PlayTarget::movie(u"m1"_s));
  EXPECT_FALSE(panel.styleOpen());
  panel.toggleStyle();
  EXPECT_TRUE(panel.styleOpen());

  panel.chooseSubtitleSize(2);
  panel.chooseSubtitleStyle(1);
  EXPECT_EQ(settings().subtitleSize(), SubtitleSize::large);
  EXPECT_EQ(settings().subtitleStyle(), SubtitleStyle::shadow);
  EXPECT_EQ(panel.subtitleSize(), 2);
  EXPECT_EQ(panel.subtitleStyle(), 1);
  // Sizes take positions 0 to 2, so 3 is ignored and the size stays large.
  panel.chooseSubtitleSize(3);
  EXPECT_EQ(settings().subtitleSize(), SubtitleSize::large);

  // An aspect choice is only a signal: nothing in the panel changes until the owner answers with
  // `setAspect`, which is why the chips still mark Fit after 16:9 was pressed.
  std::vector<AspectMode> chosen;
  QObject::connect(&panel, &PlayerSettingsPanelModel::aspectChosen,
                   [&](AspectMode mode) { chosen.push_back(mode); });
  panel.chooseAspect(3);
  EXPECT_EQ(chosen, std::vector{AspectMode::Wide});
  // The screen decides: the chips follow its aspect, not the press.
  EXPECT_EQ(labelsOf(panel.aspectChips()),
            (QStringList{u"*Fit"_s, u"Fill"_s, u"Zoom"_s, u"16:9"_s}));
  panel.setAspect(AspectMode::Wide);
  EXPECT_EQ(labelsOf(panel.aspectChips()),
            (QStringList{u"Fit"_s, u"Fill"_s, u"Zoom"_s, u"*16:9"_s}));
}

TEST_F(PlayerSettingsPanelModelTest, ALiveChannelInArabicHasNoSpeedSection) {
  container.changeSettings({.localeCode = [] { return std::optional(u"ar"_s); }});
  play(PlayTarget::live(u"ch1"_s));
  // A live channel gets an empty list of speeds, where a movie has six.
  EXPECT_EQ(panel.speedSegments()->count(), 0);
  EXPECT_EQ(labelsOf(panel.subtitleChips()), QStringList{u"*إيقاف"_s});
  EXPECT_EQ(labelsOf(panel.aspectChips()).value(0), u"*ملاءمة"_s);
}

TEST_F(PlayerSettingsPanelModelTest, AReleasedEngineTakesNoMoreChoices) {
  play(PlayTarget::movie(u"m1"_s));
  // Tracks are reported first so that the positions chosen below exist. Without them the quality
  // and audio choices would be ignored as out of range and would prove nothing about a released
  // engine.
  engine().report([](EngineState& state) {
    state.tracks = std::make_shared<const EngineTracks>(
        tracksOf({track(u"1"_s, {}, {}, 720), track(u"2"_s, {}, {}, 1080)}, {track(u"1"_s)}, {}));
  });
  const int made = engines->made();
  testing::waitFor(controller->dispose());
  EXPECT_EQ(engines->alive(), 0);
  panel.chooseSpeed(0);
  panel.chooseQuality(1);
  panel.chooseAudio(0);
  // With no engine alive there is no call list to compare, so the count of engines made shows that
  // a late choice doesn't bring up a new one.
  EXPECT_EQ(engines->made(), made);
}

}  // namespace
}  // namespace zelvo
