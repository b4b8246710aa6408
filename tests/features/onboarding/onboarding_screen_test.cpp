/*
 * Drives the real onboarding screen in a simulated window and checks what a user or a screen
 * reader would meet there. The fixture sets the language, puts the router at the welcome route,
 * loads the screen and hands back the view model found inside it. Tests then act by click, drag,
 * accessibility press or a direct call, advance the harness's clock by a chosen time, and compare
 * the view model's page with the items found by object name. Time moves in explicit steps, so an
 * action must be followed by an advance or a wait before its result is read. The last test loads
 * the whole program's view instead and reaches the pages through the splash.
 */
#include <QAccessible>
#include <QQuickItem>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "data/settings/settings_providers.h"
#include "features/onboarding/onboarding_view_model.h"
#include "features/splash/splash_view_model.h"
#include "shared/routing/router.h"
#include "support/screen_test.h"
#include "support/screens/onboarding_setup.h"
#include "support/screens/shell_setup.h"
#include "support/shown_page.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// What assistive technology is told about an item, kept as one value so that a single comparison
// covers both role and name. The stream operator lets a failed comparison print the role's number
// and the name instead of raw bytes.
struct Spoken {
  QAccessible::Role role = QAccessible::NoRole;
  QString name;

  friend bool operator==(const Spoken&, const Spoken&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Spoken& spoken) {
    return out << int(spoken.role) << " " << spoken.name.toStdString();
  }
};

// An item without an accessible interface gives the default value, NoRole with an empty name. That
// can't equal an expected button or heading, so the test fails with a readable difference instead
// of dereferencing null.
Spoken spoken(QQuickItem* item) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  if (accessible == nullptr) {
    return {};
  }
  return {accessible->role(), accessible->text(QAccessible::Name)};
}

// Goes through the accessibility action instead of a pointer event, which is how a screen reader
// activates a control. The assertion needs a function that returns void, and when it fails it
// leaves only this helper, not the calling test.
void press(QQuickItem* item) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
  ASSERT_NE(accessible, nullptr);
  accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// A page turn with room to spare for the frames around it.
constexpr auto kTurn = 460ms;

class OnboardingScreenTest : public ScreenTest {
 protected:
  // Language and route are set before the screen is loaded, so it is built with both in place. The
  // view model is a descendant of the loaded root, so the returned reference is good only while
  // that root lives: take a new one after each load.
  OnboardingViewModel& load(ScreenLanguage language = ScreenLanguage::english,
                            QSize size = kCompactWindow) {
    screen.setLanguage(language);
    router().go(u"/welcome"_s);
    QQuickItem* root = screen.load(ScreenSource::type(u"OnboardingScreen"_s),
                                   prepareOnboardingConnect(screen), size);
    return *root->findChild<OnboardingViewModel*>();
  }
  Router& router() { return screen.providers().get(appRouterProvider); }
  // False for an item that doesn't exist as well as for one that is hidden, itself or through a
  // parent. A negative check therefore holds whichever way the screen leaves a control out.
  bool shown(QStringView objectName) const {
    QQuickItem* item = screen.find(objectName);
    return item != nullptr && item->isVisible();
  }
};

// The entries below are filled by position, so a field added or moved here has to be added or
// moved in both languages' entries too.
struct PageTexts {
  ScreenLanguage language;
  QString skip;
  QString next;
  QString back;
  QString getStarted;
  QString secondStep;
  QString secondTitle;
};

class OnboardingLanguageTest : public OnboardingScreenTest,
                               public ::testing::WithParamInterface<PageTexts> {};

