/*
 * Reads damaged, oversized and deliberately awkward guides and checks that each ends in a defined
 * result or a ZelvoFailure. outcome() writes the bytes to a file, parses it and sums up the result
 * in one line, so a case is just a label, the bytes and the expected line. expectOutcomes() runs a
 * table of cases and can repeat them gzip-compressed, where the same line is expected. Limits on
 * inflated size, collected text and tag length are tested with inputs well beyond them.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <string>

#include "core/failure/failure.h"
#include "data/sources/epg/guide_files.h"
#include "data/sources/epg/xmltv_parser.h"
#include "data/sources/hostile_input_bytes.h"
#include "support/failure_summary.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using namespace std::string_literals;

using testing::k50MiB;

// A programme element on channel "c" with `inner` as its content.
QByteArray programme(const QByteArray& inner) {
  return testing::joined(
      {R"(<programme channel="c" start="20240101120000 +0000" stop="20240101130000 +0000">)", inner,
       "</programme>"});
}

QByteArray guideOf(const QByteArray& inner) {
  return testing::joined({"<tv>", inner, "</tv>"});
}

// What reading `bytes` as a guide gives, in one line: the failure, or the number of channels and
// programmes and the texts of the first programme.
std::string outcome(testing::GuideFiles& files, const QByteArray& bytes) {
  XmltvResult result;
  try {
    // Only the parse is guarded, and only against ZelvoFailure. Any other exception escapes and
    // fails the test, so an unexpected kind of error can't pass as an outcome.
    result = XmltvParser::parseFile(files.write(u"guide"_s, bytes));
  } catch (const ZelvoFailure& failure) {
    return testing::summary(failure);
  }
  std::string text = "channels=" + std::to_string(result.channels.size()) +
                     " programmes=" + std::to_string(result.programmes.size());
  if (!result.programmes.isEmpty()) {
    const GuideEntry& first = result.programmes.front();
    text += " channel=" + std::string(first.channelId.utf8()) +
            " title=" + std::string(first.title.utf8());
    // A missing description is null and leaves no trace in the line, while an empty one would show
    // as " desc=". The title has no such test and is printed even when empty.
    if (!first.desc.isNull()) {
      text += " desc=" + std::string(first.desc.utf8());
    }
  }
  return text;
}

struct GuideCase {
  const char* label;
  QByteArray bytes;
  std::string outcome;
};

class HostileGuideTest : public ::testing::Test {
 protected:
  // Each case read as it is and, gzip-compressed, with the same outcome.
  void expectOutcomes(std::initializer_list<GuideCase> cases, bool alsoGzipped) {
    for (const GuideCase& guideCase : cases) {
      EXPECT_EQ(outcome(files_, guideCase.bytes), guideCase.outcome) << guideCase.label;
      if (alsoGzipped) {
        EXPECT_EQ(outcome(files_, testing::gzipped(guideCase.bytes)), guideCase.outcome)
            << guideCase.label << " (gzip)";
      }
    }
  }

  testing::GuideFiles files_;
};

TEST_F(HostileGuideTest, MalformedUtf8ControlCharactersAndOddMarkupAreRead) {
  // Malformed bytes are replaced one by one: C0 AF and ED A0 80 give two and three marks, F4 90 80
  // 80 gives four and the cut-off E2 82 two. The literals with a NUL use _ba because a QByteArray
  // made from a plain C string would end at the first NUL. Of the repeated channel attributes the
  // first one counts, so the id is c and not d.
  const std::string fffd = "\xEF\xBF\xBD";
  expectOutcomes(
      {
          {"malformed UTF-8 everywhere",
           "<tv \xFF=\"\xC0\">" +
               programme("<title>\xC0\xAF\xED\xA0\x80|\xF4\x90\x80\x80|\xE2\x82</title>") +
               "<\xFE/></tv>",
           "channels=0 programmes=1 channel=c title=" + fffd + fffd + fffd + fffd + fffd + "|" +
               fffd + fffd + fffd + fffd + "|" + fffd + fffd},
          {"malformed UTF-8 in the channel id",
           "<tv>" + QByteArray(R"(<programme channel="C)") + "\xFF" +
               R"(" start="202401011200" stop="202401011300"><title>T</title></programme></tv>)",
           "channels=0 programmes=1 channel=c" + fffd + " title=T"},
          {"NUL and control characters, dropped from the title",
           guideOf(programme("<title>a\0b\x01</title>"_ba) + "\0\0"_ba),
           "channels=0 programmes=1 channel=c title=ab"},
          {"a cut-off sequence at the very end",
           guideOf(programme("<title>T</title>")) + "\xE2\x82",
           "channels=0 programmes=1 channel=c title=T"},
          {"an end tag without a start tag and unbalanced elements",
           "</programme></tv><tv>" + programme("<title>T</b></i></title>") + "<open><more>",
           "channels=0 programmes=1 channel=c title=T"},
          {"a thousand attributes and a repeated one",
           "<tv>" + QByteArray(R"(<programme channel="c" channel="d")") +
               QByteArray(" a=\"1\"").repeated(1000) +
               R"( start="202401011200" stop="202401011300"/></tv>)",
           "channels=0 programmes=1 channel=c title="},
          {"impossible times",
           guideOf(R"(<programme channel="c" start="00000101000000" stop="99991231235959 +9959"/>
<programme channel="c" start="99999999999999 +9999" stop="99999999999999 -9999"/>)"),
           "channels=0 programmes=1 channel=c title="},
      },
      true);
}

TEST_F(HostileGuideTest, EntitiesAreNeverExpandedBeyondThePredefinedOnes) {
  // Each level names the one below ten times: expanded, the last one would be 10^9 "lol"s.
  QByteArray laughs = R"(<!DOCTYPE tv [ <!ENTITY lol0 "lol">)";
  for (int level = 1; level <= 9; ++level) {
    // Level 1 declares lol1 as ten times &lol0;, and so on up to lol9. The declarations themselves
    // stay small, since growth would come only from expanding them.
    laughs += "<!ENTITY lol" + QByteArray::number(level) + " \"" +
              QByteArray("&lol" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
  }
  laughs += "]>";
  // In the quoted-declaration case a reader that stopped at the first ]> would take the quoted
  // <tv> for a real element and accept the document. In the last case "&amp&amp;" becomes "&amp&":
  // the first reference lacks its semicolon and stays, and the second is decoded.
  expectOutcomes(
      {
          {"billion laughs", laughs + guideOf(programme("<title>&lol9;</title>")),
           "channels=0 programmes=1 channel=c title=&lol9;"},
          {"an external entity",
           R"(<!DOCTYPE tv [<!ENTITY xxe SYSTEM "file:///etc/passwd">]>)" +
               guideOf(programme("<title>&xxe;</title>")),
           "channels=0 programmes=1 channel=c title=&xxe;"},
          {"markup inside a quoted declaration",
           R"(<!DOCTYPE x [<!ENTITY e "]><tv>"><!-- ]> -->]><x/>)",
           "InvalidGuideFailure message=Not an XMLTV document"},
          {"undeclared, out-of-range and broken references",
           guideOf(programme("<title>&nbsp;&#x110000;&#0;&#xD800;&#;&;&amp&amp;&#65;</title>")),
           "channels=0 programmes=1 channel=c title=&nbsp;&#x110000;&#0;&#xD800;&#;&;&amp&A"},
      },
      true);
}

TEST_F(HostileGuideTest, DeepNestingIsReadWithoutRecursion) {
  // Nesting is never tracked: elements opened inside a title, far deeper than any stack could
  // follow, cost nothing, and their text still joins the title.
  expectOutcomes({{"a quarter million nested elements in a title",
                   guideOf(programme("<title>" + QByteArray("<b>").repeated(250'000) + "Deep" +
                                     QByteArray("</b>").repeated(3) + "</title>")),
                   "channels=0 programmes=1 channel=c title=Deep"}},
                 false);
}

TEST_F(HostileGuideTest, CutOffDocumentsGiveWhatWasCompleteOrAGuideFailure) {
  // A finished programme doesn't save a document that ends inside markup: the first case holds a
  // complete one and still fails. Only an end between tags gives a result.
  expectOutcomes(
      {
          {"inside a comment", guideOf(programme("<title>T</title>")) + "<!-- never",
           "InvalidGuideFailure message=Document ends inside a comment"},
          {"inside CDATA", "<tv><![CDATA[ never",
           "InvalidGuideFailure message=Document ends inside a CDATA section"},
          {"inside the document type", "<!DOCTYPE tv [ <!ENTITY a \"]>\" ",
           "InvalidGuideFailure message=Document ends inside the document type"},
          {"inside a processing instruction", "<tv><?pi ",
           "InvalidGuideFailure message=Document ends inside a processing instruction"},
          {"inside an attribute value", "<tv><programme channel=\"c",
           "InvalidGuideFailure message=Document ends inside a tag"},
      },
      true);

  // Cut at every byte: the outcome is a result with what was complete, or a guide failure.
  const QByteArray whole =
      R"(<?xml version="1.0"?><!DOCTYPE tv><tv><channel id="c"><display-name>C</display-name>)"
      "</channel>" +
      programme("<title>One &amp; two</title><desc><![CDATA[<d>]]></desc>") + "<!-- c --></tv>";
  // A cut before the tv element or inside a tag, comment or CDATA section gives a failure, and a
  // later cut within text gives a result. Size 0 is left out because nothing would remain to cut,
  // and the full size because it isn't a cut.
  for (qsizetype size = 1; size < whole.size(); ++size) {
    const std::string result = outcome(files_, whole.first(size));
    EXPECT_TRUE(result.starts_with("channels=") || result.starts_with("InvalidGuideFailure"))
        << size << ": " << result;
  }
}

TEST_F(HostileGuideTest, DamagedGzipFailsAsAnInvalidGuide) {
  const QByteArray guide = guideOf(programme("<title>T</title>").repeated(200));
  const QByteArray gzip = testing::gzipped(guide);
  // Starts at 2 because both magic bytes are needed to recognise gzip; a single byte would be read
  // as plain text. The step of 7 samples the header, the compressed data and the trailer without
  // writing a file for every length.
  for (qsizetype size = 2; size < gzip.size(); size += 7) {
    EXPECT_EQ(outcome(files_, gzip.first(size)), "InvalidGuideFailure message=Truncated gzip data")
        << size;
  }
  QByteArray badChecksum = gzip;
  // The last eight bytes are a four-byte checksum and a four-byte length, so this is the third
  // byte of the checksum. XOR with a value other than zero is certain to change it, and the
  // content still inflates correctly before the check fails.
  badChecksum[gzip.size() - 6] = static_cast<char>(badChecksum[gzip.size() - 6] ^ 0x55);
  QByteArray badHeader = gzip;
  badHeader[2] = 9;  // no such compression method
  // Gzip data may consist of several members in a row, so bytes after the first member are read as
  // the header of another one. That is why the trailing garbage fails the header check instead of
  // being ignored.
  expectOutcomes(
      {
          {"a damaged checksum", badChecksum,
           "InvalidGuideFailure message=Damaged gzip data: incorrect data check"},
          {"an unknown method", badHeader,
           "InvalidGuideFailure message=Damaged gzip data: unknown compression method"},
          {"garbage after the member", gzip + "garbage!",
           "InvalidGuideFailure message=Damaged gzip data: incorrect header check"},
          {"the magic bytes alone", "\x1F\x8B", "InvalidGuideFailure message=Truncated gzip data"},
      },
      false);
}

TEST_F(HostileGuideTest, AGzipBombStopsAtTheInflateLimit) {
  // 40 members of 1 MiB of blanks each: about 40 KiB that would inflate to 40 MiB.
  const QByteArray member = testing::gzipped(QByteArray(1024 * 1024, ' '));
  // The first member opens the tv element, so the blanks that follow are ordinary text and nothing
  // but the inflate limit can stop the reading.
  const QByteArray bomb = testing::gzipped("<tv>") + member.repeated(40);
  // Makes sure the input is a bomb at all: below 64 KiB, a hundred times its size is less than 6.3
  // MiB, far under the 40 MiB it holds.
  ASSERT_LT(bomb.size(), 64 * 1024);
  expectOutcomes({{"bomb", bomb,
                   "InvalidGuideFailure message=Gzip data inflates more than 100 times its size"}},
                 false);
}

TEST_F(HostileGuideTest, FiftyMegabytesWithoutANewlineStayBounded) {
  // Collected text stops growing at 1 MiB and a tag at 1 MiB.
  expectOutcomes(
      {{"a 50 MB description",
        guideOf(programme(testing::joined({"<desc>", QByteArray(k50MiB, 'd'), "</desc>"}))),
        "channels=0 programmes=1 channel=c title= desc=" + std::string(600, 'd') + "\xE2\x80\xA6"},
       {"a 2 MB start tag",
        "<tv><programme channel=\"" + QByteArray(2 * 1024 * 1024, 'c') + "\"/></tv>",
        "InvalidGuideFailure message=Start tag too long"}},
      false);
}

}  // namespace
}  // namespace zelvo
