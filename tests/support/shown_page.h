#pragma once

#include <QQuickItem>

#include "support/screen_stage.h"

namespace zelvo::testing {

// The page the root view shows on top: the page stack's, or, before the router's first change
// makes the stack, the splash shown alone.
inline QQuickItem* shownPage(const ScreenStage& screen) {
  if (QQuickItem* stack = screen.find(u"pageStack")) {
    return stack->property("currentItem").value<QQuickItem*>();
  }
  return screen.item(u"splashScreen");
}

}  // namespace zelvo::testing
