#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <chrono>

#include "app/app_main.h"
#include "data/settings/settings_providers.h"
#include "shared/routing/router.h"
#include "shared/routing/zelvo_nav.h"
#include "shared/widgets/navigation/chrome_insets.h"
#include "support/message_log.h"
#include "support/screen_test.h"
#include "support/screens/shell_setup.h"
#include "support/shown_page.h"
#include "support/wait_for.h"
#include "support/wait_until.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// The root view over a private data folder, with the router where the test puts it before the
// view is made (so the splash, which decides on its own where to go, is left out).
class ZelvoAppTest : public ScreenTest {
 protected:
  ZelvoAppTest() { installShellServices(screen); }

  Router& router() { return screen.providers().get(appRouterProvider); }

  void load(ScreenLanguage language = ScreenLanguage::english, QSize size = kCompactWindow) {
    screen.setLanguage(language);
    screen.load(ScreenSource::type(u"ZelvoApp"_s), {}, size);
    screen.advance(16ms);
  }

  // Lets the page stack's transition run out.
  void settle() { screen.advance(600ms); }

  QString text(QStringView objectName) const {
    return screen.item(objectName)->property("text").toString();
  }

  // The page on top: the stack's, or the splash shown before there is a stack.
  QQuickItem* topPage() const { return shownPage(screen); }

  // A text of the top page (the shell's branches have pages of their own).
  QString textOnTop(const QString& objectName) const {
    const auto* item = topPage()->findChild<QQuickItem*>(objectName);
    return item ? item->property("text").toString() : u"(no %1)"_s.arg(objectName);
  }
};

TEST_F(ZelvoAppTest, CanvasIsPureBlackExactlyWhileTheThemeIsAmoled) {
  router().go(u"/nowhere"_s);
  load();
  auto& settings = screen.providers().get(appSettingsProvider);
  const std::vector<std::pair<PlayerTheme, QColor>> cases = {
      {PlayerTheme::dark, QColor(u"#08080B"_s)},
      {PlayerTheme::amoled, QColor(u"#000000"_s)},
      {PlayerTheme::system, QColor(u"#08080B"_s)},
  };
  for (const auto& [theme, background] : cases) {
    SCOPED_TRACE(int(theme));
    auto update = settings.update(
        [theme](const AppSettings& current) { return current.copyWith({.theme = theme}); });
    zelvo::testing::waitFor(std::move(update));
    screen.advance(16ms);
    const QImage picture = screen.grab();
    EXPECT_EQ(picture.pixelColor(4, 4), background);
    EXPECT_EQ(picture.pixelColor(picture.width() - 4, picture.height() - 4), background);
  }
}

// The splash is shown alone, without the page stack, which is made at the router's first change
// and takes the splash in to move it away; it leaves with go(): the stack then holds the target
// alone.
TEST_F(ZelvoAppTest, OpensAtTheSplashAndFollowsGo) {
  load();
  EXPECT_EQ(topPage()->objectName(), u"splashScreen"_s);
  EXPECT_TRUE(topPage()->isVisible());
  EXPECT_EQ(topPage()->size(), screen.item(u"zelvoApp"_s)->size());
  EXPECT_EQ(screen.find(u"pageStack"), nullptr);
  router().go(u"/dev/data"_s);
  screen.advance(100ms);
  EXPECT_NE(screen.find(u"splashScreen"), nullptr) << "the splash moves away with the stack";
  EXPECT_TRUE(screen.item(u"pageStack")->property("busy").toBool());
  settle();
  EXPECT_EQ(topPage()->objectName(), u"dataCheckScreen"_s);
  EXPECT_EQ(textOnTop(u"dataCheckTitle"_s), u"Data layer check"_s);
  EXPECT_EQ(screen.item(u"pageStack")->property("depth").toInt(), 1);
  EXPECT_EQ(screen.find(u"splashScreen"), nullptr);
}

