#include "data/sources/xtream/xtream_encoding.h"

#include <QByteArray>
#include <QUrl>

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

QString formEncode(const QString& text) {
  // Percent-encoding writes every "%" as "%25", so "%20" can only stand for a space.
  QByteArray encoded = QUrl::toPercentEncoding(text);
  encoded.replace("%20", "+");
  return QString::fromLatin1(encoded);
}

}  // namespace

QString formEncodedQuery(const QueryParameters& parameters) {
  QString query;
  for (const auto& [name, value] : parameters) {
    if (!query.isEmpty()) {
      query += u'&';
    }
    query += formEncode(name);
    if (!value.isEmpty()) {
      query += u'=' + formEncode(value);
    }
  }
  return query;
}

QString encodeUriComponent(const QString& text) {
  return QString::fromLatin1(QUrl::toPercentEncoding(text, "!~*'()"));
}

}  // namespace zelvo
