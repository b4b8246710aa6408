#include "data/sources/playlist/playlist_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>
#include <utility>

#include "core/failure/failure.h"
#include "data/core/ids.h"
#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

constexpr QFileDevice::Permissions kGroupAndOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

class PlaylistFilesTest : public ::testing::Test {
 protected:
  QTemporaryDir temporary;
  // A support folder whose parents do not exist yet.
  QString support = temporary.filePath(u"config/zelvo"_s);
  PlaylistFiles files{support};
};

TEST_F(PlaylistFilesTest, ImportCreatesTheFolderAndReadsBack) {
  const QString id = newId();
  const QString path = testing::waitFor(files.importBytes("#EXTM3U\n", id));

  EXPECT_EQ(path, support + u"/playlists/"_s + id + u".m3u"_s);
  EXPECT_EQ(testing::readFileContents(path), "#EXTM3U\n");
  EXPECT_EQ(testing::waitFor(files.read(path)), "#EXTM3U\n");
  EXPECT_EQ(testing::waitFor(files.dir()), support + u"/playlists"_s);

  // Playlist addresses may carry credentials: only the owner may read them.
  const QString madeHere[] = {path, support + u"/playlists"_s, support,
                              temporary.filePath(u"config"_s)};
  for (const QString& made : madeHere) {
    EXPECT_EQ((QFile::permissions(made) & kGroupAndOthers).toInt(), 0) << made.toStdString();
  }
}

TEST_F(PlaylistFilesTest, ImportingAgainUnderTheSameNameReplacesTheFile) {
  const QString id = newId();
  testing::waitFor(files.importBytes("#EXTM3U\nfirst, and longer\n", id));
  const QString path = testing::waitFor(files.importBytes("#EXTM3U\nsecond\n", id));

  EXPECT_EQ(testing::readFileContents(path), "#EXTM3U\nsecond\n");
  EXPECT_EQ(QDir(support + u"/playlists"_s).entryList(QDir::Files), QStringList{id + u".m3u"_s});
}

TEST_F(PlaylistFilesTest, AnImportOnAFullDiskFailsAndKeepsTheEarlierFile) {
  const QString id = newId();
  const QString path = testing::waitFor(files.importBytes("#EXTM3U\nfirst\n", id));
  {
    const testing::FileSizeLimit fullDisk(1024);
    EXPECT_THROW(testing::waitFor(files.importBytes(QByteArray(8192, '#'), id)),
                 std::runtime_error);
  }
  EXPECT_EQ(testing::readFileContents(path), "#EXTM3U\nfirst\n");
  EXPECT_EQ(QDir(support + u"/playlists"_s).entryList(QDir::Files), QStringList{id + u".m3u"_s});
}

TEST_F(PlaylistFilesTest, ReadingAMissingFileIsAnInvalidPlaylist) {
  const QString path = testing::waitFor(files.importBytes("#EXTM3U\n", newId()));
  ASSERT_TRUE(QFile::remove(path));

  try {
    testing::waitFor(files.read(path));
    FAIL() << "reading a deleted file succeeded";
  } catch (const ZelvoFailure& failure) {
    ASSERT_TRUE(failure.is<InvalidPlaylistFailure>());
    EXPECT_EQ(failure.as<InvalidPlaylistFailure>()->message,
              u"Playlist file unavailable: No such file or directory"_s);
  }
}

TEST_F(PlaylistFilesTest, RefusesNamesThatAreNotIds) {
  for (const QString& name : {u""_s, u"../escape"_s, u"a/b"_s, u"x.m3u"_s, u"/etc/passwd"_s}) {
    EXPECT_THROW(testing::waitFor(files.importBytes("#EXTM3U\n", name)), std::invalid_argument)
        << name.toStdString();
  }
  EXPECT_FALSE(QDir(support).exists()) << "nothing is written for a refused name";
  EXPECT_FALSE(QFile::exists(temporary.filePath(u"config/escape.m3u"_s)));
}

TEST_F(PlaylistFilesTest, FileSystemErrorsPassOn) {
  ASSERT_TRUE(QDir().mkpath(temporary.filePath(u"config"_s)));
  testing::writeFileContents(support, "");

  EXPECT_THROW(testing::waitFor(files.importBytes("#EXTM3U\n", newId())), std::runtime_error);
  EXPECT_THROW(testing::waitFor(files.dir()), std::runtime_error);
}

TEST_F(PlaylistFilesTest, RemovesOnlyImportedCopies) {
  const QString imported = testing::waitFor(files.importBytes("#EXTM3U\n", newId()));
  const QString outside = temporary.filePath(u"picked.m3u"_s);
  testing::writeFileContents(outside, "#EXTM3U\n");

  EXPECT_TRUE(testing::waitFor(files.remove(imported)));
  EXPECT_FALSE(QFile::exists(imported));
  EXPECT_FALSE(testing::waitFor(files.remove(imported))) << "already gone";
  EXPECT_FALSE(testing::waitFor(files.remove(outside)));
  EXPECT_FALSE(testing::waitFor(files.remove(support + u"/playlists/../../picked.m3u"_s)));
  EXPECT_TRUE(QFile::exists(outside));
}

}  // namespace
}  // namespace zelvo
