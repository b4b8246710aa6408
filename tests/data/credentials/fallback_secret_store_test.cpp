#include "data/credentials/fallback_secret_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QPromise>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "core/json/json_value.h"
#include "support/file_contents.h"
#include "support/file_modes.h"
#include "support/scripted_secret_store.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// The store over a scripted secure storage and a file in a fresh folder; what it says goes to
// `notices`.
class FallbackSecretStoreTest : public ::testing::Test {
 protected:
  QString filePath() const { return scratch.filePath(u"credentials.json"_s); }

  // A store as the next start of the program makes it: over the same file.
  std::unique_ptr<FallbackSecretStore> start() {
    return std::make_unique<FallbackSecretStore>(
        secure, std::make_shared<FileSecretStore>(filePath()),
        [this](const QString& line) { notices << line; }, place);
  }

  std::optional<QString> inSecure(const QString& key) {
    return testing::waitFor(secure->MemorySecretStore::read(key));
  }

  // The file's records; empty without a file.
  JsonObject inFile() const {
    const QByteArray bytes = testing::readFileContents(filePath());
    return bytes.isEmpty() ? JsonObject() : JsonValue::parse(bytes).toObject();
  }

  void putInFile(const QString& key, const QString& value) {
    FileSecretStore file(filePath());
    testing::waitFor(file.write(key, value));
  }

  QTemporaryDir scratch;
  std::shared_ptr<testing::ScriptedSecretStore> secure =
      std::make_shared<testing::ScriptedSecretStore>();
  QStringList notices;
  std::shared_ptr<Observable<SecretPlace>> place =
      std::make_shared<Observable<SecretPlace>>(SecretPlace{});
};

TEST_F(FallbackSecretStoreTest, WhereTheSecureStorageAnswersItComesFirstAndTheFileIsEmptied) {
  testing::waitFor(secure->MemorySecretStore::write(u"both"_s, u"secure copy"_s));
  putInFile(u"both"_s, u"file copy"_s);
  putInFile(u"file only"_s, u"from a run without storage"_s);
  const auto store = start();

  EXPECT_EQ(testing::waitFor(store->read(u"both"_s)), u"secure copy"_s);
  EXPECT_EQ(testing::waitFor(store->read(u"file only"_s)), u"from a run without storage"_s);
  EXPECT_EQ(testing::waitFor(store->read(u"nowhere"_s)), std::nullopt);

  // A write goes to the storage and takes the file's copy out.
  testing::waitFor(store->write(u"both"_s, u"new"_s));
  testing::waitFor(store->write(u"fresh"_s, u"value"_s));
  EXPECT_EQ(inSecure(u"both"_s), u"new"_s);
  EXPECT_EQ(inSecure(u"fresh"_s), u"value"_s);
  EXPECT_EQ(inFile(), (JsonObject{{u"file only"_s, u"from a run without storage"_s}}));

  // A removal removes from both.
  testing::waitFor(store->remove(u"file only"_s));
  testing::waitFor(store->remove(u"fresh"_s));
  EXPECT_EQ(inFile(), JsonObject());
  EXPECT_EQ(inSecure(u"fresh"_s), std::nullopt);

  EXPECT_EQ(secure->reads, 4) << "the probe and the three reads";
  EXPECT_EQ(secure->keys().size(), 1) << "nothing but the one secret is written there";
  EXPECT_TRUE(notices.isEmpty());
  EXPECT_EQ(place->value(), SecretPlace{.kind = SecretPlace::Kind::secureStorage});
}

// A keyring without a collection to keep secrets in (or whose prompt was dismissed) answers reads
// but fails every write.
TEST_F(FallbackSecretStoreTest, AStorageThatRefusesAWriteHandsItAndTheRestOfTheRunToTheFile) {
  testing::waitFor(secure->MemorySecretStore::write(u"account.a1.credentials"_s, u"older"_s));
  secure->failWrites = true;
  const auto store = start();
  testing::waitFor(store->read(u"parental.pin"_s));
  EXPECT_EQ(place->value(), SecretPlace{.kind = SecretPlace::Kind::secureStorage});

  testing::waitFor(store->write(u"account.a1.credentials"_s, u"hunter2 record"_s));
  testing::waitFor(store->write(u"parental.pin"_s, u"pin record"_s));
  EXPECT_EQ(inFile(), (JsonObject{{u"account.a1.credentials"_s, u"hunter2 record"_s},
                                  {u"parental.pin"_s, u"pin record"_s}}));
  EXPECT_EQ(inSecure(u"account.a1.credentials"_s), std::nullopt)
      << "the storage's older copy goes, so that no later run reads it first";
  EXPECT_EQ(testing::waitFor(store->read(u"account.a1.credentials"_s)), u"hunter2 record"_s);
  EXPECT_EQ(place->value(),
            (SecretPlace{.kind = SecretPlace::Kind::fileAfterRefusal, .filePath = filePath()}));
  EXPECT_EQ(notices, QStringList{u"zelvo: the secure storage answers but refused to keep a secret "
                                 u"(secure storage unavailable); credentials are kept in %1, open "
                                 u"to this user alone"_s.arg(filePath())})
      << "said once";

  // A removal takes the file's copy out, whether the storage can remove anything or not.
  secure->failRemoves = true;
  testing::waitFor(store->remove(u"parental.pin"_s));
  EXPECT_EQ(inFile(), (JsonObject{{u"account.a1.credentials"_s, u"hunter2 record"_s}}));

  // The next start reads what this one saved.
  const auto next = start();
  EXPECT_EQ(testing::waitFor(next->read(u"account.a1.credentials"_s)), u"hunter2 record"_s);
  EXPECT_EQ(testing::waitFor(next->read(u"parental.pin"_s)), std::nullopt);
}

