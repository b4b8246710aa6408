/*
 * Answers the recognizer interface where there is no recognition: queries complete at once with
 * false or nothing, stop and cancel do nothing, and listen fails.
 */
#include "shared/platform/speech/unavailable_speech_recognizer.h"

#include <stdexcept>

namespace zelvo {

QCoro::Task<bool> UnavailableSpeechRecognizer::initialize(ErrorHandler, StatusHandler) {
  co_return false;
}

QCoro::Task<QList<SpeechLocale>> UnavailableSpeechRecognizer::locales() {
  co_return QList<SpeechLocale>();
}

QCoro::Task<std::optional<SpeechLocale>> UnavailableSpeechRecognizer::systemLocale() {
  co_return std::nullopt;
}

QCoro::Task<> UnavailableSpeechRecognizer::listen(std::optional<QString>, ListenOptions,
                                                  ResultHandler) {
  // The exception is kept in the task and reaches the caller at co_await; the co_return below
  // makes this a coroutine.
  throw std::runtime_error("speech recognition is not available");
  co_return;
}

QCoro::Task<> UnavailableSpeechRecognizer::stop() {
  co_return;
}

QCoro::Task<> UnavailableSpeechRecognizer::cancel() {
  co_return;
}

}  // namespace zelvo
