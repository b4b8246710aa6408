#include <gtest/gtest.h>

#include <QAccessible>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <chrono>
#include <optional>
#include <ostream>

#include "data/credentials/file_secret_store.h"
#include "data/providers/core_providers.h"
#include "data/repositories/parental_service.h"
#include "data/session/session_providers.h"
#include "features/parental/pin_entry_model.h"
#include "shared/design/icons/icon_table.h"
#include "shared/routing/router.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/container_data.h"
#include "support/file_size_limit.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/parental_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

class PinEntryScreenTest : public ScreenTest {
 protected:
  // The "/pin" screen in `mode`, once set up by `prepare`; the entry's reports are recorded.
  PinEntryModel& load(QVariantMap (*prepare)(ScreenStage&),
                      ScreenLanguage language = ScreenLanguage::english) {
    const QVariantMap properties = prepare(screen);
    screen.setLanguage(language);
    QQuickItem* root =
        screen.load(ScreenSource::type(u"PinEntryScreen"_s), properties, kCompactWindow);
    entry = root->findChild<PinEntryModel*>();
    reports.emplace(entry, &PinEntryModel::done);
    screen.advance(16ms);
    return *entry;
  }

  ParentalService& parental() { return screen.providers().get(parentalProvider); }
  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  // The message line once its cross-fade has shown the latest message.
  QString message() {
    screen.advance(96ms);
    return text(u"pinMessage");
  }
  bool keyEnabled(QStringView name) { return screen.item(name)->property("enabled").toBool(); }
  // Types a PIN on the keyboard and lets its check and any shake end.
  void enter(const QString& pin) {
    screen.type(pin);
    waitUntil([&] { return entry->failing() || !reports->isEmpty(); });
    screen.advance(PinEntryModel::kShake + 16ms);
  }
  QList<bool> reported() const {
    QList<bool> values;
    for (const QList<QVariant>& report : *reports) {
      values.append(report.front().toBool());
    }
    return values;
  }

  PinEntryModel* entry = nullptr;
  std::optional<QSignalSpy> reports;
};

TEST_F(PinEntryScreenTest, FiveWrongPinsBlockEntryForThirtySecondsAcrossEntries) {
  load(&preparePinVerify);
  for (int miss = 1; miss < ParentalService::kMissLimit; ++miss) {
    enter(u"1111"_s);
    EXPECT_EQ(message(), u"Wrong PIN. Try again."_s);
  }
  screen.type(u"1111"_s);
  ASSERT_TRUE(waitUntil([&] { return entry->blocked(); }));
  EXPECT_TRUE(entry->failing()) << "the fifth miss shakes the red dots like the others";
  EXPECT_EQ(message(), u"Too many tries. Wait 30 s."_s);
  screen.advance(PinEntryModel::kShake + 16ms);
  EXPECT_FALSE(keyEnabled(u"pinKey_1"));
  EXPECT_FALSE(keyEnabled(u"pinKey_0"));
  screen.type(u"2468"_s);
  EXPECT_EQ(entry->enteredCount(), 0) << "keyboard digits are ignored while blocked";

  // Another entry made now, as a new gate or a new "/pin" would make it, is blocked as well.
  PinEntryModel another;
  another.attach(screen.providers());
  EXPECT_TRUE(another.blocked());

  screen.advance(29s - PinEntryModel::kShake - 16ms);
  EXPECT_EQ(message(), u"Too many tries. Wait 1 s."_s);
  screen.advance(1s);
  EXPECT_EQ(message(), u"Wrong PIN. Try again."_s);
  EXPECT_TRUE(keyEnabled(u"pinKey_1"));
  EXPECT_FALSE(another.blocked());

  screen.type(kStagePin);
  ASSERT_TRUE(waitUntil([&] { return !reports->isEmpty(); }));
  EXPECT_EQ(reported(), QList<bool>{true});
  EXPECT_TRUE(parental().isUnlocked());
}

