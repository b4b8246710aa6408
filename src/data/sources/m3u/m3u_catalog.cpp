#include "data/sources/m3u/m3u_catalog.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <array>
#include <limits>
#include <string_view>
#include <utility>

#include "data/core/ids.h"
#include "data/core/white_space.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// Character classes spelled out so that the patterns mean the same on every engine: white space
// as `isPatternSpace` knows it, and any character but a line terminator.
#define ZELVO_SPACE \
  u"\\t-\\r "       \
  u"\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}\\x{feff}"
#define ZELVO_ANY u"[^\\n\\r\\x{2028}\\x{2029}]"

// The path of an Xtream stream address: [kind/]user/password/id[.extension].
const QRegularExpression& xtreamPath() {
  thread_local const QRegularExpression pattern(
      uR"(/(?:(live|movie|series)/)?[^/]+/[^/]+/(\d+)(?:\.(\w+))?\z)"_s);
  return pattern;
}

// "Show S01E02 Pilot", "Show - s1.e10", ...: series name, season, episode, episode title.
const QRegularExpression& episodePattern() {
  thread_local const QRegularExpression pattern(
      u"^(" ZELVO_ANY u"*?)[" ZELVO_SPACE u"._\\-:|]*\\b[sS](\\d{1,2})[" ZELVO_SPACE
      u"._\\-]*[eE](\\d{1,4})\\b[" ZELVO_SPACE u"._\\-:|]*(" ZELVO_ANY u"*)\\z"_s);
  return pattern;
}

// A year closing a title: "Film (1999)", "Film [2012]", "Film - 2020".
const QRegularExpression& yearPattern() {
  thread_local const QRegularExpression pattern(
      u"[(\\[" ZELVO_SPACE u"\\-]((?:19|20)\\d\\d)[)\\]]?[" ZELVO_SPACE u"]*\\z"_s);
  return pattern;
}

#undef ZELVO_SPACE
#undef ZELVO_ANY

constexpr std::array<std::u16string_view, 12> kVideoExtensions{u"mp4",  u"mkv",  u"avi", u"mov",
                                                               u"m4v",  u"webm", u"wmv", u"mpg",
                                                               u"mpeg", u"divx", u"flv", u"3gp"};

enum class EntryKind { live, movie, episode };

std::optional<QString> attribute(const M3uEntry& entry, const QString& key) {
  const auto found = entry.attributes.constFind(key);
  return found == entry.attributes.constEnd() ? std::nullopt : std::optional(*found);
}

std::optional<QString> firstAttribute(const M3uEntry& entry, const QString& key,
                                      const QString& fallbackKey) {
  auto value = attribute(entry, key);
  return value ? value : attribute(entry, fallbackKey);
}

// How hash inputs write a text that may be absent.
QString orNull(const std::optional<QString>& text) {
  return text.value_or(u"null"_s);
}

// A stable id from the pieces of a hash input, joined by the caller.
QString hashId(const QString& input) {
  return stableId(input);
}

