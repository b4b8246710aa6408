#pragma once

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringView>
#include <optional>

#include "data/sources/epg/guide_file_stream.h"
#include "data/sources/epg/xmltv_records.h"

namespace zelvo {

class XmlEventSink;

// Reads XMLTV guides.
class XmltvParser {
 public:
  // Reads the guide file at `path`, plain or gzip, as a stream and keeps what `filter` wants.
  // Blocks until done, so it belongs on a worker thread; `onProgress` is called there, at most
  // 101 times. Throws ZelvoFailure(InvalidGuideFailure) for an empty file ("Empty guide"),
  // damaged gzip data or malformed markup (the message says what was wrong) and a document
  // without a "tv" element ("Not an XMLTV document"); throws std::filesystem::filesystem_error
  // when the file cannot be read.
  static XmltvResult parseFile(const QString& path, const XmltvFilter& filter = {},
                               const GuideProgress& onProgress = {});
  // The same for a guide read from `guide`, open for reading and of a known size, in chunks of at
  // most `chunkSize` bytes; where the chunks end changes nothing.
  static XmltvResult parse(QIODevice& guide, const XmltvFilter& filter = {},
                           const GuideProgress& onProgress = {},
                           qsizetype chunkSize = GuideFileStream::kChunkSize);
  // Reads the markup of `guide` as `parse` does, handing its events to `sink` (which keeps what
  // it wants as they come) instead of building a result; the same failures, except that whether
  // the document had a "tv" element is the sink's to tell.
  static void read(QIODevice& guide, XmlEventSink& sink, const GuideProgress& onProgress = {},
                   qsizetype chunkSize = GuideFileStream::kChunkSize);

  // An XMLTV time ("YYYYMMDDhhmm[ss] [±hh[:]mm|Z]", anything after ignored) as a UTC instant; a
  // time without an offset is UTC. None when the text is no such time.
  static std::optional<QDateTime> parseTime(QStringView text);
};

}  // namespace zelvo
