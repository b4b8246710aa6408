#include "data/sources/epg/guide_file_stream.h"

#include <QByteArray>
#include <QFile>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "data/core/failure.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kReadChunk = 256 * 1024;

[[noreturn]] void throwFileError(const QFile& file, const char* what) {
  const std::errc code = file.error() == QFileDevice::PermissionsError
                             ? std::errc::permission_denied
                             : std::errc::io_error;
  throw std::filesystem::filesystem_error(
      std::string(what) + ": " + file.errorString().toStdString(),
      std::filesystem::path(QFile::encodeName(file.fileName()).toStdString()),
      std::make_error_code(code));
}

bool startsWithGzipMagic(QFile& file) {
  char magic[2];
  const bool gzip = file.read(magic, 2) == 2 && static_cast<unsigned char>(magic[0]) == 0x1F &&
                    static_cast<unsigned char>(magic[1]) == 0x8B;
  file.seek(0);
  return gzip;
}

// Sends the read share of the file to the callback, once per whole percent.
class ProgressMeter {
 public:
  ProgressMeter(qint64 length, const GuideProgress& onProgress)
      : length_(length), onProgress_(onProgress) {}

  void advance(qint64 bytes) {
    read_ += bytes;
    const int percent = static_cast<int>(std::min<qint64>(read_ * 100 / length_, 100));
    if (percent != lastPercent_) {
      lastPercent_ = percent;
      if (onProgress_) {
        onProgress_(percent / 100.0);
      }
    }
  }

 private:
  qint64 length_;
  const GuideProgress& onProgress_;
  qint64 read_ = 0;
  int lastPercent_ = -1;
};

}  // namespace

void GuideFileStream::read(const QString& path, const GuideProgress& onProgress,
                           const std::function<void(QByteArrayView)>& consume) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throwFileError(file, "Cannot open guide");
  }
  const qint64 length = file.size();
  if (length == 0) {
    throw ZelvoFailure(InvalidGuideFailure{u"Empty guide"_s});
  }
  std::optional<GzipInflater> inflater;
  if (startsWithGzipMagic(file)) {
    inflater.emplace(kInflateLimit, consume);
  }
  ProgressMeter progress(length, onProgress);
  QByteArray chunk(kReadChunk, Qt::Uninitialized);
  for (;;) {
    const qint64 count = file.read(chunk.data(), chunk.size());
    if (count < 0) {
      throwFileError(file, "Cannot read guide");
    }
    if (count == 0) {
      break;
    }
    progress.advance(count);
    const QByteArrayView bytes(chunk.data(), count);
    if (inflater) {
      inflater->feed(bytes);
    } else {
      consume(bytes);
    }
  }
  if (inflater) {
    inflater->finish();
  }
}

}  // namespace zelvo
