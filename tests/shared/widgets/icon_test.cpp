#include <QColor>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QStringList>

#include "shared/design/icons/icon_table.h"
#include "support/screen_test.h"
#include "support/test_files.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

const QUrl kIcons = testsFileUrl(u"shared/widgets/IconProbe.qml");

class IconTest : public ScreenTest {
 protected:
  void load() { screen.load(ScreenSource::file(kIcons)); }

  QRgb paintColor(QStringView name) {
    return screen.item(name)->property("paintColor").value<QColor>().rgba();
  }
};

TEST_F(IconTest, ABareIconIs24PixelsSquareInTheIconColour) {
  load();
  QQuickItem* bare = screen.item(u"bare");
  EXPECT_EQ(bare->size(), QSizeF(24, 24));
  EXPECT_EQ(bare->implicitWidth(), 24);
  EXPECT_EQ(paintColor(u"bare"), qRgb(0xF5, 0xF1, 0xEB));
  // Inside the left bar of the pause glyph.
  EXPECT_EQ(screen.grab().pixelColor(8, 12), QColor(0xF5, 0xF1, 0xEB));
}

TEST_F(IconTest, IconsTakeTheAmbientThemeUnlessGivenTheirOwnAndItsOpacityScalesTheirColour) {
  load();
  EXPECT_EQ(screen.item(u"themed")->width(), 18);
  EXPECT_EQ(paintColor(u"themed"), qRgba(0xFF, 0x7A, 0x3D, 128));
  EXPECT_EQ(screen.item(u"own")->width(), 32);
  EXPECT_EQ(paintColor(u"own"), qRgba(0x7C, 0xC4, 0xFF, 128));

  QMetaObject::invokeMethod(screen.root(), "tint", Q_ARG(QVariant, u"#5BD69B"_s));
  EXPECT_EQ(paintColor(u"themed"), qRgba(0x5B, 0xD6, 0x9B, 128));
}

// Only the icons that point along the reading direction flip, and only in a mirrored layout.
TEST(IconMirroringTest, OnlyBackTheSideChevronsAndBackspaceFlipInArabic) {
  for (const ScreenLanguage language : {ScreenLanguage::english, ScreenLanguage::arabic}) {
    ScreenStage stage;
    stage.setLanguage(language);
    stage.load(ScreenSource::file(kIcons));
    QStringList names;
    for (const ZvIconData& icon : icon_table::kIcons) {
      QQuickItem* item = stage.item(QString(u"icon_"_s + QString(icon.displayName)));
      EXPECT_EQ(item->property("status").toInt(), 1) << "the picture is ready";
      if (item->property("mirror").toBool()) {
        names << QString(icon.displayName);
      }
    }
    EXPECT_EQ(names, language == ScreenLanguage::arabic
                         ? (QStringList{u"chev-r"_s, u"chev-l"_s, u"back"_s, u"backspace"_s})
                         : QStringList{});
  }
}

TEST_F(IconTest, AnIconSpeaksOnlyWithASemanticLabel) {
  load();
  QQuickItem* labelled = screen.item(u"labelled");
  EXPECT_EQ(attached(labelled, u"Accessible.name"_s).toString(), u"Details"_s);
  EXPECT_EQ(attached(labelled, u"Accessible.role"_s).toInt(), QAccessible::Graphic);
  EXPECT_FALSE(attached(labelled, u"Accessible.ignored"_s).toBool());
  EXPECT_TRUE(attached(screen.item(u"bare"), u"Accessible.ignored"_s).toBool());
}

}  // namespace
}  // namespace zelvo::testing
