#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QQuickItem>
#include <chrono>

#include "data/repositories/repository_providers.h"
#include "features/profiles/profiles_view_model.h"
#include "shared/design/icons/icon_table.h"
#include "shared/routing/router.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/accessible_reading.h"
#include "support/screen_test.h"
#include "support/screens/profiles_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

const QColor kAmber(0xFF, 0xC6, 0x5C);

class ProfilesScreenTest : public ScreenTest {
 protected:
  void SetUp() override { QAccessible::setActive(true); }
  // The syncs that opening an account started end before their controller goes.
  void TearDown() override {
    const SyncController& sync = screen.providers().get(syncControllerProvider);
    EXPECT_TRUE(waitUntil([&] { return sync.inFlight().isEmpty(); }));
    ScreenTest::TearDown();
  }

  // The screen over the stored profiles, once it shows them.
  ProfilesViewModel& load(const QList<StoredProfile>& profiles, QSize size = kCompactWindow,
                          ScreenLanguage language = ScreenLanguage::english) {
    prepareProfilesData(screen);
    storeProfiles(screen, profiles);
    screen.setLanguage(language);
    QQuickItem* root = screen.load(ScreenSource::type(u"ProfilesScreen"_s), {}, size);
    auto& accounts = screen.providers().get(accountsProvider);
    EXPECT_TRUE(waitUntil([&] { return accounts.value().has_value(); }));
    screen.advance(16ms);
    return *root->findChild<ProfilesViewModel*>();
  }
  ProfilesViewModel& loadTwo(ScreenLanguage language = ScreenLanguage::english) {
    return load({{.id = u"a"_s, .name = u"A"_s, .isDefault = true},
                 {.id = u"b"_s, .name = u"B"_s, .kind = AccountKind::m3u}},
                kCompactWindow, language);
  }

  QQuickItem* tile(const QString& accountId) {
    return screen.item(QString(u"profileTile_"_s + accountId));
  }
  QQuickItem* inTile(const QString& accountId, const QString& part) {
    return tile(accountId)->findChild<QQuickItem*>(part);
  }
  QString location() { return screen.providers().get(appRouterProvider).location(); }
  bool shown(QStringView name) { return screen.item(name)->isVisible(); }
  // Opens an account's menu with a long press and lets the sheet come in.
  void openMenu(const QString& accountId) {
    screen.longPress(tile(accountId), 600ms);
    screen.advance(500ms);
  }
};

TEST_F(ProfilesScreenTest, LaysOutThreeCellsARowBelow600WideAndFourFrom600) {
  const struct {
    int width;
    int perRow;
  } cases[] = {{599, 3}, {600, 4}};
  for (const auto& [width, perRow] : cases) {
    if (screen.root() == nullptr) {
      load({{.id = u"a"_s, .name = u"A"_s},
            {.id = u"b"_s, .name = u"B"_s},
            {.id = u"c"_s, .name = u"C"_s},
            {.id = u"d"_s, .name = u"D"_s}},
           QSize(width, 900));
    } else {
      screen.resize(QSize(width, 900));
      screen.advance(16ms);
    }
    const QStringList cells = {u"profileTile_a"_s, u"profileTile_b"_s, u"profileTile_c"_s,
                               u"profileTile_d"_s, u"profilesAddTile"_s};
    const qreal firstRow = screen.item(cells.front())->y();
    int inFirstRow = 0;
    for (const QString& cell : cells) {
      inFirstRow += screen.item(cell)->y() == firstRow ? 1 : 0;
    }
    EXPECT_EQ(inFirstRow, perRow) << width;
    const qreal gridWidth = screen.item(u"profilesGrid")->width();
    EXPECT_DOUBLE_EQ(screen.item(u"profileTile_a")->width(),
                     (gridWidth - 14 * (perRow - 1)) / perRow);
  }
}

TEST_F(ProfilesScreenTest, WithoutAccountsShowsOnlyTheAddTileAndTheSwitch) {
  ProfilesViewModel& profiles = load({});
  EXPECT_EQ(profiles.tiles()->rowCount(), 0);
  EXPECT_TRUE(shown(u"profilesAddTile"));
  EXPECT_TRUE(shown(u"openDefaultSwitch"));
  EXPECT_FALSE(shown(u"profilesContinue"));

  screen.click(u"profilesAddTile");
  EXPECT_EQ(location(), u"/accounts/add"_s);
  EXPECT_TRUE(screen.providers().get(appRouterProvider).canPop()) << "back returns here";
}

struct ProfilesLanguageCase {
  ScreenLanguage language;
  QString expired;
  QString neverOpened;
  QString deleteTitle;
  QString deleted;
  QString continueWithA;
};

class ProfilesLanguageTest : public ProfilesScreenTest,
                             public ::testing::WithParamInterface<ProfilesLanguageCase> {};

