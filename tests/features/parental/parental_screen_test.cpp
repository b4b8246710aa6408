#include <gtest/gtest.h>

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVariant>
#include <chrono>
#include <future>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "data/credentials/file_secret_store.h"
#include "data/db/first_result.h"
#include "data/db/zelvo_database.h"
#include "data/providers/core_providers.h"
#include "data/repositories/lock_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "data/settings/settings_providers.h"
#include "features/parental/parental_view_model.h"
#include "shared/design/design_tokens.h"
#include "shared/format/fmt.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/container_data.h"
#include "support/file_size_limit.h"
#include "support/player_fakes.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/live_screen_setup.h"
#include "support/screens/parental_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

class ParentalScreenTest : public ScreenTest {
 protected:
  ParentalViewModel& load(QVariantMap (*prepare)(ScreenStage&),
                          ScreenLanguage language = ScreenLanguage::english,
                          QSize size = kMediumWindow) {
    prepare(screen);
    screen.setLanguage(language);
    QQuickItem* root = screen.load(ScreenSource::type(u"ParentalScreen"_s), {}, size);
    model = root->findChild<ParentalViewModel*>();
    settle();
    return *model;
  }
  // Lets the screen's reads come in.
  void settle() {
    waitUntil([&] {
      const QList<LockableCategoryRow>& rows = model->categories()->rows();
      return model->pinKnown() && !rows.isEmpty() && !rows.back().subtitle.isEmpty();
    });
    for (int turn = 0; turn < 5; ++turn) {
      screen.advance(16ms);
      zelvo::testing::waitFor(screen.providers().get(parentalProvider).hasPin());
    }
  }
  QString text(QStringView name) { return screen.item(name)->property("text").toString(); }
  QString rowValue(QStringView name, const char* property) {
    return screen.item(name)->property(property).toString();
  }
  Router& router() { return screen.providers().get(appRouterProvider); }
  ParentalService& parental() { return screen.providers().get(parentalProvider); }
  QSet<LockKey> locks() {
    return zelvo::testing::waitFor(
        firstResultOf(screen.providers().get(lockRepositoryProvider).watchLocks(kPlayerAccount)));
  }

  ParentalViewModel* model = nullptr;
};

TEST_F(ParentalScreenTest, WithoutAPinProtectionIsOffAndTurningItOnCreatesOne) {
  load(&prepareParentalPinOff);
  EXPECT_EQ(text(u"parentalStatusTitle"), u"Protection is off"_s);
  EXPECT_EQ(rowValue(u"pinProtectionRow", "subtitle"), u"No PIN set"_s);
  EXPECT_FALSE(screen.item(u"changePinRow")->isVisible());
  EXPECT_FALSE(screen.item(u"pinProtectionSwitch")->property("value").toBool());

  screen.click(u"pinProtectionSwitch");
  EXPECT_EQ(router().location(), u"/pin?mode=create"_s);
  EXPECT_EQ(text(u"parentalStatusTitle"), u"Protection is off"_s) << "nothing before the PIN";

  zelvo::testing::waitFor(parental().setPin(kStagePin));
  router().pop(true);
  settle();
  EXPECT_EQ(text(u"parentalStatusTitle"), u"Protection is on"_s);
  EXPECT_TRUE(screen.item(u"pinProtectionSwitch")->property("value").toBool());
  EXPECT_TRUE(screen.item(u"changePinRow")->isVisible());
  const auto english = lookupAppLocalizations(u"en");
  EXPECT_EQ(
      rowValue(u"pinProtectionRow", "subtitle"),
      u"4-digit PIN · set "_s + Fmt::date(*english, screen.time().clock().now().toLocalTime()));
}

TEST_F(ParentalScreenTest, TurningTheSwitchOffRemovesThePinAtOnce) {
  load(&prepareParentalPinOn);
  EXPECT_EQ(text(u"parentalStatusTitle"), u"Protection is on"_s);
  screen.click(u"pinProtectionSwitch");
  ASSERT_TRUE(waitUntil([&] { return !model->hasPin() && model->pinKnown(); }));
  EXPECT_FALSE(zelvo::testing::waitFor(parental().hasPin()));
  const SnackHost& snacks = screen.providers().get(snackHostProvider);
  ASSERT_NE(snacks.current(), nullptr);
  EXPECT_EQ(snacks.current()->message(), u"PIN protection turned off"_s);
}

