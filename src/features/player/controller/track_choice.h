#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "features/player/engine/engine_state.h"

namespace zelvo {

// The tracks of a list that are real: neither the pseudo-track "auto" nor "no", in list order.
std::vector<EngineTrack> realTracks(const std::vector<EngineTrack>& tracks);

// The language code ("ar", "en", "fr", "es", "de", "tr") of an audio or subtitle track, from its
// language, else its title, trimmed and compared without regard to case against each code's known
// names; none when neither is one of them.
std::optional<QString> trackLanguage(const EngineTrack& track);

// The selections that the user's remembered choices ask for once a stream's tracks are known.
struct TrackChoices {
  // The first real audio track in the first preferred language that has one; none leaves the
  // choice to the engine.
  std::optional<EngineTrack> audio;
  // The first real subtitle track in the remembered language, else "no": subtitles stay off unless
  // the remembered language is found.
  EngineTrack subtitle;
  // With a default quality of a height and at least two sized tracks: the highest track not above
  // that height, else the lowest. None leaves the video track as it is.
  std::optional<EngineTrack> video;

  bool operator==(const TrackChoices&) const = default;
};

TrackChoices chooseTracks(const EngineTracks& tracks, const QStringList& audioLanguages,
                          const std::optional<QString>& subtitleLanguage,
                          const QString& defaultQuality);

// The preferred audio languages after the user chose a track in `code`: that code first, then the
// others in their order.
QStringList audioLanguagesAfterChoosing(const QString& code, const QStringList& languages);

}  // namespace zelvo
