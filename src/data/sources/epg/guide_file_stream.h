#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

#include "data/sources/epg/gzip_inflater.h"

namespace zelvo {

// Reports how much of a guide file has been read, from 0.0 to 1.0.
using GuideProgress = std::function<void(double)>;

// Streams the bytes of a guide file, in chunks, to a consumer; a file that starts with the gzip
// magic bytes (whatever its name) is inflated on the way. Progress is the share of the file's
// bytes read, reported once per whole percent at most.
class GuideFileStream {
 public:
  // A gzip guide is taken for a gzip bomb once it inflates past 32 MiB and to more than 100 times
  // the compressed bytes read so far. XMLTV text compresses about 10 to 1, so a real guide of any
  // size passes with room to spare, while a bomb (deflate reaches about 1000 to 1) stops after
  // 32 MiB of output: the work a file can cause stays proportional to its size.
  static constexpr InflateLimit kInflateLimit{.freeBytes = 32 * 1024 * 1024, .maxRatio = 100};

  // Throws ZelvoFailure(InvalidGuideFailure) "Empty guide" for an empty file,
  // std::filesystem::filesystem_error when the file cannot be read, and FormatError for damaged
  // gzip data.
  static void read(const QString& path, const GuideProgress& onProgress,
                   const std::function<void(QByteArrayView)>& consume);
};

}  // namespace zelvo
