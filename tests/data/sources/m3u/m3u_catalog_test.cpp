#include "data/sources/m3u/m3u_catalog.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>
#include <string>

#include "core/failure/failure.h"
#include "data/core/ids.h"
#include "support/failure_summary.h"
#include "support/file_contents.h"
#include "support/utf8_text_printer.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

M3uEntry entry(const QString& title, const QString& url, M3uAttributes attributes = {},
               std::optional<QString> group = std::nullopt) {
  return {title, url, std::move(attributes), std::move(group), std::nullopt};
}

CatalogSnapshot build(QList<M3uEntry> entries) {
  return buildM3uCatalog({std::move(entries), {}});
}

QString writeFile(const QTemporaryDir& dir, const QByteArray& bytes) {
  const QString path = dir.filePath(u"playlist.m3u"_s);
  testing::writeFileContents(path, bytes);
  return path;
}

std::string failureOf(const std::function<void()>& parse) {
  try {
    parse();
  } catch (const ZelvoFailure& failure) {
    return testing::summary(failure);
  }
  return "parsed";
}

// A playlist of some megabytes, so that it is read in several stretches and parts: groups set by
// #EXTGRP lines far apart, entries repeated far apart, a series running through all of it.
QByteArray bigPlaylist(int entries) {
  QByteArray text = "#EXTM3U url-tvg=\"http://g/a.xml\"\n#EXTGRP:First\n";
  for (int at = 0; at < entries; ++at) {
    const QByteArray n = QByteArray::number(at % 20000);
    if (at % 12007 == 0) {
      text += "#EXTGRP:Group " + QByteArray::number(at / 12007 % 2) + "\n";
    }
    if (at % 7 == 0) {
      text += "#EXTVLCOPT:http-user-agent=Agent " + QByteArray::number(at % 3) + "\n";
    }
    switch (at % 5) {
      case 0:
        text += "#EXTINF:-1 tvg-id=\"c" + n + ".tv\" tvg-logo=\"http://l/" + n + ".png\",Channel " +
                n + "\nhttp://s/chan/" + n + ".m3u8\n";
        break;
      case 1:
        text +=
            "#EXTINF:-1 group-title=\"Films\",Film " + n + " (1999)\nhttp://s/f/" + n + ".mkv\n";
        break;
      case 2:
        text += "#EXTINF:-1 group-title=\"Shows\",Long Show S01E" + QByteArray::number(at % 9999) +
                " Part\nhttp://s/shows/" + n + ".mp4\n";
        break;
      case 3:
        text += "#EXTINF:-1,Live " + n + "\nhttp://s/live/u/p/" + n + ".ts|Referer=r%20" + n + "\n";
        break;
      default:
        text += "#EXTINF:-1 tvg-type=series,Serial " + QByteArray::number(at % 40) + " S02E0" +
                QByteArray::number(at % 9) + "\nhttp://s/series/u/p/" + n + ".mp4\n";
    }
  }
  return text;
}

TEST(M3uCatalogTest, ClassifiesEntriesByPathTypeAndExtension) {
  struct Case {
    QString title;
    QString url;
    M3uAttributes attributes;
    const char* kind;
  };
  const Case cases[] = {
      {u"News"_s, u"http://s/live/u/p/123.ts"_s, {}, "live"},
      {u"Show S01E02"_s, u"http://s/live/u/p/5.ts"_s, {}, "live"},
      {u"Film"_s, u"http://s/movie/u/p/77.mkv"_s, {}, "movie"},
      {u"Show S01E02 Pilot"_s, u"http://s/movie/u/p/77.mkv"_s, {}, "episode"},
      {u"Anything"_s, u"http://s/series/u/p/9.mp4"_s, {}, "episode"},
      {u"Anything"_s, u"http://s/x.ts"_s, {{u"tvg-type"_s, u"SERIES"_s}}, "episode"},
      {u"Film"_s, u"http://s/x.ts"_s, {{u"tvg-type"_s, u"vod"_s}}, "movie"},
      {u"Film"_s, u"http://s/x.mp4"_s, {{u"tvg-type"_s, u"live"_s}}, "live"},
      {u"Film"_s, u"http://s/a/b/c"_s, {}, "live"},
      {u"Film"_s, u"http://s/film.MKV?token=1.ts"_s, {}, "movie"},
      {u"Show - S1E10"_s, u"http://s/x.mp4"_s, {}, "episode"},
      {u"Podcast"_s, u"http://s/x.mp3"_s, {}, "live"},
      {u"Film"_s, u"http://s/dir.mp4/stream"_s, {}, "live"},
      {u"Film"_s, u"/local/film.webm"_s, {}, "movie"},
  };
  for (const auto& [title, url, attributes, kind] : cases) {
    SCOPED_TRACE(url.toStdString() + " " + title.toStdString());
    const CatalogSnapshot catalog = build({entry(title, url, attributes)});
    const std::string actual = !catalog.channels.isEmpty() ? "live"
                               : !catalog.movies.isEmpty() ? "movie"
                                                           : "episode";
    EXPECT_EQ(actual, kind);
    EXPECT_EQ(catalog.channels.size() + catalog.movies.size() + catalog.episodes.size(), 1);
  }
}

