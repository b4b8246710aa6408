#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <functional>

#include "data/core/inflater.h"

namespace zelvo {

// Reports how much of a guide file has been read, from 0.0 to 1.0.
using GuideProgress = std::function<void(double)>;

// Streams the bytes of a guide, in chunks, to a consumer; a guide that starts with the gzip magic
// bytes (whatever its file name) is inflated on the way. Progress is the share of the guide's
// bytes read, reported once per whole percent at most.
class GuideFileStream {
 public:
  // A gzip guide is taken for a gzip bomb once it inflates past 32 MiB and to more than 100 times
  // the compressed bytes read so far. XMLTV text compresses about 10 to 1, so a real guide of any
  // size passes with room to spare, while a bomb (deflate reaches about 1000 to 1) stops after
  // 32 MiB of output: the work a file can cause stays proportional to its size.
  static constexpr InflateLimit kInflateLimit{.freeBytes = 32 * 1024 * 1024, .maxRatio = 100};
  static constexpr qsizetype kChunkSize = 256 * 1024;

  // Opens `file` for reading; throws std::filesystem::filesystem_error when it cannot.
  static void open(QFile& file);

  // Reads `guide`, open for reading and of a known size (a file or a buffer), to its end in
  // chunks of at most `chunkSize` bytes. Throws ZelvoFailure(InvalidGuideFailure) "Empty guide"
  // for an empty guide, std::filesystem::filesystem_error when the guide cannot be read, and
  // FormatError for damaged gzip data.
  static void read(QIODevice& guide, const GuideProgress& onProgress,
                   const std::function<void(QByteArrayView)>& consume,
                   qsizetype chunkSize = kChunkSize);
};

}  // namespace zelvo
