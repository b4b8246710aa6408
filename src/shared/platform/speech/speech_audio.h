#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zelvo {

// Speech is recognised from 16 kHz mono audio in signed 16-bit samples of the machine's order.
inline constexpr int kSpeechSampleRate = 16000;

// One running capture of speech audio. It delivers on the event loop of the thread that started
// it, until it ends or fails; destroying it stops it.
class AudioCapture {
 public:
  struct Handlers {
    std::function<void(const QByteArray& samples)> samples;
    // No more audio will come (the end of a recording).
    std::function<void()> ended;
    std::function<void(const QString& reason)> failed;
  };

  virtual ~AudioCapture() = default;
  virtual void start(Handlers handlers) = 0;
};

// Where speech audio comes from.
class AudioInput {
 public:
  virtual ~AudioInput() = default;
  // Whether there is anything to capture; asked on the UI thread.
  virtual bool available() const = 0;
  // A new capture, made and started on the thread that listens.
  virtual std::unique_ptr<AudioCapture> open() const = 0;
};

// Audio read from a file: its sample rate and its samples, the channels mixed down to one.
struct PcmAudio {
  int sampleRate = 0;
  std::vector<qint16> samples;
};

// The audio of a RIFF WAVE file of 16-bit PCM, or none for anything else.
std::optional<PcmAudio> readWave(const QByteArray& file);
// The audio resampled to kSpeechSampleRate, as bytes of samples.
QByteArray speechSamplesOf(const PcmAudio& audio);

// A recording played as fast as it is taken, 100 ms at a time, then its end: for recognising
// speech from a file instead of the microphone.
class RecordedAudioInput final : public AudioInput {
 public:
  explicit RecordedAudioInput(QByteArray samples) : samples_(std::move(samples)) {}

  bool available() const override { return true; }
  std::unique_ptr<AudioCapture> open() const override;

 private:
  QByteArray samples_;
};

}  // namespace zelvo
