#pragma once

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <chrono>
#include <functional>

#include "support/screen_stage.h"
#include "support/wait_for.h"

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

  // Steps frames until `done` holds.
  bool settles(const std::function<bool()>& done) {
    return waitUntil([&] {
      screen.advance(kFrame);
      return done();
    });
  }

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

// The values a property of an item takes while a change plays out: before the change, part way
// through it and once it has settled.
struct PropertyTransition {
  QVariant before;
  QVariant midway;
  QVariant after;

  // It went through a value of its own on the way, rather than jumping to the end.
  bool eased() const { return midway != before && midway != after; }
};

// Reads `property` of `item` before `change`, `midway` after it and again `settled` later.
inline PropertyTransition transitionOf(ScreenStage& screen, const QQuickItem* item,
                                       const char* property, const std::function<void()>& change,
                                       std::chrono::milliseconds midway,
                                       std::chrono::milliseconds settled) {
  PropertyTransition seen{.before = item->property(property)};
  change();
  screen.advance(midway);
  seen.midway = item->property(property);
  screen.advance(settled);
  seen.after = item->property(property);
  return seen;
}

}  // namespace zelvo::testing
