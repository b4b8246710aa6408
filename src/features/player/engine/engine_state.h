#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace zelvo {

// One audio, video or subtitle track, or one of the pseudo-tracks "auto" (libmpv chooses) and
// "no" (the kind is off).
struct EngineTrack {
  QString id;  // libmpv's track id as text, or "auto" / "no"
  std::optional<QString> title;
  std::optional<QString> language;
  std::optional<int> width;            // video: "demux-w"
  std::optional<int> height;           // video: "demux-h"
  std::optional<int> decodedChannels;  // audio: "audio-channels"
  std::optional<int> demuxChannels;    // audio: "demux-channel-count"

  static EngineTrack autoTrack() { return {.id = QStringLiteral("auto")}; }
  static EngineTrack noTrack() { return {.id = QStringLiteral("no")}; }

  bool operator==(const EngineTrack&) const = default;
};

// The tracks of each kind, each list beginning with the pseudo-tracks "auto" and "no", followed by
// the real tracks in libmpv's order.
struct EngineTracks {
  std::vector<EngineTrack> video;
  std::vector<EngineTrack> audio;
  std::vector<EngineTrack> subtitle;

  // Only the pseudo-tracks in every list.
  static EngineTracks none();

  bool operator==(const EngineTracks&) const = default;
};

// The current track id of each kind: "auto", "no" or a real track's id.
struct EngineTrackSelection {
  QString video = QStringLiteral("auto");
  QString audio = QStringLiteral("auto");
  QString subtitle = QStringLiteral("auto");

  bool operator==(const EngineTrackSelection&) const = default;
};

// Everything libmpv reports about what plays, as one immutable snapshot. The track lists sit
// behind a shared pointer, so the many copies a fold makes stay cheap.
struct EngineState {
  bool playing = false;
  bool buffering = true;
  bool completed = false;
  std::chrono::milliseconds duration{0};
  std::chrono::milliseconds buffer{0};  // end of the demuxer's cached range; the live edge
  double rate = 1.0;
  double volume = 100.0;
  std::shared_ptr<const EngineTracks> tracks;
  EngineTrackSelection track;
  std::optional<int> width;
  std::optional<int> height;
  QStringList subtitle;  // empty, or exactly the primary and the secondary cue
  std::optional<QString> error;

  // The state of a fresh engine and of every new address.
  static const EngineState& initial();

  // Track lists are equal when they hold equal tracks, whether or not they are the same object.
  bool operator==(const EngineState& other) const;
};

// The folds of libmpv's reports into the state: each returns the state with that one report
// applied (the same state when the report changes nothing).

// A list holding only pseudo-tracks does not replace real audio or video lists: libmpv reports an
// empty list at the end of a file and while the next one loads.
EngineState foldTracks(const EngineState& state, EngineTracks tracks);
// A selection of "auto" for every kind, reported after the end of a file, keeps the last one.
EngineState foldSelection(EngineState state, EngineTrackSelection selection);
// "paused-for-cache" sets buffering to what it reports.
EngineState foldPausedForCache(const EngineState& state, bool paused);
// A running core ("core-idle" no) has what it needs: buffering ends.
EngineState foldCoreIdle(EngineState state, bool idle);
// The end of the file: completed, neither playing nor buffering.
EngineState foldEndReached(const EngineState& state, bool reached);

// Whether playback that stopped at `position` got to the end of media `length` long (zero when
// the length is unknown): into its last 5 %, the share that counts a title as watched, or its last
// quarter of a second, where a short clip's last frames stand. A file that ends earlier was cut
// off.
bool reachesTheEnd(std::chrono::milliseconds position, std::chrono::milliseconds length);

// Readers of libmpv's node values (converted to QVariant), for the state's fields.
EngineTracks tracksFromTrackList(const QVariant& trackList);
// The decoded picture's size from "video-params"; none when it reports no picture.
std::optional<std::pair<int, int>> pictureSize(const QVariant& videoParams);
// A duration from a number of seconds; none and non-finite numbers read as zero.
std::chrono::milliseconds secondsToDuration(const QVariant& seconds);

}  // namespace zelvo
