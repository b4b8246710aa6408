#pragma once

#include <QList>
#include <QtGlobal>

#include "data/repositories/storage_repository.h"

namespace zelvo {

// Which part of the storage a segment of the usage bar stands for.
enum class StoragePart { images, guide, other, free };

struct StorageSegment {
  StoragePart part;
  int weight;

  friend bool operator==(const StorageSegment&, const StorageSegment&) = default;
};

// The usage bar's segments in order: each part with bytes in it, weighted by its share of 1000
// (at least 1, so a small part never vanishes), then the empty rest, always 400.
QList<StorageSegment> storageSegments(const StorageUsage& usage);

}  // namespace zelvo
