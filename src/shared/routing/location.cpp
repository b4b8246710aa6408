#include "shared/routing/location.h"

#include <QUrl>

namespace zelvo {
namespace {

QString decoded(QStringView part) {
  // A "+" in a query is a literal plus here: the builders never encode spaces as "+".
  return QUrl::fromPercentEncoding(part.toUtf8());
}

}  // namespace

Location Location::parse(QStringView text) {
  Location location;
  const qsizetype queryStart = text.indexOf(u'?');
  QStringView path = queryStart < 0 ? text : text.first(queryStart);
  // A fragment has no meaning inside the application.
  if (const qsizetype fragment = path.indexOf(u'#'); fragment >= 0) {
    path = path.first(fragment);
  }
  location.path_ = path.isEmpty() ? QStringLiteral("/") : path.toString();
  for (const QStringView segment : QStringView(location.path_).split(u'/')) {
    location.rawSegments_.append(segment.toString());
  }
  // "/a/b" splits into "", "a", "b": the leading empty piece is the root.
  if (!location.rawSegments_.isEmpty() && location.rawSegments_.front().isEmpty()) {
    location.rawSegments_.removeFirst();
  }
  if (location.rawSegments_.size() == 1 && location.rawSegments_.front().isEmpty()) {
    location.rawSegments_.clear();
  }
  for (const QString& segment : location.rawSegments_) {
    location.segments_.append(decoded(segment));
  }
  if (queryStart >= 0) {
    QStringView query = text.sliced(queryStart + 1);
    if (const qsizetype fragment = query.indexOf(u'#'); fragment >= 0) {
      query = query.first(fragment);
    }
    for (const QStringView item : query.split(u'&', Qt::SkipEmptyParts)) {
      const qsizetype equals = item.indexOf(u'=');
      location.query_.append(
          equals < 0 ? std::pair{decoded(item), QString()}
                     : std::pair{decoded(item.first(equals)), decoded(item.sliced(equals + 1))});
    }
  }
  return location;
}

std::optional<QString> Location::query(QStringView name) const {
  for (const auto& [key, value] : query_) {
    if (key == name) {
      return value;
    }
  }
  return std::nullopt;
}

QString encodeLocationPart(QStringView value) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value.toString()));
}

}  // namespace zelvo
