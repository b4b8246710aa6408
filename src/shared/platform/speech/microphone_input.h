#pragma once

#include <QAudioDevice>

#include "core/providers/providers.h"
#include "shared/platform/speech/speech_audio.h"

namespace zelvo {

// The system's default microphone through Qt Multimedia, asked for speech audio (16 kHz, mono,
// 16-bit); unavailable without an input device. The device is looked up on the UI thread when
// availability is asked, and captures open it on the listening thread.
class MicrophoneInput final : public AudioInput {
 public:
  bool available() const override;
  std::unique_ptr<AudioCapture> open() const override;

 private:
  mutable QAudioDevice device_;
};

// Where voice search takes its audio from: the microphone.
extern const Provider<AudioInput> speechAudioInputProvider;

}  // namespace zelvo
