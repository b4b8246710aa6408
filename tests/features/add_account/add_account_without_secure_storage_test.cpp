#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <memory>

#include "data/credentials/account_credentials.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "features/add_account/add_account_view_model.h"
#include "features/splash/splash_view_model.h"
#include "shared/routing/router.h"
#include "support/data_container.h"
#include "support/file_modes.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// without_secret_service.sh runs this program on a private session bus without a Secret Service,
// as on a desktop without a keyring: the program keeps the credentials in its own file.
class AddAccountWithoutSecureStorageTest : public ::testing::Test {
 protected:
  AddAccountWithoutSecureStorageTest() {
    container.usePreferences();
    server.route(u"/player_api.php"_s, [](const testing::Request& request) {
      if (request.queryItem(u"action"_s).isEmpty()) {
        return testing::Response{
            .body = R"({"user_info":{"auth":1,"status":"Active"},"server_info":{}})"};
      }
      return testing::Response{.body = "[]"};
    });
  }

  void SetUp() override {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("ZELVO_WITHOUT_SECRET_SERVICE"))
        << "run this program through without_secret_service.sh";
  }

  // Waits for the syncs that an added or opened account starts.
  static void settle(Providers& providers) {
    ASSERT_TRUE(testing::waitUntil(
        [&providers] { return providers.get(syncControllerProvider).inFlight().isEmpty(); }));
  }

  QString origin() const { return u"http://127.0.0.1:%1"_s.arg(server.url().port()); }

  testing::HttpTestServer server;
  testing::DataContainer container{QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC),
                                   testing::DataContainer::Secrets::platform};
};

TEST_F(AddAccountWithoutSecureStorageTest, ANewAccountIsStillSignedInAfterARestart) {
  const testing::UsualUmask usualUmask;
  {
    AddAccountViewModel form;
    form.attach(container.providers);
    form.setServer(origin());
    form.setUsername(u"viewer"_s);
    form.setPassword(u"pw-Zq81-unique"_s);
    testing::waitFor(form.connectTask());
  }
  const QList<Account> added =
      testing::waitFor(container.providers.get(accountRepositoryProvider).all());
  ASSERT_EQ(added.size(), 1);
  EXPECT_EQ(container.providers.get(appRouterProvider).location(),
            u"/accounts/setup/"_s + added.first().id);
  const QString file = QDir(container.supportFolder()).filePath(u"credentials.json"_s);
  EXPECT_EQ(testing::modeOf(file), 0600u);
  EXPECT_EQ(testing::modeOf(container.supportFolder()), 0700u);
  settle(container.providers);

  const auto nextStart = container.nextStart(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
  nextStart->usePreferences();
  {
    SplashViewModel splash;
    splash.attach(nextStart->providers);
    ASSERT_TRUE(testing::waitUntil([&] { return splash.destination().has_value(); }));
    EXPECT_EQ(*splash.destination(), u"/home"_s);
  }
  EXPECT_EQ(testing::waitFor(
                nextStart->providers.get(accountRepositoryProvider).credentials(added.first().id)),
            AccountCredentials(XtreamCredentials(origin(), u"viewer"_s, u"pw-Zq81-unique"_s)));
  settle(nextStart->providers);
}

}  // namespace
}  // namespace zelvo
