#include "data/credentials/file_secret_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/json/json_value.h"
#include "support/file_contents.h"
#include "support/file_modes.h"
#include "support/file_size_limit.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;
using testing::modeOf;

const QString kRecord = uR"({"type":"xtream","password":"pässwörd \"✓\"\n"})"_s;

class FileSecretStoreTest : public ::testing::Test {
 protected:
  QString folderPath() const { return scratch.filePath(u"support"_s); }
  QString filePath() const { return scratch.filePath(u"support/credentials.json"_s); }
  QStringList filesInFolder() const {
    return QDir(folderPath()).entryList(QDir::Files | QDir::Hidden);
  }

  // The file as JSON, whatever the store makes of it.
  JsonObject fileAsJson() const {
    return JsonValue::parse(testing::readFileContents(filePath())).toObject();
  }

  QTemporaryDir scratch;
  FileSecretStore store{filePath()};
};

TEST_F(FileSecretStoreTest, KeepsEachValueAsGivenUnderItsKeyAcrossInstances) {
  EXPECT_EQ(testing::waitFor(store.read(u"account.a1.credentials"_s)), std::nullopt);
  EXPECT_FALSE(QFile::exists(filePath())) << "reading makes no file";

  testing::waitFor(store.write(u"account.a1.credentials"_s, u"first"_s));
  testing::waitFor(store.write(u"parental.pin"_s, u"pin record"_s));
  testing::waitFor(store.write(u"account.a1.credentials"_s, kRecord));
  EXPECT_EQ(testing::waitFor(store.read(u"account.a1.credentials"_s)), kRecord);
  EXPECT_EQ(fileAsJson(), (JsonObject{{u"account.a1.credentials"_s, kRecord},
                                      {u"parental.pin"_s, u"pin record"_s}}))
      << "one member a key, in the order first written, each value as given";

  // Another start reads what this one wrote.
  FileSecretStore next(filePath());
  EXPECT_EQ(testing::waitFor(next.read(u"account.a1.credentials"_s)), kRecord);
  EXPECT_EQ(testing::waitFor(next.read(u"parental.pin"_s)), u"pin record"_s);

  testing::waitFor(next.remove(u"account.a1.credentials"_s));
  testing::waitFor(next.remove(u"account.a1.credentials"_s));
  EXPECT_EQ(testing::waitFor(store.read(u"account.a1.credentials"_s)), std::nullopt);
  EXPECT_EQ(fileAsJson(), (JsonObject{{u"parental.pin"_s, u"pin record"_s}}));
  EXPECT_EQ(filesInFolder(), QStringList{u"credentials.json"_s}) << "no temporary file is left";
}

TEST_F(FileSecretStoreTest, RemovingWithoutAFileMakesNone) {
  testing::waitFor(store.remove(u"account.a1.credentials"_s));
  EXPECT_FALSE(QDir(folderPath()).exists());
}

TEST_F(FileSecretStoreTest, OperationsLandInTheOrderAsked) {
  QCoro::Task<> first = store.write(u"k"_s, u"one"_s);
  QCoro::Task<> second = store.write(u"k"_s, u"two"_s);
  QCoro::Task<> third = store.write(u"other"_s, u"three"_s);
  QCoro::Task<> fourth = store.remove(u"other"_s);
  testing::waitFor(std::move(fourth));
  testing::waitFor(std::move(first));
  testing::waitFor(std::move(second));
  testing::waitFor(std::move(third));
  EXPECT_EQ(fileAsJson(), (JsonObject{{u"k"_s, u"two"_s}}));
}

// The file's rights are what protect it: open to its owner alone, in a folder open to its owner
// alone, whether the folder is made here or was there before, open to others.
TEST_F(FileSecretStoreTest, TheFileAndItsFolderAreOpenToTheirOwnerAlone) {
  const testing::UsualUmask usualUmask;
  for (const bool folderExisted : {false, true}) {
    SCOPED_TRACE(folderExisted ? "the folder existed" : "the folder is made");
    QDir(folderPath()).removeRecursively();
    if (folderExisted) {
      ASSERT_TRUE(QDir().mkpath(folderPath()));
      ASSERT_EQ(modeOf(folderPath()), 0755u);
    }
    testing::waitFor(store.write(u"account.a1.credentials"_s, kRecord));
    EXPECT_EQ(modeOf(filePath()), 0600u);
    EXPECT_EQ(modeOf(folderPath()), 0700u);
  }
}

// A file, or its folder, opened to others by something else is closed to them by the first
// operation that meets it, a read as much as a change.
TEST_F(FileSecretStoreTest, AFileFoundOpenToOthersIsClosedToThemByTheFirstOperation) {
  struct OpenCase {
    const char* name;
    mode_t file;
    mode_t folder;
  };
  const OpenCase cases[] = {
      {"the file readable by all", 0644, 0700},
      {"the folder open to all", 0600, 0755},
      {"both open to the group", 0660, 0770},
  };
  testing::waitFor(store.write(u"account.a1.credentials"_s, kRecord));
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(::chmod(QFile::encodeName(filePath()).constData(), c.file), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folderPath()).constData(), c.folder), 0);
    FileSecretStore next(filePath());
    EXPECT_EQ(testing::waitFor(next.read(u"account.a1.credentials"_s)), kRecord);
    EXPECT_EQ(modeOf(filePath()), 0600u);
    EXPECT_EQ(modeOf(folderPath()), 0700u);
  }
}

