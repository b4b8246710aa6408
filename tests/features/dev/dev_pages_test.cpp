/*
 * Drives the app's root view on its developer pages and checks what a user would see or hear
 * there. A test opens a location through the fixture, acts by click, touch, key, wheel or
 * accessibility action, advances the screen's time so that the effect takes hold, and then reads
 * the result from the router, the item properties, the settings or the current snack. Items are
 * found by object name, so renaming one in QML breaks the lookup here. One parameterised test
 * covers page, language and window size together; the others each follow a single behaviour.
 */
#include <QAccessible>
#include <QQuickItem>
#include <QTest>
#include <algorithm>
#include <chrono>

#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/routing/router.h"
#include "shared/widgets/snacks/shown_snack.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/message_log.h"
#include "support/qstring_printer.h"
#include "support/screen_test.h"
#include "support/screens/shell_setup.h"
#include "support/shown_page.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The developer pages in the root view, opened from their locations over a private data folder.
class DevPagesTest : public ScreenTest {
 protected:
  DevPagesTest() { installShellServices(screen); }

  Router& router() { return screen.providers().get(appRouterProvider); }

  // Sets the route and the language before the root type is loaded, so the view is created with
  // both already in place, then waits out the opening transition. Tests that change the language
  // or the route later must settle or advance again themselves.
  void open(const QString& location, QSize size = kCompactWindow,
            ScreenLanguage language = ScreenLanguage::english) {
    router().go(location);
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, size);
    settle();
  }

  // Lets the page stack's transition and the pictures' loading run out.
  void settle() { screen.advance(600ms); }

  QQuickItem* topPage() const { return shownPage(screen); }

  // A missing "text" property would come back as an empty string rather than an error, so a wrong
  // object name and a wrong property fail in different ways.
  QString text(QStringView objectName) const {
    return screen.item(objectName)->property("text").toString();
  }

  // Brings a sample of the gallery into view and taps it.
  void tapInGallery(QStringView objectName) {
    screen.click(screen.scrollUntilShown(u"galleryScroll", objectName));
    screen.advance(300ms);
  }

  // Reads the message of the host's current snack. With none present it gives "(none)", which lets
  // a test assert that an action showed nothing.
  QString snackShown() {
    const ShownSnack* snack = screen.providers().get(snackHostProvider).current();
    return snack != nullptr ? snack->message() : u"(none)"_s;
  }

  // Reads the stored choice, not the language on screen: "(system)" means that no locale code has
  // been set, which differs from an explicit "en".
  QString interfaceLanguage() {
    return screen.providers()
        .get(appSettingsProvider)
        .settings()
        .localeCode()
        .value_or(u"(system)"_s);
  }
};

