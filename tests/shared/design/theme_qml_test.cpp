#include <gtest/gtest.h>

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <memory>

#include "shared/design/design_tokens.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// Reads the QML side of the theme through a real engine with the application's module.
class ThemeQmlTest : public ::testing::Test {
 protected:
  ThemeQmlTest() { engine_.addImportPath(u"qrc:/qt/qml"_s); }

  std::unique_ptr<QObject> create(const QString& body) {
    QQmlComponent component(&engine_);
    component.setData(u"import QtQuick\nimport Zelvo\n"_s.toUtf8() + body.toUtf8(), QUrl());
    std::unique_ptr<QObject> object(component.create());
    EXPECT_TRUE(object) << component.errorString().toStdString();
    return object;
  }

  // Evaluates a JavaScript expression in a scope where ZvTheme and ZvWindowSize are visible.
  QVariant evaluate(const QString& expression) {
    const auto object = create(u"QtObject { property var value: "_s + expression + u" }"_s);
    return object ? object->property("value") : QVariant();
  }

  QQmlEngine engine_;
};

TEST_F(ThemeQmlTest, TokensMatchTheCppConstants) {
  EXPECT_EQ(evaluate(u"ZvTheme.primary"_s).value<QColor>(), QColor::fromRgba(tokens::primary));
  EXPECT_EQ(evaluate(u"ZvTheme.scrim"_s).value<QColor>(), QColor(0x04, 0x04, 0x06, 158));
  EXPECT_EQ(evaluate(u"ZvTheme.surfaceContainerHigh"_s).value<QColor>(), QColor(0x20, 0x20, 0x2A));
  EXPECT_EQ(evaluate(u"ZvTheme.inputBorderError"_s).value<QColor>(),
            QColor::fromRgba(tokens::inputBorderError));
  EXPECT_EQ(evaluate(u"ZvTheme.dialogRadius"_s).toReal(), tokens::dialogRadius);
  EXPECT_EQ(evaluate(u"ZvTheme.inputRadius"_s).toReal(), 14);
  EXPECT_EQ(evaluate(u"ZvTheme.snackTextSize"_s).toReal(), 13.5);
  EXPECT_EQ(evaluate(u"ZvTheme.pageTransitionDuration"_s).toInt(), tokens::pageTransitionDuration);
  EXPECT_EQ(evaluate(u"ZvTheme.space6"_s).toReal(), 12);
  EXPECT_EQ(evaluate(u"ZvTheme.radius10"_s).toReal(), tokens::radius10);
  EXPECT_EQ(evaluate(u"ZvTheme.durationMedium"_s).toInt(), 240);
  EXPECT_EQ(evaluate(u"ZvTheme.standardCurve"_s).toList(),
            (QVariantList{0.2, 0.8, 0.2, 1.0, 1.0, 1.0}));
}

TEST_F(ThemeQmlTest, TextFollowsTheLocaleName) {
  const auto theme = create(
      u"QtObject { property string localeName: ZvTheme.localeName;"
      " property int titleWeight: ZvTheme.text.title.weight;"
      " property string titleFamily: ZvTheme.text.title.family;"
      " property string overline: ZvTheme.text.overlineText('Live');"
      " property string hintFamily: ZvTheme.inputHintStyle.family;"
      " function setLocale(name) { ZvTheme.localeName = name } }"_s);
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->property("localeName").toString(), u"en"_s);
  EXPECT_EQ(theme->property("titleWeight").toInt(), 800);
  EXPECT_EQ(theme->property("overline").toString(), u"LIVE"_s);

  QMetaObject::invokeMethod(theme.get(), "setLocale", Q_ARG(QVariant, u"ar"_s));
  EXPECT_EQ(theme->property("titleWeight").toInt(), 700);
  EXPECT_EQ(theme->property("titleFamily").toString(), u"Readex Pro"_s);
  EXPECT_EQ(theme->property("overline").toString(), u"Live"_s);
  EXPECT_EQ(theme->property("hintFamily").toString(), u"Readex Pro"_s);
}

TEST_F(ThemeQmlTest, WindowSizesAndHingeAreReachable) {
  EXPECT_TRUE(evaluate(u"ZvTheme.windowSizeOf(599.5) === ZvWindowSize.Compact"_s).toBool());
  EXPECT_TRUE(evaluate(u"ZvTheme.windowSizeOf(600) === ZvWindowSize.Medium"_s).toBool());
  EXPECT_TRUE(evaluate(u"ZvTheme.windowSizeOf(840) === ZvWindowSize.Expanded"_s).toBool());
  EXPECT_TRUE(evaluate(u"ZvTheme.windowSizeOf(NaN) === ZvWindowSize.Compact"_s).toBool());
  EXPECT_TRUE(evaluate(u"ZvTheme.verticalHinge() == null"_s).toBool());
}

TEST_F(ThemeQmlTest, PureBlackOnlyChangesTheCanvas) {
  const auto theme = create(
      u"QtObject { property color canvas: ZvTheme.canvas;"
      " property color background: ZvTheme.background;"
      " function setPureBlack(on) { ZvTheme.pureBlack = on } }"_s);
  ASSERT_TRUE(theme);
  EXPECT_EQ(theme->property("canvas").value<QColor>(), QColor(0x08, 0x08, 0x0B));
  QMetaObject::invokeMethod(theme.get(), "setPureBlack", Q_ARG(QVariant, true));
  EXPECT_EQ(theme->property("canvas").value<QColor>(), QColor(0, 0, 0));
  EXPECT_EQ(theme->property("background").value<QColor>(), QColor(0x08, 0x08, 0x0B));
}

TEST_F(ThemeQmlTest, LabelAppliesTheStyle) {
  const auto label = create(u"ZvLabel { text: 'Live'; style: ZvTheme.text.bodySmall }"_s);
  ASSERT_TRUE(label);
  const QFont font = label->property("font").value<QFont>();
  EXPECT_EQ(font.family(), u"Manrope"_s);
  EXPECT_EQ(font.weight(), 600);
  EXPECT_EQ(font.pixelSize(), 13) << "12.5 is drawn at the nearest whole pixel";
  EXPECT_EQ(label->property("color").value<QColor>(), QColor(0xB4, 0xB0, 0xBA));
  EXPECT_DOUBLE_EQ(label->property("lineBox").toReal(), 12.5 * 1.35);
  const QQmlProperty accessibleName(label.get(), u"Accessible.name"_s, qmlContext(label.get()));
  EXPECT_EQ(accessibleName.read().toString(), u"Live"_s);
}

TEST_F(ThemeQmlTest, PageStackFadesOnlyUnderReduceMotion) {
  const auto stack = create(
      u"ZvPageStack { property bool fades: pushEnter === reducedEnter && popExit === reducedExit;"
      " property bool slides: pushEnter === forwardEnter && popExit === backExit;"
      " function setReduce(on) { ZvTheme.reduceMotion = on } }"_s);
  ASSERT_TRUE(stack);
  QMetaObject::invokeMethod(stack.get(), "setReduce", Q_ARG(QVariant, false));
  EXPECT_TRUE(stack->property("slides").toBool());
  QMetaObject::invokeMethod(stack.get(), "setReduce", Q_ARG(QVariant, true));
  EXPECT_TRUE(stack->property("fades").toBool());
  EXPECT_EQ(stack->property("duration").toInt(), 300);
}

}  // namespace
}  // namespace zelvo