TEST_F(PinEntryScreenTest, ARightPinAfterWrongOnesReportsTrueOnce) {
  load(&preparePinVerify);
  enter(u"0000"_s);
  enter(u"9999"_s);
  screen.click(u"pinKey_2");
  screen.click(u"pinKey_4");
  screen.click(u"pinKey_6");
  screen.click(u"pinKey_8");
  ASSERT_TRUE(waitUntil([&] { return !reports->isEmpty(); }));
  screen.click(u"pinCancel");
  EXPECT_EQ(reported(), QList<bool>{true}) << "the entry reports once";
}

TEST_F(PinEntryScreenTest, KeysTypeDigitsOfEitherRowAndBackspaceDeletes) {
  load(&preparePinVerify);
  screen.pressKey(Qt::Key_1);
  screen.pressKey(Qt::Key_2, Qt::KeypadModifier);
  EXPECT_EQ(entry->enteredCount(), 2);
  for (const Qt::Key passed : {Qt::Key_A, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_Space}) {
    screen.pressKey(passed);
  }
  EXPECT_EQ(entry->enteredCount(), 2) << "letters, Escape and Delete are passed on";
  screen.pressKey(Qt::Key_Backspace);
  EXPECT_EQ(entry->enteredCount(), 1);
  EXPECT_EQ(message(), QString());
  EXPECT_TRUE(keyEnabled(u"pinDelete"));
  screen.click(u"pinDelete");
  EXPECT_EQ(entry->enteredCount(), 0);
  EXPECT_FALSE(keyEnabled(u"pinDelete"));

  EXPECT_FALSE(entry->keyPressed(Qt::Key_5, u"5"_s, true)) << "a held key enters its digit once";
  EXPECT_EQ(entry->enteredCount(), 0);
}

TEST_F(PinEntryScreenTest, TheFourthDigitSubmitsAndNoFifthIsTaken) {
  load(&preparePinVerify);
  screen.type(u"13579"_s);
  EXPECT_LE(entry->enteredCount(), 4);
  screen.advance(PinEntryModel::kShake + 16ms);
  EXPECT_EQ(entry->enteredCount(), 0) << "the fifth digit came while the fourth was checked";
  EXPECT_EQ(message(), u"Wrong PIN. Try again."_s);
}

struct SettingCase {
  QVariantMap (*prepare)(ScreenStage&);
  QString firstTitle;
};

void PrintTo(const SettingCase& setting, std::ostream* out) {
  *out << setting.firstTitle.toStdString();
}

class PinSettingTest : public PinEntryScreenTest,
                       public ::testing::WithParamInterface<SettingCase> {};

TEST_P(PinSettingTest, AsksThePinTwiceAndStartsAgainOnAMismatch) {
  const auto& [prepare, firstTitle] = GetParam();
  load(prepare);
  EXPECT_EQ(text(u"pinTitle"), firstTitle);
  EXPECT_FALSE(screen.item(u"pinForgot")->isVisible()) << "only verify offers a reset";

  screen.type(u"1234"_s);
  screen.advance(PinEntryModel::kSecondPassPause + 16ms);
  EXPECT_EQ(text(u"pinTitle"), u"Enter it again"_s);
  EXPECT_EQ(entry->enteredCount(), 0);
  enter(u"4321"_s);
  EXPECT_EQ(text(u"pinTitle"), firstTitle);
  EXPECT_EQ(message(), u"PINs didn't match. Start again."_s);

  screen.type(u"1357"_s);
  screen.advance(PinEntryModel::kSecondPassPause + 16ms);
  screen.type(u"1357"_s);
  ASSERT_TRUE(waitUntil([&] { return !reports->isEmpty(); }));
  EXPECT_EQ(reported(), QList<bool>{true});
  const SnackHost& snacks = screen.providers().get(snackHostProvider);
  ASSERT_NE(snacks.current(), nullptr);
  EXPECT_EQ(snacks.current()->message(), u"PIN saved"_s);
  parental().relock();
  EXPECT_TRUE(zelvo::testing::waitFor(parental().verify(u"1357"_s)));
}

INSTANTIATE_TEST_SUITE_P(Modes, PinSettingTest,
                         ::testing::Values(SettingCase{&preparePinCreate,
                                                       u"Create a 4-digit PIN"_s},
                                           SettingCase{&preparePinChange, u"Enter a new PIN"_s}));

