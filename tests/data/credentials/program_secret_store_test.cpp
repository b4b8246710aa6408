#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "core/providers/providers.h"
#include "data/credentials/file_secret_store.h"
#include "data/credentials/secure_secret_store.h"
#include "data/providers/core_providers.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// The program's own secret store where a Secret Service answers: with_secret_service.sh runs this
// program against a private, throwaway one.
class ProgramSecretStoreTest : public ::testing::Test {
 protected:
  ProgramSecretStoreTest() {
    providers.override(platformFoldersProvider,
                       std::make_shared<PlatformFolders>(PlatformFolders{
                           .applicationSupport = folder.filePath(u"support"_s),
                           .temporary = folder.filePath(u"temporary"_s),
                       }));
  }

  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("ZELVO_SECRET_SERVICE_ROOT"))
        << "run this program through with_secret_service.sh";
  }

  QString filePath() const { return folder.filePath(u"support/credentials.json"_s); }

  QTemporaryDir folder;
  Providers providers;
  SecureSecretStore platform;  // under the program's own name
};

TEST_F(ProgramSecretStoreTest, KeepsSecretsInTheSecretServiceAndFindsThoseOfRunsWithoutIt) {
  testing::waitFor(platform.write(u"account.s1.credentials"_s, u"in the keyring"_s));
  FileSecretStore earlierRun(filePath());
  testing::waitFor(earlierRun.write(u"account.f1.credentials"_s, u"in the file"_s));
  SecretStore& store = providers.get(secretStoreProvider);

  EXPECT_EQ(testing::waitFor(store.read(u"account.s1.credentials"_s)), u"in the keyring"_s);
  EXPECT_EQ(testing::waitFor(store.read(u"account.f1.credentials"_s)), u"in the file"_s);

  // A save goes to the keyring and moves the secret out of the file.
  testing::waitFor(store.write(u"account.f1.credentials"_s, u"saved again"_s));
  testing::waitFor(store.write(u"account.s2.credentials"_s, u"new"_s));
  EXPECT_EQ(testing::waitFor(platform.read(u"account.f1.credentials"_s)), u"saved again"_s);
  EXPECT_EQ(testing::waitFor(platform.read(u"account.s2.credentials"_s)), u"new"_s);
  EXPECT_EQ(testing::waitFor(earlierRun.read(u"account.f1.credentials"_s)), std::nullopt);

  for (const QString& key :
       {u"account.s1.credentials"_s, u"account.f1.credentials"_s, u"account.s2.credentials"_s}) {
    testing::waitFor(store.remove(key));
    EXPECT_EQ(testing::waitFor(platform.read(key)), std::nullopt) << key.toStdString();
    EXPECT_EQ(testing::waitFor(store.read(key)), std::nullopt) << key.toStdString();
  }
}

TEST_F(ProgramSecretStoreTest, MakesNoFileWhileTheSecretServiceAnswers) {
  SecretStore& store = providers.get(secretStoreProvider);
  testing::waitFor(store.write(u"parental.pin"_s, u"pin record"_s));
  EXPECT_EQ(testing::waitFor(store.read(u"parental.pin"_s)), u"pin record"_s);
  testing::waitFor(store.remove(u"parental.pin"_s));
  EXPECT_FALSE(QDir(folder.filePath(u"support"_s)).exists());
}

}  // namespace
}  // namespace zelvo
