#include "data/sources/m3u/m3u_entry_patterns.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <string>

#include "support/utf8_text_printer.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// The definitions the hand-written matchers must agree with, white space spelled out as
// `isPatternSpace` knows it.
#define SPACE \
  u"\\t-\\r " \
  u"\\x{a0}\\x{1680}\\x{2000}-\\x{200a}\\x{2028}\\x{2029}\\x{202f}\\x{205f}\\x{3000}\\x{feff}"
#define ANY u"[^\\n\\r\\x{2028}\\x{2029}]"

const QRegularExpression kXtreamPath(
    uR"(/(?:(live|movie|series)/)?[^/]+/[^/]+/(\d+)(?:\.(\w+))?\z)"_s);
const QRegularExpression kEpisode(u"^(" ANY u"*?)[" SPACE u"._\\-:|]*\\b[sS](\\d{1,2})[" SPACE
                                  u"._\\-]*[eE](\\d{1,4})\\b[" SPACE u"._\\-:|]*(" ANY u"*)\\z"_s);
const QRegularExpression kYear(u"[(\\[" SPACE u"\\-]((?:19|20)\\d\\d)[)\\]]?[" SPACE u"]*\\z"_s);

#undef SPACE
#undef ANY

std::string show(const QString& text) {
  return text.toStdString();
}

TEST(M3uEntryPatternsTest, EpisodeMarksMatchLikeThePattern) {
  const QString titles[] = {
      u"Show S01E02 Pilot"_s,
      u"Show - s1.e10"_s,
      u"S02E01"_s,
      u"Show S1E2"_s,
      u"Show S123E4"_s,
      u"Show S01E12345"_s,
      u"Show S01E02x"_s,
      u"Show S01E02-x"_s,
      u"Show_S01E02"_s,
      u"BS01E02"_s,
      u"A.S01E02.B"_s,
      u"A S01 E02 : | Rest "_s,
      u"A S01_E02"_s,
      u"A S01:E02"_s,
      u"Sx S01E02"_s,
      u"A S1E1 B S2E2"_s,
      u"A S1 S2E3"_s,
      u"Show\rS01E02"_s,
      u"Show \rS01E02 T"_s,
      u"Sh\row S01E02"_s,
      u"Show S01E02 T\rX"_s,
      u"Show S01E02\r"_s,
      u"Show\u2028S01E02"_s,
      u"Show\u00a0S01E02\u3000Title"_s,
      u"Show\u0085S01E02"_s,
      u"Ünï S02E03 – Ünï"_s,
      u"١٢ S١E٢"_s,
      u"Show S٠1E02"_s,
      u"Show S01E02\v\fT"_s,
      u"S"_s,
      u""_s,
      u"ss01e02"_s,
      u"Show S01E02 S03E04"_s,
      u"x\rS1E1 y S2E2"_s,
      u"\rS1E1"_s,
      u"Show S01E\u0662"_s,
  };
  for (const QString& title : titles) {
    SCOPED_TRACE(show(title));
    const QRegularExpressionMatch expected = kEpisode.match(title);
    const auto actual = matchEpisode(title);
    ASSERT_EQ(actual.has_value(), expected.hasMatch());
    if (actual) {
      EXPECT_EQ(actual->seriesName, expected.capturedView(1));
      EXPECT_EQ(actual->season, expected.capturedView(2).toInt());
      EXPECT_EQ(actual->episode, expected.capturedView(3).toInt());
      EXPECT_EQ(actual->episodeTitle, expected.capturedView(4));
    }
  }
}

TEST(M3uEntryPatternsTest, HostileTitlesTakeLinearTime) {
  // Every "S1E1" completes the marks and fails only at the line terminator at the very end; a
  // matcher that looked for it again from every mark would take hours over the long title.
  const auto marks = [](int count) -> QString {
    return QString(u"S1E1 x"_s).repeated(count) + u'\r';
  };
  const auto separators = [](int count) -> QString {
    return u"A"_s + QString(u" ."_s).repeated(count) + u"S1E1"_s;
  };
  EXPECT_FALSE(kEpisode.match(marks(50)).hasMatch());
  EXPECT_EQ(kEpisode.match(separators(50)).capturedView(1), u"A"_s);

  const QString longMarks = marks(400'000);
  const QString longSeparators = separators(400'000);
  EXPECT_EQ(matchEpisode(longMarks), std::nullopt);
  EXPECT_EQ(matchEpisode(longSeparators)->seriesName, u"A"_s);
}

TEST(M3uEntryPatternsTest, XtreamPathsMatchLikeThePattern) {
  const QString urls[] = {
      u"http://h:8080/live/u/p/123.ts"_s,
      u"http://h/movie/u/p/77.mkv"_s,
      u"http://h/series/u/p/5.mp4"_s,
      u"http://h/u/p/42"_s,
      u"http://h/a/u/p/42.M3U8"_s,
      u"http://h/live/u/42"_s,
      u"http://h/live//p/1"_s,
      u"http://h/x/live/u/p/1.ts"_s,
      u"http://h/Live/u/p/1.ts"_s,
      u"http://h/u/p/1.2.3"_s,
      u"http://h/u/p/12."_s,
      u"http://h/u/p/12.t-s"_s,
      u"http://h/u/p/12.t_s9"_s,
      u"http://h/u/p/x12"_s,
      u"http://h/u/p/١٢"_s,
      u"http://h/u/p/12.ü"_s,
      u"http://h/u/p/1?x=/a/b/2"_s,
      u"http://h/u//1"_s,
      u"/u/p/1"_s,
      u"u/p/1"_s,
      u"//h/movie/u/p/9.avi"_s,
      u"rtmp://h/live/u/p/3"_s,
      u"http://h/a/b/c/d/e/7.ts"_s,
      u"http://h"_s,
      u"http://h/series/u/p/5.mp4#frag/1"_s,
  };
  for (const QString& url : urls) {
    SCOPED_TRACE(show(url));
    const QStringView path = m3uPathOf(url);
    const QRegularExpressionMatch expected = kXtreamPath.match(path);
    const auto actual = matchXtreamPath(path);
    ASSERT_EQ(actual.has_value(), expected.hasMatch());
    if (actual) {
      EXPECT_EQ(actual->kind, expected.capturedView(1));
      EXPECT_EQ(actual->streamId, expected.capturedView(2));
      EXPECT_EQ(actual->extension, expected.capturedView(3));
    }
  }
}

TEST(M3uEntryPatternsTest, ClosingYearsMatchLikeThePattern) {
  const QString titles[] = {
      u"Film (1999)"_s,
      u"Film [2012]"_s,
      u"Film - 2020 "_s,
      u"Film 1999"_s,
      u"Film1999"_s,
      u"Film (1899)"_s,
      u"Film (2100)"_s,
      u"Film (1999) x"_s,
      u"(1999)"_s,
      u"1999"_s,
      u" 1999"_s,
      u"Film (1999))"_s,
      u"Film 1999 )"_s,
      u"Film\u3000"
      "2005\u00a0"_s,
      u"Film (19999)"_s,
      u"Film -20\u0661\u0662"_s,
      u"Film (2001]"_s,
      u"Film\u00852001"_s,
      u""_s,
  };
  for (const QString& title : titles) {
    SCOPED_TRACE(show(title));
    const QRegularExpressionMatch expected = kYear.match(title);
    EXPECT_EQ(yearClosing(title),
              expected.hasMatch() ? std::optional(expected.capturedView(1).toInt()) : std::nullopt);
  }
}

}  // namespace
}  // namespace zelvo
