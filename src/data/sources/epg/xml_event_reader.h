#pragma once

#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>

namespace zelvo {

// Text with the five predefined entities and numeric character references decoded. Any other
// reference, and a numeric one that names no character, stays as written.
QString decodeXmlText(QStringView raw);

struct XmlAttribute {
  QStringView name;
  QStringView rawValue;  // entities not yet decoded
};

// A start tag as read. The views point into the reader's buffer and live only during the call
// that receives the tag.
struct XmlStartTag {
  QStringView name;
  QVarLengthArray<XmlAttribute, 8> attributes;
  bool selfClosing = false;

  // The decoded value of the first attribute called exactly `attributeName`.
  std::optional<QString> attribute(QStringView attributeName) const;
};

// Receives the events of an XmlEventReader in document order.
class XmlEventSink {
 public:
  virtual ~XmlEventSink() = default;
  virtual void startElement(const XmlStartTag& tag) = 0;
  virtual void endElement(QStringView name) = 0;
  // Whether text is wanted now; text nobody wants is not decoded.
  virtual bool wantsText() const = 0;
  // Character data, decoded, or a CDATA section as written; one text may come in several pieces.
  virtual void text(QStringView piece) = 0;
};

// A lenient streaming XML tokenizer. It checks neither nesting nor names, never builds a tree and
// never expands entities declared in a document type: the document type is skipped whole, and
// comments and processing instructions are dropped. Markup it cannot read throws FormatError.
// Memory holds at most one tag (capped) and the end of the last chunk.
class XmlEventReader {
 public:
  explicit XmlEventReader(XmlEventSink& sink) : sink_(sink) {}

  void feed(QStringView chunk);
  // Call after the last chunk: throws FormatError when the input stops inside markup.
  void finish();

 private:
  enum class State { Content, Comment, CData, Instruction, DocumentType };

  // Each step consumes what it can at `pos_`; false when it needs more input.
  bool step();
  bool stepContent();
  bool stepMarkupStart();
  bool stepEndTag();
  bool stepStartTag();
  bool skipUntil(QStringView terminator);
  bool stepCData();
  bool stepDocumentType();
  void emitText(QStringView raw);
  void emitStartTag(QStringView inner);

  XmlEventSink& sink_;
  QString buffer_;
  qsizetype pos_ = 0;
  State state_ = State::Content;
  // Where the search for the end of an unfinished start tag resumes, and the quote it is inside.
  qsizetype tagScan_ = 0;
  char16_t tagQuote_ = 0;
  // Inside the document type: the depth of square brackets and the open quote.
  int typeDepth_ = 0;
  char16_t typeQuote_ = 0;
};

}  // namespace zelvo
