/*
 * Walks a folder with std::filesystem, recursively to add up file lengths and one level deep to
 * remove its contents, after turning the Qt name into a native path.
 */
#include "data/repositories/folder_size.h"

#include <QFile>
#include <filesystem>

namespace zelvo {
namespace {

std::filesystem::path pathOf(const QString& folder) {
  return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

}  // namespace

qint64 folderSize(const QString& folder) {
  namespace fs = std::filesystem;
  const fs::path root = pathOf(folder);
  // symlink_status looks at the link itself, so a root that is a link to a folder is treated like
  // a missing one.
  if (!fs::is_directory(fs::symlink_status(root))) {
    return 0;
  }
  qint64 total = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && !entry.is_symlink()) {
      total += static_cast<qint64>(entry.file_size());
    }
  }
  return total;
}

void emptyFolder(const QString& folder) {
  namespace fs = std::filesystem;
  const fs::path root = pathOf(folder);
  if (!fs::is_directory(fs::symlink_status(root))) {
    return;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(root)) {
    fs::remove_all(entry.path());
  }
}

}  // namespace zelvo
