#include "features/player/layers/player_layers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <ostream>

#include "core/time/time_providers.h"
#include "data/credentials/credential_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "data/settings/settings_providers.h"
#include "features/player/controller/playback_controller.h"
#include "features/player/engine/engine_providers.h"
#include "features/player/engine/mpv_engine.h"
#include "features/player/fake_player_engine.h"
#include "features/player/layers/player_failure_view.h"
#include "shared/l10n/app_localizations.h"
#include "support/data_container.h"
#include "support/http_test_server.h"
#include "support/qstring_printer.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo {
namespace {

// A movie playing in a 1280 × 800 window without insets, its chrome shown, nothing else going on.
PlayerLayerInputs playingMovie() {
  return {.size = {1280, 800},
          .targetKind = PlayKind::movie,
          .nowPlayingKind = PlayKind::movie,
          .buffering = false,
          .hasVideoWidth = true,
          .firstFrameShown = true};
}

using Change = std::function<void(PlayerLayerInputs&)>;

PlayerLayers layersWith(const Change& change) {
  PlayerLayerInputs inputs = playingMovie();
  change(inputs);
  return playerLayersFor(inputs);
}

const Change live = [](PlayerLayerInputs& in) {
  in.targetKind = PlayKind::live;
  in.nowPlayingKind = PlayKind::live;
  in.hasChannel = true;
};
const Change stalls = [](PlayerLayerInputs& in) { in.buffering = true; };
const Change chromeHidden = [](PlayerLayerInputs& in) { in.controlsShown = false; };

Change both(Change first, Change second) {
  return [first, second](PlayerLayerInputs& in) {
    first(in);
    second(in);
  };
}

TEST(PlayerLayersTest, TheItemsKindDecidesLiveAndTheChrome) {
  const struct {
    PlayKind target;
    std::optional<PlayKind> nowPlaying;
    bool live;
    PlayerChromeLayout layout;
  } cases[] = {
      {PlayKind::live, std::nullopt, true, PlayerChromeLayout::Loading},
      {PlayKind::movie, std::nullopt, false, PlayerChromeLayout::Loading},
      {PlayKind::live, PlayKind::live, true, PlayerChromeLayout::Live},
      {PlayKind::episode, PlayKind::episode, false, PlayerChromeLayout::OnDemand},
      {PlayKind::live, PlayKind::movie, false, PlayerChromeLayout::OnDemand},
  };
  for (const auto& c : cases) {
    const PlayerLayers layers = layersWith([&](PlayerLayerInputs& in) {
      in.targetKind = c.target;
      in.nowPlayingKind = c.nowPlaying;
    });
    EXPECT_EQ(layers.live, c.live) << int(c.target);
    EXPECT_EQ(layers.chromeLayout, c.layout) << int(c.target);
  }
}

TEST(PlayerLayersTest, ChromeShowsOnlyWhenWantedUnlockedOutsidePipWithoutSettingsOrFailure) {
  const struct {
    const char* name;
    Change change;
    bool present;
    bool visible;
  } cases[] = {
      {"shown", [](PlayerLayerInputs&) {}, true, true},
      {"hidden", chromeHidden, true, false},
      {"locked", [](PlayerLayerInputs& in) { in.locked = true; }, true, false},
      {"picture in picture", [](PlayerLayerInputs& in) { in.inPip = true; }, false, false},
      {"settings open", [](PlayerLayerInputs& in) { in.panel = PlayerPanel::Settings; }, true,
       false},
      {"channels open", both(live, [](PlayerLayerInputs& in) { in.panel = PlayerPanel::Channels; }),
       true, true},
      {"under the failure view", [](PlayerLayerInputs& in) { in.hasError = true; }, true, false},
  };
  for (const auto& c : cases) {
    const PlayerLayers layers = layersWith(c.change);
    EXPECT_EQ(layers.chromePresent, c.present) << c.name;
    EXPECT_EQ(layers.chromeVisible, c.visible) << c.name;
  }
}

TEST(PlayerLayersTest, SpinnerAndTopPillTellAStallFromTheFirstOpening) {
  const struct {
    const char* name;
    Change change;
    double spinner;
    bool reconnecting;
    PlayerTopPill pill;
  } cases[] = {
      {"playing", [](PlayerLayerInputs&) {}, 0, false, PlayerTopPill::None},
      {"movie opening under its chrome",
       both(stalls, [](PlayerLayerInputs& in) { in.firstFrameShown = false; }), 0, false,
       PlayerTopPill::None},
      {"movie opening, chrome hidden",
       both(both(stalls, chromeHidden), [](PlayerLayerInputs& in) { in.firstFrameShown = false; }),
       1, false, PlayerTopPill::None},
      {"live channel still resolving under the loading chrome",
       [](PlayerLayerInputs& in) {
         in.targetKind = PlayKind::live;
         in.nowPlayingKind = std::nullopt;
         in.buffering = true;
         in.firstFrameShown = false;
       },
       1, false, PlayerTopPill::None},
      {"live stall, chrome shown", both(live, stalls), 1, true, PlayerTopPill::None},
      {"live stall, chrome hidden", both(both(live, stalls), chromeHidden), 1, true,
       PlayerTopPill::Reconnecting},
      {"movie stall, chrome shown", stalls, 0, true, PlayerTopPill::None},
      {"movie stall, chrome hidden", both(stalls, chromeHidden), 1, true,
       PlayerTopPill::Reconnecting},
      {"stall with a failure",
       both(both(stalls, chromeHidden), [](PlayerLayerInputs& in) { in.hasError = true; }), 0,
       false, PlayerTopPill::None},
      {"stall in picture in picture", both(stalls, [](PlayerLayerInputs& in) { in.inPip = true; }),
       1, false, PlayerTopPill::None},
      {"locked with its hint",
       [](PlayerLayerInputs& in) {
         in.locked = true;
         in.lockHint = true;
       },
       0, false, PlayerTopPill::Lock},
      {"locked hint over a stall",
       both(stalls,
            [](PlayerLayerInputs& in) {
              in.locked = true;
              in.lockHint = true;
            }),
       1, true, PlayerTopPill::Lock},
      {"locked after the hint, stalling",
       both(stalls, [](PlayerLayerInputs& in) { in.locked = true; }), 1, true,
       PlayerTopPill::Reconnecting},
      {"locked hint in picture in picture",
       [](PlayerLayerInputs& in) {
         in.locked = true;
         in.lockHint = true;
         in.inPip = true;
       },
       0, false, PlayerTopPill::None},
  };
  for (const auto& c : cases) {
    const PlayerLayers layers = layersWith(c.change);
    EXPECT_EQ(layers.spinnerOpacity, c.spinner) << c.name;
    EXPECT_EQ(layers.reconnecting, c.reconnecting) << c.name;
    EXPECT_EQ(layers.topPill, c.pill) << c.name;
  }
}

TEST(PlayerLayersTest, SubtitlesKeepClearOfTheChromePanelsAndInsets) {
  const QMarginsF insets(10, 20, 30, 40);
  const Change withInsets = [insets](PlayerLayerInputs& in) { in.insets = insets; };
  const Change lowWindow = [](PlayerLayerInputs& in) { in.size = {854, 480}; };
  const struct {
    const char* name;
    Change change;
    bool shown;
    double bottom;
    double end;
    double side;
  } cases[] = {
      {"on demand, chrome shown", [](PlayerLayerInputs&) {}, true, 118, 0, 24},
      {"live, chrome shown", live, true, 190, 0, 24},
      {"chrome hidden", chromeHidden, true, 28, 0, 24},
      {"live, chrome hidden", both(live, chromeHidden), true, 28, 0, 24},
      {"channel panel open",
       both(live, [](PlayerLayerInputs& in) { in.panel = PlayerPanel::Channels; }), true, 190, 320,
       24},
      {"with insets", withInsets, true, 158, 30, 24},
      {"channel panel with insets",
       both(both(live, withInsets),
            [](PlayerLayerInputs& in) { in.panel = PlayerPanel::Channels; }),
       true, 230, 350, 24},
      {"settings open", [](PlayerLayerInputs& in) { in.panel = PlayerPanel::Settings; }, false, 28,
       0, 24},
      {"picture in picture", both(withInsets, [](PlayerLayerInputs& in) { in.inPip = true; }), true,
       6, 0, 6},
      {"live 480 high, chrome shown", both(live, lowWindow), false, 190, 0, 24},
      {"live 480 high, chrome hidden", both(both(live, lowWindow), chromeHidden), true, 28, 0, 24},
      {"on demand 480 high, chrome shown", lowWindow, true, 118, 0, 24},
      {"live 500 high, chrome shown",
       both(live,
            [](PlayerLayerInputs& in) {
              in.size = {854, 500};
            }),
       true, 190, 0, 24},
  };
  for (const auto& c : cases) {
    const PlayerLayers layers = layersWith(c.change);
    EXPECT_EQ(layers.subtitlesShown, c.shown) << c.name;
    EXPECT_EQ(layers.subtitleBottomInset, c.bottom) << c.name;
    EXPECT_EQ(layers.subtitleEndInset, c.end) << c.name;
    EXPECT_EQ(layers.subtitleSideInset, c.side) << c.name;
  }
}

TEST(PlayerLayersTest, SettingsFrameFitsThePanelAndTheInformationColumnToTheWidth) {
  const struct {
    QSizeF size;
    QMarginsF insets;
    double panel;
    bool rounded;
    bool column;
    double start, top, width, height;
  } cases[] = {
      {{1000, 700}, {}, 600, true, true, 26, 22, 348, 656},
      {{1000, 700}, {10, 20, 30, 40}, 600, true, true, 36, 42, 348, 596},
      {{860, 700}, {}, 600, true, true, 26, 22, 208, 656},
      {{859, 700}, {}, 600, true, false, 0, 0, 0, 0},
      {{800, 600}, {}, 600, true, false, 0, 0, 0, 0},
      {{760, 600}, {}, 600, true, false, 0, 0, 0, 0},
      {{759, 600}, {}, 759, false, false, 0, 0, 0, 0},
      {{700, 1000}, {}, 700, false, false, 0, 0, 0, 0},
      {{390, 844}, {}, 390, false, false, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    const PlayerLayers layers = layersWith([&](PlayerLayerInputs& in) {
      in.size = c.size;
      in.insets = c.insets;
      in.panel = PlayerPanel::Settings;
    });
    const double width = c.size.width();
    EXPECT_TRUE(layers.settingsPresent) << width;
    EXPECT_EQ(layers.settingsWidth, c.panel) << width;
    EXPECT_EQ(layers.settingsRoundedStart, c.rounded) << width;
    EXPECT_EQ(layers.infoColumnPresent, c.column) << width;
    EXPECT_EQ(layers.infoColumnStart, c.start) << width;
    EXPECT_EQ(layers.infoColumnTop, c.top) << width;
    EXPECT_EQ(layers.infoColumnWidth, c.width) << width;
    EXPECT_EQ(layers.infoColumnHeight, c.height) << width;
  }
  EXPECT_FALSE(layersWith([](PlayerLayerInputs&) {}).settingsPresent);
}

TEST(PlayerLayersTest, PanelsCardsPillsAndTheFailureShowWhenTheirStateSaysSo) {
  const Change channels =
      both(live, [](PlayerLayerInputs& in) { in.panel = PlayerPanel::Channels; });
  const Change counting = [](PlayerLayerInputs& in) {
    in.nowPlayingKind = PlayKind::episode;
    in.upNext = 10;
    in.hasNextEpisode = true;
  };
  const struct {
    const char* name;
    Change change;
    bool channelPanel;
    bool upNext;
    double upNextProgress;
    bool levelPill;
    bool failure;
    bool artwork;
  } cases[] = {
      {"nothing", [](PlayerLayerInputs&) {}, false, false, 0, false, false, false},
      {"channel panel", channels, true, false, 0, false, false, false},
      {"channel panel without a channel",
       both(channels, [](PlayerLayerInputs& in) { in.hasChannel = false; }), false, false, 0, false,
       false, false},
      {"up next at 10", counting, false, true, 0, false, false, false},
      {"up next at 1", both(counting, [](PlayerLayerInputs& in) { in.upNext = 1; }), false, true,
       0.9, false, false, false},
      {"countdown without a next episode",
       both(counting, [](PlayerLayerInputs& in) { in.hasNextEpisode = false; }), false, false, 0,
       false, false, false},
      {"volume drag", [](PlayerLayerInputs& in) { in.drag = PlayerDrag::Volume; }, false, false, 0,
       true, false, false},
      {"scrub drag", [](PlayerLayerInputs& in) { in.drag = PlayerDrag::Scrub; }, false, false, 0,
       false, false, false},
      {"failure over an open panel",
       both(channels, [](PlayerLayerInputs& in) { in.hasError = true; }), true, false, 0, false,
       true, false},
      {"artwork before the picture's width",
       [](PlayerLayerInputs& in) {
         in.hasArtwork = true;
         in.hasVideoWidth = false;
       },
       false, false, 0, false, false, true},
      {"artwork once the picture has a width", [](PlayerLayerInputs& in) { in.hasArtwork = true; },
       false, false, 0, false, false, false},
  };
  for (const auto& c : cases) {
    const PlayerLayers layers = layersWith(c.change);
    EXPECT_EQ(layers.channelPanelPresent, c.channelPanel) << c.name;
    EXPECT_EQ(layers.upNextPresent, c.upNext) << c.name;
    EXPECT_DOUBLE_EQ(layers.upNextProgress, c.upNextProgress) << c.name;
    EXPECT_EQ(layers.levelPillShown, c.levelPill) << c.name;
    EXPECT_EQ(layers.failurePresent, c.failure) << c.name;
    EXPECT_EQ(layers.artworkShown, c.artwork) << c.name;
  }
}

// Picture-in-picture keeps video, gestures, spinner, subtitles, level pill, seek badge and the
// failure view, whatever the screen's state asks for.
TEST(PlayerLayersTest, PictureInPictureKeepsOnlyThePictureAndWhatIsAboutIt) {
  const PlayerLayers layers = layersWith([](PlayerLayerInputs& in) {
    in.inPip = true;
    in.nowPlayingKind = PlayKind::episode;
    in.panel = PlayerPanel::Settings;
    in.locked = true;
    in.lockHint = true;
    in.drag = PlayerDrag::Volume;
    in.upNext = 5;
    in.hasNextEpisode = true;
    in.hasError = true;
  });
  EXPECT_FALSE(layers.chromePresent);
  EXPECT_FALSE(layers.settingsPresent);
  EXPECT_FALSE(layers.upNextPresent);
  EXPECT_EQ(layers.topPill, PlayerTopPill::None);
  EXPECT_TRUE(layers.subtitlesShown);
  EXPECT_TRUE(layers.levelPillShown);
  EXPECT_TRUE(layers.failurePresent);
}

TEST(PlayerLayersTest, InformationColumnStatusNamesTheChannelOrThePosition) {
  const AppLocalizationsEn en;
  const AppLocalizationsAr ar;
  EXPECT_EQ(settingsStatusText(en, false, u"Film"_s, false, 12s), u"Paused · 00:12"_s);
  EXPECT_EQ(settingsStatusText(en, false, u"Film"_s, true, 3'725s), u"Playing · 1:02:05"_s);
  EXPECT_EQ(settingsStatusText(ar, false, u"Film"_s, true, 12s), u"قيد التشغيل · 00:12"_s);
  EXPECT_EQ(settingsStatusText(en, true, u"News 24"_s, true, 12s), u"News 24"_s);
}

TEST(PlayerFailureContentTest, DataFailuresSpeakForThemselvesAndOthersBlameTheProvider) {
  const AppLocalizationsEn en;
  const AppLocalizationsAr ar;
  const QString cantPlay = u"Can't play this stream"_s;
  const QString notPlayable =
      u"The provider didn't send a playable stream. It may be offline, busy or not allowed on "
      "this connection."_s;
  const struct {
    const AppLocalizations& l10n;
    PlaybackError error;
    PlayerFailureContent content;
  } cases[] = {
      {en,
       ZelvoFailure(InvalidPlaylistFailure{u"Channel not found"_s}),
       {cantPlay, u"This isn’t a valid M3U playlist."_s, u"Channel not found"_s}},
      {en,
       ZelvoFailure::invalidCredentials(),
       {cantPlay,
        u"Username or password is incorrect. Check the details from your provider and try again."_s,
        QString()}},
      {en,
       PlaybackFailure{u"Failed to recognize file format."_s},
       {cantPlay, notPlayable, u"Failed to recognize file format."_s}},
      {en,
       PlaybackFailure{u"Failed to open http://tv.example:8080/movie/***/***/77.mp4."_s},
       {cantPlay, notPlayable, u"Failed to open tv.example:8080."_s}},
      {en,
       PlaybackFailure{u"Cannot open udp://239.0.0.1:1234?fifo_size=9 and https://cdn.test/a"_s},
       {cantPlay, notPlayable, u"Cannot open 239.0.0.1:1234 and cdn.test"_s}},
      {en, u"Unknown error"_s, {cantPlay, notPlayable, u"Unknown error"_s}},
      {ar,
       PlaybackFailure{u"Failed to recognize file format."_s},
       {u"تعذّر تشغيل هذا البث"_s,
        u"لم يرسل المزوّد بثًا قابلًا للتشغيل. قد يكون متوقفًا أو مشغولًا أو غير مسموح به على هذا "
        "الاتصال."_s,
        u"Failed to recognize file format."_s}},
  };
  for (const auto& c : cases) {
    const PlayerFailureContent content = playerFailureContent(c.l10n, c.error);
    EXPECT_EQ(content.title, c.content.title) << playbackErrorText(c.error).toStdString();
    EXPECT_EQ(content.body, c.content.body) << playbackErrorText(c.error).toStdString();
    EXPECT_EQ(content.detail, c.content.detail) << playbackErrorText(c.error).toStdString();
  }
}

// A playlist account with one channel, and an Xtream account on a loopback server whose movie
// the server does not have.
class PlayerFailureOfALoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container.usePreferences();
    container.write([](db::Writer& writer) {
      for (const auto& [id, kind] :
           {std::pair(u"home"_s, AccountKind::m3u), std::pair(u"remote"_s, AccountKind::xtream)}) {
        writer.insert<db::AccountsTable>(
            {.id = id, .name = id, .kind = kind, .createdAt = QDateTime::fromSecsSinceEpoch(0)});
      }
      writer.insert<db::ChannelsTable>({.accountId = u"home"_s,
                                        .id = u"ch1"_s,
                                        .name = u"Channel one"_s,
                                        .streamUrl = u"http://stream.test/ch1"_s,
                                        .sortIndex = 0});
      writer.insert<db::MoviesTable>({.accountId = u"remote"_s,
                                      .id = u"x1"_s,
                                      .name = u"Remote film"_s,
                                      .containerExt = u"mp4"_s,
                                      .sortIndex = 0});
    });
    testing::waitFor(
        providers()
            .get(credentialStoreProvider)
            .save(u"remote"_s, XtreamCredentials(server.url().toString(), u"user"_s, u"s3cr3t"_s)));
  }

  void TearDown() override { testing::waitFor(controller->dispose()); }

  Providers& providers() { return container.providers; }

  // Plays the target until the controller holds a failure; its content in English.
  PlayerFailureContent failureOf(const PlayTargetPtr& target) {
    controller = PlaybackController::create(providers(), target);
    EXPECT_TRUE(testing::waitUntil([&] { return controller->error().value() != nullptr; }));
    const std::shared_ptr<const PlaybackError> error = controller->error().value();
    return error ? playerFailureContent(AppLocalizationsEn(), *error) : PlayerFailureContent();
  }

  testing::HttpTestServer server;
  testing::DataContainer container;
  std::shared_ptr<PlaybackController> controller;
};

TEST_F(PlayerFailureOfALoadTest, AMissingChannelSaysTheListHasNoSuchChannel) {
  const std::shared_ptr<testing::FakeEngines> engines = testing::FakeEngines::install(providers());
  container.activate(u"home"_s);
  const PlayerFailureContent content = failureOf(PlayTarget::live(u"nope"_s));
  EXPECT_EQ(content.body, u"This isn’t a valid M3U playlist."_s);
  EXPECT_EQ(content.detail, u"Channel not found"_s);
}

// Real libmpv opens the movie's address, which holds the account's user name and password, and
// the server answers 404.
TEST_F(PlayerFailureOfALoadTest, AMovieTheServerRefusesBlamesTheProviderWithoutTheAddress) {
  const std::shared_ptr<MpvLibrary> library = providers().share(mpvLibraryProvider);
  const std::shared_ptr<Scheduler> scheduler = providers().share(schedulerProvider);
  const QString cacheFolder = container.temporaryFolder();
  providers().override(
      playerEngineFactoryProvider,
      std::make_shared<PlayerEngineFactory>([library, scheduler, cacheFolder](bool hardwareDecoding)
                                                -> std::unique_ptr<PlayerEngine> {
        return std::make_unique<MpvEngine>(*library, scheduler,
                                           MpvEngineOptions{.hardwareDecoding = hardwareDecoding,
                                                            .cacheFolder = cacheFolder,
                                                            .audioOutput = "null"});
      }));
  container.activate(u"remote"_s);
  const PlayerFailureContent content = failureOf(PlayTarget::movie(u"x1"_s));
  EXPECT_EQ(content.title, u"Can't play this stream"_s);
  EXPECT_EQ(content.body,
            u"The provider didn't send a playable stream. It may be offline, busy or not allowed "
            "on this connection."_s);
  EXPECT_FALSE(content.detail.isEmpty());
  for (const QString& secret : {u"s3cr3t"_s, u"user"_s, u"/movie/"_s, u"http"_s}) {
    EXPECT_FALSE(content.detail.contains(secret)) << content.detail.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
