#include "shared/platform/speech/microphone_input.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "support/needed_libraries.h"

namespace zelvo {
namespace {

using testing::neededLibraries;

constexpr QStringView kMultimedia = u"libQt6Multimedia";

// Whether the process has Qt Multimedia mapped.
bool multimediaLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && QString::fromUtf8(maps.readAll()).contains(kMultimedia);
}

// The microphone's module alone links Qt Multimedia, and the process loads it when availability
// is first asked: a start that never listens does not pay for it.
TEST(MicrophoneInputTest, QtMultimediaIsLoadedWithTheModuleWhenTheMicrophoneIsFirstAskedFor) {
  for (const QString& file :
       {QStringLiteral(ZELVO_APP_LIBRARY), QCoreApplication::applicationFilePath()}) {
    const QStringList needed = neededLibraries(file);
    EXPECT_TRUE(needed.filter(kMultimedia).isEmpty()) << needed.join(u' ').toStdString();
  }
  EXPECT_FALSE(
      neededLibraries(QStringLiteral(ZELVO_MICROPHONE_MODULE)).filter(kMultimedia).isEmpty());

  const MicrophoneInput missing(QStringLiteral("/nonexistent/zelvo/microphone"));
  EXPECT_FALSE(missing.available());
  const MicrophoneInput microphone(QStringLiteral(ZELVO_MICROPHONE_MODULE));
  EXPECT_FALSE(multimediaLoaded());
  // Whether this machine has an input device is its own affair.
  static_cast<void>(microphone.available());
  EXPECT_TRUE(multimediaLoaded());
}

}  // namespace
}  // namespace zelvo