// The data folder of a stage, removed with it.
class DataFolder : public QObject {
 public:
  QTemporaryDir folder;
};

// A PIN kept in the secret store's file in the data folder, as where no secure storage answers.
QVariantMap prepareParentalPinInAFile(ScreenStage& stage) {
  FakeEngines::install(stage.providers());
  const QString folder = stage.make<DataFolder>().folder.path();
  stage.providers().override(platformFoldersProvider,
                             std::make_shared<PlatformFolders>(PlatformFolders{
                                 .applicationSupport = folder, .temporary = folder}));
  stage.providers().override(
      secretStoreProvider, std::shared_ptr<SecretStore>(
                               std::make_shared<FileSecretStore>(folder + u"/credentials.json"_s)));
  installLiveCatalog(stage);
  setStagePin(stage);
  return {};
}

TEST_F(ParentalScreenTest, APinThatCannotBeRemovedStaysAndTheScreenSaysSo) {
  load(&prepareParentalPinInAFile);
  const SnackHost& snacks = screen.providers().get(snackHostProvider);
  // The message of the snack that turning the switch off shows.
  const auto turnOff = [&] {
    const ShownSnack* before = snacks.current();
    screen.click(u"pinProtectionSwitch");
    EXPECT_TRUE(waitUntil([&] { return snacks.current() != before; }));
    settle();
    return snacks.current() != nullptr ? snacks.current()->message() : QString();
  };
  const auto turnOffOnAFullDisk = [&] {
    const FileSizeLimit diskFull(1);  // the store's file cannot be written again
    return turnOff();
  };
  EXPECT_EQ(turnOffOnAFullDisk(), u"PIN protection could not be turned off. Please try again."_s);
  EXPECT_TRUE(zelvo::testing::waitFor(parental().hasPin()));
  EXPECT_TRUE(model->hasPin());
  EXPECT_EQ(text(u"parentalStatusTitle"), u"Protection is on"_s);
  EXPECT_TRUE(screen.item(u"pinProtectionSwitch")->property("value").toBool());

  screen.setLanguage(ScreenLanguage::arabic);
  EXPECT_EQ(turnOffOnAFullDisk(), u"تعذّر إيقاف الحماية برمز PIN. حاول مجددًا."_s);
  EXPECT_EQ(turnOff(), u"أُوقفت الحماية برمز PIN"_s) << "with room on the disk it goes";
  EXPECT_FALSE(model->hasPin());
}

// The screen shows once the category names are in, so that its first frame draws its rows; names
// that cannot be read show it too, without them.
QVariantMap prepareParentalWithoutCategories(ScreenStage& stage) {
  prepareParentalPinOn(stage);
  writeRows(stage.providers(), [](db::Writer& writer) { writer.execute("DROP TABLE categories"); });
  return {};
}

TEST_F(ParentalScreenTest, CategoriesThatCannotBeReadStillLetTheScreenShow) {
  prepareParentalWithoutCategories(screen);
  screen.setLanguage(ScreenLanguage::english);
  QQuickItem* root = screen.load(ScreenSource::type(u"ParentalScreen"_s), {}, kMediumWindow);
  ASSERT_TRUE(waitUntil([&] { return root->isVisible(); }));
  EXPECT_EQ(root->findChild<ParentalViewModel*>()->categories()->rowCount(), 0);
  screen.advance(32ms);  // two frames: with no rows to wait for, the status card comes after them
  EXPECT_TRUE(screen.item(u"parentalStatus")->isVisible());
}

// The names' read starts while the screen is being made, not a turn of the event loop later: it
// comes before a read asked for right after, which holds the reading connection until the names
// are in.
TEST_F(ParentalScreenTest, TheNamesAreReadWhileTheScreenIsMade) {
  prepareParentalPinOn(screen);
  ZelvoDatabase& database = screen.providers().get(databaseProvider);
  const auto holdReading = [&database](std::shared_future<void> released) {
    return database.read([released](db::Reader&) {
      released.wait();
      return true;
    });
  };
  // Opened, so that each read below goes to the connection the moment it is asked for.
  zelvo::testing::waitFor(database.read([](db::Reader&) { return true; }));
  std::promise<void> releaseFirst;
  std::promise<void> releaseSecond;
  auto first = holdReading(releaseFirst.get_future().share());
  ParentalViewModel attached;
  attached.attach(screen.providers());
  auto second = holdReading(releaseSecond.get_future().share());
  releaseFirst.set_value();
  zelvo::testing::waitFor(std::move(first));
  EXPECT_TRUE(waitUntil([&] { return attached.namesRead(); }));
  releaseSecond.set_value();
  zelvo::testing::waitFor(std::move(second));
}

