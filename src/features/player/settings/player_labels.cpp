/*
 * Builds the texts that the player's chrome and settings panel show, from the engine's state and
 * the item that plays, and steps the speed and aspect cycles. The functions hold no mutable state,
 * so they can be called in any order. The subtitle chip and the on-demand caption both name tracks
 * through trackName, and the two captions share one separator. Episode titles, genres and category
 * names go through zvIsolated before they are joined with other parts.
 */
#include "features/player/settings/player_labels.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "features/common/browse/language_names.h"
#include "features/player/controller/track_choice.h"
#include "shared/l10n/app_localizations.h"
#include "shared/l10n/text_direction.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSeparator = u" · "_s;

// U+2066 opens a left-to-right isolate and U+2069 closes it, so "1.25×" keeps its order inside
// right-to-left text.
QString leftToRight(const QString& text) {
  return u"\u2066"_s + text + u"\u2069"_s;
}

// The first genre of a list such as "Drama, Crime" or "Action / Thriller", trimmed.
QString firstGenre(const QString& genres) {
  // Without a comma or slash the cut is the end and the whole text is kept. ", Crime" gives an
  // empty text, which itemParts drops.
  const auto cut =
      std::find_if(genres.cbegin(), genres.cend(), [](QChar c) { return c == u',' || c == u'/'; });
  return QStringView(genres.cbegin(), cut).trimmed().toString();
}

// What the caption says about the item itself, before the picture and the sound.
QStringList itemParts(const AppLocalizations& l10n, const NowPlaying& nowPlaying) {
  QStringList parts;
  if (nowPlaying.episode) {
    parts << l10n.seasonEpisode(nowPlaying.episode->season, nowPlaying.episode->episode);
    const QString title = nowPlaying.episode->title.toString().trimmed();
    if (!title.isEmpty()) {
      parts << zvIsolated(title);
    }
    // An episode ends here, so its genre and year are left out even when they are known.
    return parts;
  }
  if (nowPlaying.genre) {
    const QString genre = firstGenre(*nowPlaying.genre);
    if (!genre.isEmpty()) {
      parts << zvIsolated(genre);
    }
  }
  if (nowPlaying.year) {
    parts << QString::number(*nowPlaying.year);
  }
  return parts;
}