// An integer written in decimal or, after "0x", in hexadecimal, with an optional sign and
// surrounding white space; none for anything else or a value beyond 64 bits.
std::optional<qint64> parseInteger(QStringView text) {
  text = trimmed(text);
  const bool negative = text.startsWith(u'-');
  if (negative || text.startsWith(u'+')) {
    text = text.sliced(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) {
    base = 16;
    text = text.sliced(2);
  }
  if (text.isEmpty()) {
    return std::nullopt;
  }
  const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
  quint64 magnitude = 0;
  for (const QChar c : text) {
    const int digit = c.unicode() < 0x80 ? QChar::fromLatin1(char(c.unicode())).digitValue() : -1;
    const int hex = base == 16 && digit < 0 ? QStringView(u"abcdef").indexOf(c.toLower()) : -1;
    const int value = digit >= 0 ? digit : (hex >= 0 ? hex + 10 : -1);
    if (value < 0 || magnitude > (limit - quint64(value)) / quint64(base)) {
      return std::nullopt;
    }
    magnitude = magnitude * quint64(base) + quint64(value);
  }
  return negative ? qint64(0 - magnitude) : qint64(magnitude);
}

// The path of an address: after the scheme and authority, before the query and fragment.
QStringView pathOf(QStringView url) {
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

std::optional<QString> extensionOf(QStringView path, const QRegularExpressionMatch& xtream) {
  if (xtream.hasMatch() && xtream.hasCaptured(3)) {
    return xtream.captured(3).toLower();
  }
  const qsizetype dot = path.lastIndexOf(u'.');
  if (dot > path.lastIndexOf(u'/') && dot < path.size() - 1) {
    return path.sliced(dot + 1).toString().toLower();
  }
  return std::nullopt;
}

bool isVideoExtension(const QString& extension) {
  for (const std::u16string_view known : kVideoExtensions) {
    if (QStringView(known) == extension) {
      return true;
    }
  }
  return false;
}

// What the address and attributes of one entry say about it.
struct EntryFacts {
  std::optional<QString> pathKind;  // "live", "movie" or "series" from an Xtream path
  std::optional<QString> streamId;  // the Xtream stream id
  std::optional<QString> extension;
  std::optional<QString> type;  // tvg-type, lower case
  QRegularExpressionMatch episode;
  std::optional<QString> logo;

  static EntryFacts of(const M3uEntry& entry) {
    const QStringView path = pathOf(entry.url);
    const QRegularExpressionMatch xtream = xtreamPath().match(path);
    EntryFacts facts;
    if (xtream.hasMatch()) {
      if (xtream.hasCaptured(1)) {
        facts.pathKind = xtream.captured(1);
      }
      facts.streamId = xtream.captured(2);
    }
    facts.extension = extensionOf(path, xtream);
    if (const auto type = attribute(entry, u"tvg-type"_s)) {
      facts.type = type->toLower();
    }
    facts.episode = episodePattern().match(entry.title);
    facts.logo = firstAttribute(entry, u"tvg-logo"_s, u"logo"_s);
    return facts;
  }

  EntryKind kind() const {
    const bool isEpisode = episode.hasMatch();
    if (pathKind == u"series" || type == u"series") {
      return EntryKind::episode;
    }
    if (pathKind == u"movie" || type == u"movie" || type == u"vod") {
      return isEpisode ? EntryKind::episode : EntryKind::movie;
    }
    if (pathKind == u"live" || type == u"live" || !extension) {
      return EntryKind::live;
    }
    if (isVideoExtension(*extension)) {
      return isEpisode ? EntryKind::episode : EntryKind::movie;
    }
    return EntryKind::live;
  }
};

std::optional<int> yearIn(const QString& title) {
  const QRegularExpressionMatch match = yearPattern().match(title);
  return match.hasMatch() ? std::optional(match.capturedView(1).toInt()) : std::nullopt;
}

QString contentKindName(ContentKind kind) {
  return QStringView(EnumNames<ContentKind>::values[size_t(kind)]).toString();
}

class CatalogBuilder {
 public:
  void add(const M3uEntry& entry, int position) {
    const EntryFacts facts = EntryFacts::of(entry);
    switch (facts.kind()) {
      case EntryKind::live:
        addChannel(entry, facts, position);
        return;
      case EntryKind::movie:
        addMovie(entry, facts, position);
        return;
      case EntryKind::episode:
        addEpisode(entry, facts);
        return;
    }
  }

  CatalogSnapshot finish(QList<QString> epgUrls) && {
    return {std::move(categories_), std::move(channels_), std::move(movies_),
            std::move(series_),     std::move(episodes_), std::move(epgUrls)};
  }

 private:
  void addChannel(const M3uEntry& entry, const EntryFacts& facts, int position) {
    const QString id = facts.streamId
                           ? u"l"_s + *facts.streamId
                           : hashId(u"live|"_s + entry.title + u'|' + orNull(entry.group) + u'|' +
                                    orNull(attribute(entry, u"tvg-id"_s)));
    std::optional<QString> epgId;
    if (const auto tvgId = attribute(entry, u"tvg-id"_s)) {
      const QString lowered = trimmed(*tvgId).toLower();
      if (!lowered.isEmpty()) {
        epgId = lowered;
      }
    }
    const auto number =
        parseInteger(firstAttribute(entry, u"tvg-chno"_s, u"channel-number"_s).value_or(QString()));
    const auto catchup =
        parseInteger(firstAttribute(entry, u"catchup-days"_s, u"timeshift"_s).value_or(QString()));
    const bool catchupFits = catchup && *catchup >= std::numeric_limits<int>::min() &&
                             *catchup <= std::numeric_limits<int>::max();
    channels_.append({unique(id), entry.title, number, facts.logo,
                      categoryFor(ContentKind::live, entry.group), std::move(epgId), entry.url,
                      entry.headers, catchupFits ? int(*catchup) : 0, position, std::nullopt});
  }

  void addMovie(const M3uEntry& entry, const EntryFacts& facts, int position) {
    const QString id = facts.streamId
                           ? u"m"_s + *facts.streamId
                           : hashId(u"movie|"_s + entry.title + u'|' + orNull(entry.group));
    movies_.append({unique(id), entry.title, facts.logo, std::nullopt, yearIn(entry.title),
                    std::nullopt, categoryFor(ContentKind::movie, entry.group), facts.extension,
                    entry.url, position});
  }

  void addEpisode(const M3uEntry& entry, const EntryFacts& facts) {
    const QRegularExpressionMatch& match = facts.episode;
    QString seriesName = trimmed(match.hasMatch() ? match.captured(1) : entry.title);
    if (seriesName.isEmpty()) {
      seriesName = entry.group.value_or(entry.title);
    }
    const QString seriesId = hashId(u"series|"_s + seriesName + u'|' + orNull(entry.group));
    if (!seriesIds_.contains(seriesId)) {
      seriesIds_.insert(seriesId);
      CatalogSeries series{.id = seriesId, .name = seriesName, .cover = facts.logo};
      series.categoryId = categoryFor(ContentKind::series, entry.group);
      series.sortIndex = int(series_.size());
      series_.append(std::move(series));
    }
    const int season = match.hasMatch() ? match.capturedView(2).toInt() : 1;
    const int number = match.hasMatch() ? match.capturedView(3).toInt() : 0;
    const QString id = facts.streamId
                           ? u"e"_s + *facts.streamId
                           : hashId(u"episode|"_s + seriesId + u'|' + QString::number(season) +
                                    u'|' + QString::number(number) + u'|' + entry.title);
    const QString episodeTitle = match.hasMatch() ? trimmed(match.captured(4)) : QString();
    CatalogEpisode episode{.id = unique(id),
                           .seriesId = seriesId,
                           .season = season,
                           .episode = number,
                           .title = episodeTitle.isEmpty() ? entry.title : episodeTitle};
    episode.containerExt = facts.extension;
    episode.streamUrl = entry.url;
    episode.still = facts.logo;
    episodes_.append(std::move(episode));
  }

  // Channels, movies and episodes share one set of ids; a repeated id gets "~2", "~3", ...
  QString unique(const QString& id) {
    if (!usedIds_.contains(id)) {
      usedIds_.insert(id);
      return id;
    }
    // Every suffix below the remembered one is taken already, so hostile playlists repeating
    // one entry many times stay linear.
    int suffix = nextSuffix_.value(id, 2);
    QString candidate = id + u'~' + QString::number(suffix);
    while (usedIds_.contains(candidate)) {
      candidate = id + u'~' + QString::number(++suffix);
    }
    nextSuffix_.insert(id, suffix + 1);
    usedIds_.insert(candidate);
    return candidate;
  }

  std::optional<QString> categoryFor(ContentKind kind, const std::optional<QString>& group) {
    if (!group) {
      return std::nullopt;
    }
    QString id = hashId(contentKindName(kind) + u'|' + *group);
    if (!categoryIds_.contains(id)) {
      categoryIds_.insert(id);
      categories_.append({id, kind, *group, int(categories_.size()), looksAdult(*group)});
    }
    return id;
  }

  QList<CatalogCategory> categories_;
  QSet<QString> categoryIds_;
  QList<CatalogChannel> channels_;
  QList<CatalogMovie> movies_;
  QList<CatalogSeries> series_;
  QSet<QString> seriesIds_;
  QList<CatalogEpisode> episodes_;
  QSet<QString> usedIds_;
  QHash<QString, int> nextSuffix_;
};

}  // namespace

CatalogSnapshot buildM3uCatalog(const M3uPlaylist& playlist) {
  CatalogBuilder builder;
  int position = 0;
  for (const M3uEntry& entry : playlist.entries) {
    builder.add(entry, ++position);
  }
  return std::move(builder).finish(playlist.epgUrls);
}

CatalogSnapshot parseM3uCatalog(const QByteArray& bytes) {
  return buildM3uCatalog(M3uParser::parse(bytes));
}

}  // namespace zelvo