TEST(M3uCatalogTest, BuildsAChannelFromItsAttributes) {
  const CatalogSnapshot catalog = build({
      entry(u"BBC"_s, u"http://s/bbc.m3u8"_s,
            {{u"tvg-id"_s, u" BBC1.uk "_s},
             {u"tvg-chno"_s, u"101"_s},
             {u"tvg-logo"_s, u"http://l/b.png"_s},
             {u"logo"_s, u"http://l/other.png"_s},
             {u"catchup-days"_s, u"7"_s}},
            u"News"_s),
      entry(u"Two"_s, u"http://s/live/u/p/2.ts"_s,
            {{u"tvg-chno"_s, u"x"_s},
             {u"channel-number"_s, u"5"_s},
             {u"timeshift"_s, u"3"_s},
             {u"logo"_s, u"http://l/2.png"_s}}),
  });

  ASSERT_EQ(catalog.channels.size(), 2);
  const CatalogChannel expected{stableId(u"live|BBC|News| BBC1.uk "_s),
                                u"BBC"_s,
                                101,
                                u"http://l/b.png"_s,
                                stableId(u"live|News"_s),
                                u"bbc1.uk"_s,
                                u"http://s/bbc.m3u8"_s,
                                std::nullopt,
                                7,
                                1,
                                std::nullopt};
  EXPECT_EQ(catalog.channels[0], expected);
  EXPECT_EQ(catalog.channels[1].id, u"l2"_s);
  EXPECT_EQ(catalog.channels[1].number, std::nullopt);  // tvg-chno wins even when not a number
  EXPECT_EQ(catalog.channels[1].catchupDays, 3);
  EXPECT_EQ(catalog.channels[1].logo, u"http://l/2.png"_s);
  EXPECT_TRUE(catalog.channels[1].categoryId.isNull());
  EXPECT_TRUE(catalog.channels[1].epgId.isNull());
  EXPECT_EQ(catalog.channels[1].sortIndex, 2);
}

// Channel numbers keep all 64 bits; catch-up days, kept in 32 bits, only a value that fits, else
// 0, never a wrapped value.
TEST(M3uCatalogTest, ReadsNumbersLikeIntegerLiterals) {
  struct Case {
    QString text;
    std::optional<qint64> number;
    int catchupDays;
  };
  const Case cases[] = {
      {u"42"_s, 42, 42},
      {u"+7"_s, 7, 7},
      {u"-3"_s, -3, -3},
      {u"0x1F"_s, 31, 31},
      {u"0xfF"_s, 255, 255},
      {u"12a"_s, {}, 0},
      {u"4.5"_s, {}, 0},
      {u""_s, {}, 0},
      {u"1 2"_s, {}, 0},
      {u"2147483647"_s, 2147483647, 2147483647},
      {u"-2147483648"_s, -2147483647 - 1, -2147483647 - 1},
      {u"2147483648"_s, 2147483648, 0},
      {u"4294967303"_s, 4294967303, 0},
      {u"-2147483649"_s, -2147483649, 0},
      {u"9223372036854775807"_s, 9223372036854775807, 0},
      {u"99999999999999999999"_s, {}, 0},
  };
  for (const auto& [text, number, catchupDays] : cases) {
    SCOPED_TRACE(text.toStdString());
    const CatalogSnapshot catalog =
        build({entry(u"C"_s, u"http://s/c"_s, {{u"tvg-chno"_s, text}, {u"catchup-days"_s, text}})});
    EXPECT_EQ(catalog.channels[0].number, number);
    EXPECT_EQ(catalog.channels[0].catchupDays, catchupDays);
  }
}

