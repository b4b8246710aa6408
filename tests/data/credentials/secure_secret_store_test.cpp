#include "data/credentials/secure_secret_store.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// These tests talk to a real Secret Service. with_secret_service.sh runs them in a private D-Bus
// session with a throwaway keyring under ZELVO_SECRET_SERVICE_ROOT, never against a user's own.
class SecureSecretStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.isEmpty()) << "run this program through with_secret_service.sh";
  }

  const QString root = qEnvironmentVariable("ZELVO_SECRET_SERVICE_ROOT");
  SecureSecretStore store{u"app.zelvo.player.test"_s};
};

TEST_F(SecureSecretStoreTest, WritesReadsOverwritesAndDeletes) {
  const QString key = u"account.1.credentials"_s;
  EXPECT_EQ(testing::waitFor(store.read(key)), std::nullopt);

  testing::waitFor(store.write(key, u"{\"password\":\"pässwörd ✓\"}"_s));
  EXPECT_EQ(testing::waitFor(store.read(key)), u"{\"password\":\"pässwörd ✓\"}"_s);

  testing::waitFor(store.write(key, u"second"_s));
  EXPECT_EQ(testing::waitFor(store.read(key)), u"second"_s);

  testing::waitFor(store.remove(key));
  EXPECT_EQ(testing::waitFor(store.read(key)), std::nullopt);
  EXPECT_NO_THROW(testing::waitFor(store.remove(key)));
}

TEST_F(SecureSecretStoreTest, KeepsEntriesOfDifferentKeysApart) {
  testing::waitFor(store.write(u"account.1.credentials"_s, u"one"_s));
  testing::waitFor(store.write(u"account.2.credentials"_s, u"two"_s));
  testing::waitFor(store.remove(u"account.1.credentials"_s));

  EXPECT_EQ(testing::waitFor(store.read(u"account.1.credentials"_s)), std::nullopt);
  EXPECT_EQ(testing::waitFor(store.read(u"account.2.credentials"_s)), u"two"_s);
}

TEST_F(SecureSecretStoreTest, LeavesNoCopyInTheClearOnDisk) {
  const QString secret = u"zelvo-unmistakable-secret-4d1f"_s;
  testing::waitFor(store.write(u"account.3.credentials"_s, secret));
  ASSERT_EQ(testing::waitFor(store.read(u"account.3.credentials"_s)), secret);

  const QByteArray utf8 = secret.toUtf8();
  const QByteArray utf16(reinterpret_cast<const char*>(secret.utf16()),
                         secret.size() * qsizetype(sizeof(char16_t)));
  QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  int scanned = 0;
  while (files.hasNext()) {
    QFile file(files.next());
    if (!file.open(QIODevice::ReadOnly)) {
      continue;  // sockets and the like
    }
    const QByteArray content = file.readAll();
    EXPECT_FALSE(content.contains(utf8) || content.contains(utf16))
        << file.fileName().toStdString();
    ++scanned;
  }
  EXPECT_GT(scanned, 0);  // the keyring file itself is among them
}

// Runs in a child process whose session bus address leads nowhere, so no Secret Service can be
// reached; exits with 0 only when both operations failed with a text that names the key and
// keeps the value out.
[[noreturn]] void useStoreWithoutSecretService() {
  qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zelvo-no-bus");
  SecureSecretStore store(u"app.zelvo.player.test"_s);
  bool clear = true;
  try {
    testing::waitFor(store.write(u"account.9.credentials"_s, u"hunter2-secret"_s));
    clear = false;
  } catch (const SecureStorageError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    clear = clear && !QByteArray(error.what()).contains("hunter2-secret");
  }
  try {
    testing::waitFor(store.read(u"account.9.credentials"_s));
    clear = false;  // a missing backend must not look like a missing key
  } catch (const SecureStorageError& error) {
    std::fprintf(stderr, "%s\n", error.what());
  }
  std::exit(clear ? 0 : 1);
}

TEST(SecureSecretStoreWithoutBackendTest, FailsClearlyInsteadOfFallingBack) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(useStoreWithoutSecretService(), ::testing::ExitedWithCode(0),
              "Secure storage could not write \"account.9.credentials\": .+\n"
              "Secure storage could not read \"account.9.credentials\": .+");
}

}  // namespace
}  // namespace zelvo
