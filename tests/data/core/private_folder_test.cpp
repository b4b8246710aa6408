#include "data/core/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "support/file_contents.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// The permission bits of the entry at `path` itself, not of what a link there leads to.
mode_t entryModeOf(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
  return status.st_mode & 0777;
}

class PrivateFolderTest : public ::testing::Test {
 protected:
  // The name the program asks for in the shared folder.
  QString ownName() const { return shared.filePath(u"zelvo-"_s + QString::number(::getuid())); }

  // A folder the program may use: a real folder of this user's, open to no one else, directly in
  // the shared folder.
  void expectPrivate(const QString& path) const {
    ASSERT_FALSE(path.isEmpty());
    const QFileInfo info(path);
    EXPECT_EQ(info.absolutePath(), QFileInfo(shared.path()).absoluteFilePath());
    EXPECT_TRUE(info.isDir());
    EXPECT_FALSE(info.isSymLink());
    EXPECT_EQ(info.ownerId(), ::getuid());
    EXPECT_EQ(entryModeOf(path), 0700u);
  }

  QTemporaryDir shared;
};

TEST_F(PrivateFolderTest, TheProgramsFolderIsMadeForItsOwnerAloneAndKeptAcrossRuns) {
  ::chmod(QFile::encodeName(shared.path()).constData(), 01777);  // as the system's folder is
  QString first;
  {
    const PrivateTemporaryFolder folder(shared.path());
    first = folder.path();
    EXPECT_EQ(first, ownName());
    expectPrivate(first);
    testing::writeFileContents(first + u"/kept.bin"_s, "kept");
  }
  const PrivateTemporaryFolder next(shared.path());
  EXPECT_EQ(next.path(), first);
  EXPECT_EQ(testing::readFileContents(first + u"/kept.bin"_s), "kept");
}

TEST_F(PrivateFolderTest, AMissingSharedFolderIsMadeAndNoneNamedGivesNone) {
  const QString missing = shared.filePath(u"a/b"_s);
  const PrivateTemporaryFolder folder(missing);
  EXPECT_EQ(QFileInfo(folder.path()).absolutePath(), missing);
  EXPECT_EQ(entryModeOf(folder.path()), 0700u);

  EXPECT_EQ(PrivateTemporaryFolder(QString()).path(), QString()) << "never the working folder";
}

// Whatever else holds the name was made by someone else, or may have been open to them: this run
// keeps its files in a new folder of its own beside it, which goes with it, and leaves the name
// and what it leads to as they are.
TEST_F(PrivateFolderTest, ANameTakenByAnythingButThisUsersPrivateFolderIsPassedOver) {
  const QTemporaryDir elsewhere;
  const struct {
    const char* name;
    std::function<void(const QString& at)> plant;
  } cases[] = {
      {"link to a folder", [&](const QString& at) { QFile::link(elsewhere.path(), at); }},
      {"link to nothing",
       [&](const QString& at) { QFile::link(elsewhere.filePath(u"missing"_s), at); }},
      {"folder open to all",
       [](const QString& at) {
         QDir().mkdir(at);
         ::chmod(QFile::encodeName(at).constData(), 0777);
       }},
      {"folder others may read",
       [](const QString& at) {
         QDir().mkdir(at);
         ::chmod(QFile::encodeName(at).constData(), 0755);
       }},
      {"file", [](const QString& at) { testing::writeFileContents(at, "a file"); }},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const QString planted = ownName();
    row.plant(planted);
    const FolderEntry before = FolderEntry::at(planted);
    QString used;
    {
      const PrivateTemporaryFolder folder(shared.path());
      used = folder.path();
      EXPECT_NE(used, planted);
      expectPrivate(used);
      testing::writeFileContents(used + u"/download.xml"_s, "ours");
    }
    EXPECT_FALSE(QFileInfo::exists(used)) << "a folder of this run alone goes with it";
    const FolderEntry after = FolderEntry::at(planted);
    EXPECT_EQ(after.symbolicLink, before.symbolicLink);
    EXPECT_EQ(after.permissions, before.permissions);
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    QFile::remove(planted);
    QDir().rmdir(planted);
  }
}

TEST(PrivateFolderOf, OnlyARealFolderOfTheUserWithoutRightsForOthers) {
  constexpr uint kUser = 1000;
  const QFileDevice::Permissions ownerOnly =
      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
  const struct {
    const char* name;
    FolderEntry entry;
    bool trusted;
  } cases[] = {
      {"ours", {.folder = true, .owner = kUser, .permissions = ownerOnly}, true},
      {"another user's", {.folder = true, .owner = 1001, .permissions = ownerOnly}, false},
      {"root's", {.folder = true, .owner = 0, .permissions = ownerOnly}, false},
      {"group may enter",
       {.folder = true, .owner = kUser, .permissions = ownerOnly | QFileDevice::ExeGroup},
       false},
      {"others may write",
       {.folder = true, .owner = kUser, .permissions = ownerOnly | QFileDevice::WriteOther},
       false},
      {"a link", {.symbolicLink = true, .owner = kUser, .permissions = ownerOnly}, false},
      {"a file", {.folder = false, .owner = kUser, .permissions = ownerOnly}, false},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(isPrivateFolderOf(row.entry, kUser), row.trusted) << row.name;
  }
}

}  // namespace
}  // namespace zelvo
