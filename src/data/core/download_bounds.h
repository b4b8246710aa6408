#pragma once

#include <QStorageInfo>
#include <QString>
#include <stdexcept>

namespace zelvo {

// Why a download to a file stopped before its body ended.
class DownloadLimitError : public std::runtime_error {
 public:
  enum class Limit {
    FileSize,   // the file would pass the largest size a download may reach
    FreeSpace,  // writing on would leave too little free space on the file's disk
  };

  explicit DownloadLimitError(Limit limit);

  Limit limit() const { return limit_; }

 private:
  Limit limit_;
};

// Keeps one download to a file within its bounds: at most `maxBytes` written, and never so much
// that less than `minFreeBytes` stays free on the disk of the file's folder. The free space is
// measured at the first piece, again after every 16 MiB written and whenever the last measure
// leaves no room for the next piece, so what others write meanwhile counts too. A disk whose
// free space cannot be read bounds nothing.
class DownloadBounds {
 public:
  DownloadBounds(const QString& filePath, qint64 maxBytes, qint64 minFreeBytes);

  // Counts `bytes` as written; throws DownloadLimitError, counting nothing, when they would pass
  // a bound.
  void admit(qint64 bytes);

 private:
  // How much may be written before the free space falls under the bound, as the disk says now.
  qint64 measureRoom();

  QStorageInfo disk_;
  qint64 maxBytes_;
  qint64 minFreeBytes_;
  qint64 written_ = 0;
  qint64 room_ = 0;
  qint64 sinceMeasure_ = 0;
  bool measured_ = false;
};

}  // namespace zelvo