TEST_F(PinEntryScreenTest, ForgotPinTakesTheAccountsExactPasswordAndCountsWrongOnesAsMisses) {
  load(&preparePinVerify);
  screen.click(u"pinForgot");
  ASSERT_TRUE(waitUntil([&] { return screen.find(u"resetPasswordField") != nullptr; }));
  screen.advance(300ms);
  EXPECT_EQ(screen.item(u"resetPinDialog")->property("message").toString(),
            u"Enter the password of “\u2068Home Fiber\u2069” to turn PIN protection off."_s);

  for (int miss = 1; miss < ParentalService::kMissLimit; ++miss) {
    screen.item(u"resetPasswordField")->setProperty("text", QString(kStagePassword + u" "_s));
    screen.click(u"resetConfirmButton");
    EXPECT_EQ(screen.item(u"resetPasswordField")->property("message").toString(),
              u"That password doesn't match."_s);
  }
  screen.item(u"resetPasswordField")->setProperty("text", kStagePassword.toUpper());
  screen.click(u"resetConfirmButton");
  EXPECT_EQ(screen.item(u"resetPasswordField")->property("message").toString(),
            u"Too many tries. Wait 30 s."_s);
  EXPECT_TRUE(entry->blocked()) << "the entry behind the dialog is blocked too";

  screen.advance(30s);
  screen.item(u"resetPasswordField")->setProperty("text", kStagePassword);
  screen.click(u"resetConfirmButton");
  ASSERT_TRUE(waitUntil([&] { return !reports->isEmpty(); }));
  EXPECT_EQ(reported(), QList<bool>{true});
  EXPECT_FALSE(zelvo::testing::waitFor(parental().hasPin()));
  const SnackHost& snacks = screen.providers().get(snackHostProvider);
  ASSERT_NE(snacks.current(), nullptr);
  EXPECT_EQ(snacks.current()->message(), u"PIN protection turned off"_s);
}

// The folder of a stage's data and secrets file, removed with the stage.
class PinFileFolder : public QObject {
 public:
  QTemporaryDir folder;
};

// The password is right but the PIN's record cannot be removed: the PIN stays, and so does the
// entry, which says so.
TEST_F(PinEntryScreenTest, ForgotPinOnAFullDiskKeepsThePinAndSaysSo) {
  load(+[](ScreenStage& stage) {
    const QString folder = stage.make<PinFileFolder>().folder.path();
    stage.providers().override(platformFoldersProvider,
                               std::make_shared<PlatformFolders>(PlatformFolders{
                                   .applicationSupport = folder, .temporary = folder}));
    stage.providers().override(secretStoreProvider,
                               std::shared_ptr<SecretStore>(std::make_shared<FileSecretStore>(
                                   folder + u"/credentials.json"_s)));
    addParentalAccount(stage);
    setStagePin(stage);
    return QVariantMap{{u"mode"_s, u"verify"_s}};
  });
  const SnackHost& snacks = screen.providers().get(snackHostProvider);
  screen.click(u"pinForgot");
  ASSERT_TRUE(waitUntil([&] { return screen.find(u"resetPasswordField") != nullptr; }));
  screen.advance(300ms);
  screen.item(u"resetPasswordField")->setProperty("text", kStagePassword);
  {
    const FileSizeLimit diskFull(1);  // the store's file cannot be written again
    screen.click(u"resetConfirmButton");
    ASSERT_TRUE(waitUntil([&] { return snacks.current() != nullptr; }));
  }
  EXPECT_EQ(snacks.current()->message(),
            u"PIN protection could not be turned off. Please try again."_s);
  EXPECT_TRUE(reports->isEmpty()) << "the entry stays open";
  EXPECT_TRUE(zelvo::testing::waitFor(parental().hasPin()));
}

