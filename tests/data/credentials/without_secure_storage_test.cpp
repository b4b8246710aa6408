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

// without_secret_service.sh runs this program on a private session bus without a Secret Service:
// the program's own secret store finds no secure storage and keeps secrets in its file.
TEST(WithoutSecureStorageTest, AnAccountIsKeptInThePrivateFileAndSignedInAgainAfterARestart) {
  ASSERT_FALSE(qEnvironmentVariableIsEmpty("ZELVO_WITHOUT_SECRET_SERVICE"))
      << "run this program through without_secret_service.sh";
  const testing::UsualUmask usualUmask;
  testing::DataContainer container(QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC),
                                   testing::DataContainer::Secrets::platform);
  container.usePreferences();
  const AccountCredentials credentials =
      XtreamCredentials(u"http://tv.invalid:8080"_s, u"viewer"_s, u"hunter2-Zq81"_s);

  testing::StandardErrorCapture standardError;
  AccountRepository& accounts = container.providers.get(accountRepositoryProvider);
  const Account account =
      testing::waitFor(accounts.create(credentials, AccountKind::xtream, u"Den"_s));
  testing::waitFor(container.providers.get(sessionProvider).select(account.id));
  const QString said = QString::fromUtf8(standardError.text());

  const QString file = QDir(container.supportFolder()).filePath(u"credentials.json"_s);
  EXPECT_TRUE(QRegularExpression(u"\\Azelvo: no secure storage answers \\(Secure storage could "
                                 u"not read \"secure-storage.probe\": [^\n]+\\); credentials are "
                                 u"kept in %1, open to this user alone\n\\z"_s.arg(
                                     QRegularExpression::escape(file)))
                  .match(said)
                  .hasMatch())
      << said.toStdString();
  EXPECT_FALSE(said.contains(u"hunter2"_s));
  EXPECT_EQ(testing::modeOf(file), 0600u);
  EXPECT_EQ(testing::modeOf(container.supportFolder()), 0700u);
  EXPECT_EQ(JsonValue::parse(testing::readFileContents(file)).toObject(),
            (JsonObject{{u"account."_s + account.id + u".credentials"_s, credentials.encode()}}));

  // The next start asks again, finds no storage again, and reads the file.
  const auto nextStart = container.nextStart(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
  nextStart->usePreferences();
  EXPECT_EQ(testing::waitFor(nextStart->providers.get(sessionProvider).launchTarget()),
            LaunchTarget::home);
  EXPECT_EQ(
      testing::waitFor(nextStart->providers.get(accountRepositoryProvider).credentials(account.id)),
      credentials);
}

}  // namespace
}  // namespace zelvo
