#include <gtest/gtest.h>

#include <QQuickItem>
#include <chrono>

#include "data/credentials/account_credentials.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session_providers.h"
#include "features/add_account/add_account_view_model.h"
#include "features/common/parental/settings_gate.h"
#include "features/parental/pin_entry_model.h"
#include "features/settings/settings_view_model.h"
#include "shared/routing/router.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/file_contents.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/secrets_file_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The secrets file found damaged at a start (cut short, as a full disk or a crash may leave it)
// keeps the PIN and the account's password from being read. Where the user meets that, the file is
// named and left as it is, and the accounts stay reachable to put things right.
class DamagedSecretsFileTest : public ScreenTest {
 protected:
  void SetUp() override {
    file = prepareDamagedSecretsFile(screen);
    screen.setLanguage(ScreenLanguage::english);
  }

  void TearDown() override {
    const SyncController& sync = screen.providers().get(syncControllerProvider);
    EXPECT_TRUE(waitUntil([&] { return sync.inFlight().isEmpty(); }));
    ScreenTest::TearDown();
  }

  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  QString expectedMessage() const {
    return u"The file that keeps your passwords and PIN, %1, is damaged or cannot be read. It is "
           u"kept as it is: to go on, remove the account or enter its password again in Manage "
           u"IPTV accounts."_s.arg(file);
  }

  QString file;
  const QByteArray damaged = damagedSecretsFileContents();
};

TEST_F(DamagedSecretsFileTest, ThePinEntryNamesTheFileForAPinAndForForgotPin) {
  QQuickItem* root = screen.load(ScreenSource::type(u"PinEntryScreen"_s),
                                 {{u"mode"_s, u"verify"_s}}, kCompactWindow);
  PinEntryModel& entry = *root->findChild<PinEntryModel*>();
  screen.advance(16ms);
  screen.type(u"2468"_s);
  EXPECT_TRUE(settles([&] { return text(u"pinMessage") == expectedMessage(); }))
      << text(u"pinMessage").toStdString();
  EXPECT_EQ(entry.enteredCount(), 4) << "the digits stay";

  screen.click(u"pinForgot");
  screen.advance(300ms);
  EXPECT_EQ(screen.find(u"resetPinDialog"), nullptr) << "no password to compare with";
  EXPECT_EQ(text(u"pinMessage"), expectedMessage());
  EXPECT_EQ(readFileContents(file), damaged) << "the file is left as it is";
}

TEST_F(DamagedSecretsFileTest, TheAccountCardNamesTheFileAndTheAccountTakesItsPasswordAgain) {
  QQuickItem* root = screen.load(ScreenSource::type(u"SettingsScreen"_s), {}, kCompactWindow);
  SettingsViewModel& settings = *root->findChild<SettingsViewModel*>();
  EXPECT_TRUE(settles([&] { return !settings.accountCard()->secretsProblem().isEmpty(); }));
  EXPECT_EQ(text(u"accountCardSecretsProblem"), expectedMessage());
  EXPECT_EQ(readFileContents(file), damaged);

  // Editing or removing the account is not held behind a PIN that cannot be read.
  Providers& providers = screen.providers();
  EXPECT_TRUE(zelvo::testing::waitFor(passSettingsGate(
      providers.share(parentalProvider), providers.share(lockRepositoryProvider),
      providers.share(catalogRepositoryProvider), providers.share(appRouterProvider), u"fiber"_s)));
  EXPECT_NE(providers.get(appRouterProvider).location(), u"/pin"_s);

  // The edit form shows the account without its credentials, and says why.
  {
    AddAccountViewModel form;
    form.setEditId(u"fiber"_s);
    form.attach(providers);
    EXPECT_TRUE(waitUntil([&] { return form.name() == u"Home Fiber"_s; }));
    const ShownSnack* snack = providers.get(snackHostProvider).current();
    ASSERT_NE(snack, nullptr);
    EXPECT_EQ(snack->message(), expectedMessage());
    EXPECT_TRUE(form.password().isEmpty());
  }

  // Its password entered again, the damaged file is set aside whole and a new one takes it.
  const AccountCredentials again =
      XtreamCredentials(u"http://tv.example.invalid"_s, u"viewer"_s, u"open sesame"_s);
  zelvo::testing::waitFor(
      providers.get(accountRepositoryProvider).updateCredentials(u"fiber"_s, again));
  EXPECT_EQ(readFileContents(file + u".damaged"_s), damaged);
  EXPECT_EQ(
      zelvo::testing::waitFor(providers.get(accountRepositoryProvider).credentials(u"fiber"_s)),
      again);
  EXPECT_TRUE(settles([&] { return settings.accountCard()->secretsProblem().isEmpty(); }));
  EXPECT_FALSE(screen.item(u"accountCardSecretsProblem")->isVisible());
}

}  // namespace
}  // namespace zelvo::testing
