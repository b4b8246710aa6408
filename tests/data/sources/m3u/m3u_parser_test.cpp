#include "data/sources/m3u/m3u_parser.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <string>

#include "core/failure/failure.h"
#include "core/text/white_space.h"
#include "support/failure_summary.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

M3uPlaylist parse(const QByteArray& text) {
  return M3uParser::parse(text);
}

std::string parseFailureOf(const QByteArray& text) {
  try {
    M3uParser::parse(text);
  } catch (const ZelvoFailure& failure) {
    return testing::summary(failure);
  }
  return "parsed";
}

TEST(M3uParserTest, ReadsTitleAttributesGroupAndGuideAddresses) {
  const M3uPlaylist playlist = parse(
      "#EXTM3U url-tvg=\"http://g/a.xml, http://g/b.xml\" x-tvg-url=http://g/c.xml\n"
      "#EXTINF:-1 TVG-ID=\" bbc1 \" tvg-logo='http://l/1.png' group-title=\"News, UK\","
      " BBC One, HD \n"
      "http://s/1.ts\n"
      "#EXTM3U tvg-url=\",http://g/a.xml,\"\n");

  ASSERT_EQ(playlist.entries.size(), 1);
  const M3uEntry& entry = playlist.entries[0];
  EXPECT_EQ(entry.title, u"BBC One, HD"_s);
  EXPECT_EQ(entry.url, u"http://s/1.ts"_s);
  EXPECT_EQ(entry.attributes, (M3uAttributes{{u"tvg-id"_s, u"bbc1"_s},
                                             {u"tvg-logo"_s, u"http://l/1.png"_s},
                                             {u"group-title"_s, u"News, UK"_s}}));
  EXPECT_EQ(entry.group, u"News, UK"_s);
  EXPECT_EQ(entry.headers, std::nullopt);
  EXPECT_EQ(playlist.epgUrls, (QList<QString>{u"http://g/a.xml"_s, u"http://g/b.xml"_s,
                                              u"http://g/c.xml"_s, u"http://g/a.xml"_s}));
}

TEST(M3uParserTest, ReadsAttributeSyntaxVariants) {
  struct Case {
    QByteArray info;
    M3uAttributes attributes;
    QString title;
  };
  const Case cases[] = {
      {"#EXTINF:-1,Plain", {}, u"Plain"_s},
      {"#EXTINF:0,", {}, u"1.ts"_s},  // empty title falls back to the path's last segment
      {"#extinf:-1 a=1 bare b=\"x y\",T", {{u"a"_s, u"1"_s}, {u"b"_s, u"x y"_s}}, u"T"_s},
      {"#EXTINF:-1 a=1 a=2 =skip,T", {{u"a"_s, u"2"_s}}, u"T"_s},
      {"#EXTINF:-1 a=\"open, never closed", {{u"a"_s, u"open, never closed"_s}}, u"1.ts"_s},
      {"#EXTINF:-1 a='it\"s',T", {{u"a"_s, u"it\"s"_s}}, u"T"_s},
      {"#EXTINF:-1 tvg-name=\"Named\"", {{u"tvg-name"_s, u"Named"_s}}, u"Named"_s},
      {"#EXTINF:-1 tvg-name=\"\"", {{u"tvg-name"_s, QString()}}, QString()},
      {"#EXTINF:-1 Ä=ö,Ünïcode", {{u"ä"_s, u"ö"_s}}, u"Ünïcode"_s},
  };
  for (const auto& [info, attributes, title] : cases) {
    SCOPED_TRACE(info.toStdString());
    const M3uPlaylist playlist = parse(info + "\nhttp://s/dir/1.ts\n");
    ASSERT_EQ(playlist.entries.size(), 1);
    EXPECT_EQ(playlist.entries[0].attributes, attributes);
    EXPECT_EQ(playlist.entries[0].title, title);
  }
}

