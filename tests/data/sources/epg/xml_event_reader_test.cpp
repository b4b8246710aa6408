/*
 * Drives XmlEventReader with small documents and compares the events it sends to a sink, written
 * down as strings. EventLog is that sink; eventsOf() feeds a document in pieces, calls finish()
 * and returns the log. Most tests go through the overload that reads the document twice, whole and
 * one character at a time, so state carried between feeds is tested along with the syntax.
 * Failures are matched by the text of the FormatError.
 */
#include "data/sources/epg/xml_event_reader.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>

#include "core/failure/transport_error.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// Writes events down as "<name a=value/>", "</name>" and the text, joining text pieces.
class EventLog : public XmlEventSink {
 public:
  void startElement(const XmlStartTag& tag) override {
    QString line = u"<"_s + tag.name;
    for (const XmlAttribute& attribute : tag.attributes) {
      // The value is looked up by name through the tag instead of being taken from the listed
      // attribute, so the lookup is tested with the list.
      line += u" "_s + attribute.name + u"="_s + *tag.attribute(attribute.name);
    }
    events << line + (tag.selfClosing ? u"/>"_s : u">"_s);
  }
  void endElement(QStringView name) override { events << u"</"_s + name + u">"_s; }
  bool wantsText() const override { return true; }
  // The reader may split one run of text wherever a feed ends. Without joining, the log would
  // differ between chunkings of the same document.
  void text(QStringView piece) override {
    if (!events.isEmpty() && events.back().startsWith(u"text:"_s)) {
      events.back() += piece;
    } else {
      events << u"text:"_s + piece;
    }
  }

  QStringList events;
};

// The step must be positive for a document that isn't empty, or the loop would not advance. A
// FormatError from feed() or finish() passes through to the caller.
QStringList eventsOf(const QString& document, qsizetype piece) {
  EventLog log;
  XmlEventReader reader(log);
  for (qsizetype at = 0; at < document.size(); at += piece) {
    reader.feed(QStringView(document).sliced(at, std::min(piece, document.size() - at)));
  }
  reader.finish();
  return log.events;
}

// The events of `document`, checked to be the same whether it comes whole or one character at a
// time.
QStringList eventsOf(const QString& document) {
  const QStringList whole = eventsOf(document, document.size() + 1);
  EXPECT_EQ(eventsOf(document, 1), whole) << document.toStdString();
  return whole;
}

QString readErrorOf(const QString& document) {
  try {
    // Pieces of five characters make the markup straddle feeds. The word "read" stands for a
    // document that raised no FormatError, so it can't match an expected error text.
    eventsOf(document, 5);
  } catch (const FormatError& error) {
    return error.text();
  }
  return u"read"_s;
}

TEST(XmlEventReaderTest, ReadsTagsAttributesTextAndCData) {
  // The line break after the XML declaration is reported as text, while the declaration, the
  // document type and the comment give no events. A quoted > doesn't end the tag, and ]] without >
  // doesn't end the CDATA section.
  const QString document =
      u"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
      "<!DOCTYPE tv SYSTEM \"xmltv.dtd\">"
      "<tv a=\"1 > 0\" b = 'it&apos;s'><!-- a <comment> -->"
      "<x>R&amp;D &lt;b&gt;</x><y/><z><![CDATA[a & <b> ]] c]]></z></tv>"_s;
  EXPECT_EQ(eventsOf(document), (QStringList{u"text:\n"_s, u"<tv a=1 > 0 b=it's>"_s, u"<x>"_s,
                                             u"text:R&D <b>"_s, u"</x>"_s, u"<y/>"_s, u"<z>"_s,
                                             u"text:a & <b> ]] c"_s, u"</z>"_s, u"</tv>"_s}));
}

TEST(XmlEventReaderTest, DecodesOnlyPredefinedAndNumericReferences) {
  // 0x110000 and 1114112 are the same number, one past the last code point U+10FFFF. D800 is a
  // surrogate and 0 is NUL, so these references stay as written too, like those without digits.
  const struct {
    QString raw;
    QString decoded;
  } cases[] = {
      {u"&amp;&lt;&gt;&quot;&apos;"_s, u"&<>\"'"_s},
      {u"&#65;&#x42;&#x1F600;"_s, u"AB\U0001F600"_s},
      {u"&nbsp; &custom;"_s, u"&nbsp; &custom;"_s},  // undeclared entities stay as written
      {u"&#x110000; &#1114112; &#xD800; &#0; &#; &#xG;"_s,
       u"&#x110000; &#1114112; &#xD800; &#0; &#; &#xG;"_s},
      {u"a & b &amp c"_s, u"a & b &amp c"_s},
  };
  for (const auto& [raw, decoded] : cases) {
    EXPECT_EQ(decodeXmlText(raw), decoded) << raw.toStdString();
    EXPECT_EQ(eventsOf(u"<t>"_s + raw + u"</t>"_s),
              (QStringList{u"<t>"_s, u"text:"_s + decoded, u"</t>"_s}));
  }
}

