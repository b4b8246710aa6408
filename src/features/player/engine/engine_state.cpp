/*
 * Turns the loosely typed values that the engine reports into tracks, sizes and durations, and
 * folds single reports into the player's state. Each fold takes the current state and returns the
 * next one without changing the caller's, so the order in which reports are folded decides the
 * result. Track lists are shared between states through a pointer and replaced as a whole, never
 * edited. Unusable values become none or zero instead of errors.
 */
#include "features/player/engine/engine_state.h"

#include <QVariantMap>
#include <algorithm>
#include <cmath>
#include <limits>

namespace zelvo {
namespace {

// Goes by size alone, so it relies on each list starting with "auto" and "no", as
// EngineTracks::none() builds them; a list without these two would be misjudged.
bool onlyPseudoTracks(const std::vector<EngineTrack>& list) {
  return list.size() <= 2;
}

// A missing key yields an invalid QVariant and so none, while an empty string that is present
// stays an empty string.
std::optional<QString> textField(const QVariantMap& map, const QString& key) {
  const QVariant value = map.value(key);
  if (value.typeId() != QMetaType::QString) {
    return std::nullopt;
  }
  return value.toString();
}

// Only integer variants count; a double or numeric text gives none. The range check comes before
// the cast, so a value too large for int is dropped, not wrapped.
std::optional<int> intField(const QVariantMap& map, const QString& key) {
  const QVariant value = map.value(key);
  if (value.typeId() != QMetaType::LongLong && value.typeId() != QMetaType::Int) {
    return std::nullopt;
  }
  const qlonglong number = value.toLongLong();
  if (number < 0 || number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(number);
}

}  // namespace

EngineTracks EngineTracks::none() {
  const std::vector<EngineTrack> pseudo{EngineTrack::autoTrack(), EngineTrack::noTrack()};
  return {.video = pseudo, .audio = pseudo, .subtitle = pseudo};
}

const EngineState& EngineState::initial() {
  static const EngineState state{.tracks =
                                     std::make_shared<const EngineTracks>(EngineTracks::none())};
  return state;
}

// Tracks are compared by pointer first, which spares the deep comparison when states share a list.
// A field added to EngineState must be added here too, or a change in it goes unnoticed.
bool EngineState::operator==(const EngineState& other) const {
  const bool sameTracks =
      tracks == other.tracks || (tracks && other.tracks && *tracks == *other.tracks);
  return sameTracks && playing == other.playing && buffering == other.buffering &&
         completed == other.completed && duration == other.duration && buffer == other.buffer &&
         rate == other.rate && volume == other.volume && track == other.track &&
         width == other.width && height == other.height && subtitle == other.subtitle &&
         error == other.error;
}

// `state.tracks` must not be null. A list with nothing real in it does not replace one that has
// real audio or video, so those tracks stay known; real subtitles alone do not hold it back. An
// equal list returns the state with its old pointer.
EngineState foldTracks(const EngineState& state, EngineTracks tracks) {
  const bool emptied = onlyPseudoTracks(tracks.audio) && onlyPseudoTracks(tracks.video) &&
                       onlyPseudoTracks(tracks.subtitle);
  const bool holdsReal =
      !onlyPseudoTracks(state.tracks->audio) || !onlyPseudoTracks(state.tracks->video);
  if ((emptied && holdsReal) || *state.tracks == tracks) {
    return state;
  }
  EngineState next = state;
  next.tracks = std::make_shared<const EngineTracks>(std::move(tracks));
  return next;
}

// Once playback has completed, a selection equal to the default one is ignored and the last
// selection stays; any other is still taken.
EngineState foldSelection(EngineState state, EngineTrackSelection selection) {
  const bool allAuto = selection == EngineTrackSelection{};
  if (!allAuto || !state.completed) {
    state.track = std::move(selection);
  }
  return state;
}

EngineState foldPausedForCache(const EngineState& state, bool paused) {
  EngineState next = state;
  next.buffering = paused;
  return next;
}

// Only clears buffering: the core is also idle while paused, so idleness alone does not prove that
// data is awaited. Setting it is left to foldPausedForCache().
EngineState foldCoreIdle(EngineState state, bool idle) {
  if (!idle) {
    state.buffering = false;
  }
  return state;
}

// Leaving the end clears `completed` only; `playing` is not restored and has to come from another
// report.
EngineState foldEndReached(const EngineState& state, bool reached) {
  EngineState next = state;
  next.completed = reached;
  if (reached) {
    next.playing = false;
    next.buffering = false;
  }
  return next;
}

// The last twentieth counts as the end, but at least 250 ms: 40 minutes end from 38:00 on, and a 4
// s clip from 3.75 s, as its twentieth would be only 200 ms. With a length of zero or less, every
// position counts as the end.
bool reachesTheEnd(std::chrono::milliseconds position, std::chrono::milliseconds length) {
  constexpr std::chrono::milliseconds kLastFrames{250};
  const std::chrono::milliseconds slack = std::max(length / 20, kLastFrames);
  return length <= std::chrono::milliseconds::zero() || position >= length - slack;
}

// Real tracks are appended after the two pseudo-tracks, which onlyPseudoTracks() depends on.
// Entries without a usable id, or of a type not handled below, are left out.
EngineTracks tracksFromTrackList(const QVariant& trackList) {
  EngineTracks tracks = EngineTracks::none();
  for (const QVariant& entry : trackList.toList()) {
    const QVariantMap map = entry.toMap();
    const std::optional<int> id = intField(map, QStringLiteral("id"));
    if (!id) {
      continue;
    }
    const QString type = map.value(QStringLiteral("type")).toString();
    EngineTrack track{.id = QString::number(*id),
                      .title = textField(map, QStringLiteral("title")),
                      .language = textField(map, QStringLiteral("lang"))};
    if (type == QLatin1String("video")) {
      track.width = intField(map, QStringLiteral("demux-w"));
      track.height = intField(map, QStringLiteral("demux-h"));
      tracks.video.push_back(std::move(track));
    } else if (type == QLatin1String("audio")) {
      track.decodedChannels = intField(map, QStringLiteral("audio-channels"));
      track.demuxChannels = intField(map, QStringLiteral("demux-channel-count"));
      tracks.audio.push_back(std::move(track));
    } else if (type == QLatin1String("sub")) {
      tracks.subtitle.push_back(std::move(track));
    }
  }
  return tracks;
}

std::optional<std::pair<int, int>> pictureSize(const QVariant& videoParams) {
  const QVariantMap map = videoParams.toMap();
  const std::optional<int> width = intField(map, QStringLiteral("w"));
  const std::optional<int> height = intField(map, QStringLiteral("h"));
  if (!width || !height) {
    return std::nullopt;
  }
  return std::pair{*width, *height};
}

// 90.5 gives 90500 ms. NaN needs the isfinite() test, since it would pass `value <= 0`; the cap
// keeps the product at 1e15 at most, within what llround() can return.
std::chrono::milliseconds secondsToDuration(const QVariant& seconds) {
  bool isNumber = false;
  const double value = seconds.toDouble(&isNumber);
  if (!isNumber || !std::isfinite(value) || value <= 0) {
    return std::chrono::milliseconds{0};
  }
  constexpr double kLongest = 1e12;  // far beyond any media, well inside the type's range
  return std::chrono::milliseconds{std::llround(std::min(value, kLongest) * 1000.0)};
}

}  // namespace zelvo