TEST_F(PinEntryScreenTest, ForgotPinWithoutAPasswordOnlyExplains) {
  load(+[](ScreenStage& stage) {
    QVariantMap properties = preparePinVerify(stage);
    addPlaylistAccount(stage.providers(), u"list"_s, u"Kids List"_s);
    activateAccount(stage.providers(), u"list"_s);
    return properties;
  });
  screen.click(u"pinForgot");
  ASSERT_TRUE(waitUntil([&] { return screen.find(u"resetPinDialog") != nullptr; }));
  screen.advance(300ms);
  EXPECT_EQ(screen.item(u"resetPinDialog")->property("message").toString(),
            u"This account has no password. Remove and add the account again to reset the PIN."_s);
  EXPECT_FALSE(screen.item(u"resetPasswordField")->isVisible());
  screen.click(u"resetCancelButton");
  screen.advance(300ms);
  EXPECT_TRUE(zelvo::testing::waitFor(parental().hasPin()));
  EXPECT_TRUE(reports->isEmpty());
}

TEST_F(PinEntryScreenTest, CancelReportsFalseWhileBlocked) {
  load(&preparePinBlocked);
  EXPECT_EQ(message(), u"Too many tries. Wait 30 s."_s) << "the block outlives the entry";
  screen.click(u"pinCancel");
  EXPECT_EQ(reported(), QList<bool>{false});
}

TEST_F(PinEntryScreenTest, CancelPopsTheLocationWithFalse) {
  const QVariantMap properties = preparePinCreate(screen);
  Router& router = screen.providers().get(appRouterProvider);
  RouteEntry* entryPage = router.push(u"/pin?mode=create"_s);
  QSignalSpy finished(entryPage, &RouteEntry::finished);
  screen.load(ScreenSource::type(u"PinEntryScreen"_s), properties, kCompactWindow);
  screen.click(u"pinCancel");
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished.front().front(), QVariant(false));
  EXPECT_EQ(router.location(), u"/"_s);
}

TEST_F(PinEntryScreenTest, OnSuccessTheLocationGivesItsPlaceToNext) {
  QVariantMap properties = preparePinCreate(screen);
  properties.insert(u"next"_s, u"/settings/parental"_s);
  Router& router = screen.providers().get(appRouterProvider);
  router.push(u"/pin?mode=create&next=%2Fsettings%2Fparental"_s);
  screen.load(ScreenSource::type(u"PinEntryScreen"_s), properties, kCompactWindow);
  screen.type(u"1357"_s);
  screen.advance(PinEntryModel::kSecondPassPause + 16ms);
  screen.type(u"1357"_s);
  ASSERT_TRUE(waitUntil([&] { return router.location() == u"/settings/parental"_s; }));
  EXPECT_EQ(router.entries().size(), 2) << "the PIN's location gave its place";
}

TEST_F(PinEntryScreenTest, EveryKeyAndTheDotsSpeakByTheirNames) {
  QAccessible::setActive(true);
  load(&preparePinVerify);
  screen.type(u"12"_s);
  const struct {
    const char* item;
    QAccessible::Role role;
    QString name;
  } cases[] = {
      {"pinKey_0", QAccessible::Button, u"0"_s},
      {"pinKey_7", QAccessible::Button, u"7"_s},
      {"pinDelete", QAccessible::Button, u"Delete"_s},
      {"pinCancel", QAccessible::Button, u"Cancel"_s},
      {"pinForgot", QAccessible::Button, u"Forgot PIN?"_s},
      {"pinDots", QAccessible::StaticText, u"2 of 4 digits entered"_s},
  };
  for (const auto& [item, role, name] : cases) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(screen.item(QString::fromUtf8(item)));
    ASSERT_NE(accessible, nullptr) << item;
    EXPECT_EQ(accessible->role(), role) << item;
    EXPECT_EQ(accessible->text(QAccessible::Name), name) << item;
  }
  QAccessibleInterface* seven = QAccessible::queryAccessibleInterface(screen.item(u"pinKey_7"));
  seven->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(entry->enteredCount(), 3) << "a screen reader presses a key";
}

TEST_F(PinEntryScreenTest, ReadsInArabic) {
  load(&preparePinBlocked, ScreenLanguage::arabic);
  EXPECT_EQ(text(u"pinTitle"), u"أدخل رمز PIN"_s);
  EXPECT_EQ(message(), u"محاولات كثيرة جدًا. انتظر 30 ث."_s);
  EXPECT_EQ(screen.item(u"pinCancel")->property("semanticLabel").toString(), u"إلغاء"_s);
}

}  // namespace
}  // namespace zelvo::testing
