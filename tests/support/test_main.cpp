#include <gtest/gtest.h>

#include <QCoreApplication>

// Every test program runs with a Qt event loop available, as the application does.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  QCoreApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
