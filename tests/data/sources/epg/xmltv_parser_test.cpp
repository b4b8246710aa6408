/*
 * Checks how XMLTV guides become lists of channels and programmes, from single time strings up to
 * a guide with 20,000 programmes. The fixture writes a guide to a file and reads it back with
 * XmltvParser::parseFile, so decompression, decoding, XML reading and filtering run together; one
 * test passes a device to parse() instead to choose the chunk size. Unusable guides are expected
 * to throw a ZelvoFailure, which failureOf() turns into one line to compare. Cut-off guides may
 * still give a result when they end between tags.
 */
#include "data/sources/epg/xmltv_parser.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <algorithm>
#include <filesystem>
#include <string>

#include "core/failure/failure.h"
#include "data/sources/epg/guide_files.h"
#include "support/failure_summary.h"
#include "support/utf8_text_printer.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

class XmltvParserTest : public ::testing::Test {
 protected:
  XmltvResult parse(const QByteArray& guide, const XmltvFilter& filter = {}) {
    return XmltvParser::parseFile(files_.write(u"guide.xml"_s, guide), filter);
  }

  // Only a ZelvoFailure is turned into text. Another exception, such as a file system error,
  // leaves this method and fails the test.
  std::string failureOf(const QByteArray& guide) {
    try {
      parse(guide);
    } catch (const ZelvoFailure& failure) {
      return testing::summary(failure);
    }
    return "parsed";
  }

  testing::GuideFiles files_;
};

// A guide with one programme on `channel` from `start` to `stop`, times as XMLTV writes them.
QByteArray oneProgramme(const QByteArray& channel, const QByteArray& start,
                        const QByteArray& stop) {
  return "<tv><programme channel=\"" + channel + "\" start=\"" + start + "\" stop=\"" + stop +
         "\"><title>Show</title></programme></tv>";
}

TEST(XmltvTimeTest, ParsesTimesWithAndWithoutOffsets) {
  // The offset is subtracted to get UTC: 12:00 at +0200 is 10:00, and 12:00 at -03:30 is 15:30.
  // Without a usable offset the time is taken as UTC. Hour 24 becomes midnight of the next day and
  // month 13 January of the next year, while dashes or a missing time of day give no value.
  const struct {
    QString text;
    std::optional<QDateTime> instant;
  } cases[] = {
      {u"20240101120000 +0200"_s, utc(2024, 1, 1, 10, 0)},
      {u"20240101120000 -03:30"_s, utc(2024, 1, 1, 15, 30)},
      {u"20240101120000 Z"_s, utc(2024, 1, 1, 12, 0)},
      {u"20240101120000"_s, utc(2024, 1, 1, 12, 0)},
      {u"20240101120000 +02"_s, utc(2024, 1, 1, 12, 0)},  // too short for an offset
      {u"20240101120000+0100"_s, utc(2024, 1, 1, 11, 0)},
      {u"202401011200 +0100"_s, utc(2024, 1, 1, 11, 0)},  // seconds left out
      {u"  20240101120059 +0000 (CET)  "_s, utc(2024, 1, 1, 12, 0, 59)},
      {u"20241231240000"_s, utc(2025, 1, 1, 0, 0)},  // out-of-range fields carry over
      {u"20241301000000"_s, utc(2025, 1, 1, 0, 0)},
      {u"20240101003000 +0100"_s, utc(2023, 12, 31, 23, 30)},
      {u"2024-01-01 12:00:00 +0000"_s, std::nullopt},
      {u"20240101"_s, std::nullopt},
      {u""_s, std::nullopt},
  };
  for (const auto& [text, instant] : cases) {
    EXPECT_EQ(XmltvParser::parseTime(text), instant) << text.toStdString();
  }
}

