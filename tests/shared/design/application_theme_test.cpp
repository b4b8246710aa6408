/*
 * Loads a page of stock controls and checks that the application-wide defaults reach them: font,
 * selection and scroll bar colours, and the window's background. Most tests use the screen
 * fixture, which takes the language before the page loads and switches pure black on a page
 * already shown. The last test builds the root view in an engine of its own, because it has to set
 * the global font first and see it replaced.
 */
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "shared/design/design_tokens.h"
#include "shared/widgets/widget_services.h"
#include "support/data_container.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kStockControls = testsFileUrl(u"shared/design/StockControls.qml");

using ApplicationThemeTest = ScreenTest;

TEST_F(ApplicationThemeTest, PlainTextAndStockControlsTakeTheThemesFontAndColours) {
  screen.load(ScreenSource::file(kStockControls));

  const auto font = screen.item(u"plainText")->property("font").value<QFont>();
  EXPECT_EQ(font.families(), (QStringList{u"Manrope"_s, u"Readex Pro"_s}));
  EXPECT_EQ(font.pixelSize(), 14);
  EXPECT_EQ(font.weight(), QFont::Medium);
  EXPECT_EQ(screen.item(u"field")->property("selectionColor").value<QColor>(),
            QColor::fromRgba(tokens::selectionColor));
  // The stock scroll bar keeps its handle in contentItem; a null one ends the test here, before it
  // is dereferenced below.
  const QQuickItem* thumb = screen.item(u"scrollBar")->property("contentItem").value<QQuickItem*>();
  ASSERT_TRUE(thumb);
  EXPECT_EQ(thumb->property("color").value<QColor>(), QColor::fromRgba(tokens::scrollBarThumb));
  EXPECT_GT(thumb->width(), 0);
  EXPECT_EQ(thumb->property("radius").toReal(), thumb->width() / 2) << "fully rounded";
}

TEST_F(ApplicationThemeTest, TheDefaultFontFollowsTheInterfaceLanguage) {
  screen.setLanguage(ScreenLanguage::arabic);
  screen.load(ScreenSource::file(kStockControls));

  const auto font = screen.item(u"plainText")->property("font").value<QFont>();
  EXPECT_EQ(font.families(), QStringList{u"Readex Pro"_s});
}

// The window is the canvas wherever no item paints, pure black while the theme is amoled.
TEST_F(ApplicationThemeTest, TheWindowIsTheCanvas) {
  screen.load(ScreenSource::file(kStockControls));
  // Each call grabs a new picture, so one lambda shows the colour before and after a switch. It
  // samples near the bottom right corner, which the page has to leave unpainted.
  const auto cornerColour = [this] {
    const QImage picture = screen.grab();
    return picture.pixelColor(picture.width() - 4, picture.height() - 4);
  };

  EXPECT_EQ(cornerColour(), QColor::fromRgba(tokens::background));
  screen.setPureBlack(true);
  EXPECT_EQ(cornerColour(), QColor(Qt::black));
  // Switching back shows that the canvas follows the setting both ways.
  screen.setPureBlack(false);
  EXPECT_EQ(cornerColour(), QColor::fromRgba(tokens::background));
}

// The root view applies the defaults itself, before it makes anything that reads them.
TEST(ApplicationThemeRoot, TheRootViewAppliesTheDefaultsFirst) {
  // A family outside the theme, so the final expectation can't pass on a font left by an earlier
  // test.
  QGuiApplication::setFont(QFont(u"DejaVu Sans"_s, 9));
  DataContainer data;
  data.usePreferences();
  QQmlEngine engine;
  engine.addImportPath(u"qrc:/qt/qml"_s);
  installWidgetServices(engine, data.providers);
  // Locals are destroyed in reverse order: the root and the component go before their engine, and
  // the engine before the data its services were given.
  QQmlComponent component(&engine);
  component.setData("import Zelvo\nZelvoApp {}\n", QUrl());
  const std::unique_ptr<QObject> root(component.create());
  ASSERT_TRUE(root) << component.errorString().toStdString();

  EXPECT_EQ(QGuiApplication::font().families(), (QStringList{u"Manrope"_s, u"Readex Pro"_s}));
}

}  // namespace
}  // namespace zelvo::testing
