#include "data/sources/epg/xml_event_reader.h"

#include <algorithm>

#include "core/failure/transport_error.h"
#include "core/text/hex_digit.h"
#include "core/text/white_space.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// A tag longer than this is taken for garbage rather than buffered further.
constexpr qsizetype kMaxTagLength = 1024 * 1024;
// The longest reference held back at the end of a chunk while waiting for its ";".
constexpr qsizetype kMaxReferenceLength = 32;

bool isXmlSpace(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

std::optional<char32_t> numericReference(QStringView digits) {
  int base = 10;
  if (digits.startsWith(u'x')) {
    base = 16;
    digits = digits.sliced(1);
  }
  if (digits.isEmpty()) {
    return std::nullopt;
  }
  char32_t value = 0;
  for (const QChar c : digits) {
    const int digit = hexDigitValue(c.unicode());
    if (digit < 0 || digit >= base) {
      return std::nullopt;
    }
    value = value * base + static_cast<char32_t>(digit);
    if (value > 0x10FFFF) {
      return std::nullopt;
    }
  }
  if (value == 0 || (value >= 0xD800 && value <= 0xDFFF)) {
    return std::nullopt;
  }
  return value;
}

// The character a reference's name stands for, or none.
std::optional<char32_t> referencedCharacter(QStringView name) {
  if (name == u"amp") {
    return U'&';
  }
  if (name == u"lt") {
    return U'<';
  }
  if (name == u"gt") {
    return U'>';
  }
  if (name == u"quot") {
    return U'"';
  }
  if (name == u"apos") {
    return U'\'';
  }
  if (name.startsWith(u'#')) {
    return numericReference(name.sliced(1));
  }
  return std::nullopt;
}

// An unfinished reference at the end of `text` that the next chunk may complete: fewer than
// kMaxReferenceLength characters follow its "&", so its ";" may still come within the reach of
// decodeXmlText.
bool endsInOpenReference(QStringView text, qsizetype amp) {
  return amp >= 0 && text.size() - amp <= kMaxReferenceLength && text.indexOf(u';', amp) < 0;
}

}  // namespace

QString decodeXmlText(QStringView raw) {
  QString decoded;
  decoded.reserve(raw.size());
  qsizetype done = 0;
  for (qsizetype amp = raw.indexOf(u'&'); amp >= 0; amp = raw.indexOf(u'&', done)) {
    // Looking no further than the longest reference keeps a text full of "&" linear.
    const QStringView after =
        raw.sliced(amp + 1).first(std::min(kMaxReferenceLength, raw.size() - amp - 1));
    const qsizetype length = after.indexOf(u';');
    const std::optional<char32_t> character =
        length >= 0 ? referencedCharacter(after.first(length)) : std::nullopt;
    if (!character) {
      decoded.append(raw.sliced(done, amp + 1 - done));
      done = amp + 1;
      continue;
    }
    decoded.append(raw.sliced(done, amp - done));
    decoded.append(QChar::fromUcs4(*character));
    done = amp + length + 2;
  }
  decoded.append(raw.sliced(done));
  return decoded;
}

std::optional<QString> XmlStartTag::attribute(QStringView attributeName) const {
  for (const XmlAttribute& attribute : attributes) {
    if (attribute.name == attributeName) {
      return decodeXmlText(attribute.rawValue);
    }
  }
  return std::nullopt;
}

void XmlEventReader::feed(QStringView chunk) {
  buffer_.remove(0, pos_);
  tagScan_ -= pos_;
  pos_ = 0;
  buffer_.append(chunk);
  while (step()) {
  }
}

void XmlEventReader::finish() {
  switch (state_) {
    case State::Content:
      break;
    case State::Comment:
      throw FormatError(u"Document ends inside a comment"_s);
    case State::CData:
      throw FormatError(u"Document ends inside a CDATA section"_s);
    case State::Instruction:
      throw FormatError(u"Document ends inside a processing instruction"_s);
    case State::DocumentType:
      throw FormatError(u"Document ends inside the document type"_s);
  }
  if (pos_ < buffer_.size()) {
    if (buffer_[pos_] == u'<') {
      throw FormatError(u"Document ends inside a tag"_s);
    }
    emitText(QStringView(buffer_).sliced(pos_));
  }
  buffer_.clear();
  pos_ = 0;
}

bool XmlEventReader::step() {
  switch (state_) {
    case State::Content:
      return stepContent();
    case State::Comment:
      return skipUntil(u"-->");
    case State::Instruction:
      return skipUntil(u"?>");
    case State::CData:
      return stepCData();
    case State::DocumentType:
      return stepDocumentType();
  }
  return false;
}

bool XmlEventReader::stepContent() {
  if (pos_ >= buffer_.size()) {
    return false;
  }
  if (buffer_[pos_] == u'<') {
    return stepMarkupStart();
  }
  const QStringView rest = QStringView(buffer_).sliced(pos_);
  const qsizetype lt = rest.indexOf(u'<');
  if (lt >= 0) {
    emitText(rest.first(lt));
    pos_ += lt;
    return true;
  }
  const qsizetype amp = rest.lastIndexOf(u'&');
  const qsizetype end = endsInOpenReference(rest, amp) ? amp : rest.size();
  emitText(rest.first(end));
  pos_ += end;
  return false;
}