// The view-model attaches as the screen begins to be made, so that the names are read while the
// rest of it is made: they come in before the view-model is complete.
TEST_F(ParentalScreenTest, TheNamesComeInBeforeTheViewModelIsComplete) {
  prepareParentalPinOn(screen);
  QQmlComponent component(&screen.engine());
  component.setData("import Zelvo\nParentalViewModel {}", QUrl());
  std::unique_ptr<QObject> made(component.beginCreate(screen.engine().rootContext()));
  auto* begun = qobject_cast<ParentalViewModel*>(made.get());
  ASSERT_NE(begun, nullptr) << component.errorString().toStdString();
  EXPECT_TRUE(waitUntil([&] { return begun->namesRead(); }));
  component.completeCreate();
}

// Frames drawn while the category names are still being read leave the screen hidden and make
// nothing of it: the frame that first shows it draws its rows, and the locked channels below them
// are made in the frame after.
TEST_F(ParentalScreenTest, FramesDrawnBeforeTheNamesComeInMakeNothingBelowTheRows) {
  prepareParentalPinOn(screen);
  screen.setLanguage(ScreenLanguage::english);
  // The reading connection holds this read until it is released, and the names' read behind it
  // (the database opened first, so that the read goes to the connection the moment it is asked
  // for, before the screen begins to be made).
  ZelvoDatabase& database = screen.providers().get(databaseProvider);
  zelvo::testing::waitFor(database.read([](db::Reader&) { return true; }));
  std::promise<void> release;
  auto held = database.read([released = release.get_future().share()](db::Reader&) {
    released.wait();
    return true;
  });
  QQuickItem* root = screen.load(ScreenSource::type(u"ParentalScreen"_s), {}, kMediumWindow);
  screen.advance(48ms);
  EXPECT_FALSE(root->isVisible());
  EXPECT_EQ(screen.find(u"lockedChannelsSection"), nullptr);

  release.set_value();
  zelvo::testing::waitFor(std::move(held));
  ASSERT_TRUE(waitUntil([&] { return root->isVisible(); }));
  screen.drawFrame();
  EXPECT_NE(screen.find(u"categoryRow_0"), nullptr);
  EXPECT_EQ(screen.find(u"lockedChannelsSection"), nullptr);
  screen.advance(16ms);
  EXPECT_NE(screen.find(u"lockedChannelsSection"), nullptr);
}

// The status card and the settings are made a frame after the rows, in spaces measured from their
// texts: the rows stand where they will stay from the first frame that draws them, in either
// language, PIN state and window size (texts that wrap on a narrow window included).
struct HeaderSpaceCase {
  ScreenLanguage language;
  QSize size;
  QVariantMap (*prepare)(ScreenStage&);
};

std::string headerSpaceCaseName(const HeaderSpaceCase& tried) {
  return std::string(tried.language == ScreenLanguage::arabic ? "Arabic" : "English") +
         std::to_string(tried.size.width()) +
         (tried.prepare == &prepareParentalPinOn ? "PinOn" : "PinOff");
}

void PrintTo(const HeaderSpaceCase& tried, std::ostream* out) {
  *out << headerSpaceCaseName(tried);
}

class ParentalHeaderSpaceTest : public ScreenTest,
                                public ::testing::WithParamInterface<HeaderSpaceCase> {};

TEST_P(ParentalHeaderSpaceTest, TheRowsKeepTheirPlaceWhenTheHeaderIsMade) {
  GetParam().prepare(screen);
  screen.setLanguage(GetParam().language);
  QQuickItem* root = screen.load(ScreenSource::type(u"ParentalScreen"_s), {}, GetParam().size);
  auto* model = root->findChild<ParentalViewModel*>();
  ASSERT_TRUE(waitUntil([&] { return root->isVisible() && model->pinKnown(); }));
  screen.drawFrame();
  ASSERT_EQ(screen.find(u"parentalStatus"), nullptr) << "made with the rows";
  const QRectF before = sceneRect(screen.item(u"categoryRow_0"));

  screen.advance(32ms);
  ASSERT_NE(screen.find(u"parentalStatus"), nullptr);
  ASSERT_NE(screen.find(u"pinProtectionRow"), nullptr);
  EXPECT_EQ(sceneRect(screen.item(u"categoryRow_0")), before);
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesPinsAndSizes, ParentalHeaderSpaceTest,
    ::testing::Values(
        HeaderSpaceCase{ScreenLanguage::english, kCompactWindow, &prepareParentalPinOff},
        HeaderSpaceCase{ScreenLanguage::arabic, kCompactWindow, &prepareParentalPinOn},
        HeaderSpaceCase{ScreenLanguage::english, kExpandedWindow, &prepareParentalPinOn},
        HeaderSpaceCase{ScreenLanguage::arabic, kMediumWindow, &prepareParentalPinOff}),
    [](const ::testing::TestParamInfo<HeaderSpaceCase>& each) {
      return headerSpaceCaseName(each.param);
    });