// Each page's controls are there, named for assistive technology and working, in both languages.
TEST_P(OnboardingLanguageTest, WalksThroughThePagesWithNamedControls) {
  const PageTexts& texts = GetParam();
  OnboardingViewModel& onboarding = load(texts.language);
  screen.advance(kFrame);
  QQuickItem* pager = screen.item(u"onboardingPager");
  // Compares the page's origin in the pager's own coordinates. In a right-to-left layout this also
  // catches a pager that opens at the wrong end, since the first page would then be offset
  // sideways.
  EXPECT_EQ(screen.item(u"onboardingPage0")->mapToItem(pager, QPointF(0, 0)), QPointF(0, 0))
      << "the first page is in view";

  EXPECT_TRUE(shown(u"onboardingBrand"));
  EXPECT_FALSE(shown(u"onboardingBack"));
  EXPECT_FALSE(shown(u"onboardingGetStarted"));
  EXPECT_EQ(spoken(screen.item(u"onboardingSkip")), (Spoken{QAccessible::Button, texts.skip}));
  EXPECT_EQ(spoken(screen.item(u"onboardingNext")), (Spoken{QAccessible::Button, texts.next}));

  // Across the four turns, Next and Back are each worked once by click and once by accessibility
  // press, so neither way of input can break unnoticed.
  screen.click(u"onboardingNext");
  screen.advance(kTurn);
  // Stops the test if the turn failed, because the checks below look up items of the second page.
  ASSERT_EQ(onboarding.page(), 1);
  EXPECT_FALSE(shown(u"onboardingBrand"));
  EXPECT_EQ(spoken(screen.item(u"onboardingBack")), (Spoken{QAccessible::Button, texts.back}));
  EXPECT_EQ(screen.item(u"onboardingStep1")->property("text").toString(), texts.secondStep);
  EXPECT_EQ(spoken(screen.item(u"onboardingTitle1")),
            (Spoken{QAccessible::Heading, texts.secondTitle}));
  EXPECT_TRUE(shown(u"onboardingSkip"));

  press(screen.item(u"onboardingNext"));
  screen.advance(kTurn);
  ASSERT_EQ(onboarding.page(), 2);
  EXPECT_FALSE(shown(u"onboardingNext"));
  EXPECT_EQ(spoken(screen.item(u"onboardingGetStarted")),
            (Spoken{QAccessible::Button, texts.getStarted}));
  EXPECT_TRUE(shown(u"onboardingSkip"));

  press(screen.item(u"onboardingBack"));
  screen.advance(kTurn);
  EXPECT_EQ(onboarding.page(), 1);
  EXPECT_TRUE(shown(u"onboardingNext"));

  screen.click(u"onboardingBack");
  screen.advance(kTurn);
  EXPECT_EQ(onboarding.page(), 0);
  EXPECT_TRUE(shown(u"onboardingBrand"));
}

// A swipe against the reading direction settles on the next page.
TEST_P(OnboardingLanguageTest, SwipeSettlesOnTheNextPage) {
  const PageTexts& texts = GetParam();
  OnboardingViewModel& onboarding = load(texts.language);
  // In Arabic the next page lies to the left, so the finger moves right by 240; in English it
  // moves left, by -240.
  const qreal forward = texts.language == ScreenLanguage::arabic ? 1 : -1;
  screen.drag(u"onboardingPager", QPointF(forward * 240, 0), 200ms);
  screen.advance(1s);
  EXPECT_EQ(onboarding.page(), 1);
  EXPECT_TRUE(shown(u"onboardingBack"));
}

INSTANTIATE_TEST_SUITE_P(Languages, OnboardingLanguageTest,
                         ::testing::Values(PageTexts{ScreenLanguage::english, u"Skip"_s, u"Next"_s,
                                                     u"Back"_s, u"Get started"_s, u"STEP 2 OF 3"_s,
                                                     u"Live TV, movies and series together"_s},
                                           PageTexts{ScreenLanguage::arabic, u"تخطٍّ"_s, u"التالي"_s,
                                                     u"رجوع"_s, u"ابدأ الآن"_s, u"الخطوة 2 من 3"_s,
                                                     u"البث المباشر والأفلام والمسلسلات معًا"_s}));

