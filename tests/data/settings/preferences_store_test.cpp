/*
 * Checks the key-value store behind the settings: typed reads, the list of allowed keys, and
 * saving a full replacement to one JSON file. A store reads its file when opened and answers from
 * memory afterwards, so the tests write the file first and open a new store to see what was saved.
 * replaceAll() changes memory at the call and the disk later, through the task it returns; several
 * tests look at the two separately.
 */
#include "data/settings/preferences_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "support/file_contents.h"
#include "support/file_size_limit.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The execute bits are included because the mask is applied to folders as well as to the file.
constexpr QFileDevice::Permissions kGroupAndOthers =
    QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
    QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

class PreferencesStoreTest : public ::testing::Test {
 protected:
  QString path() const { return folder_.filePath(u"prefs.json"_s); }

  void writeFile(const QByteArray& content) const { testing::writeFileContents(path(), content); }
  QByteArray readFile() const { return testing::readFileContents(path()); }

  // Gives a new store over the file as it is now. The key "stray" used below is left out of the
  // allowed keys on purpose.
  std::shared_ptr<PreferencesStore> open() const {
    return testing::waitFor(
        PreferencesStore::open(path(), {u"flag"_s, u"count"_s, u"name"_s, u"tags"_s}));
  }

  QTemporaryDir folder_;
};

TEST_F(PreferencesStoreTest, ReadsEachTypeAndTreatsAnotherTypeAsAbsent) {
  writeFile(R"({"flag":true,"count":7,"name":"x","tags":["a","b"]})");
  const auto store = open();
  EXPECT_EQ(store->readBool(u"flag"), true);
  EXPECT_EQ(store->readInt(u"count"), 7);
  EXPECT_EQ(store->readText(u"name"), u"x"_s);
  EXPECT_EQ(store->readTextList(u"tags"), (QStringList{u"a"_s, u"b"_s}));

  // None of these is converted: the text "true" is no bool, 7.5 is not cut to 7, and null is no
  // text. One number among the tags makes the whole list absent, not just that entry.
  writeFile(R"({"flag":"true","count":7.5,"name":null,"tags":["a",1]})");
  const auto mistyped = open();
  EXPECT_EQ(mistyped->readBool(u"flag"), std::nullopt);
  EXPECT_EQ(mistyped->readInt(u"count"), std::nullopt);
  EXPECT_EQ(mistyped->readText(u"name"), std::nullopt);
  EXPECT_EQ(mistyped->readTextList(u"tags"), std::nullopt);
}

TEST_F(PreferencesStoreTest, AMissingOrUnusableFileGivesAnEmptyStore) {
  // The null array stands for a missing file and has to come first, since the later cases leave a
  // file behind. After it come JSON that breaks off, valid JSON that is not an object, and bytes
  // that are not UTF-8.
  for (const QByteArray& content :
       {QByteArray(), QByteArray("{\"flag\":tru"), QByteArray("[true]"), QByteArray("\xff\xfe")}) {
    SCOPED_TRACE(content.toStdString());
    if (!content.isNull()) {
      writeFile(content);
    }
    const auto store = open();
    EXPECT_EQ(store->readBool(u"flag"), std::nullopt);
    EXPECT_EQ(store->readTextList(u"tags"), std::nullopt);
  }
  EXPECT_EQ(readFile(), QByteArray("\xff\xfe"));  // opening never rewrites the file
}

TEST_F(PreferencesStoreTest, KeysOutsideTheAllowListAreRefused) {
  writeFile(R"({"flag":true,"stray":1})");
  const auto store = open();
  try {
    (void)store->readInt(u"stray");
    FAIL() << "read a key outside the allow-list";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "the preference key \"stray\" is not in the allow-list");
  }

  // One key that is not allowed refuses the whole replacement, including the valid "flag".
  EXPECT_THROW(testing::waitFor(store->replaceAll({{u"flag"_s, false}, {u"stray"_s, 2}})),
               std::invalid_argument);
  EXPECT_EQ(store->readBool(u"flag"), true);  // nothing changed
  EXPECT_EQ(readFile(), QByteArray(R"({"flag":true,"stray":1})"));

  testing::waitFor(store->replaceAll({{u"flag"_s, false}}));
  EXPECT_EQ(readFile(), QByteArray(R"({"flag":false})"));  // the stray key was never loaded
}

TEST_F(PreferencesStoreTest, AReplacementIsReadAtOnceAndSavedInOrder) {
  const auto store = open();
  // The task is kept and not waited for, so the read below shows that memory changes at the call.
  QCoro::Task<> first = store->replaceAll({{u"count"_s, 1}, {u"name"_s, u"a"_s}});
  EXPECT_EQ(store->readInt(u"count"), 1);
  QCoro::Task<> second = store->replaceAll({{u"count"_s, 2}});
  EXPECT_EQ(store->readInt(u"count"), 2);
  // The second replacement has no name, so the earlier one is gone: the values are replaced as a
  // whole, not merged.
  EXPECT_EQ(store->readText(u"name"), std::nullopt);

  testing::waitFor(std::move(first));
  testing::waitFor(std::move(second));
  // Had the first save landed last, the file would hold count 1 and the name.
  EXPECT_EQ(readFile(), QByteArray(R"({"count":2})"));
  EXPECT_EQ(open()->readInt(u"count"), 2);
}

TEST_F(PreferencesStoreTest, MakesAMissingFolderWhenSaving) {
  // Two folder levels are missing here, and both have to be made by the save.
  const QString nested = folder_.filePath(u"a/b/prefs.json"_s);
  const auto store = testing::waitFor(PreferencesStore::open(nested, {u"flag"_s}));
  testing::waitFor(store->replaceAll({{u"flag"_s, true}}));
  EXPECT_EQ(testing::waitFor(PreferencesStore::open(nested, {u"flag"_s}))->readBool(u"flag"), true);

  // Only the owner may read what the file holds.
  for (const QString& made : {nested, folder_.filePath(u"a/b"_s), folder_.filePath(u"a"_s)}) {
    EXPECT_EQ((QFile::permissions(made) & kGroupAndOthers).toInt(), 0) << made.toStdString();
  }
}

TEST_F(PreferencesStoreTest, ASaveOnAFullDiskFailsAndKeepsTheSavedFile) {
  writeFile(R"({"flag":true,"count":7})");
  const auto store = open();
  {
    // The new content needs 25 bytes, so a limit of 8 stops the write partway. The inner block
    // confines the limit to this one save.
    const testing::FileSizeLimit fullDisk(8);
    EXPECT_THROW(testing::waitFor(store->replaceAll({{u"flag"_s, false}, {u"name"_s, u"x"_s}})),
                 std::runtime_error);
  }
  EXPECT_EQ(readFile(), QByteArray(R"({"flag":true,"count":7})"));
  // No partly written file may be left in the folder listing.
  EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList{u"prefs.json"_s});
  EXPECT_EQ(store->readBool(u"flag"), false) << "memory keeps the new values";
}

TEST_F(PreferencesStoreTest, AFailedSaveFailsTheTaskAndKeepsTheValuesInMemory) {
  writeFile("{}");
  // The folder of the file is an existing plain file, so no folder can be made there.
  const auto store =
      testing::waitFor(PreferencesStore::open(path() + u"/prefs.json"_s, {u"flag"_s}));
  // Opening under such a path succeeded; the error appears only when the save needs the folder.
  EXPECT_THROW(testing::waitFor(store->replaceAll({{u"flag"_s, true}})), std::runtime_error);
  EXPECT_EQ(store->readBool(u"flag"), true);
}

}  // namespace
}  // namespace zelvo
