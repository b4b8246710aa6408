#include "data/core/download_bounds.h"

#include <QFileInfo>
#include <limits>

namespace zelvo {

namespace {

// Written between two measures of the free space while the last one leaves room.
constexpr qint64 kMeasureEvery = qint64(16) * 1024 * 1024;

const char* textOf(DownloadLimitError::Limit limit) {
  switch (limit) {
    case DownloadLimitError::Limit::FileSize:
      return "The download is larger than it may be";
    case DownloadLimitError::Limit::FreeSpace:
      return "The disk is too full for the download";
  }
  return "The download passed a bound";
}

}  // namespace

DownloadLimitError::DownloadLimitError(Limit limit)
    : std::runtime_error(textOf(limit)), limit_(limit) {}

DownloadBounds::DownloadBounds(const QString& filePath, qint64 maxBytes, qint64 minFreeBytes)
    : disk_(QFileInfo(filePath).absolutePath()), maxBytes_(maxBytes), minFreeBytes_(minFreeBytes) {}

void DownloadBounds::admit(qint64 bytes) {
  if (bytes > maxBytes_ - written_) {
    throw DownloadLimitError(DownloadLimitError::Limit::FileSize);
  }
  if (!measured_ || bytes > room_ || sinceMeasure_ >= kMeasureEvery) {
    room_ = measureRoom();
    sinceMeasure_ = 0;
    measured_ = true;
    if (bytes > room_) {
      throw DownloadLimitError(DownloadLimitError::Limit::FreeSpace);
    }
  }
  room_ -= bytes;
  written_ += bytes;
  sinceMeasure_ += bytes;
}

qint64 DownloadBounds::measureRoom() {
  disk_.refresh();
  const qint64 available = disk_.isValid() ? disk_.bytesAvailable() : -1;
  if (available < 0) {
    return std::numeric_limits<qint64>::max();
  }
  return available - minFreeBytes_;
}

}  // namespace zelvo
