/*
 * Turns a guide's bytes into channel and programme records in one streaming pass, and XMLTV time
 * texts into UTC instants. The bytes go chunk by chunk through the UTF-8 decoder into the XML
 * event reader, which drives a sink. For a full parse that sink is an XmltvBuilder, asked for its
 * result only after the whole guide has been read. Time parsing stands apart from this and walks
 * its text with a small digit cursor.
 */
#include "data/sources/epg/xmltv_parser.h"

#include <QFile>

#include "core/failure/failure.h"
#include "core/failure/transport_error.h"
#include "core/text/white_space.h"
#include "data/sources/epg/utf8_chunk_decoder.h"
#include "data/sources/epg/xml_event_reader.h"
#include "data/sources/epg/xmltv_builder.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// Reads fixed-width ASCII numbers off the front of a text.
class DigitCursor {
 public:
  explicit DigitCursor(QStringView text) : text_(text) {}

  // The cursor moves only when all `width` characters are digits, so after a failed take the same
  // characters can still be read as something else.
  std::optional<int> take(qsizetype width) {
    if (text_.size() - at_ < width) {
      return std::nullopt;
    }
    int value = 0;
    for (qsizetype i = at_; i < at_ + width; ++i) {
      const char16_t c = text_[i].unicode();
      if (c < u'0' || c > u'9') {
        return std::nullopt;
      }
      value = value * 10 + (c - u'0');
    }
    at_ += width;
    return value;
  }

  void skip(char16_t c) {
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
    }
  }

  void skipSpace() {
    while (at_ < text_.size() && isPatternSpace(text_[at_].unicode())) {
      ++at_;
    }
  }

  std::optional<char16_t> peek() const {
    return at_ < text_.size() ? std::optional(text_[at_].unicode()) : std::nullopt;
  }

 private:
  QStringView text_;
  qsizetype at_ = 0;
};

// The offset east of UTC, in seconds, of a "±hh[:]mm" or "Z" at the cursor; 0 when there is none.
int offsetSeconds(DigitCursor& cursor) {
  const std::optional<char16_t> sign = cursor.peek();
  // An absent sign also compares unequal to both, so the end of the text and "Z" return here and
  // `*sign` below always has a value.
  if (sign != u'+' && sign != u'-') {
    return 0;
  }
  cursor.skip(*sign);
  const std::optional<int> hours = cursor.take(2);
  cursor.skip(u':');
  const std::optional<int> minutes = cursor.take(2);
  // Both halves are required: "+01" alone counts as no offset.
  if (!hours || !minutes) {
    return 0;
  }
  return (sign == u'-' ? -1 : 1) * (*hours * 3600 + *minutes * 60);
}

}  // namespace

std::optional<QDateTime> XmltvParser::parseTime(QStringView text) {
  DigitCursor cursor(trimmed(text));
  const std::optional<int> year = cursor.take(4);
  const std::optional<int> month = cursor.take(2);
  const std::optional<int> day = cursor.take(2);
  const std::optional<int> hour = cursor.take(2);
  const std::optional<int> minute = cursor.take(2);
  if (!year || !month || !day || !hour || !minute) {
    return std::nullopt;
  }
  // In "202401010030 +0100" this take meets " +", yields 0 and leaves the cursor before the space.
  const int second = cursor.take(2).value_or(0);
  cursor.skipSpace();
  // Out-of-range fields carry over as calendar arithmetic does.
  const QDate date = QDate(*year, 1, 1).addMonths(*month - 1).addDays(*day - 1);
  // Year 0000 ends here, since QDate has no year 0.
  if (!date.isValid()) {
    return std::nullopt;
  }
  const QDateTime local(date, QTime(0, 0), Qt::UTC);
  // The offset is subtracted because it lies east of UTC: "20240101003000 +0100" gives 1800 - 3600
  // = -1800 seconds from midnight, so 23:30 UTC on 31 December 2023.
  return local.addSecs(qint64(*hour) * 3600 + qint64(*minute) * 60 + second -
                       offsetSeconds(cursor));
}

XmltvResult XmltvParser::parseFile(const QString& path, const XmltvFilter& filter,
                                   const GuideProgress& onProgress) {
  QFile file(path);
  GuideFileStream::open(file);
  return parse(file, filter, onProgress);
}

XmltvResult XmltvParser::parse(QIODevice& guide, const XmltvFilter& filter,
                               const GuideProgress& onProgress, qsizetype chunkSize) {
  XmltvBuilder builder(filter);
  read(guide, builder, onProgress, chunkSize);
  // Checked after reading, so malformed markup is reported first.
  if (!builder.sawTv()) {
    throw ZelvoFailure(InvalidGuideFailure{u"Not an XMLTV document"_s});
  }
  return builder.result();
}

void XmltvParser::read(QIODevice& guide, XmlEventSink& sink, const GuideProgress& onProgress,
                       qsizetype chunkSize) {
  XmlEventReader reader(sink);
  Utf8ChunkDecoder decoder;
  try {
    GuideFileStream::read(
        guide, onProgress, [&](QByteArrayView bytes) { reader.feed(decoder.decode(bytes)); },
        chunkSize);
    // What the decoder still yields at the end must reach the reader before the reader is
    // finished.
    reader.feed(decoder.finish());
    reader.finish();
  } catch (const FormatError& error) {
    throw ZelvoFailure(InvalidGuideFailure{error.text()});
  }
}

}  // namespace zelvo
