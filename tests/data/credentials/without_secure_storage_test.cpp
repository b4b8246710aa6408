#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <memory>

#include "core/json/json_value.h"
#include "data/credentials/account_credentials.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "support/data_container.h"
#include "support/file_contents.h"
#include "support/file_modes.h"
#include "support/standard_error_capture.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// Two launchers run this program, each on a private session bus: without_secret_service.sh with no
// Secret Service, so that the program's own secret store finds no secure storage, and
// with_secret_service.sh --without-collection with one that answers but has no keyring to keep a
// secret in and can make none, so that every write to it fails, as on a desktop whose "Choose
// password for new keyring" prompt was dismissed. Either way the secrets go to the program's file.
TEST(WithoutSecureStorageTest, AnAccountIsKeptInThePrivateFileAndSignedInAgainAfterARestart) {
  const bool refusing = !qEnvironmentVariableIsEmpty("ZELVO_SECRET_SERVICE_REFUSES");
  ASSERT_TRUE(refusing != !qEnvironmentVariableIsEmpty("ZELVO_WITHOUT_SECRET_SERVICE"))
      << "run this program through without_secret_service.sh or with_secret_service.sh "
         "--without-collection";
  const testing::UsualUmask usualUmask;
  testing::DataContainer container(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC),
                                   testing::DataContainer::Secrets::platform);
  container.usePreferences();
  const AccountCredentials credentials =
      XtreamCredentials(u"http://tv.invalid:8080"_s, u"viewer"_s, u"hunter2-Zq81"_s);
  const AccountCredentials changed = credentials.withEpgUrl(u"http://guide.invalid/xmltv.php"_s);

  testing::StandardErrorCapture standardError;
  AccountRepository& accounts = container.providers.get(accountRepositoryProvider);
  const Account account =
      testing::waitFor(accounts.create(credentials, AccountKind::xtream, u"Den"_s));
  testing::waitFor(accounts.updateCredentials(account.id, changed));
  testing::waitFor(container.providers.get(sessionProvider).select(account.id));
  const QString said = QString::fromUtf8(standardError.text());

  const QString file = QDir(container.supportFolder()).filePath(u"credentials.json"_s);
  const QString reason =
      refusing ? u"the secure storage answers but refused to keep a secret \\(Secure storage could "
                 u"not write \"account\\.[^\"]+\\.credentials\": [^\n]+\\)"_s
               : u"no secure storage answers \\(Secure storage could not read "
                 u"\"secure-storage\\.probe\": [^\n]+\\)"_s;
  EXPECT_TRUE(QRegularExpression(u"\\Azelvo: %1; credentials are kept in %2, open to this user "
                                 u"alone\n\\z"_s.arg(reason, QRegularExpression::escape(file)))
                  .match(said)
                  .hasMatch())
      << "said once: " << said.toStdString();
  EXPECT_FALSE(said.contains(u"hunter2"_s));
  EXPECT_EQ(
      container.providers.get(secretPlaceProvider).value(),
      (SecretPlace{.kind = refusing ? SecretPlace::Kind::fileAfterRefusal : SecretPlace::Kind::file,
                   .filePath = file}));
  EXPECT_EQ(testing::modeOf(file), 0600u);
  EXPECT_EQ(testing::modeOf(container.supportFolder()), 0700u);
  EXPECT_EQ(JsonValue::parse(testing::readFileContents(file)).toObject(),
            (JsonObject{{u"account."_s + account.id + u".credentials"_s, changed.encode()}}));

  // The next start asks again, and reads the file.
  const auto nextStart = container.nextStart(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
  nextStart->usePreferences();
  EXPECT_EQ(testing::waitFor(nextStart->providers.get(sessionProvider).launchTarget()),
            LaunchTarget::home);
  EXPECT_EQ(
      testing::waitFor(nextStart->providers.get(accountRepositoryProvider).credentials(account.id)),
      changed);
}

}  // namespace
}  // namespace zelvo