struct PageCase {
  QString location;
  QString page;
  ScreenLanguage language;
  QSize size;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter, so it
// has to stay in the namespace of PageCase.
void PrintTo(const PageCase& c, std::ostream* out) {
  *out << c.location.toStdString() << " at " << c.size.width() << " wide";
}

class DevPageOpensTest : public DevPagesTest, public ::testing::WithParamInterface<PageCase> {};

// Builds the full product of 2 pages, 2 languages and 3 window sizes, 12 cases. Each page's
// location is paired with the object name its top item must carry.
std::vector<PageCase> pageCases() {
  std::vector<PageCase> cases;
  for (const auto& [location, page] :
       {std::pair{u"/dev/foundations"_s, u"foundationsPreviewScreen"_s},
        std::pair{u"/dev/gallery"_s, u"galleryScreen"_s}}) {
    for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
      for (const QSize size : {kCompactWindow, kMediumWindow, kExpandedWindow}) {
        cases.push_back({location, page, language, size});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(PagesLanguagesAndSizes, DevPageOpensTest, ::testing::ValuesIn(pageCases()),
                         [](const ::testing::TestParamInfo<PageCase>& param) {
                           const PageCase& c = param.param;
                           // The two-argument arg fills %1 and %2 in one pass and the next arg
                           // fills %3. Test names must be unique and made of letters, digits and
                           // underscores; the height is left out, so two sizes of equal width
                           // would clash.
                           return u"%1_%2_%3"_s
                               .arg(c.page,
                                    c.language == ScreenLanguage::arabic ? u"ar"_s : u"en"_s)
                               .arg(c.size.width())
                               .toStdString();
                         });

// Every page opens from its address with nothing logged: a QML warning (a binding to something
// missing, a type error) fails it.
TEST_P(DevPageOpensTest, OpensFromItsLocationWithoutAWarning) {
  const PageCase& c = GetParam();
  // Created before the page is opened so that messages logged while it loads are caught as well.
  const MessageLog log;
  open(c.location, c.size, c.language);
  EXPECT_EQ(topPage()->objectName(), c.page);
  EXPECT_EQ(router().location(), c.location);
  // Scrolling through the whole page makes every part of it and draws it.
  auto* scroll = topPage()->findChild<QQuickItem*>(
      c.page == u"galleryScreen"_s ? u"galleryScroll"_s : u"foundationsScroll"_s);
  ASSERT_NE(scroll, nullptr);
  // The largest contentY that still fills the viewport: content 3000 high in a view of 800 would
  // end at 2200. It must be positive, or the jump below would scroll nothing and prove nothing.
  const qreal end = scroll->property("contentHeight").toReal() - scroll->height();
  EXPECT_GT(end, 0);
  scroll->setProperty("contentY", end);
  screen.advance(100ms);
  EXPECT_TRUE(log.all().isEmpty()) << log.all().join(u'\n').toStdString();
}

// The labels over the samples stand at the start edge of their kit: on the right in Arabic.
TEST_F(DevPagesTest, TheSampleLabelsStandAtTheStartEdge) {
  open(u"/dev/gallery"_s, kMediumWindow);
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    SCOPED_TRACE(language == ScreenLanguage::arabic ? "ar" : "en");
    screen.setLanguage(language);
    settle();
    // Looked up afresh for each language, after the switch has settled, so no pointer is carried
    // over from the previous pass.
    const std::vector<QQuickItem*> labels = screen.findAll(u"galleryLab");
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(labels.size(), 10U);
    for (const QQuickItem* label : labels) {
      const QRectF rect = sceneRect(label);
      const QRectF kit = sceneRect(label->parentItem());
      // Measures the gap from the kit's start edge to the label's, inwards in both directions:
      // right edge to right edge in Arabic, left to left in English. A kit and a label that both
      // end at x = 576 give 0 in Arabic.
      EXPECT_EQ(language == ScreenLanguage::arabic ? kit.right() - rect.right()
                                                   : rect.left() - kit.left(),
                0)
          << label->property("label").toString().toStdString();
    }
  }
}

TEST_F(DevPagesTest, TheToggleSwitchesTheInterfaceLanguageBothWays) {
  open(u"/dev/gallery"_s);
  // The toggle is labelled with the language it would switch to, in that language's own script, so
  // the label is Arabic while the interface is English.
  EXPECT_EQ(text(u"devLocaleToggleLabel"), u"عربي"_s);
  EXPECT_EQ(text(u"devTitle"), u"Component gallery"_s);

  screen.click(u"devLocaleToggle");
  screen.advance(100ms);
  EXPECT_EQ(interfaceLanguage(), u"ar"_s);
  EXPECT_EQ(text(u"devLocaleToggleLabel"), u"EN"_s);
  EXPECT_EQ(text(u"devTitle"), u"معرض المكوّنات"_s);
  // The kits' own texts stay English, the navigation samples speak Arabic.
  EXPECT_EQ(screen.item(u"variant_Play")->property("label").toString(), u"Play"_s);
  // Several navigation samples carry buttons of this name, hence findAll and its first result.
  EXPECT_EQ(screen.findAll(u"navButton_0").front()->property("semanticLabel").toString(),
            u"الرئيسية"_s);

  screen.click(u"devLocaleToggle");
  screen.advance(100ms);
  // Switching back stores an explicit "en"; it does not return the setting to the system's
  // language.
  EXPECT_EQ(interfaceLanguage(), u"en"_s);
  EXPECT_EQ(text(u"devLocaleToggleLabel"), u"عربي"_s);
}

TEST_F(DevPagesTest, TheToggleFollowsALanguageChosenElsewhere) {
  open(u"/dev/foundations"_s);
  // Changes the locale through its provider instead of the toggle and waits for the change to
  // finish, so the page has to pick it up by observing the setting.
  zelvo::testing::waitFor(screen.providers().get(appLocaleProvider).set(u"ar"_s));
  screen.advance(100ms);
  EXPECT_EQ(text(u"devLocaleToggleLabel"), u"EN"_s);
  EXPECT_EQ(text(u"devTitle"), u"أسس التصميم"_s);
}

TEST_F(DevPagesTest, TheToggleIsAButtonNamedByItsLabel) {
  open(u"/dev/foundations"_s, kCompactWindow, ScreenLanguage::arabic);
  QAccessibleInterface* toggle =
      QAccessible::queryAccessibleInterface(screen.item(u"devLocaleToggle"));
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->role(), QAccessible::Button);
  EXPECT_EQ(toggle->text(QAccessible::Name), u"EN"_s);
  // Presses through the accessibility interface, the way a screen reader would, without any
  // pointer event.
  toggle->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  screen.advance(100ms);
  EXPECT_EQ(interfaceLanguage(), u"en"_s);
  EXPECT_EQ(text(u"devTitle"), u"Design foundations"_s);
}

TEST_F(DevPagesTest, TheGalleryLeadsToTheFoundationsAndBack) {
  open(u"/dev/gallery"_s, kExpandedWindow);
  screen.click(u"openFoundations");
  settle();
  EXPECT_EQ(router().location(), u"/dev/foundations"_s);
  EXPECT_EQ(topPage()->objectName(), u"foundationsPreviewScreen"_s);

  // Both developer pages have an item called devBack, so the search starts from the page on top.
  screen.click(topPage()->findChild<QQuickItem*>(u"devBack"_s));
  settle();
  EXPECT_EQ(router().location(), u"/dev/gallery"_s);
  EXPECT_EQ(topPage()->objectName(), u"galleryScreen"_s);
}

TEST_F(DevPagesTest, TheGalleryLeadsToTheDataCheckAboveIt) {
  open(u"/dev/gallery"_s);
  screen.click(u"openDataCheck");
  settle();
  EXPECT_EQ(router().location(), u"/dev/data"_s);
  // The data check is pushed over the gallery, not put in its place: two entries, and one pop
  // uncovers the gallery again.
  EXPECT_EQ(router().entries().size(), 2);
  ASSERT_TRUE(router().pop());
  settle();
  EXPECT_EQ(topPage()->objectName(), u"galleryScreen"_s);
}

// Opened by its address with nothing beneath, back goes home (the list of accounts while none is
// active, as for any location that needs one).
TEST_F(DevPagesTest, BackWithNothingBeneathGoesHome) {
  addActiveAccount(screen, u"http://127.0.0.1:9"_s, AccountContent::some);
  for (const QString& location : {u"/dev/gallery"_s, u"/dev/foundations"_s}) {
    SCOPED_TRACE(location.toStdString());
    router().go(location);
    // Only the first pass loads the root view. The second reuses it, with the route change alone
    // bringing up the other page.
    if (screen.root() == nullptr) {
      screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kCompactWindow);
    }
    settle();
    screen.click(topPage()->findChild<QQuickItem*>(u"devBack"_s));
    settle();
    EXPECT_EQ(router().location(), u"/home"_s);
  }
}

// The keyboard reaches a sample far down the page, which scrolls it into view, and acts on it;
// touch acts as a tap does.
TEST_F(DevPagesTest, KeyboardAndTouchReachTheSamples) {
  open(u"/dev/gallery"_s);
  screen.tabTo(u"showSnack");
  screen.advance(100ms);
  QQuickItem* scroll = screen.item(u"galleryScroll");
  QQuickItem* show = screen.item(u"showSnack");
  // Maps the button into the scroll view's own coordinates, where 0 to the view's height is the
  // visible part. Both edges must lie inside, so a half-shown button fails.
  const QRectF shown = show->mapRectToItem(scroll, QRectF(0, 0, show->width(), show->height()));
  EXPECT_GE(shown.top(), 0);
  EXPECT_LE(shown.bottom(), scroll->height());
  screen.pressKey(Qt::Key_Return);
  screen.advance(300ms);
  EXPECT_EQ(snackShown(), u"Added to favorites"_s);

  // Back to the top by hand, so that the touch below starts from a known position after the
  // keyboard has moved the page.
  scroll->setProperty("contentY", 0);
  screen.advance(100ms);
  screen.touchTap(u"variant_Test");
  screen.advance(300ms);
  EXPECT_EQ(snackShown(), u"Test pressed"_s);
}

// No sample takes the wheel from the page: it scrolls over every kit to the end and back.
TEST_F(DevPagesTest, TheWheelScrollsThePageOverEveryKit) {
  open(u"/dev/gallery"_s);
  // Negative wheel steps move towards the end and positive ones back up. The click after each
  // search confirms that the sample found can really be hit where it stands.
  screen.click(screen.scrollUntilShown(u"galleryScroll", u"successSnack", {0, -120}, 400));
  screen.advance(300ms);
  EXPECT_EQ(snackShown(), u"Cache cleared · 248 MB freed"_s);
  screen.click(screen.scrollUntilShown(u"galleryScroll", u"variant_Test", {0, 120}, 400));
  screen.advance(300ms);
  EXPECT_EQ(snackShown(), u"Test pressed"_s);
}

TEST_F(DevPagesTest, TheYearChipComesAndGoesAndOneFilterIsChosen) {
  open(u"/dev/gallery"_s, kExpandedWindow);
  EXPECT_EQ(screen.item(u"chipYear")->property("label").toString(), u"2026"_s);
  tapInGallery(u"chipYear");
  EXPECT_EQ(screen.item(u"chipYear")->property("label").toString(), u"+ Year"_s);
  tapInGallery(u"chipYear");
  EXPECT_EQ(screen.item(u"chipYear")->property("label").toString(), u"2026"_s);

  // The taps build on each other. The repeated chipMovies shows that tapping the chosen filter
  // leaves it chosen instead of clearing it.
  const struct {
    QString tapped;
    QStringList selected;
  } taps[] = {{u"chipMovies"_s, {u"chipMovies"_s}},
              {u"chipMovies"_s, {u"chipMovies"_s}},
              {u"chipChannels"_s, {u"chipChannels"_s}},
              {u"chipAll"_s, {u"chipAll"_s}}};
  for (const auto& tap : taps) {
    tapInGallery(tap.tapped);
    // Collects the selected chips in a fixed order, so one comparison shows both that the tapped
    // chip is chosen and that the other two are not.
    QStringList selected;
    for (const QString& name : {u"chipAll"_s, u"chipMovies"_s, u"chipChannels"_s}) {
      if (screen.item(name)->property("selected").toBool()) {
        selected.append(name);
      }
    }
    EXPECT_EQ(selected, tap.selected) << "after " << tap.tapped.toStdString();
  }
}

TEST_F(DevPagesTest, HeartsFollowTheKitsFavorites) {
  open(u"/dev/gallery"_s, kExpandedWindow);
  for (const QString& row : {u"channelRow_101"_s, u"channelRow_102"_s}) {
    EXPECT_TRUE(screen.item(row)->property("favorite").toBool()) << row.toStdString();
  }
  QQuickItem* lateNight = screen.item(u"channelRow_190");
  EXPECT_FALSE(lateNight->property("favorite").toBool());
  screen.scrollUntilShown(u"galleryScroll", u"channelRow_190");
  // Searched inside this row, because the heart's name does not tell which row it belongs to.
  QQuickItem* heart = lateNight->findChild<QQuickItem*>(u"rowFavorite"_s);
  ASSERT_NE(heart, nullptr);
  screen.click(heart);
  screen.advance(100ms);
  EXPECT_TRUE(lateNight->property("favorite").toBool());
  // The second click must undo the first, which shows that the heart toggles and does not merely
  // add.
  screen.click(heart);
  screen.advance(100ms);
  EXPECT_FALSE(lateNight->property("favorite").toBool());
}

TEST_F(DevPagesTest, SamplesNameWhatTheyOpenAndOnlyTheLastSnackStays) {
  open(u"/dev/gallery"_s, kExpandedWindow);
  tapInGallery(u"variant_Play");
  EXPECT_EQ(snackShown(), u"Play pressed"_s);
  tapInGallery(u"variant_Delete");
  tapInGallery(u"lockedPoster");
  EXPECT_EQ(snackShown(), u"Open PIN entry"_s);
  // Gives the replaced snacks time to leave the screen before they are counted.
  screen.advance(1s);
  int onScreen = 0;
  auto& snacks = screen.providers().get(snackHostProvider);
  // The host's model may still hold rows for snacks that are no longer visible, so the shown flag
  // is counted and not the number of rows.
  for (int row = 0; row < snacks.rowCount(); ++row) {
    const auto* snack = snacks.data(snacks.index(row), SnackHost::SnackRole).value<ShownSnack*>();
    onScreen += snack != nullptr && snack->shown() ? 1 : 0;
  }
  EXPECT_EQ(onScreen, 1);

  // Samples that do nothing show no snack; "Disabled" does not act at all.
  tapInGallery(u"pressMe");
  // The message is unchanged from the locked poster's, which is how a sample without a snack is
  // recognised here.
  EXPECT_EQ(snackShown(), u"Open PIN entry"_s);
  QAccessibleInterface* disabled =
      QAccessible::queryAccessibleInterface(screen.item(u"disabledButton"));
  ASSERT_NE(disabled, nullptr);
  EXPECT_TRUE(disabled->state().disabled);
}

TEST_F(DevPagesTest, DeletingInTheDialogShowsAccountDeletedAndCancellingNothing) {
  open(u"/dev/gallery"_s, kExpandedWindow);
  tapInGallery(u"openDialog");
  screen.click(u"dialogCancel");
  screen.advance(600ms);
  // No snack has been shown yet in this test, so "(none)" proves that cancelling added none.
  EXPECT_EQ(snackShown(), u"(none)"_s);

  // A tap on the scrim beside the dialog closes it without an answer.
  tapInGallery(u"openDialog");
  // A point in the window's corner, clear of the dialog.
  QTest::mouseClick(&screen.window(), Qt::LeftButton, {}, QPoint(8, 8));
  screen.advance(600ms);
  EXPECT_EQ(screen.find(u"dialogDelete"), nullptr);
  EXPECT_EQ(snackShown(), u"(none)"_s);

  // The wheel over the open dialog leaves the page beneath where it is.
  tapInGallery(u"openDialog");
  // Read only after the dialog is open, because tapInGallery itself scrolls the page to reach the
  // button.
  const qreal scrolled = screen.item(u"galleryScroll")->property("contentY").toReal();
  screen.wheel(u"openedDialog");
  screen.advance(600ms);
  EXPECT_EQ(screen.item(u"galleryScroll")->property("contentY").toReal(), scrolled);
  screen.click(u"dialogDelete");
  screen.advance(600ms);
  EXPECT_EQ(snackShown(), u"Account deleted"_s);
  EXPECT_EQ(screen.providers().get(snackHostProvider).current()->actionLabel(), u"Undo"_s);
}

TEST_F(DevPagesTest, TheSheetsChoiceShowsInTheSheetDrawnInPlace) {
  open(u"/dev/gallery"_s, kExpandedWindow);
  // The first sort is chosen at the start, so the change to index 1 below is a real one.
  EXPECT_TRUE(screen.item(u"drawnSort_0")->property("selected").toBool());
  tapInGallery(u"openSheet");
  screen.click(u"sheetSort_1");
  screen.advance(600ms);
  EXPECT_TRUE(screen.item(u"drawnSort_1")->property("selected").toBool());
  EXPECT_FALSE(screen.item(u"drawnSort_0")->property("selected").toBool());

  // Dismissed, the sheet keeps the choice.
  tapInGallery(u"openSheet");
  screen.pressKey(Qt::Key_Escape);
  screen.advance(600ms);
  EXPECT_TRUE(screen.item(u"drawnSort_1")->property("selected").toBool());

  // A row of the drawn sheet chooses too.
  tapInGallery(u"drawnSort_3");
  EXPECT_TRUE(screen.item(u"drawnSort_3")->property("selected").toBool());
}

TEST_F(DevPagesTest, TheNavigationSamplesKeepSeparateSelections) {
  open(u"/dev/gallery"_s, kExpandedWindow);
  QQuickItem* fullBar = screen.item(u"fullBar");
  screen.scrollUntilShown(u"galleryScroll", u"fullBar");
  // The full bar's own Favorites button, not the small bar's.
  const auto inFullBar = [fullBar](QQuickItem* item) {
    // Climbs the parent chain until it meets the full bar, or runs out at the root and reports
    // false. A null item also gives false.
    for (; item != nullptr; item = item->parentItem()) {
      if (item == fullBar) {
        return true;
      }
    }
    return false;
  };
  const std::vector<QQuickItem*> buttons = screen.findAll(u"navButton_4");
  const auto found = std::ranges::find_if(buttons, inFullBar);
  // Must hold before the iterator is dereferenced below.
  ASSERT_NE(found, buttons.end());
  QQuickItem* favorites = *found;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(favorites)->text(QAccessible::Name),
            u"Favorites"_s);
  screen.click(favorites);
  screen.advance(300ms);
  EXPECT_EQ(fullBar->property("selectedIndex").toInt(), 4);
  // The other two samples stay at index 0, which would fail if the selection were shared between
  // them.
  EXPECT_EQ(screen.item(u"smallBar")->property("selectedIndex").toInt(), 0);
  EXPECT_EQ(screen.item(u"sampleRail")->property("selectedIndex").toInt(), 0);
}

}  // namespace
}  // namespace zelvo::testing
