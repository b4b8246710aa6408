#pragma once

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariant>

#include "support/screen_stage.h"

namespace zelvo::testing {

// A test of one screen in an offscreen window: `screen` is its stage (load, find, click, type,
// advance time). Programs of such tests are made with zelvo_add_screen_test, whose main creates
// the GUI application offscreen with the software scene graph and the bundled fonts.
//
//   TEST_F(ScreenTest, SavesOnTap) {
//     auto& accounts = screen.make<FakeAccounts>();
//     screen.setContextObject(u"accounts"_s, &accounts);
//     screen.load(ScreenSource::type(u"AccountForm"_s));
//     screen.click(u"saveButton");
//     screen.advance(300ms);
//     EXPECT_EQ(accounts.saved(), 1);
//   }
class ScreenTest : public ::testing::Test {
 protected:
  void TearDown() override { screen.close(); }

  ScreenStage screen;
};

// The value of an attached or grouped property of `item` as QML reads it ("Accessible.name",
// "Layout.fillWidth").
inline QVariant attached(QQuickItem* item, const QString& property) {
  return QQmlProperty(item, property, qmlContext(item)).read();
}

// `item`'s rectangle in its window.
inline QRectF sceneRect(const QQuickItem* item) {
  return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

}  // namespace zelvo::testing
