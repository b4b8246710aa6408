#include "data/sources/xtream/xtream_parsers.h"

#include <QDate>
#include <QDateTime>
#include <QFuture>
#include <QStringList>
#include <QStringView>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QtNumeric>
#include <algorithm>
#include <array>
#include <concepts>
#include <exception>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/failure/failure.h"
#include "core/json/json_readers.h"
#include "core/json/json_value.h"
#include "data/core/fitting_int.h"
#include "data/core/ids.h"
#include "data/models/catalog_text.h"
#include "data/sources/xtream/xtream_json.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// An object read by key: a whole JsonObject, or the members that a list reader picked.
template <typename Object>
concept Members = requires(const Object& object, QStringView key) {
  { object[key] } -> std::same_as<const JsonValue&>;
};

// A rating on the scale 0 to 10: "rating" (taken as a percentage above 10), else twice
// "rating_5based"; zero and negative values count as absent.
template <Members Object>
std::optional<double> rating10(const Object& object) {
  if (const std::optional<double> rating = jDouble(object[u"rating"]); rating && *rating > 0) {
    return *rating > 10 ? *rating / 10 : *rating;
  }
  if (const std::optional<double> rating5 = jDouble(object[u"rating_5based"]);
      rating5 && *rating5 > 0) {
    return *rating5 * 2;
  }
  return std::nullopt;
}

// Seconds of a duration written as "h:m:s", "m:s" or "s"; none when they do not fit 64 bits.
std::optional<qint64> hms(const std::optional<QString>& text) {
  if (!text) {
    return std::nullopt;
  }
  qint64 total = 0;
  for (const QString& part : text->split(u':')) {
    const std::optional<qint64> value = jInt(JsonValue(part));
    if (!value || qMulOverflow(total, qint64{60}, &total) || qAddOverflow(total, *value, &total)) {
      return std::nullopt;
    }
  }
  return total;
}

// A year in round or square brackets at the very end of a title, as in "Heat (1995)"; only ASCII
// white space may follow it. This is the pattern [\(\[]((?:19|20)\d\d)[\)\]]\s*$ without the cost
// of a regular expression for every movie of a list.
std::optional<int> yearInTitle(QStringView name) {
  const auto isSpace = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
  const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
  qsizetype end = name.size();
  while (end > 0 && isSpace(name[end - 1])) {
    --end;
  }
  if (end < 6) {
    return std::nullopt;
  }
  const QStringView bracketed = name.sliced(end - 6, 6);
  const QStringView year = bracketed.sliced(1, 4);
  const bool opens = bracketed[0] == u'(' || bracketed[0] == u'[';
  const bool closes = bracketed[5] == u')' || bracketed[5] == u']';
  const bool century = year.startsWith(u"19") || year.startsWith(u"20");
  if (!opens || !closes || !century || !isDigit(year[2]) || !isDigit(year[3])) {
    return std::nullopt;
  }
  return year.toInt();
}

// jInt of a value that a record keeps in 32 bits; none when it does not fit, never a wrapped value.
std::optional<int> jInt32(const JsonValue& value) {
  return fittingInt(jInt(value));
}

std::optional<qint64> durationOf(const JsonObject& info) {
  if (const std::optional<qint64> seconds = jInt(info[u"duration_secs"])) {
    return seconds;
  }
  return hms(jStr(info[u"duration"]));
}

// An ISO 8601 date or date-time; a space may stand for the "T", and a time without zone is local.
std::optional<QDateTime> isoInstant(std::optional<QString> text) {
  if (!text) {
    return std::nullopt;
  }
  if (text->size() > 10 && text->at(10) == u' ') {
    (*text)[10] = u'T';
  }
  QDateTime instant = QDateTime::fromString(*text, Qt::ISODateWithMs);
  if (!instant.isValid()) {
    const QDate date = QDate::fromString(*text, Qt::ISODate);
    if (!date.isValid()) {
      return std::nullopt;
    }
    instant = date.startOfDay();
  }
  return instant.toUTC();
}

template <typename Optional>
Optional orElse(Optional first, Optional second) {
  return first ? first : second;
}

// A text from the server as `clean` leaves it; none when nothing is left.
std::optional<QString> jCleaned(const JsonValue& value, QString (*clean)(const QString&)) {
  const std::optional<QString> text = jStr(value);
  QString kept = text ? clean(*text) : QString();
  return kept.isEmpty() ? std::nullopt : std::optional(std::move(kept));
}

// A name or title (catalogLine) and a description (catalogProse).
std::optional<QString> jLine(const JsonValue& value) {
  return jCleaned(value, &catalogLine);
}
std::optional<QString> jProse(const JsonValue& value) {
  return jCleaned(value, &catalogProse);
}

