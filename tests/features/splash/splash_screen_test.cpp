#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <chrono>

#include "features/splash/splash_view_model.h"
#include "shared/routing/router.h"
#include "support/screen_test.h"
#include "support/screens/splash_setup.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;
using namespace std::chrono_literals;

namespace zelvo::testing {
namespace {

// How far the item is drawn below where its layout put it.
qreal slideOf(QQuickItem* item) {
  return item->mapToScene(QPointF(0, 0)).y() - item->parentItem()->mapToScene(QPointF(0, 0)).y() -
         item->y();
}

class SplashScreenTest : public ScreenTest {
 protected:
  SplashViewModel& load(QSize size = kCompactWindow) {
    const QVariantMap properties = prepareSplashScreen(screen);
    QQuickItem* root = screen.load(ScreenSource::type(u"SplashScreen"_s), properties, size);
    return *root->findChild<SplashViewModel*>();
  }
  QString location() { return screen.providers().get(appRouterProvider).location(); }
  double progress() { return screen.root()->property("progress").toDouble(); }
};

TEST_F(SplashScreenTest, OpensTheWelcomePagesOnAFirstStartOnceTheBarIsFull) {
  SplashViewModel& splash = load();
  ASSERT_TRUE(waitUntil([&] { return splash.destination().has_value(); }));

  screen.advance(1024ms);
  EXPECT_NEAR(progress(), 0.64, 1e-6);
  screen.advance(676ms);  // 1,700 ms: the bar starts to fill
  screen.advance(400ms);
  EXPECT_NE(location(), u"/welcome"_s);
  EXPECT_LT(progress(), 1.0);
  screen.advance(20ms);
  EXPECT_EQ(location(), u"/welcome"_s);
  EXPECT_DOUBLE_EQ(progress(), 1.0);
}

struct SplashLanguageCase {
  ScreenLanguage language;
  QString tagline;
  QString caption;
  QString notice;
};

class SplashLanguageTest : public SplashScreenTest,
                           public ::testing::WithParamInterface<SplashLanguageCase> {};

TEST_P(SplashLanguageTest, NamesItsTextsToAssistiveTechnology) {
  const SplashLanguageCase& texts = GetParam();
  screen.setLanguage(texts.language);
  load();
  screen.advance(1500ms);
  const std::pair<const char16_t*, QString> named[] = {{u"splashWordmark", u"Zelvo"_s},
                                                       {u"splashTagline", texts.tagline},
                                                       {u"splashCaption", texts.caption},
                                                       {u"splashNotice", texts.notice}};
  for (const auto& [name, text] : named) {
    QQuickItem* item = screen.item(name);
    EXPECT_EQ(attached(item, u"Accessible.role"_s).toInt(), int(QAccessible::StaticText));
    EXPECT_EQ(attached(item, u"Accessible.name"_s).toString(), text);
  }
  EXPECT_EQ(attached(screen.item(u"splashProgressBar"), u"Accessible.role"_s).toInt(),
            int(QAccessible::ProgressBar));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, SplashLanguageTest,
    ::testing::Values(
        SplashLanguageCase{ScreenLanguage::english, u"Every stream you own, in one orbit."_s,
                           u"Loading your library"_s,
                           u"Zelvo is a media player. It does not include channels or content."_s},
        SplashLanguageCase{ScreenLanguage::arabic, u"كل بثّ تملكه، في مدار واحد."_s,
                           u"جارٍ تحميل مكتبتك"_s,
                           u"زيلفو مشغّل وسائط فقط. لا يتضمن أي قنوات أو محتوى."_s}));

class SplashMotionTest : public SplashScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SplashMotionTest, UnderReducedMotionTheLogoOnlyFadesInAndTheTextDoesNotSlide) {
  const bool reduceMotion = GetParam();
  screen.setReduceMotion(reduceMotion);
  load();
  screen.advance(704ms);  // the logo is on its way in, the text has begun to come up
  QQuickItem* logo = screen.item(u"splashLogo");
  const double logoIn = screen.root()->property("logoIn").toDouble();
  ASSERT_GT(logoIn, 0.5);
  ASSERT_LT(logoIn, 1.0);
  QQuickItem* text = screen.item(u"splashText");
  if (reduceMotion) {
    EXPECT_DOUBLE_EQ(logo->opacity(), logoIn);
    EXPECT_DOUBLE_EQ(logo->scale(), 1.0);
    EXPECT_DOUBLE_EQ(logo->rotation(), 0.0);
    EXPECT_NEAR(slideOf(text), 0.0, 1e-3);
    EXPECT_FALSE(logo->property("orbiting").toBool()) << "the mark stands still";
  } else {
    EXPECT_DOUBLE_EQ(logo->opacity(), std::min(1.0, logoIn / 0.6));
    EXPECT_DOUBLE_EQ(logo->scale(), 0.6 + 0.4 * logoIn);
    EXPECT_DOUBLE_EQ(logo->rotation(), -(1 - logoIn) * 90);
    EXPECT_GT(slideOf(text), 0.0);
    EXPECT_TRUE(logo->property("orbiting").toBool());
  }
  EXPECT_GT(text->opacity(), 0.0);
  EXPECT_LT(text->opacity(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Motion, SplashMotionTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& motion) {
                           return motion.param ? "Reduced" : "Full";
                         });

}  // namespace
}  // namespace zelvo::testing
