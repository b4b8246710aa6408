#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <stdexcept>

#include "shared/platform/speech/speech_recognizer.h"

namespace zelvo::testing {

class ScriptedSpeechRecognizer;

// What a scripted recogniser answers and does.
struct SpeechScript {
  bool available = true;
  // Initialising throws instead of answering.
  bool initializeThrows = false;
  QList<SpeechLocale> locales = {
      {.id = QStringLiteral("en-US"), .name = QStringLiteral("English (United States)")}};
  std::optional<SpeechLocale> systemLocale;
  bool listenThrows = false;
  // What the recogniser reports once it listens, if anything.
  std::function<void(ScriptedSpeechRecognizer&)> onListen;
};

// A recogniser that does what the test says: its availability and locales are set beforehand,
// and the test reports words, statuses and errors to whoever initialised it last. It counts the
// calls it gets.
class ScriptedSpeechRecognizer final : public SpeechRecognizer {
 public:
  using Script = SpeechScript;

  struct Calls {
    int initialize = 0;
    int listen = 0;
    int stop = 0;
    int cancel = 0;
    // The locale id and options of the last listen.
    std::optional<QString> localeId;
    std::optional<ListenOptions> options;
  };

  explicit ScriptedSpeechRecognizer(Script script = {}) : script_(std::move(script)) {}

  const Calls& calls() const { return calls_; }

  void say(const QString& words, bool final = false) {
    if (onResult_) {
      onResult_({.words = words, .final = final});
    }
  }
  void reportStatus(const QString& status) {
    if (onStatus_) {
      onStatus_(status);
    }
  }
  void reportError(bool permanent) {
    if (onError_) {
      onError_({.message = QStringLiteral("scripted"), .permanent = permanent});
    }
  }

  QCoro::Task<bool> initialize(ErrorHandler onError, StatusHandler onStatus) override {
    ++calls_.initialize;
    onError_ = std::move(onError);
    onStatus_ = std::move(onStatus);
    if (script_.initializeThrows) {
      throw std::runtime_error("scripted initialisation failure");
    }
    co_return script_.available;
  }
  // Copies: QCoro moves what it returns.
  QCoro::Task<QList<SpeechLocale>> locales() override {
    QList<SpeechLocale> locales = script_.locales;
    co_return locales;
  }
  QCoro::Task<std::optional<SpeechLocale>> systemLocale() override {
    std::optional<SpeechLocale> locale = script_.systemLocale;
    co_return locale;
  }
  QCoro::Task<> listen(std::optional<QString> localeId, ListenOptions options,
                       ResultHandler onResult) override {
    ++calls_.listen;
    calls_.localeId = localeId;
    calls_.options = options;
    if (script_.listenThrows) {
      throw std::runtime_error("scripted listening failure");
    }
    onResult_ = std::move(onResult);
    reportStatus(speech_status::listening);
    if (script_.onListen) {
      script_.onListen(*this);
    }
    co_return;
  }
  QCoro::Task<> stop() override {
    ++calls_.stop;
    co_return;
  }
  QCoro::Task<> cancel() override {
    ++calls_.cancel;
    co_return;
  }

 private:
  Script script_;
  Calls calls_;
  ErrorHandler onError_;
  StatusHandler onStatus_;
  ResultHandler onResult_;
};

}  // namespace zelvo::testing