// The pages of the account screens take the id they edit or follow from their location: the
// edit form from the query, the setup screen from its path.
TEST_F(ZelvoAppTest, AccountPagesTakeTheirIdFromTheLocation) {
  const struct {
    QString location;
    QString page;
    const char* property;
    QString value;
  } cases[] = {
      {u"/accounts/add?edit=a%2Fb"_s, u"addAccountScreen"_s, "editId", u"a/b"_s},
      {u"/accounts/add"_s, u"addAccountScreen"_s, "editId", u""_s},
      {u"/accounts/setup/a1?id=other"_s, u"accountSetupScreen"_s, "accountId", u"a1"_s},
  };
  router().go(u"/dev/data"_s);
  load();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location.toStdString());
    router().go(c.location);
    settle();
    EXPECT_EQ(topPage()->objectName(), c.page);
    EXPECT_EQ(topPage()->property(c.property).toString(), c.value);
  }
}

TEST_F(ZelvoAppTest, UnknownLocationShowsOurOwnPageWithTheWayBack) {
  router().go(u"/dev/data"_s);
  router().push(u"/no/such/page?x=<b>1</b>"_s);
  load();
  EXPECT_EQ(topPage()->objectName(), u"pageNotFoundPage"_s);
  EXPECT_EQ(text(u"stateTitle"), u"Page not found"_s);
  EXPECT_EQ(text(u"stateBody"), u"Nothing is at this address."_s);
  // The location as it was asked for, as plain text.
  EXPECT_EQ(text(u"stateDetail"), u"/no/such/page?x=<b>1</b>"_s);

  QAccessibleInterface* back =
      QAccessible::queryAccessibleInterface(screen.item(u"pageNotFoundBack"));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->role(), QAccessible::Button);
  EXPECT_EQ(back->text(QAccessible::Name), u"Back"_s);
  back->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  settle();
  EXPECT_EQ(router().location(), u"/dev/data"_s);
  EXPECT_EQ(topPage()->objectName(), u"dataCheckScreen"_s);

  // The only page: the way back is the start.
  router().go(u"/nowhere"_s);
  settle();
  screen.click(u"pageNotFoundBack");
  EXPECT_EQ(router().location(), u"/"_s);
  settle();
  EXPECT_EQ(topPage()->objectName(), u"splashScreen"_s);
}

// Details opened from a tab cover the shell and its bars; popping them shows the same shell
// again and gives the opener the value they were popped with.
TEST_F(ZelvoAppTest, PushedPageCoversTheShellAndPopReturnsItsResult) {
  addActiveAccount(screen, u"http://127.0.0.1:9"_s, AccountContent::some);
  router().go(u"/movies"_s);
  load(ScreenLanguage::english, kExpandedWindow);
  QQuickItem* shell = screen.item(u"appShell");
  EXPECT_EQ(topPage(), shell);

  QCoro::Task<QVariant> result = ZelvoNav::openMovie(router(), u"7"_s);
  settle();
  EXPECT_EQ(topPage()->objectName(), u"movieDetailsScreen"_s);
  EXPECT_EQ(topPage()->property("movieId").toString(), u"7"_s);
  EXPECT_FALSE(shell->isVisible());

  EXPECT_TRUE(router().pop(u"watched"_s));
  settle();
  EXPECT_EQ(zelvo::testing::waitFor(std::move(result)), QVariant(u"watched"_s));
  EXPECT_EQ(topPage(), shell);
  EXPECT_EQ(screen.item(u"appShell"), shell);
  EXPECT_TRUE(shell->isVisible());
  EXPECT_EQ(router().location(), u"/movies"_s);

  // Another tab keeps the same shell page.
  router().go(u"/guide"_s);
  settle();
  EXPECT_EQ(topPage(), shell);
}

