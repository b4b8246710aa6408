/*
 * Reduces the free-form language and title of a track to one of a few fixed codes, then matches
 * those codes and the picture heights against the user's preferences. chooseTracks() brings this
 * together: audio and subtitles go through firstInLanguage(), video through videoForQuality(), and
 * both look only at what realTracks() leaves. Nothing is kept between calls, so equal arguments
 * give equal choices.
 */
#include "features/player/controller/track_choice.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zelvo {
namespace {

struct LanguageNames {
  std::u16string_view code;
  std::array<std::u16string_view, 5> names;  // lower case; unused places empty
};

// Tried in this order; the first row that knows the name gives the code.
constexpr std::array kLanguages{
    LanguageNames{u"ar", {u"ar", u"ara", u"arabic", u"العربية"}},
    LanguageNames{u"en", {u"en", u"eng", u"english"}},
    LanguageNames{u"fr", {u"fr", u"fre", u"fra", u"french", u"français"}},
    LanguageNames{u"es", {u"es", u"spa", u"spanish", u"español"}},
    LanguageNames{u"de", {u"de", u"ger", u"deu", u"german", u"deutsch"}},
    LanguageNames{u"tr", {u"tr", u"tur", u"turkish", u"türkçe"}},
};

// The whole name has to match, not a part of it: " ENG " becomes "eng" and gives "en", while
// "english 5.1" gives none.
std::optional<QString> codeOfName(const std::optional<QString>& candidate) {
  if (!candidate) {
    return std::nullopt;
  }
  const QString name = candidate->trimmed().toLower();
  if (name.isEmpty()) {
    return std::nullopt;
  }
  for (const LanguageNames& language : kLanguages) {
    for (std::u16string_view known : language.names) {
      if (!known.empty() && QStringView(known) == name) {
        return QString::fromUtf16(language.code.data(), qsizetype(language.code.size()));
      }
    }
  }
  return std::nullopt;
}

// `code` has to be spelled as in kLanguages: "en" finds a track marked "eng", but "eng" finds
// nothing, because trackLanguage() never returns it.
std::optional<EngineTrack> firstInLanguage(const std::vector<EngineTrack>& tracks,
                                           const QString& code) {
  for (const EngineTrack& track : realTracks(tracks)) {
    if (trackLanguage(track) == code) {
      return track;
    }
  }
  return std::nullopt;
}

// Heights 480, 1080 and 720 with "900" sort to 1080, 720, 480 and give 720; with "360" none fits
// and 480 is taken. A quality that is not a whole number gives none.
std::optional<EngineTrack> videoForQuality(const std::vector<EngineTrack>& tracks,
                                           const QString& defaultQuality) {
  bool isHeight = false;
  const int limit = defaultQuality.toInt(&isHeight);
  if (!isHeight) {
    return std::nullopt;
  }
  std::vector<EngineTrack> sized;
  for (const EngineTrack& track : realTracks(tracks)) {
    if (track.height.value_or(0) > 0) {
      sized.push_back(track);
    }
  }
  if (sized.size() < 2) {
    return std::nullopt;
  }
  // Each height is known to be set here, so the dereferences hold. The stable sort keeps list
  // order among equal heights, so the first listed of the fitting ones wins.
  std::stable_sort(sized.begin(), sized.end(), [](const EngineTrack& a, const EngineTrack& b) {
    return *a.height > *b.height;
  });
  const auto fitting = std::find_if(sized.begin(), sized.end(), [limit](const EngineTrack& track) {
    return *track.height <= limit;
  });
  return fitting != sized.end() ? *fitting : sized.back();
}

}  // namespace

std::vector<EngineTrack> realTracks(const std::vector<EngineTrack>& tracks) {
  std::vector<EngineTrack> real;
  std::copy_if(tracks.begin(), tracks.end(), std::back_inserter(real),
               [](const EngineTrack& track) { return track.id != u"auto" && track.id != u"no"; });
  return real;
}

// The title counts only when the language gives no code: language "und" with title "French" gives
// "fr".
std::optional<QString> trackLanguage(const EngineTrack& track) {
  if (std::optional<QString> code = codeOfName(track.language)) {
    return code;
  }
  return codeOfName(track.title);
}

TrackChoices chooseTracks(const EngineTracks& tracks, const QStringList& audioLanguages,
                          const std::optional<QString>& subtitleLanguage,
                          const QString& defaultQuality) {
  TrackChoices choices{.subtitle = EngineTrack::noTrack()};
  // The order of preference decides, not that of the tracks: with "fr", "en" preferred and an
  // English track listed before a French one, the French one is chosen.
  for (const QString& code : audioLanguages) {
    if (std::optional<EngineTrack> audio = firstInLanguage(tracks.audio, code)) {
      choices.audio = std::move(audio);
      break;
    }
  }
  if (subtitleLanguage) {
    choices.subtitle =
        firstInLanguage(tracks.subtitle, *subtitleLanguage).value_or(EngineTrack::noTrack());
  }
  choices.video = videoForQuality(tracks.video, defaultQuality);
  return choices;
}

// Choosing "fr" from "en", "fr", "de" gives "fr", "en", "de". Skipping `code` in the loop keeps it
// from appearing twice; a code that was not in the list makes it longer by one.
QStringList audioLanguagesAfterChoosing(const QString& code, const QStringList& languages) {
  QStringList reordered{code};
  for (const QString& language : languages) {
    if (language != code) {
      reordered.append(language);
    }
  }
  return reordered;
}

}  // namespace zelvo
