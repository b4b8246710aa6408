#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

namespace zelvo {

// A location inside the application: a path of segments and optional query parameters, as the
// router navigates to them ("/movie/7", "/pin?mode=create&next=%2Fsettings%2Fparental").
// Segments and query values are percent-encoded in the text and decoded here, so an identifier
// holding "/", "?" or "#" stays one segment.
class Location {
 public:
  // Reads a location text; an empty text is "/".
  static Location parse(QStringView text);

  // The path as written, still encoded ("/movie/a%2Fb").
  const QString& path() const { return path_; }
  // The decoded segments of the path, without the empty one before the leading "/".
  const QList<QString>& segments() const { return segments_; }
  // The path's segments as written, still encoded.
  const QList<QString>& rawSegments() const { return rawSegments_; }
  // The decoded value of the first query parameter named `name`, or none.
  std::optional<QString> query(QStringView name) const;

 private:
  QString path_;
  QList<QString> segments_;
  QList<QString> rawSegments_;
  QList<std::pair<QString, QString>> query_;
};

// `value` percent-encoded for use as one path segment or query value: everything but letters,
// digits and "-._~" is encoded, so a 32-hex identifier is unchanged.
QString encodeLocationPart(QStringView value);

}  // namespace zelvo