TEST_P(ProfilesLanguageTest, ShowsTheExpiryInAmberAndAnAccountNeverOpened) {
  const ProfilesLanguageCase& texts = GetParam();
  load({{.id = u"used"_s, .name = u"Used"_s, .lastUsedAt = ScreenStage::kStart.addDays(-2)},
        {.id = u"old"_s, .name = u"Old"_s, .status = AccountStatus::expired},
        {.id = u"new"_s, .name = u"قنوات"_s, .kind = AccountKind::file}},
       kCompactWindow, texts.language);
  EXPECT_EQ(inTile(u"old"_s, u"tileCaption"_s)->property("text").toString(), texts.expired);
  EXPECT_EQ(inTile(u"old"_s, u"tileCaption"_s)->property("color").value<QColor>(), kAmber);
  EXPECT_EQ(inTile(u"new"_s, u"tileCaption"_s)->property("text").toString(), texts.neverOpened);
  EXPECT_NE(inTile(u"used"_s, u"tileCaption"_s)->property("color").value<QColor>(), kAmber);
  // The Arabic name reads right to left, its initials left to right.
  EXPECT_EQ(inTile(u"new"_s, u"tileName"_s)->property("readingDirection").toInt(),
            int(Qt::RightToLeft));
  EXPECT_EQ(inTile(u"new"_s, u"tileInitials"_s)->property("readingDirection").toInt(),
            int(Qt::LeftToRight));
}

// The expiry sentence wraps onto a second line rather than being cut, and the row below keeps
// clear of it, at every window size.
TEST_P(ProfilesLanguageTest, TheExpiryLineWrapsWholeAtEverySize) {
  const ProfilesLanguageCase& texts = GetParam();
  load({{.id = u"old"_s, .name = u"Old"_s, .status = AccountStatus::expired},
        {.id = u"used"_s, .name = u"Used"_s, .lastUsedAt = ScreenStage::kStart.addDays(-2)},
        {.id = u"new"_s, .name = u"New"_s},
        {.id = u"more"_s, .name = u"More"_s}},
       kCompactWindow, texts.language);
  for (const QSize size : {kCompactWindow, kMediumWindow, kExpandedWindow}) {
    SCOPED_TRACE(size.width());
    screen.resize(size);
    screen.advance(16ms);
    QQuickItem* caption = inTile(u"old"_s, u"tileCaption"_s);
    EXPECT_EQ(caption->property("text").toString(), texts.expired);
    EXPECT_FALSE(caption->property("truncated").toBool());
    EXPECT_LE(caption->property("lineCount").toInt(), 2);
    EXPECT_TRUE(sceneRect(tile(u"old"_s)).contains(sceneRect(caption)));
    EXPECT_GE(sceneRect(screen.item(u"profilesAddTile")).top(), sceneRect(caption).bottom())
        << "the next row starts below it";
  }
}

TEST_P(ProfilesLanguageTest, DeletingAnAccountAsksByItsNameAndThenSaysItIsDeleted) {
  const ProfilesLanguageCase& texts = GetParam();
  loadTwo(texts.language);
  EXPECT_EQ(screen.item(u"profilesContinue")->property("label").toString(), texts.continueWithA);

  openMenu(u"a"_s);
  screen.click(u"menuDelete");
  screen.advance(500ms);
  EXPECT_EQ(screen.item(u"deleteDialog")->property("title").toString(), texts.deleteTitle);

  screen.click(u"deleteConfirm");
  const SnackHost& snacks = screen.providers().get(snackHostProvider);
  ASSERT_TRUE(waitUntil([&] { return snacks.current() != nullptr; }));
  EXPECT_EQ(snacks.current()->message(), texts.deleted);
  EXPECT_EQ(snacks.current()->icon(), int(ZvIcons::trash));
  EXPECT_EQ(snacks.current()->iconColor(), QColor(0xC9, 0x3F, 0x0E));
  ASSERT_TRUE(waitUntil([&] { return screen.find(u"profileTile_a") == nullptr; }));
  EXPECT_TRUE(inTile(u"b"_s, u"tileDefaultStar"_s)->isVisible()) << "the star moves to B";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ProfilesLanguageTest,
    ::testing::Values(ProfilesLanguageCase{ScreenLanguage::english, u"This account has expired"_s,
                                           u"Not opened yet"_s, u"Delete “\u2068A\u2069”?"_s,
                                           u"Account deleted"_s, u"Continue with \u2068A\u2069"_s},
                      ProfilesLanguageCase{ScreenLanguage::arabic, u"انتهت صلاحية هذا الحساب"_s,
                                           u"لم يُفتح بعد"_s, u"حذف «\u2068A\u2069»؟"_s,
                                           u"تم حذف الحساب"_s,
                                           u"المتابعة باستخدام \u2068A\u2069"_s}));

