#include "data/core/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "support/file_contents.h"
#include "support/file_modes.h"
#include "support/file_size_limit.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

using testing::modeOf;

class AtomicFileTest : public ::testing::Test {
 protected:
  QString path() const { return folder.filePath(u"saved.json"_s); }
  QStringList filesInFolder() const { return QDir(folder.path()).entryList(QDir::Files); }

  QTemporaryDir folder;
};

TEST_F(AtomicFileTest, ReplacesTheFileWithOneOpenToItsOwnerOnly) {
  testing::writeFileContents(path(), "old content");
  ::chmod(QFile::encodeName(path()).constData(), 0644);

  AtomicFile file(path());
  file.write("new ");
  file.write("content");
  EXPECT_EQ(testing::readFileContents(path()), "old content") << "nothing changes before commit";
  file.commit();

  EXPECT_EQ(testing::readFileContents(path()), "new content");
  EXPECT_EQ(modeOf(path()), 0600u);
  EXPECT_EQ(filesInFolder(), QStringList{u"saved.json"_s});
}

TEST_F(AtomicFileTest, AFullDiskKeepsTheOldFileAndFails) {
  struct Case {
    const char* name;
    int writes;
    qsizetype bytesEach;
  };
  // The disk fills up part-way through one write, or between two.
  const Case cases[] = {{"in one write", 1, 3000}, {"in many writes", 30, 100}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::writeFileContents(path(), "old content");
    {
      const testing::FileSizeLimit fullDisk(1024);
      try {
        AtomicFile file(path());
        for (int index = 0; index < c.writes; ++index) {
          file.write(QByteArray(c.bytesEach, 'x'));
        }
        file.commit();
        ADD_FAILURE() << "the file was written";
      } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "Cannot write saved.json: File too large");
      }
    }
    EXPECT_EQ(testing::readFileContents(path()), "old content");
    EXPECT_EQ(filesInFolder(), QStringList{u"saved.json"_s}) << "no temporary file is left";
  }
}

TEST_F(AtomicFileTest, AWriterDroppedBeforeCommitChangesNothing) {
  {
    AtomicFile file(path());
    file.write("partial");
  }
  EXPECT_TRUE(filesInFolder().isEmpty());
}

// A link planted at the file's name is replaced by the file; what it points to stays as it was.
TEST_F(AtomicFileTest, ALinkAtTheDestinationIsReplacedNotFollowed) {
  const QTemporaryDir elsewhere;
  const QString victim = elsewhere.filePath(u"victim.txt"_s);
  testing::writeFileContents(victim, "the victim's own content");
  ::chmod(QFile::encodeName(victim).constData(), 0644);
  ASSERT_TRUE(QFile::link(victim, path()));

  writeFileAtomically(path(), "new content");

  EXPECT_EQ(testing::readFileContents(victim), "the victim's own content");
  EXPECT_EQ(modeOf(victim), 0644u);
  EXPECT_FALSE(QFileInfo(path()).isSymLink());
  EXPECT_EQ(testing::readFileContents(path()), "new content");
  EXPECT_EQ(modeOf(path()), 0600u);
}

TEST_F(AtomicFileTest, CreatesMissingFoldersOpenToTheirOwnerOnly) {
  ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
  const QString nested = folder.filePath(u"a/b/c"_s);

  createPrivateFolder(nested);
  createPrivateFolder(nested);  // an existing folder is fine

  EXPECT_EQ(modeOf(folder.filePath(u"a"_s)), 0700u);
  EXPECT_EQ(modeOf(folder.filePath(u"a/b"_s)), 0700u);
  EXPECT_EQ(modeOf(nested), 0700u);
  EXPECT_EQ(modeOf(folder.path()), 0755u) << "a folder that existed keeps its permissions";
}

TEST_F(AtomicFileTest, AFolderThatCannotBeMadeFails) {
  testing::writeFileContents(path(), "a file, not a folder");

  EXPECT_THROW(createPrivateFolder(path()), std::runtime_error);
  EXPECT_THROW(createPrivateFolder(path() + u"/below"_s), std::runtime_error);
  EXPECT_THROW(writeFileAtomically(path() + u"/below.json"_s, "x"), std::runtime_error);
}

}  // namespace
}  // namespace zelvo