// The screen stands on the theme's background whichever canvas lies below it, the pure-black one
// included.
TEST_F(ParentalScreenTest, TheScreenStandsOnTheBackgroundOverEitherCanvas) {
  load(&prepareParentalPinOff);
  for (const bool pureBlack : {false, true}) {
    screen.setPureBlack(pureBlack);
    screen.drawFrame();
    const QImage picture = screen.grab();
    EXPECT_EQ(picture.pixelColor(1, picture.height() - 2), QColor::fromRgba(tokens::background))
        << (pureBlack ? "pure black" : "the usual canvas");
  }
}

// The categories are counted once the window has begun the frame that draws their rows, so that
// the counting does not take the processors while that frame is made and drawn.
TEST_F(ParentalScreenTest, TheCategoriesAreCountedAfterTheFrameThatDrawsTheirRows) {
  prepareParentalPinOn(screen);
  QQuickWindow window;  // never shown: it begins no frame of its own
  ParentalViewModel attached;
  attached.setProperty("window", QVariant::fromValue(&window));
  attached.attach(screen.providers());
  ASSERT_TRUE(waitUntil([&] { return attached.namesRead(); }));
  const auto counted = [&] { return !attached.categories()->rows().front().subtitle.isEmpty(); };
  // Every read asked for by now, and by what those ask for in turn, has been read and handed over.
  ZelvoDatabase& database = screen.providers().get(databaseProvider);
  for (int turn = 0; turn < 4; ++turn) {
    QCoreApplication::processEvents();
    zelvo::testing::waitFor(database.read([](db::Reader&) { return true; }));
  }
  EXPECT_FALSE(counted()) << "counted before the frame";

  Q_EMIT window.afterAnimating();
  EXPECT_FALSE(counted()) << "counted within the frame";
  EXPECT_TRUE(waitUntil(counted));
}

TEST_F(ParentalScreenTest, TheRelockSheetMarksTheDelayAndStoresTheChoice) {
  load(&prepareParentalPinOn);
  EXPECT_EQ(rowValue(u"relockRow", "value"), u"5 minutes"_s);
  screen.click(u"relockRow");
  screen.advance(500ms);
  EXPECT_TRUE(screen.item(u"relockOption_5")->property("selected").toBool());
  EXPECT_FALSE(screen.item(u"relockOption_15")->property("selected").toBool());
  screen.click(u"relockOption_15");
  ASSERT_TRUE(waitUntil([&] {
    return screen.providers().get(appSettingsProvider).settings().relockMinutes() == 15;
  }));
  screen.advance(500ms);
  EXPECT_EQ(rowValue(u"relockRow", "value"), u"15 minutes"_s);
}

TEST_F(ParentalScreenTest, CategoriesCountTheirLocksAndToggleThem) {
  load(&prepareParentalPinOn);
  // The live catalogue locks "Movies & Cinema" (the fifth of eight live categories).
  EXPECT_EQ(text(u"lockedOfTotal"), u"1 of 8"_s);
  const auto subtitle = [this](int row) { return model->categories()->rows()[row].subtitle; };
  EXPECT_TRUE(subtitle(7).endsWith(u" · hidden"_s)) << "the adult category, hidden by the filter";
  EXPECT_FALSE(subtitle(6).endsWith(u" · hidden"_s));
  QQuickItem* news = screen.item(u"categoryRow_0");
  screen.click(news->findChild<QQuickItem*>(u"categoryLockPill"_s));
  ASSERT_TRUE(waitUntil([&] { return locks().contains({LockKind::liveCategory, u"news"_s}); }));
  settle();
  EXPECT_EQ(text(u"lockedOfTotal"), u"2 of 8"_s);
  EXPECT_TRUE(news->property("locked").toBool());
}

