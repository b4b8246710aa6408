#pragma once

#include <QStringView>
#include <optional>

namespace zelvo {

// The shapes the catalogue looks for in an entry's address and title, matched by hand. Each one
// keeps the exact meaning of a regular expression, given beside it, where "\s" is white space as
// `isPatternSpace` knows it, "." any character but "\n", "\r", U+2028 and U+2029, and "\d",
// "\w" and "\b" are ASCII only.

// The path of an address: after the scheme and authority, before the query and fragment.
QStringView m3uPathOf(QStringView url);

// The path of an Xtream stream address, [kind/]user/password/id[.extension]:
//   /(?:(live|movie|series)/)?[^/]+/[^/]+/(\d+)(?:\.(\w+))?\z
struct XtreamPathMatch {
  QStringView kind;  // "live", "movie" or "series"; empty when the path names none
  QStringView streamId;
  QStringView extension;  // empty when there is none
};
std::optional<XtreamPathMatch> matchXtreamPath(QStringView path);

// "Show S01E02 Pilot", "Show - s1.e10", ...: series name, season, episode, episode title:
//   ^(.*?)[\s._\-:|]*\b[sS](\d{1,2})[\s._\-]*[eE](\d{1,4})\b[\s._\-:|]*(.*)\z
struct EpisodeMatch {
  QStringView seriesName;  // untrimmed
  int season;
  int episode;
  QStringView episodeTitle;  // untrimmed
};
std::optional<EpisodeMatch> matchEpisode(QStringView title);

// A year closing a title, "Film (1999)", "Film [2012]", "Film - 2020":
//   [(\[\s\-]((?:19|20)\d\d)[)\]]?\s*\z
std::optional<int> yearClosing(QStringView title);

}  // namespace zelvo