TEST_F(XmltvParserTest, ReadsChannelsAndProgrammesInDocumentOrder) {
  // The guide mixes usable elements with empty, repeated and incomplete ones. Channel ids carry
  // spaces and capitals on purpose, since the results hold them trimmed and in lower case, which
  // lets "News.One" and "news.one" name one channel.
  const XmltvResult result = parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE tv SYSTEM "xmltv.dtd">
<tv generator-info-name="test">
  <channel id=" News.One ">
    <display-name> News One </display-name><display-name/><display-name>N1</display-name>
    <icon/><icon src="http://logo/n1.png"/><icon src="http://logo/other.png"/>
  </channel>
  <channel><display-name>No id</display-name></channel>
  <channel id=""><display-name>Empty id</display-name></channel>
  <channel id="bare"/>
  <programme start="20240101120000 +0000" stop="20240101130000 +0000" channel=" Sport.One ">
    <title/><title lang="en">  Match <b>of</b> the day  </title><title>Second title</title>
    <desc><![CDATA[Fish & <chips>]]></desc><desc>Later description</desc>
    <category></category><category>Sport</category>
    <icon src="http://img/match.jpg"/>
  </programme>
  <programme start="20240101130000 +0000" stop="20240101140000 +0000" channel="news.one">
    <desc>Fish &amp; &lt;chips&gt; &nbsp;</desc>
  </programme>
  <programme start="20240101140000" stop="20240101150000" channel="news.one"/>
</tv>)");

  // The channels without an id or with an empty one are left out, but "bare" stays although it has
  // nothing else. Display names are trimmed and empty ones skipped. The logo is the first icon
  // that has a src.
  EXPECT_EQ(result.channels, (QList<XmltvChannel>{
                                 {u"news.one"_s, {u"News One"_s, u"N1"_s}, u"http://logo/n1.png"_s},
                                 {u"bare"_s, {}, std::nullopt},
                             }));
  ASSERT_EQ(result.programmes.size(), 3);
  // Title, description and category each come from the first element with text, so the empty
  // <title/> and <category> are passed over. Text inside the nested <b> joins the title, and the
  // spaces around the whole are trimmed.
  EXPECT_EQ(result.programmes[0],
            (GuideEntry{u"sport.one"_s, utc(2024, 1, 1, 12, 0), utc(2024, 1, 1, 13, 0),
                        u"Match of the day"_s, u"Fish & <chips>"_s, u"Sport"_s,
                        u"http://img/match.jpg"_s}));
  // A missing title is an empty string, while a missing category or icon is a null value. The
  // undeclared &nbsp; stays in the description as written.
  EXPECT_EQ(result.programmes[1], (GuideEntry{u"news.one"_s,
                                              utc(2024, 1, 1, 13, 0),
                                              utc(2024, 1, 1, 14, 0),
                                              u""_s,
                                              u"Fish & <chips> &nbsp;"_s,
                                              {},
                                              {}}));
  EXPECT_EQ(result.programmes[2],
            (GuideEntry{
                u"news.one"_s, utc(2024, 1, 1, 14, 0), utc(2024, 1, 1, 15, 0), u""_s, {}, {}, {}}));
}

TEST_F(XmltvParserTest, KeepsOnlyProgrammesTheFilterWants) {
  XmltvFilter filter;
  // The window is half open: a programme is kept when it stops after `from` and starts before
  // `to`. With 12:00 to 18:00, one ending at 12:01 or starting at 17:59 is in, and one ending at
  // 12:00 or starting at 18:00 is out. The id here is in lower case because ids from the guide are
  // compared in that form.
  filter.channelIds = QSet<QString>{u"sport.one"_s};
  filter.from = utc(2024, 1, 1, 12, 0);
  filter.to = utc(2024, 1, 1, 18, 0);
  const struct {
    const char* label;
    QByteArray guide;
    bool kept;
  } cases[] = {
      {"inside", oneProgramme(" Sport.One ", "202401011300", "202401011400"), true},
      {"overlaps from", oneProgramme("sport.one", "202401011100", "202401011201"), true},
      {"overlaps to", oneProgramme("sport.one", "202401011759", "202401011900"), true},
      {"other channel", oneProgramme("news.one", "202401011300", "202401011400"), false},
      {"stops at from", oneProgramme("sport.one", "202401011100", "202401011200"), false},
      {"starts at to", oneProgramme("sport.one", "202401011800", "202401011900"), false},
      {"stop equals start", oneProgramme("sport.one", "202401011300", "202401011300"), false},
      {"stop before start", oneProgramme("sport.one", "202401011400", "202401011300"), false},
      {"dashed time", oneProgramme("sport.one", "2024-01-01 13:00", "202401011400"), false},
      {"no channel", "<tv><programme start=\"202401011300\" stop=\"202401011400\"/></tv>"_ba,
       false},
      {"no stop", "<tv><programme channel=\"sport.one\" start=\"202401011300\"/></tv>"_ba, false},
  };
  for (const auto& [label, guide, kept] : cases) {
    EXPECT_EQ(parse(guide, filter).programmes.size(), kept ? 1 : 0) << label;
  }
  // The default filter keeps every programme with a channel and a stop after its start.
  EXPECT_EQ(parse(oneProgramme("news.one", "201001011300", "201001011400")).programmes.size(), 1);
}