// Brackets the duration from both sides, because the page changes only when the pager comes to
// rest. With 420 ms, the page is still 0 at 380 ms and is 1 at 460 ms; with 140 ms, the same is
// checked at 100 ms and 180 ms.
TEST_F(OnboardingScreenTest, PageTurnTakes420MsOr140MsUnderReduceMotion) {
  const struct {
    bool reduceMotion;
    std::chrono::milliseconds settled;
  } cases[] = {{false, 420ms}, {true, 140ms}};
  for (const auto& [reduceMotion, settled] : cases) {
    SCOPED_TRACE(reduceMotion);
    screen.setReduceMotion(reduceMotion);
    OnboardingViewModel& onboarding = load();
    screen.click(u"onboardingNext");
    screen.advance(settled - 40ms);
    EXPECT_EQ(onboarding.page(), 0) << "still turning";
    screen.advance(80ms);
    EXPECT_EQ(onboarding.page(), 1);
    screen.close();
  }
}

TEST_F(OnboardingScreenTest, HeartBeatsWithItsRingExceptUnderReduceMotion) {
  for (const bool reduceMotion : {false, true}) {
    SCOPED_TRACE(reduceMotion);
    screen.setReduceMotion(reduceMotion);
    OnboardingViewModel& onboarding = load();
    // The page follows only once a turn has come to rest, so each next() gets its own kTurn before
    // anything relies on the new page.
    onboarding.next();
    screen.advance(kTurn);
    onboarding.next();
    screen.advance(kTurn);
    ASSERT_EQ(onboarding.page(), 2);
    // Two cycles' worth of frames: the heart is scaled up at some of them unless it stands still.
    bool ringShown = false;
    double largest = 0;
    // 225 steps of 16 ms make 3600 ms. The scale is sampled between steps, so the true peak may be
    // missed; that is why the beating heart is held to a lower bound and not to an exact size.
    for (int frame = 0; frame < 225; ++frame) {
      screen.advance(16ms);
      ringShown = ringShown || screen.item(u"heartRing")->isVisible();
      largest = std::max(largest, screen.item(u"heartIcon")->scale());
    }
    EXPECT_EQ(ringShown, !reduceMotion);
    if (reduceMotion) {
      // Only the largest scale is kept, so this shows that the still heart reaches its natural
      // size and doesn't grow past it.
      EXPECT_DOUBLE_EQ(largest, 1.0);
    } else {
      EXPECT_GT(largest, 1.3);
    }
    screen.close();
  }
}

// The illustration scales down to stay whole in a window narrower than its canvas.
TEST_F(OnboardingScreenTest, NarrowWindowKeepsTheArtWholeAboveTheText) {
  load(ScreenLanguage::english, QSize(360, 700));
  screen.advance(1500ms);
  QQuickItem* card = screen.item(u"connectAccountCard");
  QQuickItem* page = screen.item(u"onboardingPage0");
  // Mapping the rectangle into the page takes in the scaling applied around the card. The card's
  // own width would not show it.
  const QRectF cardArea = card->mapRectToItem(page, card->boundingRect());
  EXPECT_GE(cardArea.left(), 0);
  EXPECT_LE(cardArea.right(), page->width());
  EXPECT_LT(cardArea.width(), 280) << "scaled down";
  // An empty rectangle maps the item's origin alone, which is enough because only its top is used.
  const QRectF textArea = screen.item(u"onboardingStep0")->mapRectToItem(page, {});
  EXPECT_LE(cardArea.bottom(), textArea.top());
}

// The first page's outer orbit, which reaches past the art's canvas, shows whole inside its page
// in a phone, a tablet and a desktop window, in both directions of layout.
TEST_F(OnboardingScreenTest, TheOuterOrbitShowsWholeAtEverySize) {
  constexpr double kPi = 3.14159265358979323846;
  load();
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    screen.setLanguage(language);
    // The one loaded screen passes through all six pairs of language and size, so changes of
    // direction and size while it is open are covered too.
    for (const QSize size : {kCompactWindow, QSize(700, 900), kExpandedWindow}) {
      screen.resize(size);
      screen.advance(1500ms);
      QQuickItem* orbit = screen.item(u"connectOuterOrbit");
      QQuickItem* page = screen.item(u"onboardingPage0");
      // Half the width and height are the ellipse's radii. Points on the curve are mapped one by
      // one: step 0 is (2a, b), step 90 is (a, 2b). Mapping the bounding rectangle would count
      // corners that the curve doesn't reach if the orbit is turned.
      const double a = orbit->width() / 2;
      const double b = orbit->height() / 2;
      double left = page->width();
      double right = 0;
      double top = page->height();
      for (int step = 0; step < 360; ++step) {
        const double angle = step * kPi / 180;
        const QPointF point =
            orbit->mapToItem(page, QPointF(a + a * std::cos(angle), b + b * std::sin(angle)));
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        top = std::min(top, point.y());
      }
      EXPECT_GE(left, 0) << size.width();
      EXPECT_LE(right, page->width()) << size.width();
      EXPECT_GE(top, 0) << size.width();
      // Equal margins make the two edges add up to the page's width: on a page 400 wide, 20 and
      // 380 give 400. A difference of 1 in the sum is half a pixel off centre.
      EXPECT_NEAR(left + right, page->width(), 1) << "centred at " << size.width();
    }
  }
}