TEST(M3uCatalogTest, BuildsMoviesWithYearAndExtension) {
  const CatalogSnapshot catalog = build({
      entry(u"Heat (1995)"_s, u"http://s/heat.MP4"_s, {{u"tvg-logo"_s, u"p.jpg"_s}}, u"Films"_s),
      entry(u"Alien"_s, u"http://s/movie/u/p/77.mkv"_s),
      entry(u"Old [1899]"_s, u"http://s/old.avi"_s),
      entry(u"New - 2021 "_s, u"http://s/new.avi"_s),
  });

  ASSERT_EQ(catalog.movies.size(), 4);
  const CatalogMovie expected{stableId(u"movie|Heat (1995)|Films"_s),
                              u"Heat (1995)"_s,
                              u"p.jpg"_s,
                              std::nullopt,
                              1995,
                              std::nullopt,
                              stableId(u"movie|Films"_s),
                              u"mp4"_s,
                              u"http://s/heat.MP4"_s,
                              1};
  EXPECT_EQ(catalog.movies[0], expected);
  EXPECT_EQ(catalog.movies[1].id, u"m77"_s);
  EXPECT_EQ(catalog.movies[1].containerExt, u"mkv"_s);
  EXPECT_EQ(catalog.movies[2].year, std::nullopt);
  EXPECT_EQ(catalog.movies[3].year, 2021);
}

TEST(M3uCatalogTest, GroupsEpisodesIntoSeriesCreatedByTheFirstEpisode) {
  const CatalogSnapshot catalog = build({
      entry(u"Show S01E02 Pilot"_s, u"http://s/movie/u/p/77.mkv"_s, {{u"tvg-logo"_s, u"a.png"_s}},
            u"Drama"_s),
      entry(u"Show s1.e3"_s, u"http://s/show3.mp4"_s, {{u"tvg-logo"_s, u"b.png"_s}}, u"Drama"_s),
      entry(u"S02E01"_s, u"http://s/x.mp4"_s, {}, u"Anime"_s),
      entry(u"Loose"_s, u"http://s/loose.ts"_s, {{u"tvg-type"_s, u"series"_s}}),
  });

  const QString showId = stableId(u"series|Show|Drama"_s);
  ASSERT_EQ(catalog.series.size(), 3);
  CatalogSeries show{.id = showId, .name = u"Show"_s, .cover = u"a.png"_s};
  show.categoryId = stableId(u"series|Drama"_s);
  EXPECT_EQ(catalog.series[0], show);
  EXPECT_EQ(catalog.series[1].name, u"Anime"_s);  // an empty series name falls back to the group
  EXPECT_EQ(catalog.series[1].sortIndex, 1);
  EXPECT_EQ(catalog.series[2].name, u"Loose"_s);
  EXPECT_TRUE(catalog.series[2].categoryId.isNull());

  ASSERT_EQ(catalog.episodes.size(), 4);
  CatalogEpisode pilot{
      .id = u"e77"_s, .seriesId = showId, .season = 1, .episode = 2, .title = u"Pilot"_s};
  pilot.containerExt = u"mkv"_s;
  pilot.streamUrl = u"http://s/movie/u/p/77.mkv"_s;
  pilot.still = u"a.png"_s;
  EXPECT_EQ(catalog.episodes[0], pilot);
  EXPECT_EQ(catalog.episodes[1].id,
            stableId(QString(u"episode|"_s + showId + u"|1|3|Show s1.e3"_s)));
  EXPECT_EQ(catalog.episodes[1].title, u"Show s1.e3"_s);  // no title after the marks
  EXPECT_EQ(catalog.episodes[1].still, u"b.png"_s);
  EXPECT_EQ(catalog.episodes[3].season, 1);
  EXPECT_EQ(catalog.episodes[3].episode, 0);
}

