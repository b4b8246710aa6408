#pragma once

#include <QString>
#include <QtGlobal>

namespace zelvo {

// The total length of the regular files in a folder and every folder below it; 0 when the folder
// does not exist. Symbolic links are neither followed nor counted. Blocks: call it off the UI
// thread. A folder that cannot be listed or a file that cannot be measured (one removed while the
// folder is walked, say) throws std::filesystem::filesystem_error.
qint64 folderSize(const QString& folder);

// Removes everything inside a folder, leaving the folder itself; nothing when it does not exist.
// Links are removed, never followed. Blocks; throws std::filesystem::filesystem_error.
void emptyFolder(const QString& folder);

}  // namespace zelvo