// The items of a list answer take a few hundred bytes each. Room for one record per this many
// bytes spares growing the list for most answers; where items are larger, the room left over is
// address space only, as its pages are never touched.
constexpr qsizetype kAnswerBytesPerRecord = 256;

// Answers from this size on are read in runs of consecutive items on several threads at once, if
// they hold enough items; smaller ones cost less read item by item on the calling thread. A few
// runs for each thread let the calling thread join the first runs while the last are read.
constexpr qsizetype kRunsFromBytes = qsizetype(1) << 20;
constexpr qsizetype kMinItemsPerRun = 1024;
constexpr qsizetype kRunsPerThread = 4;

// Room for the records of `items` items of an answer of `bytes` bytes.
qsizetype roomFor(qsizetype items, qsizetype bytes) {
  return qMin(items, bytes / kAnswerBytesPerRecord);
}

// What takes each list item: the record `read` makes of it, numbered by its place in `records`,
// joins them; an item that gives no record is passed over.
template <typename Record, typename Read>
auto appendingTo(QList<Record>& records, const Read& read) {
  return [&records, &read](const JsonPickedMembers& element) {
    if (std::optional<Record> record = read(element, int(records.size()))) {
      records.append(std::move(*record));
    }
  };
}

// Reads every element of a list answer as an object of the members in `keys`, keeping the records
// that `read` makes and numbering them in order.
template <typename Record, typename Read>
QList<Record> readItemByItem(const QByteArray& bytes, std::span<const QLatin1StringView> keys,
                             const Read& read) {
  QList<Record> records;
  records.reserve(bytes.size() / kAnswerBytesPerRecord);
  forEachXtreamListItem(bytes, keys, appendingTo(records, read));
  return records;
}

// Reads a list answer as readItemByItem() does, in runs of consecutive items on the workers of a
// pool of its own: the readers themselves run on a worker of the global pool, and waiting there
// for work queued behind busy workers could wait for ever. Each run numbers its records from 0;
// they are numbered on as the runs are joined in order. The runs share nothing but the answer,
// which they only read.
template <typename Record, typename Read>
QList<Record> readInRuns(const QByteArray& bytes, std::span<const QLatin1StringView> keys,
                         const Read& read) {
  QList<Record> records;
  withXtreamListItems(bytes, [&](const JsonListItems& items) {
    const qsizetype threads = QThread::idealThreadCount();
    const qsizetype count =
        qBound(qsizetype(1), items.size() / kMinItemsPerRun, threads * kRunsPerThread);
    std::vector<QList<Record>> runs(static_cast<std::size_t>(count));
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(count));
    // Made after what the runs write to, so that it waits for them before that goes.
    QThreadPool pool;
    pool.setMaxThreadCount(int(qMin(count, threads)));
    std::vector<QFuture<void>> finished;
    for (qsizetype run = 0; run < count; ++run) {
      finished.push_back(QtConcurrent::run(&pool, [&, run] {
        QList<Record>& runRecords = runs[std::size_t(run)];
        const qsizetype first = items.size() * run / count;
        const qsizetype last = items.size() * (run + 1) / count;
        runRecords.reserve(roomFor(last - first, bytes.size() / count));
        try {
          items.read(first, last, keys, appendingTo(runRecords, read));
        } catch (...) {
          failures[std::size_t(run)] = std::current_exception();
        }
      }));
    }
    records.reserve(roomFor(items.size(), bytes.size()));
    for (qsizetype run = 0; run < count; ++run) {
      finished[std::size_t(run)].waitForFinished();
      if (failures[std::size_t(run)]) {
        std::rethrow_exception(failures[std::size_t(run)]);
      }
      const int offset = int(records.size());
      for (Record& record : runs[std::size_t(run)]) {
        record.sortIndex += offset;
        records.append(std::move(record));
      }
      runs[std::size_t(run)] = QList<Record>();
    }
  });
  return records;
}

template <typename Record, typename Read>
QList<Record> readList(const QByteArray& bytes, std::span<const QLatin1StringView> keys,
                       Read read) {
  if (bytes.size() >= kRunsFromBytes) {
    try {
      return readInRuns<Record>(bytes, keys, read);
    } catch (const ZelvoFailure&) {
      // Read again item by item: that fails where a short answer fails.
    }
  }
  return readItemByItem<Record>(bytes, keys, read);
}

template <Members Object>
CatalogSeries seriesFrom(const Object& object, const QString& id, int sortIndex) {
  return CatalogSeries{
      .id = id,
      .name = jLine(object[u"name"]).value_or(id),
      .cover = textOrNull(jStr(object[u"cover"])),
      .backdrop = textOrNull(jFirstStr(object[u"backdrop_path"])),
      .plot = textOrNull(jProse(object[u"plot"])),
      .rating = rating10(object),
      .year = orElse(orElse(jYear(object[u"releaseDate"]), jYear(object[u"release_date"])),
                     jYear(object[u"year"])),
      .genre = textOrNull(jLine(object[u"genre"])),
      .updatedAt = jEpoch(object[u"last_modified"]),
      .categoryId = textOrNull(jStr(object[u"category_id"])),
      .sortIndex = sortIndex,
  };
}

