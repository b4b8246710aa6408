#include "data/repositories/repository_providers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>

#include "data/session/session_providers.h"
#include "support/data_container.h"
#include "support/file_contents.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

template <typename T>
void expectOneInstance(Providers& providers, const Provider<T>& provider) {
  EXPECT_EQ(&providers.get(provider), &providers.get(provider));
  EXPECT_EQ(providers.share(provider).get(), &providers.get(provider));
}

TEST(RepositoryProviders, EachServiceIsMadeOnceForTheWholeRun) {
  testing::DataContainer container;
  container.usePreferences();
  Providers& providers = container.providers;
  expectOneInstance(providers, playlistFilesProvider);
  expectOneInstance(providers, imageCacheProvider);
  expectOneInstance(providers, accountRepositoryProvider);
  expectOneInstance(providers, catalogRepositoryProvider);
  expectOneInstance(providers, catalogSyncProvider);
  expectOneInstance(providers, connectionTesterProvider);
  expectOneInstance(providers, epgRepositoryProvider);
  expectOneInstance(providers, libraryRepositoryProvider);
  expectOneInstance(providers, lockRepositoryProvider);
  expectOneInstance(providers, storageRepositoryProvider);
  expectOneInstance(providers, accountsProvider);
  expectOneInstance(providers, parentalProvider);
  expectOneInstance(providers, sessionProvider);
  expectOneInstance(providers, activeAccountIdProvider);
  expectOneInstance(providers, activeAccountProvider);
}

// Another user of the machine may make any name in the shared temporary folder first, such as
// the picture cache's folder, open to everyone and holding pictures of their choice.
TEST(RepositoryProviders, ThePictureCacheKeepsItsFilesInAFolderOfTheUsersOwn) {
  testing::DataContainer container;
  const QString planted = container.temporaryFolder() + u"/zelvo_images"_s;
  ASSERT_TRUE(QDir().mkpath(planted));
  ::chmod(QFile::encodeName(planted).constData(), 0777);
  testing::writeFileContents(planted + u"/planted.png"_s, "not ours");

  const QString folder = container.providers.get(imageCacheProvider).folder();

  EXPECT_FALSE(folder.startsWith(planted)) << folder.toStdString();
  const QFileInfo own(QFileInfo(folder).absolutePath());
  EXPECT_EQ(own.absolutePath(), container.temporaryFolder()) << folder.toStdString();
  EXPECT_TRUE(own.isDir());
  EXPECT_FALSE(own.isSymLink());
  EXPECT_EQ(own.ownerId(), ::getuid());
  for (const QString& path : {own.absoluteFilePath(), folder}) {
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    EXPECT_EQ(status.st_mode & 0777, 0700u) << path.toStdString();
  }
}

}  // namespace
}  // namespace zelvo
