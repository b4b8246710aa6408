#include "shared/platform/speech/microphone_input.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QIODevice>
#include <QMediaDevices>
#include <QObject>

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

  ~MicrophoneCapture() override { source_.stop(); }

  void start(Handlers handlers) override {
    handlers_ = std::move(handlers);
    if (device_.isNull() || !device_.isFormatSupported(speechFormat())) {
      handlers_.failed(u"The microphone does not record speech audio"_s);
      return;
    }
    connect(&source_, &QAudioSource::stateChanged, this, [this](QAudio::State state) {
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

}  // namespace

bool MicrophoneInput::available() const {
  device_ = QMediaDevices::defaultAudioInput();
  return !device_.isNull();
}

std::unique_ptr<AudioCapture> MicrophoneInput::open() const {
  return std::make_unique<MicrophoneCapture>(device_);
}

const Provider<AudioInput> speechAudioInputProvider{
    [](Providers&) { return std::make_shared<MicrophoneInput>(); }};

}  // namespace zelvo