TEST(M3uCatalogTest, NumbersRepeatedIdsAcrossChannelsMoviesAndEpisodes) {
  const CatalogSnapshot catalog = build({
      entry(u"A"_s, u"http://s/a"_s, {{u"tvg-id"_s, u"a"_s}}, u"G"_s),
      entry(u"A"_s, u"http://s/b"_s, {{u"tvg-id"_s, u"a"_s}}, u"G"_s),
      entry(u"A"_s, u"http://s/c"_s, {{u"tvg-id"_s, u"a"_s}}, u"G"_s),
      entry(u"X"_s, u"http://s/live/u/p/1.ts"_s),
      entry(u"Y"_s, u"http://s/live/u/p/1.ts"_s),
      entry(u"Z"_s, u"http://s/movie/u/p/1.mp4"_s),
  });

  const QString hashed = stableId(u"live|A|G|a"_s);
  QList<QString> ids;
  for (const CatalogChannel& channel : catalog.channels) {
    ids.append(channel.id.toString());
  }
  EXPECT_EQ(ids, (QList<QString>{hashed, hashed + u"~2"_s, hashed + u"~3"_s, u"l1"_s, u"l1~2"_s}));
  EXPECT_EQ(catalog.movies[0].id, u"m1"_s);
}

TEST(M3uCatalogTest, CreatesCategoriesPerKindInOrder) {
  const CatalogSnapshot catalog = build({
      entry(u"A"_s, u"http://s/a"_s, {}, u"News"_s),
      entry(u"B"_s, u"http://s/b.mp4"_s, {}, u"News"_s),
      entry(u"C"_s, u"http://s/c"_s, {}, u"News"_s),
      entry(u"D S01E01"_s, u"http://s/d.mkv"_s, {}, u"XXX Adults"_s),
  });

  EXPECT_EQ(catalog.categories,
            (QList<CatalogCategory>{
                {stableId(u"live|News"_s), ContentKind::live, u"News"_s, 0, false},
                {stableId(u"movie|News"_s), ContentKind::movie, u"News"_s, 1, false},
                {stableId(u"series|XXX Adults"_s), ContentKind::series, u"XXX Adults"_s, 2, true},
            }));
}

TEST(M3uCatalogTest, ParsesBytesIntoTheSameCatalogOnEveryRun) {
  const QByteArray bytes =
      "\xEF\xBB\xBF#EXTM3U url-tvg=\"http://g/e.xml\"\n"
      "#EXTINF:-1 tvg-id=\"one\" group-title=\"News\",One\n"
      "#EXTVLCOPT:http-user-agent=UA\n#EXTVLCOPT:http-referrer=http://r/\n"
      "http://s/one.m3u8\n"
      "#EXTINF:-1 group-title=\"Films\",Heat (1995)\nhttp://s/heat.mp4\n";

  const CatalogSnapshot catalog =
      QtConcurrent::run([&bytes] { return parseM3uCatalog(bytes); }).result();
  EXPECT_EQ(catalog, parseM3uCatalog(bytes));
  EXPECT_EQ(catalog.epgUrls, QList<QString>{u"http://g/e.xml"_s});
  ASSERT_EQ(catalog.channels.size(), 1);
  EXPECT_EQ(catalog.channels[0].headers,
            (HeaderList{{u"User-Agent"_s, u"UA"_s}, {u"Referer"_s, u"http://r/"_s}}));
  ASSERT_EQ(catalog.movies.size(), 1);
  EXPECT_EQ(catalog.movies[0].year, 1995);
}