TEST_F(FallbackSecretStoreTest, WithoutTheSecureStorageTheFileAloneIsUsedAndSaidOnce) {
  secure->failEverything();
  const auto store = start();
  testing::waitFor(store->write(u"account.a1.credentials"_s, u"hunter2 record"_s));
  testing::waitFor(store->write(u"parental.pin"_s, u"pin record"_s));
  EXPECT_EQ(testing::waitFor(store->read(u"account.a1.credentials"_s)), u"hunter2 record"_s);
  testing::waitFor(store->remove(u"parental.pin"_s));
  EXPECT_EQ(testing::waitFor(store->read(u"parental.pin"_s)), std::nullopt);
  EXPECT_EQ(inFile(), (JsonObject{{u"account.a1.credentials"_s, u"hunter2 record"_s}}));

  // Decided once: a storage that answers later in the run is not asked.
  secure->failReads = secure->failWrites = secure->failRemoves = false;
  testing::waitFor(store->write(u"later"_s, u"value"_s));
  EXPECT_TRUE(secure->keys().isEmpty());
  EXPECT_EQ(secure->reads, 1) << "the probe alone";
  EXPECT_EQ(notices,
            QStringList{u"zelvo: no secure storage answers (secure storage unavailable); "
                        u"credentials are kept in %1, open to this user alone"_s.arg(filePath())});

  // The next start without the storage finds what this one saved.
  secure->failEverything();
  const auto next = start();
  EXPECT_EQ(testing::waitFor(next->read(u"account.a1.credentials"_s)), u"hunter2 record"_s);
  EXPECT_EQ(notices.size(), 2);
}

// What the line says of the file's rights is true: a file found open to others is closed to them
// before it is said.
TEST_F(FallbackSecretStoreTest, AFileFoundOpenToOthersIsClosedToThemBeforeTheNoticeSaysSo) {
  putInFile(u"account.a1.credentials"_s, u"record"_s);
  ASSERT_EQ(::chmod(QFile::encodeName(filePath()).constData(), 0644), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(scratch.path()).constData(), 0755), 0);
  secure->failEverything();
  const auto store = start();
  EXPECT_EQ(testing::waitFor(store->read(u"account.a1.credentials"_s)), u"record"_s);
  EXPECT_EQ(testing::modeOf(filePath()), 0600u);
  EXPECT_EQ(testing::modeOf(scratch.path()), 0700u);
  EXPECT_EQ(notices,
            QStringList{u"zelvo: no secure storage answers (secure storage unavailable); "
                        u"credentials are kept in %1, which was open to others and is now open to "
                        u"this user alone"_s.arg(filePath())});
}

// Made at start-up, the store leaves the secure storage alone until it is prepared or used.
TEST_F(FallbackSecretStoreTest, AsksTheSecureStorageNothingUntilPreparedOrUsed) {
  const auto store = start();
  EXPECT_EQ(secure->reads, 0);
  EXPECT_EQ(place->value(), SecretPlace{});

  store->prepare();
  store->prepare();
  EXPECT_EQ(secure->reads, 1) << "one probe";
  EXPECT_EQ(testing::waitFor(store->read(u"parental.pin"_s)), std::nullopt);
  EXPECT_EQ(secure->reads, 2) << "the probe and the read";
  EXPECT_EQ(place->value(), SecretPlace{.kind = SecretPlace::Kind::secureStorage});
}

TEST_F(FallbackSecretStoreTest, OperationsAskedBeforeTheStorageAnswersShareOneProbe) {
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "the storage answers" : "no storage answers");
    secure = std::make_shared<testing::ScriptedSecretStore>();
    if (!answers) {
      secure->failEverything();
    }
    QPromise<void> answer;
    secure->holdReads = answer.future();
    const auto store = start();

    QCoro::Task<> writing = store->write(u"k"_s, u"v"_s);
    QCoro::Task<std::optional<QString>> reading = store->read(u"k"_s);
    EXPECT_EQ(secure->reads, 1);
    answer.start();
    answer.finish();
    testing::waitFor(std::move(writing));
    EXPECT_EQ(testing::waitFor(std::move(reading)), u"v"_s);
    EXPECT_EQ(secure->reads, answers ? 2 : 1);
    EXPECT_EQ(inSecure(u"k"_s), answers ? std::optional(u"v"_s) : std::nullopt);
    EXPECT_EQ(inFile().contains(u"k"), !answers);
  }
}

}  // namespace
}  // namespace zelvo