TEST_F(XmltvParserTest, CutsLongDescriptionsWithAnEllipsis) {
  // The limit is 600 characters and not bytes: `exact` has 600 characters but 601 bytes in UTF-8
  // and is stored whole. `longer` has 601, so its first 600 are kept, and the two spaces they end
  // with are dropped before the ellipsis.
  const QString exact = QString(599, u'a') + u"\u00e9"_s;
  const QString longer = QString(598, u'b') + u"  c"_s;
  const struct {
    QString desc;
    QString stored;
  } cases[] = {
      {exact, exact},
      {longer, QString(598, u'b') + u"\u2026"_s},
      {u"  "_s + QString(601, u'd') + u"  "_s, QString(600, u'd') + u"\u2026"_s},
  };
  for (const auto& [desc, stored] : cases) {
    const QByteArray guide =
        "<tv><programme channel=\"c\" start=\"202401011300\" "
        "stop=\"202401011400\"><desc>" +
        desc.toUtf8() + "</desc></programme></tv>";
    EXPECT_EQ(parse(guide).programmes.at(0).desc, stored);
  }
}

TEST_F(XmltvParserTest, ReadsGzipByItsMagicBytesWhateverTheName) {
  // The names are swapped on purpose: gzip data goes under a plain name and plain data under a .gz
  // name. A reader that went by the extension would fail on both.
  const QByteArray guide = oneProgramme("c", "202401011300", "202401011400");
  const XmltvResult fromGzip =
      XmltvParser::parseFile(files_.write(u"guide.xml"_s, testing::gzipped(guide)));
  EXPECT_EQ(fromGzip.programmes.size(), 1);
  const XmltvResult fromPlain = XmltvParser::parseFile(files_.write(u"guide.xml.gz"_s, guide));
  EXPECT_EQ(fromPlain.programmes, fromGzip.programmes);
}

TEST(XmltvParserDeviceTest, WhereTheChunksEndChangesNothing) {
  // A byte order mark opens the guide and another one sits in the title among longer sequences.
  const QByteArray guide =
      "\xef\xbb\xbf<tv><programme channel=\"c\" start=\"202401011300\" stop=\"202401011400\">"
      "<title>caf\xc3\xa9\xef\xbb\xbf\xe2\x82\xac\xf0\x9f\x98\x80</title></programme></tv>";
  for (const QByteArray& bytes : {guide, testing::gzipped(guide)}) {
    // Sizes from 1 to 16 bytes split the opening mark, the two-byte gzip magic, tags and
    // multi-byte characters at many places. The buffer is made anew for each size because reading
    // uses it up.
    for (qsizetype chunkSize = 1; chunkSize <= 16; ++chunkSize) {
      QBuffer buffer;
      buffer.setData(bytes);
      ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
      const XmltvResult result = XmltvParser::parse(buffer, {}, {}, chunkSize);
      ASSERT_EQ(result.programmes.size(), 1) << chunkSize;
      // The mark in the title is content and must survive as U+FEFF; only the one that opens the
      // guide is dropped.
      EXPECT_EQ(result.programmes[0].title, u"caf\u00e9\ufeff\u20ac\U0001f600"_s) << chunkSize;
    }
  }
}

TEST_F(XmltvParserTest, ATruncatedDocumentGivesWhatWasComplete) {
  const QByteArray guide =
      "<tv><channel id=\"a\"><display-name>A</display-name></channel>"
      "<programme channel=\"a\" start=\"202401011300\" stop=\"202401011400\"><title>Done</title>"
      "</programme><programme channel=\"a\" start=\"202401011400\" stop=\"202401011500\">"
      "<title>Cut off</title>";
  // The text ends between tags, so this is not an error. The second programme has a title and
  // valid times but no end tag, and a programme counts only once its end tag has been read.
  const XmltvResult result = parse(guide);
  EXPECT_EQ(result.channels.size(), 1);
  ASSERT_EQ(result.programmes.size(), 1);
  EXPECT_EQ(result.programmes[0].title, u"Done"_s);
}

