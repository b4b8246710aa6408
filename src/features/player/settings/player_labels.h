#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "features/player/controller/now_playing.h"
#include "features/player/engine/engine_state.h"
#include "features/player/screen/player_screen_kinds.h"

namespace zelvo {

class AppLocalizations;

// The labels the player's settings panel and chrome share: quality by picture height, playback
// speeds, aspect modes, track names and audio layouts. Numbers are written with Western digits in
// every interface language.

// The quality of a picture `height` pixels high: none below 1, else "SD", "480p", "720p", "1080p"
// or "4K".
std::optional<QString> qualityLabel(std::optional<int> height);
// The same for the live badge, where 1080 lines read "FHD".
std::optional<QString> liveQualityLabel(std::optional<int> height);

// The playback speeds that the panel offers and the speed chip steps through, slowest first.
inline constexpr std::array<double, 6> kPlaybackSpeeds{0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

// The label of the panel's segment for kPlaybackSpeeds[index] ("0.5", ".75", "1×", "1.25", "1.5",
// "2×"), kept left to right in an isolate.
QString speedSegmentLabel(std::size_t index);
// The speed chip's label: the rate with one decimal when whole ("1.0"), else in its shortest
// decimal form ("0.75"), then "×", kept left to right in an isolate.
QString speedChipLabel(double rate);
// The speed after `rate`: the next of kPlaybackSpeeds, 0.5 after 2.0 and after any rate that is
// not one of them.
double nextSpeed(double rate);

QString aspectLabel(const AppLocalizations& l10n, AspectMode mode);
// The mode after `mode` in the cycle fit, fill, zoom, wide, fit.
AspectMode nextAspect(AspectMode mode);

// The name of an audio or subtitle track that is the real track number `index` (from 0) of its
// kind: its language's name (the language's own name when `endonym`, else in the interface
// language), else its trimmed title, else "Track n" with n = index + 1.
QString trackName(const AppLocalizations& l10n, const EngineTrack& track, int index,
                  bool endonym = false);

// The subtitle chip's label: none while the engine lists no real subtitle track; "Off" when the
// selected subtitle track is not one of them, else that track's name (trackName with its index
// among the real subtitle tracks, the language in its own name).
std::optional<QString> subtitleChipLabel(const AppLocalizations& l10n, const EngineState& state);

// The channel layout of an audio track ("Stereo", "5.1 Surround", …) from its decoded channel
// count, else the stream's; none without a count.
std::optional<QString> audioLayout(const AppLocalizations& l10n, const EngineTrack& track);

// One run of the on-demand caption line; the quality run shows in the quality colour.
struct CaptionRun {
  QString text;
  bool quality = false;

  bool operator==(const CaptionRun&) const = default;
};

// The caption line under an on-demand title, as runs in order: "S1 · E2 · title" for an episode,
// the first genre and the year for a movie, then the picture's quality and the selected real
// audio track's name, joined by " · ".
std::vector<CaptionRun> vodCaption(const AppLocalizations& l10n, const NowPlaying& nowPlaying,
                                   const EngineState& state);

// The caption beside a live channel's name: "Channel 104" when it has a number (one that fits an
// int: a larger one is a playlist's garbage), then its category's name, joined by " · "; empty
// with neither.
QString liveCaption(const AppLocalizations& l10n, const NowPlaying& nowPlaying);

}  // namespace zelvo