TEST(M3uParserTest, FallsBackToTheDecodedPathSegmentOrTheAddressForTheTitle) {
  const M3uPlaylist playlist = parse("http://s/a/My%20Film.mp4/\nhttp://host\n/local/x.ts\n");

  ASSERT_EQ(playlist.entries.size(), 3);
  EXPECT_EQ(playlist.entries[0].title, u"My Film.mp4"_s);
  EXPECT_EQ(playlist.entries[1].title, u"http://host"_s);
  EXPECT_EQ(playlist.entries[2].title, u"x.ts"_s);
}

TEST(M3uParserTest, KeepsTheGroupLineForEveryLaterEntryWithoutGroupTitle) {
  const M3uPlaylist playlist = parse(
      "#EXTGRP: Sports \n#EXTINF:-1,A\nhttp://s/a\n"
      "#EXTINF:-1 group-title=\"  \",B\nhttp://s/b\n"
      "#EXTINF:-1 group-title=Kids,C\nhttp://s/c\n"
      "#EXTGRP:\nhttp://s/d\n");

  ASSERT_EQ(playlist.entries.size(), 4);
  EXPECT_EQ(playlist.entries[0].group, u"Sports"_s);
  EXPECT_EQ(playlist.entries[1].group, u"Sports"_s);  // a blank group-title does not count
  EXPECT_EQ(playlist.entries[2].group, u"Kids"_s);
  EXPECT_EQ(playlist.entries[3].group, std::nullopt);
}

TEST(M3uParserTest, PendingInfoAppliesToTheNextAddressOnly) {
  const M3uPlaylist playlist = parse(
      "#EXTINF:-1,First\n#EXTINF:-1,Second\n\n   \nhttp://s/1\n"  // the later line wins
      "#EXTINF:-1,Dropped\n#EXTVLCOPT:http-user-agent=UA\nnot an address\nhttp://s/2\n"
      "#EXTINF:-1,Kept\n#EXTGRP:G\n#EXTVLCOPT:network-caching=1000\n#COMMENT\nhttp://s/3\n");

  ASSERT_EQ(playlist.entries.size(), 3);
  EXPECT_EQ(playlist.entries[0].title, u"Second"_s);
  EXPECT_EQ(playlist.entries[1].title, u"2"_s);
  EXPECT_EQ(playlist.entries[1].headers, std::nullopt);
  EXPECT_EQ(playlist.entries[2].title, u"Kept"_s);
  EXPECT_EQ(playlist.entries[2].group, u"G"_s);
}

TEST(M3uParserTest, CollectsHeadersFromPlayerOptionsAndAddressSuffixes) {
  struct Case {
    QByteArray lines;
    QString url;
    std::optional<HeaderList> headers;
  };
  const Case cases[] = {
      {"#EXTVLCOPT:http-user-agent= Zelvo/1 \n#EXTVLCOPT:HTTP-REFERRER=http://r/\nhttp://s/1",
       u"http://s/1"_s,
       HeaderList{{u"User-Agent"_s, u"Zelvo/1"_s}, {u"Referer"_s, u"http://r/"_s}}},
      {"#EXTVLCOPT:http-origin=o\n#EXTVLCOPT:http-cookie=a=b\n#EXTVLCOPT:=x\nhttp://s/1",
       u"http://s/1"_s, HeaderList{{u"Origin"_s, u"o"_s}, {u"Cookie"_s, u"a=b"_s}}},
      {"#EXTVLCOPT:http-user-agent=Old\n#EXTVLCOPT:http-referer=R\n"
       "http://s/1.ts|User-Agent=Foo%20Bar&Referer=x",
       u"http://s/1.ts"_s, HeaderList{{u"User-Agent"_s, u"Foo Bar"_s}, {u"Referer"_s, u"x"_s}}},
      {"http://s/1|a+b= %C3%A9+ &noequals&=v&user-agent=u&a+b=2", u"http://s/1"_s,
       HeaderList{{u"a+b"_s, u"2"_s}, {u"user-agent"_s, u"u"_s}}},
      {"http://s/1|", u"http://s/1"_s, std::nullopt},
  };
  for (const auto& [lines, url, headers] : cases) {
    SCOPED_TRACE(lines.toStdString());
    const M3uPlaylist playlist = parse(lines);
    ASSERT_EQ(playlist.entries.size(), 1);
    EXPECT_EQ(playlist.entries[0].url, url);
    EXPECT_EQ(playlist.entries[0].headers, headers);
  }
}

