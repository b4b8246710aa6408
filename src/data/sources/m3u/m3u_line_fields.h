#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

#include "data/models/catalog_records.h"

namespace zelvo {

// The fields inside single playlist lines, read from their UTF-8 bytes.

using M3uAttributes = QHash<QString, QString>;

struct ParsedAttributes {
  M3uAttributes attributes;  // keys in lower case, values trimmed
  qsizetype titleStart;      // where the title begins; the line's size when there is none
};

// The key="value" attributes of an #EXTINF line from `from` to its end. They end at the first
// comma outside quotes, after which the title starts. Bare words are skipped, a later duplicate
// key replaces an earlier one.
ParsedAttributes parseAttributes(QByteArrayView line, qsizetype from);

// HTTP headers being gathered in order; setting a name again replaces its value in place.
class HeaderMap {
 public:
  void set(const QString& name, const QString& value);
  void setAll(const HeaderMap& other);
  bool isEmpty() const { return headers_.isEmpty(); }
  const HeaderList& list() const { return headers_; }

 private:
  HeaderList headers_;
  QHash<QString, qsizetype> positions_;
};

// The headers of an address suffix written as Name=value pairs joined by "&", values
// percent-encoded. Throws std::invalid_argument when a value holds a malformed escape.
HeaderMap suffixHeaders(QByteArrayView suffix);

// The HTTP header a player option such as "http-user-agent" sets; none for other options.
std::optional<QString> headerForOption(QStringView option);

}  // namespace zelvo
