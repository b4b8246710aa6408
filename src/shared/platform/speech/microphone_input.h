#pragma once

#include <QString>
#include <memory>

#include "core/providers/providers.h"
#include "shared/platform/speech/speech_audio.h"

namespace zelvo {

// The system's default microphone, from the microphone module at `modulePath`
// (microphone_module.h), loaded when availability is first asked on the UI thread; unavailable
// when the module cannot be loaded or there is no input device.
class MicrophoneInput final : public AudioInput {
 public:
  explicit MicrophoneInput(QString modulePath) : modulePath_(std::move(modulePath)) {}

  bool available() const override;
  // Asked only once available() said yes.
  std::unique_ptr<AudioCapture> open() const override;

 private:
  QString modulePath_;
  mutable std::unique_ptr<AudioInput> microphone_;
  mutable bool loaded_ = false;
};

// Where voice search takes its audio from: the microphone, through the module in data/ beside the
// program.
extern const Provider<AudioInput> speechAudioInputProvider;

}  // namespace zelvo