// Reading the PIN state, the locked channels or the settings again leaves the category rows be;
// a lock or the adult filter changes the rows it concerns and no other, and no row is made anew.
TEST_F(ParentalScreenTest, AChangeRedrawsOnlyTheCategoryRowsItConcerns) {
  load(&prepareParentalPinOn);
  const auto row = [this](int index) { return screen.item(u"categoryRow_%1"_s.arg(index)); };
  std::vector<QPointer<QQuickItem>> shown;
  for (int index = 0; index < 8; ++index) {
    shown.emplace_back(row(index));
  }
  QSignalSpy changes(model->categories(), &QAbstractItemModel::dataChanged);
  QSignalSpy counts(model, &ParentalViewModel::lockedOfTotalChanged);
  const auto changedRows = [&] {
    std::vector<int> rows;
    for (const QList<QVariant>& change : changes) {
      for (int changed = change[0].toModelIndex().row(); changed <= change[1].toModelIndex().row();
           ++changed) {
        rows.push_back(changed);
      }
    }
    changes.clear();
    return rows;
  };

  zelvo::testing::waitFor(screen.providers()
                              .get(lockRepositoryProvider)
                              .setLocked(kPlayerAccount, LockKind::channel, u"bbc-news"_s, true));
  ASSERT_TRUE(waitUntil([&] {
    screen.advance(16ms);
    return screen.find(u"lockedChannel_bbc-news") != nullptr;
  }));
  model->changePin();
  zelvo::testing::waitFor(parental().setPin(kStagePin));
  router().pop(true);
  changeSettings(screen.providers(), {.relockMinutes = 15});
  settle();
  EXPECT_EQ(changedRows(), std::vector<int>()) << "a channel lock, the PIN and the delay";
  EXPECT_EQ(counts.count(), 0);

  screen.click(row(2)->findChild<QQuickItem*>(u"categoryLockPill"_s));
  ASSERT_TRUE(waitUntil([&] { return row(2)->property("locked").toBool(); }));
  settle();
  EXPECT_EQ(changedRows(), std::vector<int>{2});
  EXPECT_EQ(counts.count(), 1);

  changeSettings(screen.providers(), {.adultFilter = false});
  settle();
  EXPECT_EQ(changedRows(), std::vector<int>{7}) << "the adult category's subtitle";
  EXPECT_FALSE(row(7)->property("subtitle").toString().endsWith(u" · hidden"_s));

  for (int index = 0; index < 8; ++index) {
    EXPECT_EQ(row(index), shown[std::size_t(index)].data()) << "row " << index << " made anew";
  }
}

TEST_F(ParentalScreenTest, ThePickerLocksAChannelThatTheListThenShowsAndUnlocks) {
  load(&prepareParentalPinOn, ScreenLanguage::english, kExpandedWindow);
  ASSERT_NE(screen.find(u"lockedChannel_nba-tv"), nullptr);
  EXPECT_EQ(rowValue(u"lockedChannel_nba-tv", "subtitle"), u"Sports · 205"_s);

  screen.click(screen.scrollUntilShown(u"parentalScroller", u"addLockedChannel"));
  screen.advance(500ms);
  const auto search = [this](const QString& query) {
    screen.item(u"pickerSearch")->setProperty("text", query);
    QMetaObject::invokeMethod(screen.item(u"pickerSearch"), "changed", Q_ARG(QString, query));
    for (int frame = 0; frame < 30; ++frame) {
      screen.advance(16ms);
    }
  };
  search(u"nba"_s);
  ASSERT_TRUE(waitUntil([&] {
    screen.advance(16ms);
    return screen.find(u"pickerRow_bbc-news") == nullptr;
  }));
  EXPECT_EQ(screen.find(u"pickerRow_nba-tv"), nullptr) << "locked on its own: not offered";
  search(u"cinema"_s);
  ASSERT_TRUE(waitUntil([&] {
    screen.advance(16ms);
    return screen.find(u"pickerRow_cinema-one") != nullptr;
  })) << "locked through its category: offered";
  EXPECT_FALSE(
      screen.item(u"pickerRow_cinema-one")->findChild<QQuickItem*>(u"rowFavorite"_s)->isVisible())
      << "choosing a channel offers no heart";
  search(u"101"_s);
  ASSERT_TRUE(waitUntil([&] {
    screen.advance(16ms);
    return screen.find(u"pickerRow_bbc-news") != nullptr;
  })) << "by its number";
  screen.click(u"pickerRow_bbc-news");
  screen.advance(500ms);
  ASSERT_TRUE(waitUntil([&] { return locks().contains({LockKind::channel, u"bbc-news"_s}); }));
  ASSERT_TRUE(waitUntil([&] {
    screen.advance(16ms);
    return screen.find(u"lockedChannel_bbc-news") != nullptr;
  }));

  screen.click(screen.scrollUntilShown(u"parentalScroller", u"unlockChannel_bbc-news"));
  ASSERT_TRUE(waitUntil([&] { return !locks().contains({LockKind::channel, u"bbc-news"_s}); }));
}

