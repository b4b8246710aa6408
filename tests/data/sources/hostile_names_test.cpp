#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <string>

#include "data/sources/epg/guide_files.h"
#include "data/sources/epg/xmltv_parser.h"
#include "data/sources/m3u/m3u_catalog.h"
#include "data/sources/xtream/xtream_parsers.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// A name as a server or playlist sends it, and as every reader hands it on.
struct NameCase {
  const char* label;
  QString sent;
  QString kept;
};

const QString kLongName = QString(4000, u'W');

const NameCase kNames[] = {
    {"C0 controls, DEL and C1 controls", u"News\u0001\u0007 24\u007F\u009B"_s, u"News 24"_s},
    {"a right-to-left override", u"\u202Eexe.tnemhcatta channel"_s, u"exe.tnemhcatta channel"_s},
    {"embeddings and isolates left open", u"\u202ASport \u2067\u0639\u0631\u0628\u064A"_s,
     u"Sport \u0639\u0631\u0628\u064A"_s},
    {"a closed isolate and its pop", u"A \u2066B\u2069 C"_s, u"A B C"_s},
    {"a tab", u"Late\tShow"_s, u"Late Show"_s},
    {"CR LF inside", u"Evening \r\n  News"_s, u"Evening News"_s},
    {"lone CR and LF, leading and trailing", u"\nOne\rTwo\n"_s, u"One Two"_s},
    {"NEL and the Unicode line and paragraph separators", u"A\u0085B\u2028C\u2029D"_s,
     u"A B C D"_s},
    {"marks and joiners are text", u"\u062D\u062F\u064A\u062B\u200F \u200DX\u200E"_s,
     u"\u062D\u062F\u064A\u062B\u200F \u200DX\u200E"_s},
    {"4,000 characters without a break", kLongName, kLongName},
};

bool holdsLineBreak(const QString& text) {
  return text.contains(u'\n') || text.contains(u'\r');
}

QByteArray xmlEscaped(const QString& text) {
  return text.toHtmlEscaped().toUtf8();
}

QString playlistChannelName(const QString& name, bool category) {
  const QByteArray utf8 = name.toUtf8();
  const CatalogSnapshot catalog = parseM3uCatalog("#EXTM3U\n#EXTINF:-1 group-title=\"" + utf8 +
                                                  "\"," + utf8 + "\nhttp://h.invalid/1\n");
  if (category) {
    return catalog.categories.isEmpty() ? u"<none>"_s : catalog.categories.front().name.toString();
  }
  return catalog.channels.isEmpty() ? u"<none>"_s : catalog.channels.front().name.toString();
}

QByteArray xtreamList(const QJsonObject& item) {
  return QJsonDocument(QJsonArray{item}).toJson(QJsonDocument::Compact);
}

TEST(HostileNameTest, EveryReaderHandsOnNamesOnOneLineWithoutControls) {
  testing::GuideFiles files;
  for (const auto& [label, sent, kept] : kNames) {
    SCOPED_TRACE(label);
    // A playlist line cannot hold a line break: it would end the entry.
    if (!holdsLineBreak(sent)) {
      EXPECT_EQ(playlistChannelName(sent, false), kept) << "playlist channel";
      EXPECT_EQ(playlistChannelName(sent, true), kept) << "playlist group";
    }

    const QList<CatalogChannel> channels = parseXtreamLiveStreams(
        xtreamList({{u"stream_id"_s, 1}, {u"name"_s, sent}, {u"category_id"_s, u"7"_s}}));
    ASSERT_EQ(channels.size(), 1);
    EXPECT_EQ(channels.front().name.toString(), kept) << "Xtream channel";
    const QList<CatalogCategory> categories = parseXtreamCategories(
        {xtreamList({{u"category_id"_s, u"7"_s}, {u"category_name"_s, sent}}), ContentKind::live});
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories.front().name.toString(), kept) << "Xtream category";
    const QList<CatalogMovie> movies =
        parseXtreamVodStreams(xtreamList({{u"stream_id"_s, 2}, {u"name"_s, sent}}));
    ASSERT_EQ(movies.size(), 1);
    EXPECT_EQ(movies.front().name.toString(), kept) << "Xtream movie";

    const XmltvResult guide = XmltvParser::parseFile(files.write(
        u"guide.xml"_s,
        "<tv><channel id=\"c\"><display-name>" + xmlEscaped(sent) +
            "</display-name></channel><programme channel=\"c\" start=\"20260301200000 +0000\" "
            "stop=\"20260301210000 +0000\"><title>" +
            xmlEscaped(sent) + "</title><category>" + xmlEscaped(sent) +
            "</category></programme></tv>"));
    ASSERT_EQ(guide.channels.size(), 1);
    EXPECT_EQ(guide.channels.front().displayNames, QList<QString>{kept}) << "guide channel";
    ASSERT_EQ(guide.programmes.size(), 1);
    EXPECT_EQ(guide.programmes.front().title.toString(), kept) << "guide title";
    EXPECT_EQ(guide.programmes.front().category.toString(), kept) << "guide category";
  }
}

TEST(HostileNameTest, DescriptionsKeepTheirLinesAndLoseTheirControls) {
  const QString sent = u"\u202EFirst line\r\nsecond\tline\u0007\rthird\u2029fourth  "_s;
  const QString kept = u"First line\nsecond line\nthird\nfourth"_s;

  const SeriesDetails series = parseXtreamSeriesInfo(
      {QJsonDocument(QJsonObject{{u"info"_s, QJsonObject{{u"name"_s, u"S"_s}, {u"plot"_s, sent}}}})
           .toJson(QJsonDocument::Compact),
       u"9"_s});
  EXPECT_EQ(series.series.plot.toString(), kept) << "Xtream series plot";
  const MovieDetails movie =
      parseXtreamVodInfo(QJsonDocument(QJsonObject{{u"info"_s, QJsonObject{{u"plot"_s, sent}}}})
                             .toJson(QJsonDocument::Compact));
  EXPECT_EQ(movie.plot.toString(), kept) << "Xtream movie plot";

  testing::GuideFiles files;
  const XmltvResult guide = XmltvParser::parseFile(files.write(
      u"guide.xml"_s,
      "<tv><programme channel=\"c\" start=\"20260301200000 +0000\" stop=\"20260301210000 "
      "+0000\"><title>T</title><desc>" +
          xmlEscaped(sent) + "</desc></programme></tv>"));
  ASSERT_EQ(guide.programmes.size(), 1);
  EXPECT_EQ(guide.programmes.front().desc.toString(), kept) << "guide description";
}

TEST(HostileNameTest, ANameOfControlsAloneFallsBackAsAnAbsentOneDoes) {
  const CatalogSnapshot playlist = parseM3uCatalog(
      "#EXTINF:-1 group-title=\"\x01\x02\",\x01\u202E\nhttp://h.invalid/live/7\n"_ba);
  ASSERT_EQ(playlist.channels.size(), 1);
  EXPECT_EQ(playlist.channels.front().name.toString(), u"7"_s);
  EXPECT_TRUE(playlist.channels.front().categoryId.isNull());

  const QList<CatalogChannel> channels = parseXtreamLiveStreams(
      xtreamList({{u"stream_id"_s, 31}, {u"name"_s, u"\u0001\r\n\u202E"_s}}));
  ASSERT_EQ(channels.size(), 1);
  EXPECT_EQ(channels.front().name.toString(), u"31"_s);
}

}  // namespace
}  // namespace zelvo
