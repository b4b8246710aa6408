#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <memory>

#include "data/credentials/account_credentials.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "features/add_account/add_account_view_model.h"
#include "features/splash/splash_view_model.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/routing/router.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/data_container.h"
#include "support/file_modes.h"
#include "support/fixed_system_locale.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

namespace zelvo {
namespace {

using namespace Qt::Literals::StringLiterals;

// Two launchers run this program, each on a private session bus: without_secret_service.sh with no
// Secret Service, as on a desktop without a keyring, and with_secret_service.sh
// --without-collection with one that answers but refuses every write, as a keyring whose "Choose
// password for new keyring" prompt was dismissed. Either way the program keeps the credentials in
// its own file, and the form says so.
class AddAccountWithoutSecureStorageTest : public ::testing::Test {
 protected:
  AddAccountWithoutSecureStorageTest() {
    container.usePreferences();
    container.providers.override(
        systemLocaleProvider,
        std::shared_ptr<SystemLocale>(std::make_shared<testing::FixedSystemLocale>()));
    server.route(u"/player_api.php"_s, [](const testing::Request& request) {
      if (request.queryItem(u"action"_s).isEmpty()) {
        return testing::Response{
            .body = R"({"user_info":{"auth":1,"status":"Active"},"server_info":{}})"};
      }
      return testing::Response{.body = "[]"};
    });
  }

  void SetUp() override {
    ASSERT_TRUE(refusing != !qEnvironmentVariableIsEmpty("ZELVO_WITHOUT_SECRET_SERVICE"))
        << "run this program through without_secret_service.sh or with_secret_service.sh "
           "--without-collection";
  }

  // Waits for the syncs that an added or opened account starts.
  static void settle(Providers& providers) {
    ASSERT_TRUE(testing::waitUntil(
        [&providers] { return providers.get(syncControllerProvider).inFlight().isEmpty(); }));
  }

  QString origin() const { return u"http://127.0.0.1:%1"_s.arg(server.url().port()); }

  const bool refusing = !qEnvironmentVariableIsEmpty("ZELVO_SECRET_SERVICE_REFUSES");
  testing::HttpTestServer server;
  testing::DataContainer container{QDateTime(QDate(2026, 3, 1), QTime(20, 0), Qt::UTC),
                                   testing::DataContainer::Secrets::platform};
};

TEST_F(AddAccountWithoutSecureStorageTest, ANewAccountIsStillSignedInAfterARestart) {
  const testing::UsualUmask usualUmask;
  const QString file = QDir(container.supportFolder()).filePath(u"credentials.json"_s);
  const SnackHost& snacks = container.providers.get(snackHostProvider);
  {
    AddAccountViewModel form;
    form.attach(container.providers);
    const Observable<SecretPlace>& place = container.providers.get(secretPlaceProvider);
    ASSERT_TRUE(
        testing::waitUntil([&] { return place.value().kind != SecretPlace::Kind::unknown; }));
    EXPECT_EQ(form.secretsInFile(), !refusing) << "the save switch says where passwords go";
    form.setServer(origin());
    form.setUsername(u"viewer"_s);
    form.setPassword(u"pw-Zq81-unique"_s);
    testing::waitFor(form.connectTask());
    EXPECT_TRUE(form.secretsInFile());
    if (refusing) {
      ASSERT_NE(snacks.current(), nullptr);
      EXPECT_EQ(snacks.current()->message(),
                u"Your keyring would not keep the password, so it is kept unencrypted in %1, "
                u"which only you can open."_s.arg(file));
    } else {
      EXPECT_EQ(snacks.current(), nullptr) << "no keyring refused anything";
    }
  }
  const QList<Account> added =
      testing::waitFor(container.providers.get(accountRepositoryProvider).all());
  ASSERT_EQ(added.size(), 1);
  EXPECT_EQ(container.providers.get(appRouterProvider).location(),
            u"/accounts/setup/"_s + added.first().id);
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
