/*
 * Checks the reading of WAVE files and their conversion to the recogniser's sample rate. The files
 * are built byte by byte in memory, so each test can bend one field, such as the declared data
 * size or the bit depth. The resampling tests feed in pure tones and judge the output by its
 * length, its zero crossings and its loudness, not by exact samples.
 */
#include "shared/platform/speech/speech_audio.h"

#include <gtest/gtest.h>

#include <QtEndian>
#include <cmath>
#include <numbers>

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The cast to unsigned keeps the two's complement bits, so -50 is written as 0xFFCE.
QByteArray le16(int value) {
  QByteArray bytes(2, Qt::Uninitialized);
  qToLittleEndian<quint16>(quint16(value), bytes.data());
  return bytes;
}

// Takes 64 bits so that 0xFFFFFFFF, which does not fit a signed 32-bit int, can be passed as it
// is.
QByteArray le32(qint64 value) {
  QByteArray bytes(4, Qt::Uninitialized);
  qToLittleEndian<quint32>(quint32(value), bytes.data());
  return bytes;
}

// A WAVE file of the interleaved samples; `dataSize` overrides the data chunk's declared size.
QByteArray wave(int channels, int sampleRate, const std::vector<qint16>& samples,
                int bitsPerSample = 16, std::optional<qint64> dataSize = std::nullopt) {
  QByteArray data;
  for (const qint16 sample : samples) {
    data += le16(sample);
  }
  // The byte rate and block size are worked out for two bytes a sample, whatever bit depth is
  // declared.
  QByteArray format = "fmt " + le32(16) + le16(1) + le16(channels) + le32(sampleRate) +
                      le32(sampleRate * channels * 2) + le16(channels * 2) + le16(bitsPerSample);
  // The extra chunk has an odd length of 3, so a padding byte follows it. A reader that does not
  // skip the padding would miss the data chunk.
  const QByteArray body = "WAVE" + format + "LIST" + le32(3) + "abc" + QByteArray(1, 0) + "data" +
                          le32(dataSize.value_or(data.size())) + data;
  return "RIFF" + le32(body.size()) + body;
}

TEST(ReadWaveTest, MixesChannelsDownAndSkipsOtherChunks) {
  // Each pair is one frame of left and right, and the mix is their mean: (100 + 300) / 2 = 200 and
  // (-50 - 150) / 2 = -100.
  const std::optional<PcmAudio> audio = readWave(wave(2, 22050, {100, 300, -50, -150}));
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->sampleRate, 22050);
  EXPECT_EQ(audio->samples, (std::vector<qint16>{200, -100}));
}

TEST(ReadWaveTest, ReadsAStreamedFileWhoseSizesAreUnknown) {
  // The declared size is far beyond the six bytes present, so the reader has to take what is
  // there.
  const std::optional<PcmAudio> audio = readWave(wave(1, 16000, {1, 2, 3}, 16, 0xFFFFFFFF));
  ASSERT_TRUE(audio);
  EXPECT_EQ(audio->samples, (std::vector<qint16>{1, 2, 3}));
}

TEST(ReadWaveTest, RefusesWhatIsNo16BitWave) {
  EXPECT_FALSE(readWave("RIFF"));
  // Only the first four bytes differ from a valid file.
  EXPECT_FALSE(readWave(QByteArray("RIFX") + wave(1, 16000, {1}).mid(4)));
  EXPECT_FALSE(readWave(wave(1, 16000, {1, 2}, 8)));
}

// Counts changes of sign between neighbours, with zero taken as positive. The array holds bytes,
// two to a sample, hence the halved size.
int zeroCrossings(const QByteArray& samples) {
  const auto* values = reinterpret_cast<const qint16*>(samples.constData());
  int crossings = 0;
  for (qsizetype i = 1; i < samples.size() / 2; ++i) {
    crossings += (values[i - 1] < 0) != (values[i] < 0) ? 1 : 0;
  }
  return crossings;
}

std::vector<qint16> tone(int sampleRate, double frequency, double seconds) {
  std::vector<qint16> samples;
  for (int i = 0; i < int(sampleRate * seconds); ++i) {
    samples.push_back(qint16(10000 * std::sin(2 * std::numbers::pi * frequency * i / sampleRate)));
  }
  return samples;
}

TEST(SpeechSamplesTest, ResamplesToSixteenKilohertzKeepingThePitch) {
  for (const int rate : {22050, 44100, 8000, 16000}) {
    const QByteArray samples = speechSamplesOf({.sampleRate = rate, .samples = tone(rate, 440, 1)});
    EXPECT_NEAR(samples.size() / 2, kSpeechSampleRate, 1) << rate;
    // 440 Hz crosses zero 880 times a second.
    EXPECT_NEAR(zeroCrossings(samples), 880, 4) << rate;
  }
}

TEST(SpeechSamplesTest, LeavesOutWhatSixteenKilohertzCannotHold) {
  // A 10 kHz tone lies above the 8 kHz that 16 kHz samples hold: it must not fold back into a
  // 6 kHz one.
  const QByteArray samples =
      speechSamplesOf({.sampleRate = 44100, .samples = tone(44100, 10000, 1)});
  const auto* values = reinterpret_cast<const qint16*>(samples.constData());
  double energy = 0;
  // A hundred samples at each end are left out, so that the tone's abrupt start and stop do not
  // count. The mean below divides by 200 fewer for the same reason.
  for (qsizetype i = 100; i < samples.size() / 2 - 100; ++i) {
    energy += double(values[i]) * values[i];
  }
  const double rms = std::sqrt(energy / double(samples.size() / 2 - 200));
  // A sine of amplitude 10,000 has an RMS of 10,000 / √2, so the limit asks for less than a tenth
  // of the tone to remain.
  EXPECT_LT(rms, 700);  // the tone's own is about 7,071
}

}  // namespace
}  // namespace zelvo