// Two programs over one file (two instances started over the same folder) change it at once:
// each change holds the file from reading it to replacing it, so none is lost.
TEST_F(FileSecretStoreTest, ChangesOfTwoStoresOverOneFileAreAllKept) {
  constexpr int kEach = 100;
  FileSecretStore other(filePath());
  std::vector<QCoro::Task<>> writes;
  for (int index = 0; index < kEach; ++index) {
    writes.push_back(store.write(u"first.%1"_s.arg(index), u"value"_s));
    writes.push_back(other.write(u"second.%1"_s.arg(index), u"value"_s));
  }
  for (QCoro::Task<>& write : writes) {
    testing::waitFor(std::move(write));
  }
  EXPECT_EQ(fileAsJson().size(), 2 * kEach);
  EXPECT_EQ(filesInFolder(), QStringList{u"credentials.json"_s}) << "no lock file is left";
}

struct DamagedCase {
  const char* name;
  QByteArray content;
};

// A file that cannot be read as the store writes it fails every read with a text that names it,
// and is never written over, so the records in it are not lost: a change (the user removes an
// account, or enters its password again) sets it aside as it is and goes on without it.
TEST_F(FileSecretStoreTest, ADamagedFileFailsReadsClearlyAndAChangeSetsItAsideWhole) {
  const DamagedCase cases[] = {
      {"cut short", R"({"account.a1.credentials":"hunter2)"},
      {"empty", ""},
      {"not an object", R"(["hunter2"])"},
      {"a value that is no text", R"({"account.a1.credentials":"hunter2","n":1})"},
      {"not UTF-8", "{\"account.a1.credentials\":\"hunter2\xff\"}"},
  };
  const QString aside = u"credentials.json.damaged"_s;
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(folderPath()).removeRecursively();
    QDir().mkpath(folderPath());
    testing::writeFileContents(filePath(), c.content);
    try {
      testing::waitFor(store.read(u"account.a1.credentials"_s));
      ADD_FAILURE() << "read a damaged file";
    } catch (const SecretFileError& error) {
      EXPECT_EQ(std::string(error.what()), "The credentials file " + filePath().toStdString() +
                                               " is damaged; it is left as it is");
      EXPECT_EQ(error.filePath(), filePath());
    }
    EXPECT_EQ(testing::readFileContents(filePath()), c.content);

    testing::waitFor(store.remove(u"account.a1.credentials"_s));
    EXPECT_EQ(filesInFolder(), QStringList{aside}) << "a removal makes no new file";
    testing::writeFileContents(filePath(), c.content);
    testing::waitFor(store.write(u"account.a2.credentials"_s, u"new"_s));
    EXPECT_EQ(filesInFolder(), (QStringList{u"credentials.json"_s, aside, aside + u"-2"_s}));
    EXPECT_EQ(testing::readFileContents(folderPath() + u"/"_s + aside), c.content);
    EXPECT_EQ(testing::readFileContents(folderPath() + u"/"_s + aside + u"-2"_s), c.content);
    EXPECT_EQ(fileAsJson(), (JsonObject{{u"account.a2.credentials"_s, u"new"_s}}));
  }
}

TEST_F(FileSecretStoreTest, AFileThatCannotBeOpenedFailsWithTheSystemsReason) {
  ASSERT_TRUE(QDir().mkpath(filePath()));  // a folder where the file should be
  try {
    testing::waitFor(store.read(u"account.a1.credentials"_s));
    ADD_FAILURE() << "read a folder";
  } catch (const std::runtime_error& error) {
    EXPECT_EQ(
        std::string(error.what())
            .rfind("The credentials file " + filePath().toStdString() + " cannot be read: ", 0),
        0u)
        << error.what();
  }
  EXPECT_THROW(testing::waitFor(store.write(u"account.a1.credentials"_s, kRecord)),
               std::runtime_error);
  EXPECT_TRUE(QFileInfo(filePath()).isDir());
}

// A write that meets a full disk leaves the file as it was, whole, with every record in it.
TEST_F(FileSecretStoreTest, AFailedWriteLeavesTheWholeOldFile) {
  testing::waitFor(store.write(u"account.a1.credentials"_s, kRecord));
  const QByteArray before = testing::readFileContents(filePath());
  {
    const testing::FileSizeLimit fullDisk(before.size() + 16);
    EXPECT_THROW(testing::waitFor(store.write(u"account.a2.credentials"_s, QString(4096, u'x'))),
                 std::runtime_error);
  }
  EXPECT_EQ(testing::readFileContents(filePath()), before);
  EXPECT_EQ(filesInFolder(), QStringList{u"credentials.json"_s});
  EXPECT_EQ(testing::waitFor(store.read(u"account.a1.credentials"_s)), kRecord);
  EXPECT_EQ(testing::waitFor(store.read(u"account.a2.credentials"_s)), std::nullopt);
}

}  // namespace
}  // namespace zelvo