TEST_F(ProfilesScreenTest, CancellingTheDeleteKeepsTheAccount) {
  loadTwo();
  openMenu(u"b"_s);
  screen.click(u"menuDelete");
  screen.advance(500ms);
  screen.click(u"deleteCancel");
  screen.advance(500ms);
  EXPECT_EQ(screen.find(u"deleteDialog"), nullptr);
  EXPECT_NE(screen.find(u"profileTile_b"), nullptr);
  EXPECT_EQ(screen.providers().get(snackHostProvider).current(), nullptr);
}

TEST_F(ProfilesScreenTest, TheMenuOfTheDefaultHasNoSetAsDefault) {
  loadTwo();
  openMenu(u"a"_s);
  EXPECT_TRUE(shown(u"menuEdit"));
  EXPECT_FALSE(shown(u"menuSetDefault"));
  EXPECT_TRUE(shown(u"menuDelete"));
}

TEST_F(ProfilesScreenTest, InEditModeATapOpensTheMenuWhoseChoiceMakesTheDefault) {
  loadTwo();
  screen.click(u"profilesEditButton");
  EXPECT_TRUE(inTile(u"b"_s, u"tileEditingLayer"_s)->isVisible());
  screen.click(u"profileTile_b");
  screen.advance(500ms);
  EXPECT_TRUE(shown(u"menuSetDefault"));
  screen.click(u"menuSetDefault");
  ASSERT_TRUE(waitUntil([&] { return inTile(u"b"_s, u"tileDefaultStar"_s)->isVisible(); }));
  EXPECT_FALSE(inTile(u"a"_s, u"tileDefaultStar"_s)->isVisible());
  EXPECT_EQ(screen.item(u"profilesContinue")->property("label").toString(),
            u"Continue with \u2068B\u2069"_s);
  EXPECT_EQ(location(), u"/"_s) << "nothing opened";
}

TEST_F(ProfilesScreenTest, EditPushesTheEditScreenForTheAccount) {
  loadTwo();
  openMenu(u"b"_s);
  screen.click(u"menuEdit");
  ASSERT_TRUE(waitUntil([&] { return location() == u"/accounts/add?edit=b"_s; }));
  EXPECT_TRUE(screen.providers().get(appRouterProvider).canPop());
}

// The ring fades in over 240 ms, also under reduce motion: a fade moves nothing.
TEST_F(ProfilesScreenTest, KeyboardFocusRingsATileOver240MsAlsoUnderReduceMotion) {
  for (const bool reduceMotion : {false, true}) {
    SCOPED_TRACE(reduceMotion);
    if (screen.root() == nullptr) {
      loadTwo();
    }
    screen.setReduceMotion(reduceMotion);
    QQuickItem* ring = inTile(u"b"_s, u"tileRing"_s);
    EXPECT_EQ(ring->opacity(), 0) << "B is neither highlighted nor focused";
    tile(u"b"_s)->forceActiveFocus(Qt::TabFocusReason);
    screen.advance(128ms);
    EXPECT_GT(ring->opacity(), 0);
    EXPECT_LT(ring->opacity(), 1);
    screen.advance(128ms);
    EXPECT_EQ(ring->opacity(), 1);
    EXPECT_EQ(ring->property("color").value<QColor>(), QColor(0xF5, 0xF1, 0xEB));
    tile(u"a"_s)->forceActiveFocus(Qt::TabFocusReason);
    screen.advance(256ms);
    EXPECT_EQ(ring->opacity(), 0);
  }
}

TEST_F(ProfilesScreenTest, NamesItsControlsAndOpensTheHighlightedAccountFromAssistiveTechnology) {
  loadTwo();
  EXPECT_EQ(announced(screen.item(u"profilesHeading")),
            std::pair(QAccessible::Heading, u"Choose an account"_s));
  EXPECT_EQ(announced(screen.item(u"profileTile_a")),
            std::pair(QAccessible::Button, u"A, XTREAM"_s));
  EXPECT_EQ(announced(screen.item(u"profileTile_b")), std::pair(QAccessible::Button, u"B, M3U"_s));
  EXPECT_EQ(announced(screen.item(u"profilesAddTile")),
            std::pair(QAccessible::Button, u"Add account"_s));
  EXPECT_EQ(announced(screen.item(u"openDefaultSwitch")),
            std::pair(QAccessible::CheckBox, u"Open default account on launch"_s));
  EXPECT_EQ(announced(screen.item(u"profilesContinue")),
            std::pair(QAccessible::Button, u"Continue with \u2068A\u2069"_s));

  QAccessibleInterface* button =
      QAccessible::queryAccessibleInterface(screen.item(u"profilesContinue"));
  button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(waitUntil([&] { return location() == u"/home"_s; }));
}

}  // namespace
}  // namespace zelvo::testing