TEST(XmlEventReaderTest, NeverExpandsEntitiesOfAnInternalDocumentType) {
  // The value of c holds a quoted ]> that must not end the document type; otherwise the rest of
  // the declarations would come out as content.
  const QString document =
      u"<!DOCTYPE tv [\n"
      "  <!ENTITY a \"aaaaaaaaaa\">\n"
      "  <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
      "  <!ENTITY c \"]>\">\n"
      "  <!ELEMENT tv ANY>\n"
      "]><tv>&b;</tv>"_s;
  EXPECT_EQ(eventsOf(document), (QStringList{u"<tv>"_s, u"text:&b;"_s, u"</tv>"_s}));
}

TEST(XmlEventReaderTest, DeepNestingAndUnbalancedTagsAreNotChecked) {
  constexpr int kDepth = 200'000;
  const QString document = u"<a>"_s.repeated(kDepth) + u"x"_s + u"</b>"_s;
  const QStringList events = eventsOf(document, 4096);
  // 200,000 start tags, one text and one end tag make kDepth + 2 events, so the text sits at index
  // kDepth. The end tag names another element and is reported all the same.
  ASSERT_EQ(events.size(), kDepth + 2);
  EXPECT_EQ(events[kDepth], u"text:x"_s);
  EXPECT_EQ(events.back(), u"</b>"_s);
}

TEST(XmlEventReaderTest, InputEndingBetweenTagsIsNotAnError) {
  EXPECT_EQ(eventsOf(u"<tv><programme>Half a te"_s),
            (QStringList{u"<tv>"_s, u"<programme>"_s, u"text:Half a te"_s}));
  // The trailing &T could be the beginning of a reference, so it has to come out as plain text
  // once finish() shows that nothing follows.
  EXPECT_EQ(eventsOf(u"<t>AT&T"_s), (QStringList{u"<t>"_s, u"text:AT&T"_s}));
}

TEST(XmlEventReaderTest, MalformedOrUnfinishedMarkupFails) {
  const struct {
    QString document;
    QString error;
  } cases[] = {
      {u"<tv><programme channel=\"a"_s, u"Document ends inside a tag"_s},
      {u"<tv></tv"_s, u"Document ends inside a tag"_s},
      {u"<tv><"_s, u"Document ends inside a tag"_s},
      {u"<tv><!-- open"_s, u"Document ends inside a comment"_s},
      {u"<tv><![CDATA[open"_s, u"Document ends inside a CDATA section"_s},
      {u"<?xml version=\"1.0\""_s, u"Document ends inside a processing instruction"_s},
      {u"<!DOCTYPE tv [ <!ENTITY a \"b\">"_s, u"Document ends inside the document type"_s},
      {u"<tv>a < b</tv>"_s, u"Malformed start tag"_s},
      {u"<tv a=1>"_s, u"Unquoted attribute value in <tv>"_s},
      {u"<tv a>"_s, u"Malformed attribute in <tv>"_s},
      {u"<tv></ >"_s, u"Malformed end tag"_s},
      {u"<!ELEMENT tv ANY>"_s, u"Unknown markup declaration"_s},
  };
  for (const auto& [document, error] : cases) {
    EXPECT_EQ(readErrorOf(document), error) << document.toStdString();
  }
}

TEST(XmlEventReaderTest, TheLongestReferenceIsDecodedWhereverTheInputIsSplit) {
  // "#x", 27 zeros and "41" make the longest name that is still looked at: 31 characters.
  const QString longest = u"&#x"_s + QString(27, u'0') + u"41;"_s;
  // One more zero makes the name 32 characters, one above the limit, so this reference stays as
  // written although its value is also 0x41, the letter A.
  const QString tooLong = u"&#x"_s + QString(28, u'0') + u"41;"_s;
  EXPECT_EQ(eventsOf(u"<t>"_s + longest + tooLong + u"</t>"_s),
            (QStringList{u"<t>"_s, u"text:A"_s + tooLong, u"</t>"_s}));
}

TEST(XmlEventReaderTest, ATextFullOfAmpersandsIsReadInLinearTime) {
  // Any ampersand may open a reference. Searching from each one to the end of the input for a
  // semicolon would be quadratic in these 4 Mi characters; the test has no timer, so that would
  // show as a very long run.
  const QString ampersands(4 * 1024 * 1024, u'&');
  const QStringList events = eventsOf(u"<t>"_s + ampersands + u"</t>"_s, 256 * 1024);
  EXPECT_EQ(events, (QStringList{u"<t>"_s, u"text:"_s + ampersands, u"</t>"_s}));
}

TEST(XmlEventReaderTest, AnEndlessTagFailsInsteadOfGrowing) {
  EventLog log;
  XmlEventReader reader(log);
  reader.feed(u"<tv title=\""_s);
  const QString filler(64 * 1024, u'x');
  // The loop offers 32 times 64 Ki, or 2 Mi characters, of one attribute value. finish() is never
  // called, so the error has to come out of feed() while the tag is still open.
  EXPECT_THROW(
      {
        for (int i = 0; i < 32; ++i) {
          reader.feed(filler);
        }
      },
      FormatError);
}

}  // namespace
}  // namespace zelvo
