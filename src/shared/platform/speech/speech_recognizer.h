#pragma once

#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

#include "core/providers/providers.h"

namespace zelvo {

// A language that a recogniser can listen for: its id (such as "en-US") and its display name.
struct SpeechLocale {
  QString id;
  QString name;

  friend bool operator==(const SpeechLocale&, const SpeechLocale&) = default;
};

// One recognition result: the words of its best alternative (empty when it has none) and whether
// it is the last one of the listening.
struct SpeechResult {
  QString words;
  bool final = false;

  friend bool operator==(const SpeechResult&, const SpeechResult&) = default;
};

// A recognition error; a permanent one ends recognition for good, a passing one does not.
struct SpeechError {
  QString message;
  bool permanent = false;

  friend bool operator==(const SpeechError&, const SpeechError&) = default;
};

// What the listening is for: short commands, a search query, or free dictation.
enum class ListenMode { confirmation, search, dictation };

// How to listen. The listening ends `pauseFor` after the last speech heard, or `listenFor` after
// it began when that is given.
struct ListenOptions {
  bool partialResults = true;
  ListenMode mode = ListenMode::search;
  std::chrono::milliseconds pauseFor{3000};
  std::optional<std::chrono::milliseconds> listenFor;
  bool onDevice = false;
  bool cancelOnError = false;
  bool autoPunctuation = false;
  bool haptics = false;
  // 0 for the recogniser's own.
  int sampleRate = 0;

  friend bool operator==(const ListenOptions&, const ListenOptions&) = default;
};

// The status texts every recogniser reports; it may report others too.
namespace speech_status {
inline const QString listening = QStringLiteral("listening");
inline const QString notListening = QStringLiteral("notListening");
// Recognition has ended: nothing more is reported until the next listening.
inline const QString done = QStringLiteral("done");
}  // namespace speech_status

// The platform's speech recognition service. Every call and every report happens on the UI
// thread; a recogniser does its listening elsewhere. One instance serves the whole process and
// is initialised again by each user, whose handlers then replace those given before.
class SpeechRecognizer {
 public:
  using ErrorHandler = std::function<void(const SpeechError&)>;
  using StatusHandler = std::function<void(const QString&)>;
  using ResultHandler = std::function<void(const SpeechResult&)>;

  virtual ~SpeechRecognizer() = default;

  // Whether speech can be recognised here; later errors and statuses go to the handlers.
  virtual QCoro::Task<bool> initialize(ErrorHandler onError, StatusHandler onStatus) = 0;
  virtual QCoro::Task<QList<SpeechLocale>> locales() = 0;
  // The system's recognition locale, if it has one.
  virtual QCoro::Task<std::optional<SpeechLocale>> systemLocale() = 0;
  // Starts listening in the locale (the recogniser's own when none), reporting results to
  // `onResult`; done once listening has started. Throws when it cannot start.
  virtual QCoro::Task<> listen(std::optional<QString> localeId, ListenOptions options,
                               ResultHandler onResult) = 0;
  // Ends listening; the words heard so far come as a final result.
  virtual QCoro::Task<> stop() = 0;
  // Ends listening without a result.
  virtual QCoro::Task<> cancel() = 0;
};

// The process's one recogniser: the offline English one where its model is installed, else one
// that is never available.
extern const Provider<SpeechRecognizer> speechRecognizerProvider;

}  // namespace zelvo
