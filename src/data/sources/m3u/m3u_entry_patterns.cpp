#include "data/sources/m3u/m3u_entry_patterns.h"

#include "core/text/white_space.h"

namespace zelvo {
namespace {

bool isDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

bool isWordChar(char16_t c) {
  return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isLineTerminator(char16_t c) {
  return c == u'\n' || c == u'\r' || c == u'\u2028' || c == u'\u2029';
}

// [\s._\-:|]: around the season and episode marks.
bool isOuterSeparator(char16_t c) {
  return isPatternSpace(c) || c == u'.' || c == u'_' || c == u'-' || c == u':' || c == u'|';
}

// [\s._\-]: between the season and the episode.
bool isInnerSeparator(char16_t c) {
  return isPatternSpace(c) || c == u'.' || c == u'_' || c == u'-';
}

qsizetype digitsFrom(QStringView text, qsizetype at) {
  qsizetype end = at;
  while (end < text.size() && isDigit(text[end].unicode())) {
    ++end;
  }
  return end;
}

int decimal(QStringView digits) {
  int value = 0;
  for (const QChar c : digits) {
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

bool isKindName(QStringView segment) {
  return segment == u"live" || segment == u"movie" || segment == u"series";
}

// Where the line terminators of a title lie, found once per title.
struct Terminators {
  qsizetype first;  // the title's size when there is none
  qsizetype last;   // -1 when there is none

  explicit Terminators(QStringView title) : first(title.size()), last(-1) {
    for (qsizetype at = 0; at < title.size(); ++at) {
      if (isLineTerminator(title[at].unicode())) {
        first = qMin(first, at);
        last = at;
      }
    }
  }
};

// What follows the "S" at `at`: season, episode and the start of the episode title, or none.
std::optional<EpisodeMatch> marksAfter(QStringView title, qsizetype at,
                                       const Terminators& terminators) {
  const qsizetype seasonEnd = digitsFrom(title, at);
  if (seasonEnd == at || seasonEnd - at > 2) {
    return std::nullopt;
  }
  qsizetype mark = seasonEnd;
  while (mark < title.size() && isInnerSeparator(title[mark].unicode())) {
    ++mark;
  }
  if (mark == title.size() || (title[mark] != u'e' && title[mark] != u'E')) {
    return std::nullopt;
  }
  const qsizetype episodeEnd = digitsFrom(title, mark + 1);
  if (episodeEnd == mark + 1 || episodeEnd - mark - 1 > 4 ||
      (episodeEnd < title.size() && isWordChar(title[episodeEnd].unicode()))) {
    return std::nullopt;
  }
  qsizetype rest = episodeEnd;
  while (rest < title.size() && isOuterSeparator(title[rest].unicode())) {
    ++rest;
  }
  if (terminators.last >= rest) {
    return std::nullopt;  // the episode title may hold no line terminator
  }
  return EpisodeMatch{{},
                      decimal(title.sliced(at, seasonEnd - at)),
                      decimal(title.sliced(mark + 1, episodeEnd - mark - 1)),
                      title.sliced(rest)};
}

}  // namespace

QStringView m3uPathOf(QStringView url) {
  qsizetype start = 0;
  const qsizetype scheme = url.indexOf(u"://");
  if (url.startsWith(u"//") || (!url.startsWith(u'/') && scheme >= 1)) {
    const qsizetype authority = url.startsWith(u"//") ? 2 : scheme + 3;
    start = authority;
    while (start < url.size() && url[start] != u'/' && url[start] != u'?' && url[start] != u'#') {
      ++start;
    }
  }
  qsizetype end = start;
  while (end < url.size() && url[end] != u'?' && url[end] != u'#') {
    ++end;
  }
  return url.sliced(start, end - start);
}

std::optional<XtreamPathMatch> matchXtreamPath(QStringView path) {
  // The match ends with the last segment, so it starts three slashes before it, or four when
  // the first of the four segments names a kind.
  const qsizetype last = path.lastIndexOf(u'/');
  if (last < 0) {
    return std::nullopt;
  }
  const qsizetype idEnd = digitsFrom(path, last + 1);
  if (idEnd == last + 1) {
    return std::nullopt;
  }
  QStringView extension;
  if (idEnd < path.size()) {
    if (path[idEnd] != u'.' || idEnd + 1 == path.size()) {
      return std::nullopt;
    }
    extension = path.sliced(idEnd + 1);
    for (const QChar c : extension) {
      if (!isWordChar(c.unicode())) {
        return std::nullopt;
      }
    }
  }
  const qsizetype password = last > 0 ? path.lastIndexOf(u'/', last - 1) : -1;
  if (password < 0 || last - password < 2) {
    return std::nullopt;
  }
  const qsizetype user = password > 0 ? path.lastIndexOf(u'/', password - 1) : -1;
  if (user < 0 || password - user < 2) {
    return std::nullopt;
  }
  const QStringView streamId = path.sliced(last + 1, idEnd - last - 1);
  const qsizetype kindStart = user > 0 ? path.lastIndexOf(u'/', user - 1) : -1;
  if (kindStart >= 0) {
    const QStringView kind = path.sliced(kindStart + 1, user - kindStart - 1);
    if (isKindName(kind)) {
      return XtreamPathMatch{kind, streamId, extension};
    }
  }
  return XtreamPathMatch{{}, streamId, extension};
}

std::optional<EpisodeMatch> matchEpisode(QStringView title) {
  // The series name is matched lazily, so the first "S" that completes the pattern wins; its name
  // ends where the run of separators before that "S" starts, and it may hold no line terminator.
  std::optional<Terminators> terminators;  // found when first needed
  for (qsizetype at = 0; at + 1 < title.size(); ++at) {
    const char16_t c = title[at].unicode();
    if ((c != u's' && c != u'S') || !isDigit(title[at + 1].unicode()) ||
        (at > 0 && isWordChar(title[at - 1].unicode()))) {
      continue;
    }
    qsizetype nameEnd = at;
    while (nameEnd > 0 && isOuterSeparator(title[nameEnd - 1].unicode())) {
      --nameEnd;
    }
    if (!terminators) {
      terminators.emplace(title);
    }
    if (nameEnd > terminators->first) {
      return std::nullopt;  // so would every later name
    }
    if (std::optional<EpisodeMatch> match = marksAfter(title, at + 1, *terminators)) {
      match->seriesName = title.first(nameEnd);
      return match;
    }
  }
  return std::nullopt;
}

std::optional<int> yearClosing(QStringView title) {
  qsizetype end = title.size();
  while (end > 0 && isPatternSpace(title[end - 1].unicode())) {
    --end;
  }
  if (end > 0 && (title[end - 1] == u')' || title[end - 1] == u']')) {
    --end;
  }
  if (end < 5) {
    return std::nullopt;
  }
  const QStringView year = title.sliced(end - 4, 4);
  const char16_t before = title[end - 5].unicode();
  const bool opens = before == u'(' || before == u'[' || before == u'-' || isPatternSpace(before);
  const bool century = (year[0] == u'1' && year[1] == u'9') || (year[0] == u'2' && year[1] == u'0');
  if (!opens || !century || !isDigit(year[2].unicode()) || !isDigit(year[3].unicode())) {
    return std::nullopt;
  }
  return decimal(year);
}

}  // namespace zelvo