TEST(M3uParserTest, DecodesEscapesAsUtf8InSuffixHeaders) {
  const M3uPlaylist playlist = parse("http://s/1|X=%C3%A9+%2b");
  EXPECT_EQ(playlist.entries[0].headers, (HeaderList{{u"X"_s, u"é++"_s}}));
}

// A value with a malformed escape was not encoded: it is kept as written, and one such line costs
// no entry of the playlist.
TEST(M3uParserTest, AMalformedEscapeInASuffixKeepsTheValueAsWritten) {
  struct Case {
    QByteArray suffix;
    HeaderList headers;
  };
  const Case cases[] = {
      {"User-Agent=a%ZZ", {{u"User-Agent"_s, u"a%ZZ"_s}}},
      {"X=%2", {{u"X"_s, u"%2"_s}}},
      {"X=50%", {{u"X"_s, u"50%"_s}}},
      {"X=%41%zz%42&Y=%41", {{u"X"_s, u"%41%zz%42"_s}, {u"Y"_s, u"A"_s}}},
  };
  for (const auto& [suffix, headers] : cases) {
    SCOPED_TRACE(suffix.toStdString());
    const M3uPlaylist playlist = parse("#EXTINF:-1,A\nhttp://h/x.ts|" + suffix + "\nhttp://s/2\n");
    ASSERT_EQ(playlist.entries.size(), 2);
    EXPECT_EQ(playlist.entries[0].url, u"http://h/x.ts"_s);
    EXPECT_EQ(playlist.entries[0].headers, headers);
    EXPECT_EQ(playlist.entries[1].headers, std::nullopt);
  }
}

TEST(M3uParserTest, RecognisesAddressesOnly) {
  const M3uPlaylist playlist = parse(
      "|http://s/bar-first\nplain text\nwww.example.com/x\n"
      "abcdefghijkl://too-long-scheme\nrtmp://s/1\nabcdefghijk://s/2\n/abs/path.ts\n");

  QList<QString> urls;
  for (const M3uEntry& entry : playlist.entries) {
    urls.append(entry.url);
  }
  // A leading bar is not a header suffix: the line is kept whole, and it holds "://".
  EXPECT_EQ(urls, (QList<QString>{u"|http://s/bar-first"_s, u"rtmp://s/1"_s, u"abcdefghijk://s/2"_s,
                                  u"/abs/path.ts"_s}));
}

TEST(M3uParserTest, IgnoresByteOrderMarkAndLineEndingStyle) {
  const QByteArray plain =
      "#EXTM3U x-tvg-url=http://g\n#EXTINF:-1 group-title=G,One\nhttp://s/1\n\n"
      "#EXTINF:-1,Two\nhttp://s/2|User-Agent=U\n";
  QByteArray crlf = plain;
  crlf.replace("\n", "\r\n");

  const M3uPlaylist expected = parse(plain);
  ASSERT_EQ(expected.entries.size(), 2);
  EXPECT_EQ(parse("\xEF\xBB\xBF" + plain), expected);
  EXPECT_EQ(parse(crlf), expected);
  EXPECT_EQ(parse("\xEF\xBB\xBF" + crlf), expected);
}

