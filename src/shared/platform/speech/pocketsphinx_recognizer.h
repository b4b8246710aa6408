#pragma once

#include <QObject>
#include <QThread>
#include <memory>

#include "core/time/scheduler.h"
#include "shared/platform/speech/speech_audio.h"
#include "shared/platform/speech/speech_phrases.h"
#include "shared/platform/speech/speech_recognizer.h"
#include "shared/platform/speech/sphinx_decoder.h"

namespace zelvo {

// Offline English recognition with pocketsphinx. Its general language model hears short queries
// badly, so it listens with a grammar of the catalogue's phrases (speech_grammar.h), built on
// every initialisation from what `phrases` names at that moment. The decoder and the capture run
// on a thread of the recogniser's own; the pause that ends a listening is timed on the UI thread by
// the scheduler, from the moment the decoder last heard speech turn into silence (or the audio
// ended). A failing capture is a permanent error.
class PocketsphinxRecognizer final : public QObject, public SpeechRecognizer {
 public:
  PocketsphinxRecognizer(SphinxModel model, std::shared_ptr<AudioInput> input,
                         std::shared_ptr<SpeechPhrases> phrases,
                         std::shared_ptr<Scheduler> scheduler);
  ~PocketsphinxRecognizer() override;

  QCoro::Task<bool> initialize(ErrorHandler onError, StatusHandler onStatus) override;
  QCoro::Task<QList<SpeechLocale>> locales() override;
  QCoro::Task<std::optional<SpeechLocale>> systemLocale() override;
  QCoro::Task<> listen(std::optional<QString> localeId, ListenOptions options,
                       ResultHandler onResult) override;
  QCoro::Task<> stop() override;
  QCoro::Task<> cancel() override;

 private:
  class Worker;

  SpeechLocale locale() const;
  // Reports of the worker, each for the listening it was started for.
  void heardSpeech(int listening, bool speaking);
  void heardWords(int listening, const QString& words);
  void audioEnded(int listening);
  void captureFailed(int listening, const QString& reason);
  // Ends the current listening with its final result.
  void endListening();
  QCoro::Task<> finish(int listening);
  void report(const QString& status) const;

  SphinxModel model_;
  std::shared_ptr<AudioInput> input_;
  std::shared_ptr<SpeechPhrases> phrases_;
  std::shared_ptr<Scheduler> scheduler_;
  QThread thread_;
  Worker* worker_;

  ErrorHandler onError_;
  StatusHandler onStatus_;
  ResultHandler onResult_;
  ListenOptions options_;
  // Counts listenings: reports of an earlier one are dropped.
  int listening_ = 0;
  bool active_ = false;
  TimerHandle pause_;
  TimerHandle limit_;
};

}  // namespace zelvo
