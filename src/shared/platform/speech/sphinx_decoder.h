#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

struct ps_decoder_s;
struct cmd_ln_s;

namespace zelvo {

struct SphinxApi;

// Where the offline English model is installed: its acoustic model folder and its pronouncing
// dictionary.
struct SphinxModel {
  QString acousticModel;
  QString dictionary;
  // The locale the model recognises.
  QString localeId;
  QString localeName;

  // The model of the system's pocketsphinx-en-us package.
  static SphinxModel installedEnglish();
  // Whether its files are there.
  bool installed() const;
};

// One pocketsphinx decoder over the model, listening with a grammar. Not thread-safe: one thread
// uses it at a time.
class SphinxDecoder {
 public:
  // The decoder, or null when the model cannot be loaded.
  static std::unique_ptr<SphinxDecoder> load(const SphinxModel& model);
  ~SphinxDecoder();
  SphinxDecoder(const SphinxDecoder&) = delete;
  SphinxDecoder& operator=(const SphinxDecoder&) = delete;

  // Whether the dictionary can pronounce the word.
  bool pronounces(const QString& word) const;
  // Listens for the JSGF grammar from now on; false when it does not compile.
  bool useGrammar(const QString& jsgf);

  // One utterance: begin, feed samples (16 kHz mono 16-bit), read the words so far, end with the
  // words of the whole.
  void begin();
  void feed(const QByteArray& samples);
  // Whether the last samples fed were speech.
  bool inSpeech() const;
  QString words() const;
  QString end();
  // Ends the utterance as if it had never begun: the decoder's running estimate of the channel,
  // which every utterance moves, is put back as it was, so that a listening cut off after a
  // moment of noise does not spoil the next.
  void abandon();

 private:
  SphinxDecoder(const SphinxApi& sphinx, cmd_ln_s* config, ps_decoder_s* decoder);

  const SphinxApi& sphinx_;
  cmd_ln_s* config_;
  ps_decoder_s* decoder_;
  bool inUtterance_ = false;
  // The channel estimate (cepstral mean) before the utterance.
  std::vector<float> channelBefore_;
};

}  // namespace zelvo