// One episode group's elements: a list's elements, an object's values, or nothing.
JsonArray groupElements(const JsonValue& group) {
  return group.isArray() || group.isObject() ? jList(group) : JsonArray();
}

std::optional<CatalogEpisode> episodeFrom(const JsonObject& element, const QString& seriesId,
                                          std::optional<int> groupSeason) {
  std::optional<QString> id = jStr(element[u"id"]);
  if (!id) {
    return std::nullopt;
  }
  const JsonObject info = jMap(element[u"info"]);
  const int season = orElse(jInt32(element[u"season"]), groupSeason).value_or(1);
  const int episode = jInt32(element[u"episode_num"]).value_or(0);
  return CatalogEpisode{
      .id = std::move(*id),
      .seriesId = seriesId,
      .season = season,
      .episode = episode,
      .title = jLine(element[u"title"])
                   .value_or(u"S%1 E%2"_s.arg(QString::number(season), QString::number(episode))),
      .containerExt = textOrNull(jStr(element[u"container_extension"])),
      .streamUrl = {},
      .durationSecs = durationOf(info),
      .plot = textOrNull(jProse(info[u"plot"])),
      .still = textOrNull(jStr(info[u"movie_image"])),
      .airDate = isoInstant(orElse(jStr(info[u"releasedate"]), jStr(info[u"air_date"]))),
  };
}

QList<CatalogEpisode> episodesOf(const JsonValue& episodes, const QString& seriesId) {
  QList<CatalogEpisode> result;
  const auto addGroup = [&](const JsonValue& group, std::optional<int> season) {
    for (const JsonValue& element : groupElements(group)) {
      if (std::optional<CatalogEpisode> episode = episodeFrom(jMap(element), seriesId, season)) {
        result.append(std::move(*episode));
      }
    }
  };
  if (episodes.isObject()) {
    for (const auto& [key, group] : episodes.toObject()) {
      addGroup(group, jInt32(JsonValue(key)));
    }
  } else {
    for (const JsonValue& group : jList(episodes)) {
      addGroup(group, std::nullopt);
    }
  }
  std::stable_sort(result.begin(), result.end(), [](const auto& left, const auto& right) {
    return std::pair(left.season, left.episode) < std::pair(right.season, right.episode);
  });
  return result;
}

QList<SeasonInfo> seasonsOf(const JsonValue& seasons, const QList<CatalogEpisode>& episodes) {
  QList<SeasonInfo> result;
  for (const JsonValue& season : jList(seasons)) {
    if (const std::optional<int> number = jInt32(jMap(season)[u"season_number"])) {
      result.append(SeasonInfo{*number});
    }
  }
  if (result.isEmpty()) {
    for (const CatalogEpisode& episode : episodes) {
      if (result.isEmpty() || result.last().number != episode.season) {
        result.append(SeasonInfo{episode.season});
      }
    }
  }
  std::stable_sort(result.begin(), result.end(),
                   [](SeasonInfo left, SeasonInfo right) { return left.number < right.number; });
  return result;
}

JsonObject rootObject(const QByteArray& bytes) {
  const std::optional<JsonValue> root = decodeXtreamJson(bytes);
  return root ? jMap(*root) : JsonObject();
}

}  // namespace

QList<CatalogCategory> parseXtreamCategories(const CategoryAnswer& answer) {
  static constexpr std::array keys{"category_id"_L1, "category_name"_L1};
  const ContentKind kind = answer.second;
  return readList<CatalogCategory>(
      answer.first, keys,
      [kind](const JsonPickedMembers& element, int sortIndex) -> std::optional<CatalogCategory> {
        std::optional<QString> id = jStr(element[u"category_id"]);
        std::optional<QString> name = jLine(element[u"category_name"]);
        if (!id || !name) {
          return std::nullopt;
        }
        const bool adult = looksAdult(*name);
        return CatalogCategory{std::move(*id), kind, std::move(*name), sortIndex, adult};
      });
}

