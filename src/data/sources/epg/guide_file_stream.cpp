#include "data/sources/epg/guide_file_stream.h"

#include <QByteArray>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "core/failure/failure.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// A file system error for `device`, named by its file when it is a file.
[[noreturn]] void throwReadError(const QIODevice& device, const char* what) {
  const auto* file = qobject_cast<const QFileDevice*>(&device);
  const std::errc code = file != nullptr && file->error() == QFileDevice::PermissionsError
                             ? std::errc::permission_denied
                             : std::errc::io_error;
  const QString fileName = file != nullptr ? file->fileName() : QString();
  throw std::filesystem::filesystem_error(
      std::string(what) + ": " + device.errorString().toStdString(),
      std::filesystem::path(QFile::encodeName(fileName).toStdString()), std::make_error_code(code));
}

bool startsWithGzipMagic(QIODevice& device) {
  const QByteArray magic = device.peek(2);
  return magic.size() == 2 && static_cast<unsigned char>(magic[0]) == 0x1F &&
         static_cast<unsigned char>(magic[1]) == 0x8B;
}

// Sends the read share of the guide to the callback, once per whole percent.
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

void GuideFileStream::open(QFile& file) {
  if (!file.open(QIODevice::ReadOnly)) {
    throwReadError(file, "Cannot open guide");
  }
}

void GuideFileStream::read(QIODevice& guide, const GuideProgress& onProgress,
                           const std::function<void(QByteArrayView)>& consume,
                           qsizetype chunkSize) {
  const qint64 length = guide.size();
  if (length == 0) {
    throw ZelvoFailure(InvalidGuideFailure{u"Empty guide"_s});
  }
  std::optional<Inflater> inflater;
  if (startsWithGzipMagic(guide)) {
    inflater.emplace(InflateFormat::gzip, kInflateLimit, consume);
  }
  ProgressMeter progress(length, onProgress);
  QByteArray chunk(chunkSize, Qt::Uninitialized);
  for (;;) {
    const qint64 count = guide.read(chunk.data(), chunk.size());
    if (count < 0) {
      throwReadError(guide, "Cannot read guide");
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
