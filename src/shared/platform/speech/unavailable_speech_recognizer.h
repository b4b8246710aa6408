#pragma once

#include "shared/platform/speech/speech_recognizer.h"

namespace zelvo {

// Where no speech can be recognised: never available, with no locales, and never listening.
class UnavailableSpeechRecognizer final : public SpeechRecognizer {
 public:
  QCoro::Task<bool> initialize(ErrorHandler onError, StatusHandler onStatus) override;
  QCoro::Task<QList<SpeechLocale>> locales() override;
  QCoro::Task<std::optional<SpeechLocale>> systemLocale() override;
  // Throws: there is nothing to listen with.
  QCoro::Task<> listen(std::optional<QString> localeId, ListenOptions options,
                       ResultHandler onResult) override;
  QCoro::Task<> stop() override;
  QCoro::Task<> cancel() override;
};

}  // namespace zelvo