TEST_F(ParentalScreenTest, TheLockPillsAndSwitchesSpeakAndToggle) {
  QAccessible::setActive(true);
  load(&prepareParentalPinOn);
  QQuickItem* pill = screen.item(u"categoryRow_4")->findChild<QQuickItem*>(u"categoryLockPill"_s);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(pill);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Button);
  EXPECT_EQ(accessible->text(QAccessible::Name), u"Toggle lock, Movies & Cinema"_s);
  EXPECT_TRUE(accessible->state().checked);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(waitUntil([&] { return !locks().contains({LockKind::liveCategory, u"movies"_s}); }));

  QAccessibleInterface* adult =
      QAccessible::queryAccessibleInterface(screen.item(u"adultFilterSwitch"));
  ASSERT_NE(adult, nullptr);
  EXPECT_EQ(adult->text(QAccessible::Name), u"Adult content protection"_s);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(screen.item(u"addLockedChannel"))
                ->text(QAccessible::Name),
            u"Add"_s);
}

// The rows share one focus ring: it surrounds the pill that keyboard focus is on, follows Tab to
// the next row's pill, and shows for no click, in either reading direction.
class ParentalFocusRingTest : public ParentalScreenTest,
                              public ::testing::WithParamInterface<ScreenLanguage> {};

TEST_P(ParentalFocusRingTest, FollowsTheKeyboardFromPillToPill) {
  load(&prepareParentalPinOn, GetParam());
  const auto pill = [this](int row) {
    return screen.item(u"categoryRow_%1"_s.arg(row))->findChild<QQuickItem*>(u"categoryLockPill"_s);
  };
  QQuickItem* ring = screen.item(u"categoryPillRing");
  const auto ringShown = [ring] { return ring->childItems().constFirst()->isVisible(); };
  const auto ringsPill = [&](int row) {
    return ringShown() && sceneRect(ring) == sceneRect(pill(row));
  };

  screen.click(pill(1));
  screen.advance(16ms);
  EXPECT_FALSE(ringShown()) << "a click shows no ring";
  pill(0)->forceActiveFocus(Qt::TabFocusReason);
  screen.advance(16ms);
  EXPECT_TRUE(ringsPill(0));
  screen.pressKey(Qt::Key_Tab);
  screen.advance(16ms);
  ASSERT_EQ(screen.focusedItem(), pill(1));
  EXPECT_TRUE(ringsPill(1)) << "the ring follows the focus";
  pill(1)->setFocus(false);
  screen.advance(16ms);
  EXPECT_FALSE(ringShown());
}

INSTANTIATE_TEST_SUITE_P(Languages, ParentalFocusRingTest,
                         ::testing::Values(ScreenLanguage::english, ScreenLanguage::arabic),
                         [](const auto& testCase) {
                           return testCase.param == ScreenLanguage::english ? "English" : "Arabic";
                         });

TEST_F(ParentalScreenTest, ReadsTheDelaysInArabicPluralForms) {
  const struct {
    qint64 minutes;
    QString reads;
  } cases[] = {{1, u"دقيقة واحدة"_s}, {5, u"5 دقائق"_s}};
  load(&prepareParentalPinOn, ScreenLanguage::arabic);
  for (const auto& [minutes, reads] : cases) {
    changeSettings(screen.providers(), {.relockMinutes = minutes});
    screen.advance(16ms);
    EXPECT_EQ(rowValue(u"relockRow", "value"), reads);
  }
  EXPECT_EQ(text(u"parentalStatusTitle"), u"الحماية مفعّلة"_s);
}

}  // namespace
}  // namespace zelvo::testing