bool XmlEventReader::stepMarkupStart() {
  const QStringView rest = QStringView(buffer_).sliced(pos_);
  if (rest.size() < 2) {
    return false;
  }
  switch (rest[1].unicode()) {
    case u'/':
      return stepEndTag();
    case u'?':
      state_ = State::Instruction;
      pos_ += 2;
      return true;
    case u'!':
      break;
    default:
      return stepStartTag();
  }
  struct Opening {
    QStringView text;
    State state;
  };
  const Opening openings[] = {
      {u"<!--", State::Comment}, {u"<![CDATA[", State::CData}, {u"<!DOCTYPE", State::DocumentType}};
  for (const Opening& opening : openings) {
    if (rest.startsWith(opening.text)) {
      state_ = opening.state;
      pos_ += opening.text.size();
      typeDepth_ = 0;
      typeQuote_ = 0;
      return true;
    }
    if (opening.text.startsWith(rest)) {
      return false;
    }
  }
  throw FormatError(u"Unknown markup declaration"_s);
}

bool XmlEventReader::stepEndTag() {
  const qsizetype gt = buffer_.indexOf(u'>', pos_);
  if (gt < 0) {
    if (buffer_.size() - pos_ > kMaxTagLength) {
      throw FormatError(u"End tag too long"_s);
    }
    return false;
  }
  const QStringView name = trimmed(QStringView(buffer_).sliced(pos_ + 2, gt - pos_ - 2));
  if (name.isEmpty() || std::any_of(name.begin(), name.end(), isXmlSpace)) {
    throw FormatError(u"Malformed end tag"_s);
  }
  pos_ = gt + 1;
  sink_.endElement(name);
  return true;
}

bool XmlEventReader::stepStartTag() {
  qsizetype i = std::max(tagScan_, pos_ + 1);
  for (; i < buffer_.size(); ++i) {
    const char16_t c = buffer_[i].unicode();
    if (tagQuote_ != 0) {
      if (c == tagQuote_) {
        tagQuote_ = 0;
      }
    } else if (c == u'"' || c == u'\'') {
      tagQuote_ = c;
    } else if (c == u'>') {
      break;
    }
  }
  if (i == buffer_.size()) {
    if (i - pos_ > kMaxTagLength) {
      throw FormatError(u"Start tag too long"_s);
    }
    tagScan_ = i;
    return false;
  }
  const qsizetype start = pos_ + 1;
  pos_ = i + 1;
  tagScan_ = 0;
  emitStartTag(QStringView(buffer_).sliced(start, i - start));
  return true;
}

void XmlEventReader::emitStartTag(QStringView inner) {
  XmlStartTag tag;
  if (inner.endsWith(u'/')) {
    tag.selfClosing = true;
    inner.chop(1);
  }
  const auto nameEnd = [&inner](qsizetype from) {
    while (from < inner.size() && !isXmlSpace(inner[from]) && inner[from] != u'=') {
      ++from;
    }
    return from;
  };
  const auto skipSpace = [&inner](qsizetype from) {
    while (from < inner.size() && isXmlSpace(inner[from])) {
      ++from;
    }
    return from;
  };
  qsizetype at = nameEnd(0);
  tag.name = inner.first(at);
  if (tag.name.isEmpty()) {
    throw FormatError(u"Malformed start tag"_s);
  }
  for (at = skipSpace(at); at < inner.size(); at = skipSpace(at)) {
    const qsizetype end = nameEnd(at);
    const QStringView name = inner.sliced(at, end - at);
    at = skipSpace(end);
    if (name.isEmpty() || at >= inner.size() || inner[at] != u'=') {
      throw FormatError(u"Malformed attribute in <%1>"_s.arg(tag.name));
    }
    at = skipSpace(at + 1);
    const QChar quote = at < inner.size() ? inner[at] : QChar();
    const qsizetype close = quote == u'"' || quote == u'\'' ? inner.indexOf(quote, at + 1) : -1;
    if (close < 0) {
      throw FormatError(u"Unquoted attribute value in <%1>"_s.arg(tag.name));
    }
    tag.attributes.append({name, inner.sliced(at + 1, close - at - 1)});
    at = close + 1;
  }
  sink_.startElement(tag);
}

bool XmlEventReader::skipUntil(QStringView terminator) {
  const qsizetype found = buffer_.indexOf(terminator, pos_);
  if (found < 0) {
    pos_ = std::max(pos_, buffer_.size() - terminator.size() + 1);
    return false;
  }
  pos_ = found + terminator.size();
  state_ = State::Content;
  return true;
}

bool XmlEventReader::stepCData() {
  constexpr QStringView kEnd = u"]]>";
  const qsizetype found = buffer_.indexOf(kEnd, pos_);
  const qsizetype end = found >= 0 ? found : std::max(pos_, buffer_.size() - kEnd.size() + 1);
  if (sink_.wantsText() && end > pos_) {
    sink_.text(QStringView(buffer_).sliced(pos_, end - pos_));
  }
  if (found < 0) {
    pos_ = end;
    return false;
  }
  pos_ = found + kEnd.size();
  state_ = State::Content;
  return true;
}

bool XmlEventReader::stepDocumentType() {
  for (; pos_ < buffer_.size(); ++pos_) {
    const char16_t c = buffer_[pos_].unicode();
    if (typeQuote_ != 0) {
      if (c == typeQuote_) {
        typeQuote_ = 0;
      }
    } else if (c == u'"' || c == u'\'') {
      typeQuote_ = c;
    } else if (c == u'[') {
      ++typeDepth_;
    } else if (c == u']') {
      --typeDepth_;
    } else if (c == u'>' && typeDepth_ <= 0) {
      ++pos_;
      state_ = State::Content;
      return true;
    }
  }
  return false;
}

void XmlEventReader::emitText(QStringView raw) {
  if (raw.isEmpty() || !sink_.wantsText()) {
    return;
  }
  if (raw.contains(u'&')) {
    sink_.text(decodeXmlText(raw));
  } else {
    sink_.text(raw);
  }
}

}  // namespace zelvo
