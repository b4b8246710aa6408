#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

namespace zelvo {

// Reports how much of a guide file has been read, from 0.0 to 1.0.
using GuideProgress = std::function<void(double)>;

// Streams the bytes of a guide file, in chunks, to a consumer; a file that starts with the gzip
// magic bytes (whatever its name) is inflated on the way. Progress is the share of the file's
// bytes read, reported once per whole percent at most.
class GuideFileStream {
 public:
  // A gzip file never inflates beyond 4 GiB: beyond that it is taken for a gzip bomb.
  static constexpr qint64 kMaxInflatedBytes = qint64(4) * 1024 * 1024 * 1024;

  // Throws ZelvoFailure(InvalidGuideFailure) "Empty guide" for an empty file,
  // std::filesystem::filesystem_error when the file cannot be read, and FormatError for damaged
  // gzip data.
  static void read(const QString& path, const GuideProgress& onProgress,
                   const std::function<void(QByteArrayView)>& consume);
};

}  // namespace zelvo
