#include "shared/platform/speech/microphone_input.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <optional>

#include "core/platform/library_calls.h"
#include "shared/platform/speech/microphone_module.h"

namespace zelvo {
namespace {

struct MicrophoneCalls {
  MicrophoneEntry make = nullptr;
};

bool resolveAll(QLibrary& library, MicrophoneCalls& calls) {
  return resolveCall(library, kMicrophoneEntrySymbol, calls.make);
}

}  // namespace

bool MicrophoneInput::available() const {
  if (!loaded_) {
    loaded_ = true;
    QLibrary module(modulePath_);
    if (const std::optional<MicrophoneCalls> calls = loadCalls(module, &resolveAll)) {
      microphone_.reset(calls->make());
    }
  }
  return microphone_ && microphone_->available();
}

std::unique_ptr<AudioCapture> MicrophoneInput::open() const {
  return microphone_->open();
}

const Provider<AudioInput> speechAudioInputProvider{[](Providers&) {
  // Without a suffix the loader adds the platform's own.
  return std::make_shared<MicrophoneInput>(
      QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/microphone")));
}};

}  // namespace zelvo
