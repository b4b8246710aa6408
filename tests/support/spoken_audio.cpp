#include "support/spoken_audio.h"

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <stdexcept>

#include "shared/platform/speech/speech_audio.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// Samples of faint noise: a microphone in a quiet room never gives digital silence, which the
// recogniser's noise estimate would take for a broken input.
QByteArray roomNoise(int samples, quint32 seed) {
  QByteArray noise(samples * qsizetype(sizeof(qint16)), Qt::Uninitialized);
  auto* out = reinterpret_cast<qint16*>(noise.data());
  quint32 state = seed;
  for (int i = 0; i < samples; ++i) {
    state = state * 1664525u + 1013904223u;
    out[i] = qint16(int(state >> 16) % 41 - 20);
  }
  return noise;
}

}  // namespace

QByteArray spokenSamples(const QString& text) {
  QProcess espeak;
  espeak.start(QStringLiteral(ZELVO_ESPEAK_NG), {u"--stdout"_s, u"-v"_s, u"en-us"_s, text});
  if (!espeak.waitForFinished(30'000) || espeak.exitCode() != 0) {
    throw std::runtime_error("espeak-ng did not speak");
  }
  const std::optional<PcmAudio> audio = readWave(espeak.readAllStandardOutput());
  if (!audio) {
    throw std::runtime_error("espeak-ng gave no WAVE audio");
  }
  QByteArray speech = speechSamplesOf(*audio);
  // The speech itself carries the same faint noise as the room around it.
  const QByteArray hiss = roomNoise(int(speech.size() / 2), 7);
  auto* samples = reinterpret_cast<qint16*>(speech.data());
  const auto* noise = reinterpret_cast<const qint16*>(hiss.constData());
  for (qsizetype i = 0; i < speech.size() / 2; ++i) {
    samples[i] = qint16(std::clamp(int(samples[i]) + noise[i], -32768, 32767));
  }
  const int half = kSpeechSampleRate / 2;
  return roomNoise(half, 1) + speech + roomNoise(half, 2);
}

double secondsOf(const QByteArray& samples) {
  return double(samples.size()) / sizeof(qint16) / kSpeechSampleRate;
}

}  // namespace zelvo::testing