// The floating bottom bar reserves room at the bottom only while the shell shows: a page pushed
// over it (details, search, the player) has the whole height, and its snacks sit at the bottom.
TEST_F(ZelvoAppTest, TheBottomBarsInsetHoldsOnlyWhileTheShellIsOnTop) {
  addActiveAccount(screen, u"http://127.0.0.1:9"_s, AccountContent::some);
  router().go(u"/movies"_s);
  load(ScreenLanguage::english, kCompactWindow);
  const ChromeInsets& insets = screen.providers().get(chromeInsetsProvider);
  const qreal barInset = insets.bottom();
  EXPECT_GT(barInset, 0);

  QCoro::Task<QVariant> result = ZelvoNav::openMovie(router(), u"7"_s);
  settle();
  EXPECT_EQ(insets.bottom(), 0);

  EXPECT_TRUE(router().pop());
  settle();
  EXPECT_EQ(insets.bottom(), barInset);
  zelvo::testing::waitFor(std::move(result));
}

// The root view's types are those of what its first frame and the splash show: the overlay layer
// and our page for a location that matches no route are named by their files, so that their types
// load once they are needed rather than before the window's first frame.
TEST(ZelvoAppTypesTest, TheRootViewLoadsTheSplashsTypesAndNotTheOverlays) {
  const MessageLog imports(u"qt.qml.import.debug=true"_s);
  QQmlEngine engine;
  app::addImportPaths(engine);
  const QQmlComponent rootView(&engine, app::rootViewUrl());
  ASSERT_TRUE(rootView.isReady()) << rootView.errorString().toStdString();
  QSet<QString> loaded;
  const QRegularExpression file(u"qrc:/qt/qml/Zelvo/(\\w+)\\.qml"_s);
  for (const QString& line : MessageLog::all()) {
    for (const QRegularExpressionMatch& match : file.globalMatch(line))
      loaded.insert(match.captured(1));
  }
  for (const QString& needed : {u"ZelvoApp"_s, u"SplashScreen"_s})
    EXPECT_TRUE(loaded.contains(needed)) << needed.toStdString();
  for (const QString& later : {u"ZvPageStack"_s, u"ZvOverlayLayer"_s, u"ZvOverlayFrame"_s,
                               u"ZvSnackLayer"_s, u"PageNotFoundPage"_s})
    EXPECT_FALSE(loaded.contains(later)) << later.toStdString();
  EXPECT_FALSE(MessageLog::all().join(u'\n').contains(u"QtQuick.Templates"_s))
      << "the page stack's module loads with the stack";
}

// The overlay layer joins once the first frame is on screen, named as before, over the pages.
TEST_F(ZelvoAppTest, TheOverlayLayerJoinsOnceTheFirstFrameIsOnScreen) {
  load();
  ASSERT_TRUE(waitUntil([this] { return screen.find(u"overlayLayer") != nullptr; }));
  QQuickItem* layer = screen.item(u"overlayLayer");
  EXPECT_EQ(layer->property("backdrop").value<QQuickItem*>(), screen.item(u"pageArea"));
  EXPECT_EQ(layer->size(), screen.item(u"zelvoApp")->size());
  EXPECT_FALSE(layer->property("showing").toBool());
}

TEST_F(ZelvoAppTest, TitlesFollowTheInterfaceLanguage) {
  struct Case {
    ScreenLanguage language;
    QString window;
    QString pin;
  };
  for (const Case& test : {Case{ScreenLanguage::english, u"Zelvo"_s, u"Enter PIN"_s},
                           Case{ScreenLanguage::arabic, u"زيلفو"_s, u"أدخل رمز PIN"_s}}) {
    SCOPED_TRACE(test.window.toStdString());
    router().go(u"/pin?mode=verify"_s);
    load(test.language);
    EXPECT_EQ(screen.window().title(), test.window);
    EXPECT_EQ(textOnTop(u"pinTitle"_s), test.pin);
    screen.close();
  }
}

}  // namespace
}  // namespace zelvo::testing