TEST(M3uParserTest, FailsOnTextsThatAreNotPlaylists) {
  struct Case {
    QByteArray text;
    std::string failure;
  };
  const Case cases[] = {
      {"", "InvalidPlaylistFailure message=Empty playlist"},
      {"   \n\t\r\n ", "InvalidPlaylistFailure message=Empty playlist"},
      {"\xEF\xBB\xBF \xC2\xA0\n", "InvalidPlaylistFailure message=Empty playlist"},
      {"<!DOCTYPE html>\n<html>http://s/1</html>",
       "InvalidPlaylistFailure message=Not an M3U playlist"},
      {"\n  <HTML><body>http://s/1", "InvalidPlaylistFailure message=Not an M3U playlist"},
      {"{\"user_info\":{}}\nhttp://s/1", "InvalidPlaylistFailure message=Not an M3U playlist"},
      {"#EXTM3U\n#EXTINF:-1,A\n", "InvalidPlaylistFailure message=No channels found"},
      {"#EXTM3U\r#EXTINF:-1,A\rhttp://s/1\r", "InvalidPlaylistFailure message=No channels found"},
      {"\xFF\xFE#\x00\n", "InvalidPlaylistFailure message=No channels found"},
  };
  for (const auto& [text, failure] : cases) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(parseFailureOf(text), failure);
  }
}

TEST(M3uParserTest, ALineSeparatedByCarriageReturnsOnlyIsOneAddress) {
  const M3uPlaylist playlist = parse("http://s/1\rhttp://s/2");
  ASSERT_EQ(playlist.entries.size(), 1);
  EXPECT_EQ(playlist.entries[0].url, u"http://s/1\rhttp://s/2"_s);
}

// Titles and attribute values are trimmed as bytes, before they are decoded; that must give what
// trimming the decoded text gives, for white space of every length and next to malformed bytes.
TEST(M3uParserTest, TrimsEncodedTextsLikeDecodedOnes) {
  const QByteArray texts[] = {
      " \tT U\x0B ",
      "\xC2\x85\xC2\xA0T\xC2\x85",                          // NEL and no-break space: two bytes
      "\xE3\x80\x80\xEF\xBB\xBFT\xE2\x80\xA8\xE2\x80\xA9",  // three bytes
      "\xE2\x80\x8BT\xE2\x80\x8B",                          // a zero-width space is not white space
      "\xC0\xA0T\xC0\xA0",                                  // an overlong space is malformed
      "T \xE3\x80",                                         // a cut-off sequence after a space
      "T\x85",                                              // a lone continuation byte
      "\xA0T\xC2\xC2\x85",                                  // white space next to broken sequences
      "\xE3T\xE2\xE2\x80\x80",
  };
  for (const QByteArray& text : texts) {
    SCOPED_TRACE(text.toHex(' ').toStdString());
    const QString expected = trimmed(QString::fromUtf8(text));
    const M3uPlaylist playlist =
        parse("#EXTINF:-1 group-title=\"" + text + "\"," + text + "\nhttp://s/1\n");
    ASSERT_EQ(playlist.entries.size(), 1);
    EXPECT_EQ(playlist.entries[0].title, expected);
    EXPECT_EQ(playlist.entries[0].group, expected);
  }
}

TEST(M3uParserTest, ReadsInvalidUtf8AsReplacementCharacters) {
  const M3uPlaylist playlist = parse(
      "#EXTINF:-1 group-title=\"\xC3\x28\" tvg-\xFF=\xE2\x82,Bad \xF0\x9F title\xC2\n"
      "http://s/\xED\xA0\x80/1.ts|X=%FF\n");

  ASSERT_EQ(playlist.entries.size(), 1);
  const M3uEntry& entry = playlist.entries[0];
  EXPECT_TRUE(entry.title.startsWith(u"Bad "_s));
  EXPECT_TRUE(entry.title.contains(QChar::ReplacementCharacter));
  EXPECT_TRUE(entry.group->contains(QChar::ReplacementCharacter));
  EXPECT_EQ(entry.attributes.size(), 2);
  EXPECT_EQ(entry.headers, (HeaderList{{u"X"_s, QString(QChar::ReplacementCharacter)}}));
}

}  // namespace
}  // namespace zelvo
