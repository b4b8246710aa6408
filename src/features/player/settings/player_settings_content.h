#pragma once

#include <QString>
#include <vector>

#include "data/settings/app_settings.h"
#include "features/player/engine/engine_state.h"
#include "features/player/screen/player_screen_kinds.h"

namespace zelvo {

class AppLocalizations;

// One choice of the player's settings panel: an option row, a chip or a speed segment.
struct PlayerSettingsChoice {
  QString label;
  QString detail;  // the audio layout of an audio option; empty when none
  QString badge;   // the current quality on the automatic quality option; empty when none
  // What assistive technology reads; empty when the label speaks for itself.
  QString accessibleName;
  bool selected = false;

  bool operator==(const PlayerSettingsChoice&) const = default;
};

// Everything the panel shows, with what each choice does: the engine track, speed or aspect mode
// behind the choice at the same position.
struct PlayerSettingsContent {
  std::vector<PlayerSettingsChoice> audio;
  // The track behind each audio option; empty when the only option is the automatic one, whose
  // press does nothing.
  std::vector<EngineTrack> audioTracks;
  std::vector<PlayerSettingsChoice> subtitles;
  std::vector<EngineTrack> subtitleTracks;  // "no" first, for the "Off" chip
  // Empty for live channels, which have no speed section.
  std::vector<PlayerSettingsChoice> speeds;
  std::vector<double> speedValues;
  std::vector<PlayerSettingsChoice> quality;
  std::vector<EngineTrack> qualityTracks;  // "auto" first
  std::vector<PlayerSettingsChoice> aspects;
  std::vector<AspectMode> aspectModes;
  SubtitleSize subtitleSize = SubtitleSize::medium;
  SubtitleStyle subtitleStyle = SubtitleStyle::outline;

  bool operator==(const PlayerSettingsContent&) const = default;
};

// The panel's content for the engine's `state`, whether a live channel plays, the screen's aspect
// mode and the remembered subtitle look, in the interface language of `l10n`.
PlayerSettingsContent playerSettingsContent(const AppLocalizations& l10n, const EngineState& state,
                                            bool live, AspectMode aspect,
                                            const AppSettings& settings);

}  // namespace zelvo
