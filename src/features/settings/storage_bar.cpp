/*
 * Turns the byte counts of the stored parts into whole-number weights for a segmented bar and
 * closes the list with a fixed free segment.
 */
#include "features/settings/storage_bar.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zelvo {
namespace {

constexpr qint64 kFilledWeight = 1000;
constexpr int kEmptyWeight = 400;

}  // namespace

QList<StorageSegment> storageSegments(const StorageUsage& usage) {
  // The floor of 1 keeps the divisor below from being zero.
  const qint64 total = std::max<qint64>(usage.total(), 1);
  const std::array parts{std::pair{StoragePart::images, usage.images},
                         std::pair{StoragePart::guide, usage.guide},
                         std::pair{StoragePart::other, usage.other}};
  QList<StorageSegment> segments;
  for (const auto& [part, bytes] : parts) {
    if (bytes > 0) {
      // 1 byte of 5000 gives 0 here; the clamp lifts it to 1.
      const qint64 weight = bytes * kFilledWeight / total;
      segments.append({part, static_cast<int>(std::clamp<qint64>(weight, 1, kFilledWeight))});
    }
  }
  segments.append({StoragePart::free, kEmptyWeight});
  return segments;
}

}  // namespace zelvo
