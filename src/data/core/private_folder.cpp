#include "data/core/private_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr QFileDevice::Permissions kOthersRights =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

#ifdef Q_OS_UNIX
uint currentUser() {
  return ::getuid();
}

QString ownFolderName() {
  return u"zelvo-"_s + QString::number(currentUser());
}

bool isOurs(const FolderEntry& entry) {
  return isPrivateFolderOf(entry, currentUser());
}
#else
// The temporary folder is the user's own; files there have no owner or rights as Unix knows them.
QString ownFolderName() {
  return u"zelvo"_s;
}

bool isOurs(const FolderEntry& entry) {
  return entry.folder && !entry.symbolicLink;
}
#endif

}  // namespace

FolderEntry FolderEntry::at(const QString& path) {
  const QFileInfo info(path);
  const bool link = info.isSymLink();
  return {
      .symbolicLink = link,
      .folder = !link && info.isDir(),
      .owner = link ? 0 : info.ownerId(),
      .permissions = link ? QFileDevice::Permissions() : info.permissions(),
  };
}

bool isPrivateFolderOf(const FolderEntry& entry, uint user) {
  return entry.folder && !entry.symbolicLink && entry.owner == user &&
         !(entry.permissions & kOthersRights);
}

PrivateTemporaryFolder::PrivateTemporaryFolder(const QString& sharedFolder) {
  if (sharedFolder.isEmpty()) {
    return;  // the platform names none
  }
  QDir().mkpath(sharedFolder);
  const QDir shared(sharedFolder);
  const QString own = shared.filePath(ownFolderName());
  // Made with its rights at once; fails harmlessly when the name is taken, which the check sees.
  QDir().mkdir(own, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (isOurs(FolderEntry::at(own))) {
    path_ = own;
    return;
  }
  unique_ = std::make_unique<QTemporaryDir>(shared.filePath(ownFolderName() + u"-XXXXXX"_s));
  if (unique_->isValid()) {
    path_ = unique_->path();
  }
}

PrivateTemporaryFolder::~PrivateTemporaryFolder() = default;

}  // namespace zelvo
