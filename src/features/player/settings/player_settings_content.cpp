/*
 * Builds the content of the settings panel from an engine state, an aspect mode and the settings.
 * Each helper fills one list of choices and, beside it, the list of values behind those choices,
 * so that a position picked in the first finds its value in the second. Whoever adds, drops or
 * reorders a choice must do the same to its value. The helpers share only the content they append
 * to and keep nothing between calls, so the panel model can call this on each change and compare
 * the result with the last one.
 */
#include "features/player/settings/player_settings_content.h"

#include <algorithm>
#include <array>

#include "features/player/controller/track_choice.h"
#include "features/player/settings/player_labels.h"
#include "shared/l10n/app_localizations.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// The empty fallback is static because the function returns a reference: a local one would be gone
// before the caller reads it.
const EngineTracks& tracksOf(const EngineState& state) {
  static const EngineTracks kNone = EngineTracks::none();
  return state.tracks ? *state.tracks : kNone;
}

void addAudio(PlayerSettingsContent& content, const AppLocalizations& l10n,
              const EngineState& state) {
  const std::vector<EngineTrack> real = realTracks(tracksOf(state).audio);
  if (real.empty()) {
    content.audio.push_back({.label = l10n.autoOption(), .selected = true});
    return;
  }
  for (int index = 0; index < int(real.size()); ++index) {
    const EngineTrack& track = real[std::size_t(index)];
    // There is no automatic row beside real tracks, so while the engine's audio choice matches
    // none of their ids, no row is selected.
    content.audio.push_back({.label = trackName(l10n, track, index),
                             .detail = audioLayout(l10n, track).value_or(QString()),
                             .selected = track.id == state.track.audio});
  }
  content.audioTracks = real;
}

void addSubtitles(PlayerSettingsContent& content, const AppLocalizations& l10n,
                  const EngineState& state) {
  const std::vector<EngineTrack> real = realTracks(tracksOf(state).subtitle);
  // "Off" takes position 0 in both lists, so the real track at index 1 is chip 2 and
  // subtitleTracks[2]. Without real tracks it is selected whatever the engine reports.
  content.subtitles.push_back(
      {.label = l10n.off(), .selected = state.track.subtitle == u"no"_s || real.empty()});
  content.subtitleTracks.push_back(EngineTrack::noTrack());
  for (int index = 0; index < int(real.size()); ++index) {
    const EngineTrack& track = real[std::size_t(index)];
    content.subtitles.push_back({.label = trackName(l10n, track, index, /*endonym=*/true),
                                 .selected = track.id == state.track.subtitle});
    content.subtitleTracks.push_back(track);
  }
}

void addSpeeds(PlayerSettingsContent& content, const AppLocalizations& l10n,
               const EngineState& state) {
  for (std::size_t index = 0; index < kPlaybackSpeeds.size(); ++index) {
    const QString label = speedSegmentLabel(index);
    // The comparison is exact: a rate that is not one of kPlaybackSpeeds selects no segment.
    content.speeds.push_back({.label = label,
                              .accessibleName = l10n.playbackSpeed() + u" "_s + label,
                              .selected = state.rate == kPlaybackSpeeds[index]});
    content.speedValues.push_back(kPlaybackSpeeds[index]);
  }
}

void addQuality(PlayerSettingsContent& content, const AppLocalizations& l10n,
                const EngineState& state) {
  std::vector<EngineTrack> sized;
  // Tracks with no height or a height of 0 are dropped here. The sort below depends on it, as it
  // reads the height without a check.
  std::ranges::copy_if(realTracks(tracksOf(state).video), std::back_inserter(sized),
                       [](const EngineTrack& track) { return track.height.value_or(0) > 0; });
  // Tallest first, and tracks of equal height keep the engine's order: heights 720, 1080 and 480
  // become 1080, 720 and 480.
  std::ranges::stable_sort(sized, std::ranges::greater{},
                           [](const EngineTrack& track) { return *track.height; });
  const std::optional<QString> now = qualityLabel(state.height);
  // With fewer than two sized tracks there is nothing to pick between, so the automatic option
  // stands alone and is selected whatever the engine reports. The badge comes from the height in
  // the state, not from the track list.
  content.quality.push_back({.label = l10n.autoOption(),
                             .badge = now ? l10n.qualityNow(*now) : QString(),
                             .selected = state.track.video == u"auto"_s || sized.size() < 2});
  content.qualityTracks.push_back(EngineTrack::autoTrack());
  if (sized.size() < 2) {
    return;
  }
  for (const EngineTrack& track : sized) {
    content.quality.push_back({.label = qualityLabel(track.height).value_or(QString()),
                               .selected = track.id == state.track.video});
    content.qualityTracks.push_back(track);
  }
}

void addAspects(PlayerSettingsContent& content, const AppLocalizations& l10n, AspectMode aspect) {
  // This order is the order of the chips. A press is mapped back through aspectModes, so it need
  // not follow the enum.
  for (const AspectMode mode :
       {AspectMode::Fit, AspectMode::Fill, AspectMode::Zoom, AspectMode::Wide}) {
    content.aspects.push_back({.label = aspectLabel(l10n, mode), .selected = mode == aspect});
    content.aspectModes.push_back(mode);
  }
}

}  // namespace

PlayerSettingsContent playerSettingsContent(const AppLocalizations& l10n, const EngineState& state,
                                            bool live, AspectMode aspect,
                                            const AppSettings& settings) {
  PlayerSettingsContent content;
  addAudio(content, l10n, state);
  addSubtitles(content, l10n, state);
  // For a live channel both speed lists stay empty, so no position leads to a speed.
  if (!live) {
    addSpeeds(content, l10n, state);
  }
  addQuality(content, l10n, state);
  addAspects(content, l10n, aspect);
  content.subtitleSize = settings.subtitleSize();
  content.subtitleStyle = settings.subtitleStyle();
  return content;
}

}  // namespace zelvo