TEST(M3uCatalogTest, ReadsAPlaylistFileLikeItsBytes) {
  const QByteArray bytes =
      "\xEF\xBB\xBF#EXTM3U\r\n#EXTGRP:Kids\r\n#EXTINF:-1,One\r\nhttp://s/one.ts\r\n"
      "#EXTINF:-1 group-title=\"Films\",Heat (1995)\nhttp://s/heat.mp4";
  const QTemporaryDir dir;
  const QString path = writeFile(dir, bytes);

  const CatalogSnapshot catalog = parseM3uCatalogFile(path);
  EXPECT_EQ(catalog, parseM3uCatalog(bytes));
  EXPECT_EQ(catalog.channels.size(), 1);
  EXPECT_EQ(catalog.movies.size(), 1);

  QFile::remove(path);
  EXPECT_TRUE(failureOf([&] {
                parseM3uCatalogFile(path);
              }).starts_with("InvalidPlaylistFailure message=Playlist file unavailable: "));
}

TEST(M3uCatalogTest, ReadsLargePlaylistsInPiecesLikeOneWhole) {
  const QByteArray bytes = bigPlaylist(70000);
  ASSERT_GT(bytes.size(), 5 << 20);
  const CatalogSnapshot whole = buildM3uCatalog(M3uParser::parse(bytes));
  ASSERT_EQ(whole.channels.size() + whole.movies.size() + whole.episodes.size(), 70000);

  EXPECT_TRUE(parseM3uCatalog(bytes) == whole);
  const QTemporaryDir dir;
  EXPECT_TRUE(parseM3uCatalogFile(writeFile(dir, bytes)) == whole);
  // Entries repeated a stretch apart still count up, and #EXTGRP groups carry across stretches.
  EXPECT_EQ(whole.channels[16000].id.toString(),
            stableId(u"live|Channel 0|Group 1|c0.tv"_s) + u"~2"_s);
  EXPECT_EQ(whole.channels.last().id, u"l9998~4"_s);
}

// An address whose header suffix holds a malformed escape keeps that value as written; it costs
// no entry of the playlist.
TEST(M3uCatalogTest, AMalformedHeaderEscapeCostsNoEntry) {
  const QByteArray bytes =
      "#EXTM3U\n#EXTINF:-1,First\nhttp://h/x.ts|User-Agent=a%ZZ\n" + bigPlaylist(60000);
  ASSERT_GT(bytes.size(), 4 << 20);
  const QTemporaryDir dir;
  for (const CatalogSnapshot& catalog :
       {parseM3uCatalog(bytes), parseM3uCatalogFile(writeFile(dir, bytes))}) {
    EXPECT_EQ(catalog.channels.size() + catalog.movies.size() + catalog.episodes.size(), 60001);
    ASSERT_FALSE(catalog.channels.isEmpty());
    EXPECT_EQ(catalog.channels[0].streamUrl, u"http://h/x.ts"_s);
    EXPECT_EQ(catalog.channels[0].headers, (HeaderList{{u"User-Agent"_s, u"a%ZZ"_s}}));
  }
}

TEST(M3uCatalogTest, LargePlaylistsFailLikeSmallOnes) {
  const QByteArray directivesOnly = QByteArray("#EXTINF:-1,Nothing to play\n").repeated(200000);
  const QByteArray spacesOnly = QByteArray(" \t\r\n").repeated(3 << 19);
  const QTemporaryDir dir;
  struct Case {
    QByteArray bytes;
    std::string failure;
  };
  const Case cases[] = {
      {directivesOnly, "InvalidPlaylistFailure message=No channels found"},
      {spacesOnly, "InvalidPlaylistFailure message=Empty playlist"},
      {"\n\n  <!DOCTYPE html>\n" + bigPlaylist(60000),
       "InvalidPlaylistFailure message=Not an M3U playlist"},
  };
  for (const auto& [bytes, failure] : cases) {
    SCOPED_TRACE(failure);
    ASSERT_GT(bytes.size(), 4 << 20);
    EXPECT_EQ(failureOf([&] { parseM3uCatalog(bytes); }), failure);
    EXPECT_EQ(failureOf([&] { parseM3uCatalogFile(writeFile(dir, bytes)); }), failure);
  }
}

TEST(M3uCatalogTest, ParsingReportsPlaylistFailures) {
  EXPECT_EQ(failureOf([] { parseM3uCatalog("<html><body>Not found</body></html>"); }),
            "InvalidPlaylistFailure message=Not an M3U playlist");
}

}  // namespace
}  // namespace zelvo