QList<CatalogChannel> parseXtreamLiveStreams(const QByteArray& bytes) {
  static constexpr std::array keys{
      "stream_id"_L1,   "name"_L1,           "num"_L1,        "stream_icon"_L1,
      "category_id"_L1, "epg_channel_id"_L1, "tv_archive"_L1, "tv_archive_duration"_L1,
      "added"_L1,
  };
  return readList<CatalogChannel>(
      bytes, keys,
      [](const JsonPickedMembers& element, int sortIndex) -> std::optional<CatalogChannel> {
        std::optional<QString> id = jStr(element[u"stream_id"]);
        if (!id) {
          return std::nullopt;
        }
        const bool archived = jInt(element[u"tv_archive"]) == 1;
        const std::optional<QString> epgId = jStr(element[u"epg_channel_id"]);
        return CatalogChannel{
            .id = *id,
            .name = jLine(element[u"name"]).value_or(*id),
            .number = jInt(element[u"num"]),
            .logo = textOrNull(jStr(element[u"stream_icon"])),
            .categoryId = textOrNull(jStr(element[u"category_id"])),
            .epgId = epgId ? Utf8Text(epgId->toLower()) : Utf8Text(),
            .streamUrl = {},
            .headers = std::nullopt,
            .catchupDays = archived ? jInt32(element[u"tv_archive_duration"]).value_or(0) : 0,
            .sortIndex = sortIndex,
            .addedAt = jEpoch(element[u"added"]),
        };
      });
}

QList<CatalogMovie> parseXtreamVodStreams(const QByteArray& bytes) {
  static constexpr std::array keys{
      "stream_id"_L1,     "name"_L1,
      "stream_icon"_L1,   "rating"_L1,
      "rating_5based"_L1, "year"_L1,
      "releaseDate"_L1,   "added"_L1,
      "category_id"_L1,   "container_extension"_L1,
  };
  return readList<CatalogMovie>(
      bytes, keys,
      [](const JsonPickedMembers& element, int sortIndex) -> std::optional<CatalogMovie> {
        std::optional<QString> id = jStr(element[u"stream_id"]);
        if (!id) {
          return std::nullopt;
        }
        QString name = jLine(element[u"name"]).value_or(*id);
        std::optional<int> year = orElse(
            orElse(jYear(element[u"year"]), jYear(element[u"releaseDate"])), yearInTitle(name));
        return CatalogMovie{
            .id = std::move(*id),
            .name = std::move(name),
            .poster = textOrNull(jStr(element[u"stream_icon"])),
            .rating = rating10(element),
            .year = year,
            .addedAt = jEpoch(element[u"added"]),
            .categoryId = textOrNull(jStr(element[u"category_id"])),
            .containerExt = textOrNull(jStr(element[u"container_extension"])),
            .streamUrl = {},
            .sortIndex = sortIndex,
        };
      });
}

QList<CatalogSeries> parseXtreamSeriesList(const QByteArray& bytes) {
  // The id and the members that seriesFrom() reads.
  static constexpr std::array keys{
      "series_id"_L1, "name"_L1,          "cover"_L1,       "backdrop_path"_L1, "plot"_L1,
      "rating"_L1,    "rating_5based"_L1, "releaseDate"_L1, "release_date"_L1,  "year"_L1,
      "genre"_L1,     "last_modified"_L1, "category_id"_L1,
  };
  return readList<CatalogSeries>(
      bytes, keys,
      [](const JsonPickedMembers& element, int sortIndex) -> std::optional<CatalogSeries> {
        const std::optional<QString> id = jStr(element[u"series_id"]);
        if (!id) {
          return std::nullopt;
        }
        return seriesFrom(element, *id, sortIndex);
      });
}

MovieDetails parseXtreamVodInfo(const QByteArray& bytes) {
  const JsonObject info = jMap(rootObject(bytes)[u"info"]);
  return MovieDetails{
      .plot = textOrNull(orElse(jProse(info[u"plot"]), jProse(info[u"description"]))),
      .cast = textOrNull(orElse(jLine(info[u"cast"]), jLine(info[u"actors"]))),
      .director = textOrNull(jLine(info[u"director"])),
      .genre = textOrNull(jLine(info[u"genre"])),
      .durationSecs = durationOf(info),
      .backdrop = textOrNull(jFirstStr(info[u"backdrop_path"])),
      .trailer = textOrNull(jStr(info[u"youtube_trailer"])),
      .releaseDate = textOrNull(orElse(jStr(info[u"releasedate"]), jStr(info[u"release_date"]))),
  };
}

SeriesDetails parseXtreamSeriesInfo(const SeriesInfoAnswer& answer) {
  const auto& [bytes, seriesId] = answer;
  const JsonObject root = rootObject(bytes);
  const JsonObject info = jMap(root[u"info"]);
  QList<CatalogEpisode> episodes = episodesOf(root[u"episodes"], seriesId);
  QList<SeasonInfo> seasons = seasonsOf(root[u"seasons"], episodes);
  return SeriesDetails{
      .series = seriesFrom(info, seriesId, 0),
      .seasons = std::move(seasons),
      .episodes = std::move(episodes),
      .cast = textOrNull(jLine(info[u"cast"])),
      .director = textOrNull(jLine(info[u"director"])),
      .trailer = textOrNull(jStr(info[u"youtube_trailer"])),
  };
}

}  // namespace zelvo
