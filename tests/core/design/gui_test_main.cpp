#include <gtest/gtest.h>

#include <QGuiApplication>

#include "core/design/fonts.h"

// Theme tests need a GUI application with the bundled fonts, as the program has; they draw
// nothing, so they run on the offscreen platform.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  if (!zelvo::registerZelvoFonts())
    return 1;
  return RUN_ALL_TESTS();
}