TEST_F(XmltvParserTest, ReplacesMalformedUtf8) {
  // The declared encoding is not followed. In ISO-8859-1 the byte E9 would be an accented e, but
  // the guide is read as UTF-8, where E9 before a space is malformed and C3 A9 is that letter.
  const XmltvResult result = parse(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv><programme channel=\"c\" "
      "start=\"202401011300\" stop=\"202401011400\"><title>Caf\xe9 \xc3\xa9</title>"
      "</programme></tv>");
  EXPECT_EQ(result.programmes.at(0).title, u"Caf\ufffd \u00e9"_s);
}

TEST_F(XmltvParserTest, BadGuidesFailWithInvalidGuide) {
  // A gzip member ends with eight bytes of checksum and length. Taking off six leaves the
  // compressed data whole and only the trailer short, which must still count as truncated. The
  // first two bytes alone are just the magic number.
  const QByteArray gzip = testing::gzipped(oneProgramme("c", "202401011300", "202401011400"));
  const struct {
    const char* label;
    QByteArray guide;
    std::string failure;
  } cases[] = {
      {"empty", "", "InvalidGuideFailure message=Empty guide"},
      {"one byte", "x", "InvalidGuideFailure message=Not an XMLTV document"},
      {"only an empty tv", "<tv/>", "parsed"},
      {"no tv element", "<programme channel=\"c\" start=\"202401011300\" stop=\"202401011400\"/>",
       "InvalidGuideFailure message=Not an XMLTV document"},
      {"cut inside a tag", "<tv><programme channel=\"c\" sta",
       "InvalidGuideFailure message=Document ends inside a tag"},
      {"truncated gzip", gzip.first(gzip.size() - 6),
       "InvalidGuideFailure message=Truncated gzip data"},
      {"gzip header only", gzip.first(2), "InvalidGuideFailure message=Truncated gzip data"},
  };
  for (const auto& [label, guide, failure] : cases) {
    EXPECT_EQ(failureOf(guide), failure) << label;
  }
  // A tv element with nothing in it is a valid guide with empty lists, unlike an empty file.
  EXPECT_TRUE(parse("<tv/>").programmes.isEmpty());
}

TEST_F(XmltvParserTest, AMissingFileFailsWithTheFileSystemError) {
  // Writing "x" first gives a real path to build on; with the suffix added it names a file that
  // was not written. The error stays a file system error and is not turned into an invalid guide.
  EXPECT_THROW(XmltvParser::parseFile(files_.write(u"x"_s, "x") + u"-missing"_s),
               std::filesystem::filesystem_error);
}

TEST_F(XmltvParserTest, StreamsALargeGuideAndReportsProgressPerPercent) {
  constexpr int kProgrammes = 20'000;
  // The programmes are shared between two channels, so the filter on c0 keeps half of them,
  // 10,000. Number 19998 is the last one kept, which shows that the guide was read to its end.
  const QByteArray guide = testing::largeGuide(kProgrammes, 2);
  XmltvFilter filter;
  filter.channelIds = QSet<QString>{u"c0"_s};

  for (const QByteArray& file : {guide, testing::gzipped(guide)}) {
    QList<double> progress;
    const XmltvResult result = XmltvParser::parseFile(
        files_.write(u"large"_s, file), filter, [&progress](double share) { progress << share; });
    ASSERT_EQ(result.programmes.size(), kProgrammes / 2);
    EXPECT_EQ(result.programmes.back().title, u"Programme 19998 \u20ac"_s);
    ASSERT_FALSE(progress.isEmpty());
    // One report for each whole percent from 0 to 100 makes at most 101 calls, however many chunks
    // are read. The shares never go down and the last is exactly 1.0, for plain and compressed
    // files alike.
    EXPECT_LE(progress.size(), 101);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0);
  }
}

}  // namespace
}  // namespace zelvo
