#pragma once

#include <QFileDevice>
#include <QString>
#include <memory>

class QTemporaryDir;

namespace zelvo {

// What the file system says of the entry at a path, as far as trusting it as a folder of one's own
// goes. A symbolic link is described as itself, not as what it points to.
struct FolderEntry {
  bool symbolicLink = false;
  bool folder = false;
  uint owner = 0;
  QFileDevice::Permissions permissions;

  static FolderEntry at(const QString& path);
};

// Whether `entry` is a folder that the user `user` alone can reach: a real folder (no symbolic
// link), owned by that user, with no rights at all for the group or for others.
bool isPrivateFolderOf(const FolderEntry& entry, uint user);

// The program's own folder for temporary files (guide downloads, the picture cache, SQLite's
// temporary files) inside the shared temporary folder, where any user of the machine may make
// any name first. It is "zelvo-<user id>", made open to its owner alone when missing and kept
// across runs. When that name is taken by anything else (a link, another user's folder, a folder
// open to others, a file), this run uses a new folder of a unique name beside it, made open to its
// owner alone and removed when this value goes. Empty when neither can be had, and when the
// platform names no temporary folder.
class PrivateTemporaryFolder {
 public:
  explicit PrivateTemporaryFolder(const QString& sharedFolder);
  ~PrivateTemporaryFolder();
  PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
  PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;

  const QString& path() const { return path_; }

 private:
  std::unique_ptr<QTemporaryDir> unique_;
  QString path_;
};

}  // namespace zelvo