TEST_F(OnboardingScreenTest, SkipAndGetStartedStoreThePreferenceAndOpenTheAddAccountScreen) {
  for (const auto* button : {u"onboardingSkip", u"onboardingGetStarted"}) {
    SCOPED_TRACE(QString::fromUtf16(button).toStdString());
    OnboardingViewModel& onboarding = load();
    // The loop variable is a bare character pointer, so the view is needed to compare the text and
    // not the address. Get started is shown on the last page, which takes two turns to reach.
    if (QStringView(button) == u"onboardingGetStarted") {
      onboarding.next();
      screen.advance(kTurn);
      onboarding.next();
      screen.advance(kTurn);
    }
    screen.click(button);
    // The route changes only after the save has succeeded, so once it has changed the setting can
    // be read without another wait.
    ASSERT_TRUE(waitUntil([&] { return router().location() == u"/accounts/add"_s; }));
    EXPECT_TRUE(screen.providers().get(appSettingsProvider).settings().onboardingDone());
    EXPECT_FALSE(router().canPop());
    screen.close();
  }
}

// Qt appends a generated suffix to the class name of a type written in QML, so only the beginning
// is compared. No page at all counts as a different one.
bool isAddAccountScreen(const QQuickItem* page) {
  return page != nullptr &&
         QString::fromLatin1(page->metaObject()->className()).startsWith(u"AddAccountScreen"_s);
}

// A first start of the whole program's view, from the splash on: Skip on the welcome pages opens
// the add-account screen in their place and stores the preference. (That the file holds it and a
// next start opens the add-account screen directly is shown over a real support folder by the
// view-model's tests.)
TEST_F(OnboardingScreenTest, FirstStartSkipOpensAddAccountInPlaceOfTheWelcomePages) {
  installShellServices(screen);
  // Unlike load(), this doesn't send the router to the welcome route: the splash has to choose it.
  screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, kCompactWindow);
  const auto* splash = screen.item(u"splashScreen")->findChild<SplashViewModel*>();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(waitUntil([&] { return splash->destination().has_value(); }));
  EXPECT_EQ(*splash->destination(), u"/welcome"_s);
  // A known destination doesn't yet end the splash, so the clock is also moved past its minimum
  // time and its finish, with 100 ms to spare.
  screen.advance(kSplashMinimum + kSplashFinishDuration + 100ms);
  screen.advance(600ms);  // the page stack's transition
  ASSERT_NE(screen.find(u"onboardingScreen"), nullptr);

  screen.click(u"onboardingSkip");
  ASSERT_TRUE(waitUntil([&] { return router().location() == u"/accounts/add"_s; }));
  screen.advance(600ms);
  EXPECT_EQ(screen.providers().get(preferencesProvider).readBool(u"onboarding_done"), true);
  EXPECT_FALSE(router().canPop());
  EXPECT_TRUE(isAddAccountScreen(shownPage(screen)));
  // The welcome screen must be gone from the item tree, not just covered or hidden, which shown()
  // could not tell apart.
  EXPECT_EQ(screen.find(u"onboardingScreen"), nullptr);
}

}  // namespace
}  // namespace zelvo::testing