std::optional<EngineTrack> selectedRealAudio(const EngineState& state) {
  if (!state.tracks) {
    return std::nullopt;
  }
  // Only real tracks are compared, so a selection that matches none of them leaves the caption
  // without an audio name.
  for (const EngineTrack& track : realTracks(state.tracks->audio)) {
    if (track.id == state.track.audio) {
      return track;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> qualityLabel(std::optional<int> height) {
  if (!height || *height < 1) {
    return std::nullopt;
  }
  // The bounds lie below the heights that the labels name, so a slightly cropped picture keeps its
  // label: 700 is already "720p" and 1000 "1080p". In between, the lower label holds: 1440 still
  // reads "1080p", and 2000 is "4K".
  if (*height < 470) {
    return u"SD"_s;
  }
  if (*height < 700) {
    return u"480p"_s;
  }
  if (*height < 1000) {
    return u"720p"_s;
  }
  if (*height < 2000) {
    return u"1080p"_s;
  }
  return u"4K"_s;
}

std::optional<QString> liveQualityLabel(std::optional<int> height) {
  const std::optional<QString> label = qualityLabel(height);
  // Heights from 1000 to 1999 read "FHD"; an absent label compares unequal and stays absent.
  return label == u"1080p"_s ? std::optional(u"FHD"_s) : label;
}

QString speedSegmentLabel(std::size_t index) {
  // Only the index links a label to its speed, so the order must follow kPlaybackSpeeds. at()
  // throws for an index beyond the array.
  static const std::array<QString, kPlaybackSpeeds.size()> kLabels{u"0.5"_s,  u".75"_s, u"1×"_s,
                                                                   u"1.25"_s, u"1.5"_s, u"2×"_s};
  return leftToRight(kLabels.at(index));
}

QString speedChipLabel(double rate) {
  // The shortest form would write 2.0 as "2", so whole rates take the fixed format and read
  // "2.0×".
  const bool whole = std::trunc(rate) == rate;
  const QString number = whole ? QString::number(rate, 'f', 1)
                               : QString::number(rate, 'g', QLocale::FloatingPointShortest);
  return leftToRight(number + u"×"_s);
}

double nextSpeed(double rate) {
  // The comparison is exact: 1.25 is found and gives 1.5, while 1.3 is not found and gives 0.5.
  const auto* found = std::find(kPlaybackSpeeds.begin(), kPlaybackSpeeds.end(), rate);
  if (found == kPlaybackSpeeds.end() || std::next(found) == kPlaybackSpeeds.end()) {
    return kPlaybackSpeeds.front();
  }
  return *std::next(found);
}

QString aspectLabel(const AppLocalizations& l10n, AspectMode mode) {
  switch (mode) {
    case AspectMode::Fit:
      return l10n.fit();
    case AspectMode::Fill:
      return l10n.fill();
    case AspectMode::Zoom:
      return l10n.zoom();
    case AspectMode::Wide:
      // Leaving the switch without a default lets the compiler warn when a new mode has no case.
      break;
  }
  return u"16:9"_s;
}

AspectMode nextAspect(AspectMode mode) {
  switch (mode) {
    case AspectMode::Fit:
      return AspectMode::Fill;
    case AspectMode::Fill:
      return AspectMode::Zoom;
    case AspectMode::Zoom:
      return AspectMode::Wide;
    case AspectMode::Wide:
      break;
  }
  return AspectMode::Fit;
}

QString trackName(const AppLocalizations& l10n, const EngineTrack& track, int index, bool endonym) {
  if (const std::optional<QString> code = trackLanguage(track)) {
    return endonym ? languageEndonym(*code) : languageName(l10n, *code);
  }
  const QString title = track.title.value_or(QString()).trimmed();
  return title.isEmpty() ? l10n.trackN(index + 1) : title;
}

std::optional<QString> subtitleChipLabel(const AppLocalizations& l10n, const EngineState& state) {
  if (!state.tracks) {
    return std::nullopt;
  }
  const std::vector<EngineTrack> subtitles = realTracks(state.tracks->subtitle);
  if (subtitles.empty()) {
    return std::nullopt;
  }
  // The position counts real tracks only: the second of them, at index 1, is numbered 2 when it
  // has neither language nor title.
  const auto selected = std::ranges::find(subtitles, state.track.subtitle, &EngineTrack::id);
  if (selected == subtitles.end()) {
    return l10n.off();
  }
  return trackName(l10n, *selected, int(std::distance(subtitles.begin(), selected)),
                   /*endonym=*/true);
}

std::optional<QString> audioLayout(const AppLocalizations& l10n, const EngineTrack& track) {
  const std::optional<int> channels =
      track.decodedChannels ? track.decodedChannels : track.demuxChannels;
  if (!channels) {
    return std::nullopt;
  }
  // The count includes the low-frequency channel, so 6 is 5.1 and 8 is 7.1. Any other count, such
  // as 4, takes the generic label.
  switch (*channels) {
    case 1:
      return l10n.mono();
    case 2:
      return l10n.stereo();
    case 6:
      return l10n.surround51();
    case 8:
      return l10n.surround71();
    default:
      return l10n.channelsSurround(*channels);
  }
}

std::vector<CaptionRun> vodCaption(const AppLocalizations& l10n, const NowPlaying& nowPlaying,
                                   const EngineState& state) {
  std::vector<CaptionRun> runs;
  QString text = itemParts(l10n, nowPlaying).join(kSeparator);
  bool anything = !text.isEmpty();
  if (const std::optional<QString> quality = qualityLabel(state.height)) {
    if (anything) {
      // The separator ends the run before the quality, which keeps the quality run to its label
      // alone. "Drama · 2020" with height 1080 and English audio gives "Drama · 2020 · ", "1080p"
      // and " · English".
      runs.push_back({.text = text + kSeparator});
    }
    runs.push_back({.text = *quality, .quality = true});
    text.clear();
    anything = true;
  }
  if (const std::optional<EngineTrack> audio = selectedRealAudio(state)) {
    text += (anything ? kSeparator : QString()) + trackName(l10n, *audio, 0);
  }
  // Without a quality label, the item's parts and the audio name share this one run. With nothing
  // to tell, the list stays empty.
  if (!text.isEmpty()) {
    runs.push_back({.text = text});
  }
  return runs;
}

QString liveCaption(const AppLocalizations& l10n, const NowPlaying& nowPlaying) {
  QStringList parts;
  // The range is checked before the cast to int, which would turn a larger number into a different
  // one.
  if (nowPlaying.channel && nowPlaying.channel->number &&
      std::in_range<int>(*nowPlaying.channel->number)) {
    parts << l10n.channelNumberLabel(int(*nowPlaying.channel->number));
  }
  if (nowPlaying.categoryName && !nowPlaying.categoryName->isEmpty()) {
    parts << zvIsolated(*nowPlaying.categoryName);
  }
  return parts.join(kSeparator);
}

}  // namespace zelvo
