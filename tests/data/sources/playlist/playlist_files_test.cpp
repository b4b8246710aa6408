#include "data/sources/playlist/playlist_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>
#include <utility>
#include <variant>

#include "core/failure/failure.h"
#include "data/core/http_response_stream.h"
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

// A playlist of many copy pieces, its lines cut by the pieces' edges anywhere.
QByteArray longPlaylist(qsizetype atLeast) {
  QByteArray text = "\xEF\xBB\xBF#EXTM3U url-tvg=\"http://127.0.0.1/guide.xml\"\r\n";
  for (int index = 0; text.size() < atLeast; ++index) {
    text += "#EXTINF:-1 tvg-id=\"c" + QByteArray::number(index) +
            "\" group-title=\"News\",Channel " + QByteArray::number(index) +
            "\r\nhttp://127.0.0.1/live/" + QByteArray::number(index) + ".ts\r\n";
  }
  return text;
}

TEST_F(PlaylistFilesTest, ImportingAFileCopiesItWholeWithItsOwnersRightsOnly) {
  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"one line without an end", "http://127.0.0.1/one.ts"},
      {"entries without a header", "\n\n#EXTINF:-1,One\nhttp://127.0.0.1/1.ts\n"},
      {"many pieces long", longPlaylist(5 * 1024 * 1024 + 77)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString source = temporary.filePath(u"picked.m3u8"_s);
    testing::writeFileContents(source, c.content);
    const QString id = newId();

    const PlaylistImport imported = testing::waitFor(files.importFile(source, id));
    ASSERT_TRUE(std::holds_alternative<QString>(imported));
    const QString& path = std::get<QString>(imported);
    EXPECT_EQ(path, support + u"/playlists/"_s + id + u".m3u"_s);
    EXPECT_TRUE(testing::readFileContents(path) == c.content);
    EXPECT_EQ((QFile::permissions(path) & kGroupAndOthers).toInt(), 0);
    EXPECT_TRUE(testing::waitFor(files.remove(path)));
  }
}

// What is not kept: a file that does not look like a playlist by its start, and one longer than a
// body read whole may be (the file is sparse: its size costs no disk and no time).
TEST_F(PlaylistFilesTest, ImportingRefusesWhatIsNoPlaylistAndLeavesNothing) {
  const qint64 cap = HttpClientOptions().maxBodyBytes;
  const struct {
    const char* name;
    QByteArray start;
    qint64 size;  // the start, then a hole; 0: the start alone
    PlaylistRefusal refusal;
  } cases[] = {
      {"empty", {}, 0, PlaylistRefusal::notAPlaylist},
      {"blank lines", "\n  \r\n\t\n", 0, PlaylistRefusal::notAPlaylist},
      {"a web page", "\n<!doctype html>\n<html>http://127.0.0.1/1.ts\n", 0,
       PlaylistRefusal::notAPlaylist},
      {"JSON", R"({"url":"http://127.0.0.1/1.ts"})", 0, PlaylistRefusal::notAPlaylist},
      {"binary", QByteArray(4, '\0') + "ftypmp42\nhttp://127.0.0.1/1.ts\n", 0,
       PlaylistRefusal::notAPlaylist},
      {"no address", "#EXTM3U\n#EXTINF:-1,One\nOne\n", 0, PlaylistRefusal::notAPlaylist},
      {"no address in its first lines", QByteArray(300 * 1024, '#') + "\nhttp://127.0.0.1/1.ts\n",
       0, PlaylistRefusal::notAPlaylist},
      {"a playlist, then a hole", "#EXTM3U\nhttp://127.0.0.1/1.ts\n", 2 * 1024 * 1024,
       PlaylistRefusal::notAPlaylist},
      {"beyond the cap", longPlaylist(4096), cap + 1, PlaylistRefusal::tooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString source = temporary.filePath(u"picked.m3u"_s);
    testing::writeFileContents(source, c.start);
    if (c.size > 0) {
      ASSERT_TRUE(QFile::resize(source, c.size));
    }
    const PlaylistImport imported = testing::waitFor(files.importFile(source, newId()));
    ASSERT_TRUE(std::holds_alternative<PlaylistRefusal>(imported));
    EXPECT_EQ(std::get<PlaylistRefusal>(imported), c.refusal);
    EXPECT_TRUE(QDir(support + u"/playlists"_s).entryList(QDir::Files).isEmpty());
  }
}

TEST_F(PlaylistFilesTest, ImportingAFileThatCannotBeReadIsAnInvalidPlaylist) {
  try {
    testing::waitFor(files.importFile(temporary.filePath(u"missing.m3u"_s), newId()));
    FAIL() << "importing a missing file succeeded";
  } catch (const ZelvoFailure& failure) {
    ASSERT_TRUE(failure.is<InvalidPlaylistFailure>());
    EXPECT_EQ(failure.as<InvalidPlaylistFailure>()->message,
              u"Playlist file unavailable: No such file or directory"_s);
  }
  EXPECT_THROW(testing::waitFor(files.importFile(temporary.filePath(u"x.m3u"_s), u"../x"_s)),
               std::invalid_argument);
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
