#include "shared/platform/speech/speech_audio.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace zelvo {
namespace {

constexpr qsizetype kChunkBytes = kSpeechSampleRate / 10 * qsizetype(sizeof(qint16));
// Taps on each side of a resampling filter's centre.
constexpr int kFilterHalfWidth = 16;

quint32 le32(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint16 le16(const QByteArray& bytes, qsizetype at) {
  return qFromLittleEndian<quint16>(bytes.constData() + at);
}

double sinc(double x) {
  return x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

// Delivers a recording a chunk per turn of the event loop, so that it can be stopped between two.
class RecordedCapture final : public QObject, public AudioCapture {
 public:
  explicit RecordedCapture(QByteArray samples) : samples_(std::move(samples)) {}

  void start(Handlers handlers) override {
    handlers_ = std::move(handlers);
    next();
  }

 private:
  void next() {
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (offset_ >= samples_.size()) {
            handlers_.ended();
            return;
          }
          const QByteArray chunk = samples_.mid(offset_, kChunkBytes);
          offset_ += chunk.size();
          handlers_.samples(chunk);
          next();
        },
        Qt::QueuedConnection);
  }

  QByteArray samples_;
  qsizetype offset_ = 0;
  Handlers handlers_;
};

}  // namespace

std::optional<PcmAudio> readWave(const QByteArray& file) {
  if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") {
    return std::nullopt;
  }
  int channels = 0;
  int sampleRate = 0;
  qsizetype at = 12;
  while (at + 8 <= file.size()) {
    const QByteArray id = file.mid(at, 4);
    // A streamed file (espeak-ng writing to a pipe) leaves the data chunk's size unknown.
    const qsizetype declared = le32(file, at + 4);
    const qsizetype size = std::min(declared, file.size() - at - 8);
    if (id == "fmt " && size >= 16) {
      if (le16(file, at + 8) != 1 || le16(file, at + 22) != 16) {
        return std::nullopt;
      }
      channels = le16(file, at + 10);
      sampleRate = int(le32(file, at + 12));
    } else if (id == "data") {
      if (channels <= 0 || sampleRate <= 0) {
        return std::nullopt;
      }
      PcmAudio audio{.sampleRate = sampleRate, .samples = {}};
      const qsizetype frames = size / (2 * channels);
      audio.samples.reserve(size_t(frames));
      for (qsizetype frame = 0; frame < frames; ++frame) {
        int sum = 0;
        for (int channel = 0; channel < channels; ++channel) {
          sum += qFromLittleEndian<qint16>(file.constData() + at + 8 +
                                           (frame * channels + channel) * 2);
        }
        audio.samples.push_back(qint16(sum / channels));
      }
      return audio;
    }
    at += 8 + size + (size % 2);
  }
  return std::nullopt;
}

QByteArray speechSamplesOf(const PcmAudio& audio) {
  if (audio.sampleRate <= 0 || audio.samples.empty()) {
    return {};
  }
  const double step = double(audio.sampleRate) / kSpeechSampleRate;
  // Below the lower of the two Nyquist frequencies, so that nothing folds back when taking fewer
  // samples.
  const double cutoff = std::min(1.0, 1.0 / step);
  const auto length = qsizetype(double(audio.samples.size()) / step);
  QByteArray out(length * qsizetype(sizeof(qint16)), Qt::Uninitialized);
  auto* samples = reinterpret_cast<qint16*>(out.data());
  const auto count = qsizetype(audio.samples.size());
  for (qsizetype i = 0; i < length; ++i) {
    const double centre = double(i) * step;
    const auto first = qsizetype(std::floor(centre)) - kFilterHalfWidth + 1;
    double sum = 0;
    for (qsizetype j = std::max<qsizetype>(first, 0);
         j < std::min(first + 2 * kFilterHalfWidth, count); ++j) {
      const double distance = double(j) - centre;
      // A Hann window over the filter's width.
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * distance / kFilterHalfWidth);
      sum += double(audio.samples[size_t(j)]) * cutoff * sinc(cutoff * distance) * window;
    }
    samples[i] = qint16(std::clamp(std::lround(sum), -32768L, 32767L));
  }
  return out;
}

std::unique_ptr<AudioCapture> RecordedAudioInput::open() const {
  return std::make_unique<RecordedCapture>(samples_);
}

}  // namespace zelvo
