/*
 * Records speech audio from the default input device and hands it on in chunks. SystemMicrophone
 * remembers the device found by available(), and open() gives a copy to a new MicrophoneCapture,
 * so available() has to run first. The capture then reports samples and failures through the
 * handlers passed to start().
 */
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QObject>
#include <memory>

#include "shared/platform/speech/microphone_module.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

QAudioFormat speechFormat() {
  QAudioFormat format;
  format.setSampleRate(kSpeechSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

class MicrophoneCapture final : public QObject, public AudioCapture {
 public:
  explicit MicrophoneCapture(const QAudioDevice& device)
      : device_(device), source_(device, speechFormat()) {}

  // Stopped in the body, while handlers_ still exists: members are destroyed in reverse order, so
  // handlers_ would be gone before source_.
  ~MicrophoneCapture() override { source_.stop(); }

  void start(Handlers handlers) override {
    // Stored first, since the failure paths below already call them.
    handlers_ = std::move(handlers);
    if (device_.isNull() || !device_.isFormatSupported(speechFormat())) {
      handlers_.failed(u"The microphone does not record speech audio"_s);
      return;
    }
    connect(&source_, &QAudioSource::stateChanged, this, [this](QAudio::State state) {
      // A stop without an error, such as the destructor's, is not a failure and stays silent.
      if (state == QAudio::StoppedState && source_.error() != QAudio::NoError) {
        handlers_.failed(u"The microphone stopped"_s);
      }
    });
    QIODevice* input = source_.start();
    if (!input) {
      handlers_.failed(u"The microphone cannot be opened"_s);
      return;
    }
    connect(input, &QIODevice::readyRead, this, [this, input] {
      const QByteArray samples = input->readAll();
      if (!samples.isEmpty()) {
        handlers_.samples(samples);
      }
    });
  }

 private:
  QAudioDevice device_;
  QAudioSource source_;
  Handlers handlers_;
};

// The system's default microphone, asked for speech audio (16 kHz, mono, 16-bit); unavailable
// without an input device. The device is looked up on the UI thread when availability is asked,
// and captures open it on the listening thread.
class SystemMicrophone final : public AudioInput {
 public:
  bool available() const override {
    device_ = QMediaDevices::defaultAudioInput();
    return !device_.isNull();
  }

  std::unique_ptr<AudioCapture> open() const override {
    return std::make_unique<MicrophoneCapture>(device_);
  }

 private:
  // Mutable because the const available() refreshes it; until then it is a null device, which
  // start() reports as a failure.
  mutable QAudioDevice device_;
};

}  // namespace
}  // namespace zelvo

zelvo::AudioInput* zelvoMicrophone() {
  return new zelvo::SystemMicrophone();
}
