/*
 * Works out everything the player screen draws from one snapshot of inputs, without keeping state
 * between calls. The main function fills a fresh result from top to bottom: first the item's kind
 * and the chrome, then the settings panel, the subtitles, the pills and the cards. The helpers
 * read fields already set in that result as well as the inputs, so the order of the steps matters.
 * A separate function builds the status line for the information column.
 */
#include "features/player/layers/player_layers.h"

#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

namespace {

// Where the subtitles' last line sits above the bottom edge: clear of the live chrome's guide
// block, of the on-demand chrome's scrub bar and chips, or near the edge without chrome.
constexpr double kSubtitlesAboveLiveChrome = 190;
constexpr double kSubtitlesAboveOnDemandChrome = 118;
constexpr double kSubtitlesWithoutChrome = 28;
constexpr double kSubtitlesInPip = 6;
constexpr double kSubtitlesBesideChannelPanel = 320;
constexpr double kSubtitleSide = 24;
// The information column's margins from the window's edges and from the panel.
constexpr double kInfoColumnStart = 26;
constexpr double kInfoColumnVertical = 22;
constexpr double kInfoColumnHorizontal = 52;
constexpr int kUpNextCountdown = 10;

// Splits the window between the settings panel and the information column. At 1280 wide the panel
// takes 600, leaves 680 of room, and the column is 680 - 52 = 628 wide. At 800 the room is 200,
// below the minimum of 260, so the panel has rounded corners but no column. At 700 the panel fills
// the window.
void placeSettingsFrame(const PlayerLayerInputs& inputs, PlayerLayers& layers) {
  const double width = inputs.size.width();
  layers.settingsWidth = width >= kSettingsPanelFullWidthBelow ? kSettingsPanelWidth : width;
  layers.settingsRoundedStart = layers.settingsWidth < width;
  const double room = width - layers.settingsWidth;
  layers.infoColumnPresent = room >= kInfoColumnMinimumRoom;
  if (layers.infoColumnPresent) {
    const QMarginsF& insets = inputs.insets;
    layers.infoColumnStart = kInfoColumnStart + insets.left();
    layers.infoColumnTop = kInfoColumnVertical + insets.top();
    layers.infoColumnWidth = room - kInfoColumnHorizontal;
    layers.infoColumnHeight =
        inputs.size.height() - layers.infoColumnTop - kInfoColumnVertical - insets.bottom();
  }
}

// Reads settingsPresent, live and chromeVisible from the result, so it must run after they are
// set.
void placeSubtitles(const PlayerLayerInputs& inputs, PlayerLayers& layers) {
  // For example, a live item in a window 450 high loses its subtitles while the chrome is visible
  // and gets them back once the chrome hides.
  layers.subtitlesShown =
      !layers.settingsPresent &&
      !(layers.live && layers.chromeVisible && inputs.size.height() < kLiveSubtitlesMinimumHeight);
  if (inputs.inPip) {
    layers.subtitleBottomInset = kSubtitlesInPip;
    layers.subtitleEndInset = 0;
    layers.subtitleSideInset = kSubtitlesInPip;
    return;
  }
  const double aboveChrome =
      layers.live ? kSubtitlesAboveLiveChrome : kSubtitlesAboveOnDemandChrome;
  // With a bottom safe-area inset of 20, an on-demand item's subtitles sit at 118 + 20 = 138 under
  // visible chrome and at 28 + 20 = 48 without it.
  layers.subtitleBottomInset =
      (layers.chromeVisible ? aboveChrome : kSubtitlesWithoutChrome) + inputs.insets.bottom();
  layers.subtitleEndInset =
      (inputs.panel == PlayerPanel::Channels ? kSubtitlesBesideChannelPanel : 0) +
      inputs.insets.right();
  layers.subtitleSideInset = kSubtitleSide;
}

// Both conditions can hold at once, because a lock also hides the chrome; the lock pill then wins.
PlayerTopPill topPillFor(const PlayerLayerInputs& inputs, const PlayerLayers& layers) {
  if (inputs.locked && inputs.lockHint && !inputs.inPip) {
    return PlayerTopPill::Lock;
  }
  if (layers.reconnecting && !layers.chromeVisible) {
    return PlayerTopPill::Reconnecting;
  }
  return PlayerTopPill::None;
}

PlayerChromeLayout chromeLayoutFor(const PlayerLayerInputs& inputs) {
  if (!inputs.nowPlayingKind) {
    return PlayerChromeLayout::Loading;
  }
  return *inputs.nowPlayingKind == PlayKind::live ? PlayerChromeLayout::Live
                                                  : PlayerChromeLayout::OnDemand;
}

}  // namespace

PlayerLayers playerLayersFor(const PlayerLayerInputs& inputs) {
  PlayerLayers layers;
  // Until the item is resolved the target's kind stands in, so a live target counts as live while
  // chromeLayout is still Loading.
  layers.live = inputs.nowPlayingKind.value_or(inputs.targetKind) == PlayKind::live;
  layers.artworkShown = inputs.hasArtwork && !inputs.hasVideoWidth;
  layers.chromePresent = !inputs.inPip;
  // A failure replaces what is shown: the chrome fades out under the failure view, so that its
  // transport does not show through the view's dark backdrop behind the heading.
  layers.chromeVisible = inputs.controlsShown && !inputs.locked && !inputs.inPip &&
                         inputs.panel != PlayerPanel::Settings && !inputs.hasError;
  layers.chromeLayout = chromeLayoutFor(inputs);
  layers.reconnecting =
      !inputs.inPip && inputs.buffering && inputs.firstFrameShown && !inputs.hasError;
  // Over visible on-demand chrome the spinner stays hidden; live chrome does not suppress it.
  layers.spinnerOpacity =
      inputs.buffering && !inputs.hasError && (!layers.chromeVisible || layers.live) ? 1 : 0;
  layers.settingsPresent = !inputs.inPip && inputs.panel == PlayerPanel::Settings;
  if (layers.settingsPresent) {
    placeSettingsFrame(inputs, layers);
  }
  placeSubtitles(inputs, layers);
  layers.levelPillShown = inputs.drag == PlayerDrag::Volume;
  layers.topPill = topPillFor(inputs, layers);
  layers.channelPanelPresent =
      !inputs.inPip && inputs.panel == PlayerPanel::Channels && inputs.hasChannel;
  layers.upNextPresent = !inputs.inPip && inputs.upNext.has_value() && inputs.hasNextEpisode;
  if (layers.upNextPresent) {
    // Ten seconds left gives 0, seven give 0.3 and none gives 1. The cast to double keeps the
    // division from truncating to whole numbers.
    layers.upNextProgress = double(kUpNextCountdown - *inputs.upNext) / kUpNextCountdown;
  }
  layers.failurePresent = inputs.hasError;
  return layers;
}

QString settingsStatusText(const AppLocalizations& l10n, bool live, const QString& title,
                           bool playing, std::chrono::milliseconds position) {
  if (live) {
    return title;
  }
  const QString at = Fmt::position(position);
  return playing ? l10n.playingPosition(at) : l10n.pausedPosition(at);
}

}  // namespace zelvo
