#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QMarginsF>
#include <QObject>
#include <QSizeF>
#include <chrono>
#include <optional>

#include "features/player/controller/play_target.h"
#include "features/player/screen/player_screen_kinds.h"

namespace zelvo {

class AppLocalizations;

namespace player_top_pill {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlayerTopPill)

// The status pill at the top of the player: the way out of the controls lock, or the notice that
// a stream which had shown video is reconnecting.
enum class PlayerTopPill { None, Lock, Reconnecting };
Q_ENUM_NS(PlayerTopPill)
}  // namespace player_top_pill

namespace player_chrome_layout {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlayerChromeLayout)

// Which chrome the player shows: the loading one until the item is resolved, then the one of
// live channels or the one of movies and episodes.
enum class PlayerChromeLayout { Loading, Live, OnDemand };
Q_ENUM_NS(PlayerChromeLayout)
}  // namespace player_chrome_layout

using player_chrome_layout::PlayerChromeLayout;
using player_top_pill::PlayerTopPill;

// Everything the player screen's layers are decided from: the window, the screen's own state,
// the engine's state and what the controller knows about the item and its failure.
struct PlayerLayerInputs {
  QSizeF size;                             // the window's width and height
  QMarginsF insets;                        // the view's safe-area insets
  PlayKind targetKind = PlayKind::live;    // the kind of the screen's own target
  std::optional<PlayKind> nowPlayingKind;  // the kind of the resolved item; none while loading
  bool controlsShown = true;
  bool locked = false;
  bool lockHint = false;
  bool inPip = false;
  PlayerPanel panel = PlayerPanel::None;
  PlayerDrag drag = PlayerDrag::None;
  bool buffering = true;         // the engine is waiting for data
  bool hasVideoWidth = false;    // the engine reported the picture's width
  bool firstFrameShown = false;  // the resolved item has shown moving video
  bool hasError = false;         // the controller holds a failure
  bool hasChannel = false;       // the resolved item has a channel row
  bool hasArtwork = false;       // the resolved item has an artwork address
  std::optional<int> upNext;     // the up-next countdown, in seconds
  bool hasNextEpisode = false;   // the resolved item has a next episode
};

// What the player screen draws, derived from PlayerLayerInputs by playerLayersFor. Distances are
// logical pixels; "start" follows the text direction.
struct PlayerLayers {
  Q_GADGET
  QML_VALUE_TYPE(playerLayers)
  Q_PROPERTY(bool live MEMBER live CONSTANT)
  Q_PROPERTY(bool artworkShown MEMBER artworkShown CONSTANT)
  Q_PROPERTY(double spinnerOpacity MEMBER spinnerOpacity CONSTANT)
  Q_PROPERTY(bool chromePresent MEMBER chromePresent CONSTANT)
  Q_PROPERTY(bool chromeVisible MEMBER chromeVisible CONSTANT)
  Q_PROPERTY(
      zelvo::player_chrome_layout::PlayerChromeLayout chromeLayout MEMBER chromeLayout CONSTANT)
  Q_PROPERTY(bool reconnecting MEMBER reconnecting CONSTANT)
  Q_PROPERTY(bool subtitlesShown MEMBER subtitlesShown CONSTANT)
  Q_PROPERTY(double subtitleBottomInset MEMBER subtitleBottomInset CONSTANT)
  Q_PROPERTY(double subtitleEndInset MEMBER subtitleEndInset CONSTANT)
  Q_PROPERTY(double subtitleSideInset MEMBER subtitleSideInset CONSTANT)
  Q_PROPERTY(bool levelPillShown MEMBER levelPillShown CONSTANT)
  Q_PROPERTY(zelvo::player_top_pill::PlayerTopPill topPill MEMBER topPill CONSTANT)
  Q_PROPERTY(bool settingsPresent MEMBER settingsPresent CONSTANT)
  Q_PROPERTY(double settingsWidth MEMBER settingsWidth CONSTANT)
  Q_PROPERTY(bool settingsRoundedStart MEMBER settingsRoundedStart CONSTANT)
  Q_PROPERTY(bool infoColumnPresent MEMBER infoColumnPresent CONSTANT)
  Q_PROPERTY(double infoColumnStart MEMBER infoColumnStart CONSTANT)
  Q_PROPERTY(double infoColumnTop MEMBER infoColumnTop CONSTANT)
  Q_PROPERTY(double infoColumnWidth MEMBER infoColumnWidth CONSTANT)
  Q_PROPERTY(double infoColumnHeight MEMBER infoColumnHeight CONSTANT)
  Q_PROPERTY(bool channelPanelPresent MEMBER channelPanelPresent CONSTANT)
  Q_PROPERTY(bool upNextPresent MEMBER upNextPresent CONSTANT)
  Q_PROPERTY(double upNextProgress MEMBER upNextProgress CONSTANT)
  Q_PROPERTY(bool failurePresent MEMBER failurePresent CONSTANT)

 public:
  // The item is a live channel: the resolved item's kind, else the screen's target's.
  bool live = false;
  // The item's artwork at 45 % over the black area, until the engine reports a picture width.
  bool artworkShown = false;
  // 1 while the spinner shows, else 0 (the view fades between them).
  double spinnerOpacity = 0;
  // The chrome layer exists (not in picture-in-picture) and is shown (faded in): wanted, not
  // locked, without the settings panel and without a failure over it.
  bool chromePresent = true;
  bool chromeVisible = true;
  PlayerChromeLayout chromeLayout = PlayerChromeLayout::Loading;
  // A stream that had shown video stalls: not its first opening.
  bool reconnecting = false;
  // The engine's subtitle lines are drawn, and the insets they keep.
  bool subtitlesShown = true;
  double subtitleBottomInset = 0;
  double subtitleEndInset = 0;
  double subtitleSideInset = 0;
  bool levelPillShown = false;
  PlayerTopPill topPill = PlayerTopPill::None;
  // The settings panel at the end edge, settingsWidth wide (P), its start corners rounded when it
  // leaves room beside it; the information column in that room when it is wide enough.
  bool settingsPresent = false;
  double settingsWidth = 0;
  bool settingsRoundedStart = false;
  bool infoColumnPresent = false;
  double infoColumnStart = 0;  // from the start edge
  double infoColumnTop = 0;
  double infoColumnWidth = 0;
  double infoColumnHeight = 0;
  bool channelPanelPresent = false;
  // The up-next card and its thumbnail's progress, filling as the countdown runs.
  bool upNextPresent = false;
  double upNextProgress = 0;
  // The failure view covers every other layer.
  bool failurePresent = false;

  friend bool operator==(const PlayerLayers&, const PlayerLayers&) = default;
};

// The settings panel is this wide from a window this wide on, and the whole window below.
inline constexpr double kSettingsPanelWidth = 600;
inline constexpr double kSettingsPanelFullWidthBelow = 760;
// The information column beside the settings panel needs at least this much room.
inline constexpr double kInfoColumnMinimumRoom = 260;
// On a live item in a window lower than this, subtitles give way to the visible chrome.
inline constexpr double kLiveSubtitlesMinimumHeight = 500;

PlayerLayers playerLayersFor(const PlayerLayerInputs& inputs);

// The status line of the information column: a live item's title; otherwise "Playing · 12:04"
// or "Paused · 12:04".
QString settingsStatusText(const AppLocalizations& l10n, bool live, const QString& title,
                           bool playing, std::chrono::milliseconds position);

}  // namespace zelvo
