/*
 * Drives the speech recogniser from the moment the view-model is attached until one request to
 * close the sheet. onAttached starts a detached coroutine that initialises the recogniser, picks a
 * locale and begins to listen; results, statuses and errors come back through handlers that share
 * self_ with that coroutine. The destructor nulls the pointer inside self_, so both look there
 * before they touch a member. The close request is made in finish(), whether the view calls it or
 * the recogniser's last words lead to it.
 */
#include "features/search/voice/voice_sheet_model.h"

#include "core/async/detached_task.h"
#include "core/logging/exception_text.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/l10n/language_code.h"
#include "shared/platform/log_categories.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

// The first locale whose id begins with the language code, without regard to case.
std::optional<SpeechLocale> localeOfLanguage(const QList<SpeechLocale>& locales,
                                             const QString& languageCode) {
  for (const SpeechLocale& locale : locales) {
    // The id alone is lowered, so the language code has to arrive in lower case: with "en", the id
    // "en_US" becomes "en_us" and matches.
    if (locale.id.toLower().startsWith(languageCode)) {
      return locale;
    }
  }
  return std::nullopt;
}

}  // namespace

VoiceSheetModel::VoiceSheetModel(QObject* parent) : ViewModel(parent) {}

// The pointer is cleared before the cancel, so a report that the cancel itself sets off already
// finds null. The recogniser is null if the view-model was never attached.
VoiceSheetModel::~VoiceSheetModel() {
  *self_ = nullptr;
  if (recognizer_) {
    runDetached(recognizer_->cancel(), "voice search cancel");
  }
}

QString VoiceSheetModel::wordsLine() const {
  return words_.isEmpty() ? u"…"_s : u"“"_s + words_ + u"”"_s;
}

void VoiceSheetModel::onAttached(Providers& providers) {
  recognizer_ = providers.share(speechRecognizerProvider);
  const QString languageCode =
      languageCodeOf(providers.get(appLocaleProvider).resolvedLocaleName().value());
  runDetached(start(languageCode), "voice search");
}

// The coroutine can outlive the view-model, hence the language code by value and the local copies
// of self_ and recognizer_. After a co_await, members are reached only once *self has been found
// non-null.
QCoro::Task<> VoiceSheetModel::start(QString languageCode) {
  const std::shared_ptr<VoiceSheetModel*> self = self_;
  const std::shared_ptr<SpeechRecognizer> recognizer = recognizer_;
  // The handlers are named before they are handed over: GCC 12 frees the captures of a lambda
  // passed straight to a coroutine twice.
  SpeechRecognizer::ErrorHandler onError = [self](const SpeechError& error) {
    if (*self) {
      (*self)->onError(error);
    }
  };
  SpeechRecognizer::StatusHandler onStatus = [self](const QString& status) {
    if (*self) {
      (*self)->onStatus(status);
    }
  };
  SpeechRecognizer::ResultHandler onResult = [self](const SpeechResult& result) {
    if (*self) {
      (*self)->onResult(result);
    }
  };
  bool available = false;
  try {
    available = co_await recognizer->initialize(std::move(onError), std::move(onStatus));
  } catch (...) {
    qCWarning(voiceLog).noquote() << u"the recogniser could not be started:"
                                  << exceptionText(std::current_exception());
    available = false;
  }
  if (!*self) {
    co_return;
  }
  if (!available) {
    setProblem(Problem::NotAvailable);
    co_return;
  }
  try {
    // Every awaited value is named first: GCC 12 mishandles temporaries around co_await.
    const QList<SpeechLocale> locales = co_await recognizer->locales();
    std::optional<SpeechLocale> locale = localeOfLanguage(locales, languageCode);
    // With no match and no system locale either, localeName_ becomes empty and listen() is given
    // no locale id.
    if (!locale) {
      const std::optional<SpeechLocale> system = co_await recognizer->systemLocale();
      locale = system;
    }
    // One check serves both awaits above, since the code between them uses locals alone.
    if (!*self) {
      co_return;
    }
    localeName_ = locale ? locale->name : QString();
    Q_EMIT localeNameChanged();
    std::optional<QString> localeId;
    if (locale) {
      localeId = locale->id;
    }
    co_await recognizer->listen(localeId, ListenOptions{}, std::move(onResult));
    if (*self) {
      setListening(true);
    }
  } catch (...) {
    // Not shown: the sheet keeps its heading with the emblem at rest until the user closes it.
    qCWarning(voiceLog).noquote() << u"listening could not start:"
                                  << exceptionText(std::current_exception());
  }
}

void VoiceSheetModel::onResult(const SpeechResult& result) {
  if (result.words != words_) {
    words_ = result.words;
    Q_EMIT wordsChanged();
  }
  // A final result without words leaves the sheet open.
  if (result.final && !words_.isEmpty()) {
    finish();
  }
}

void VoiceSheetModel::onStatus(const QString& status) {
  setListening(status == speech_status::listening);
  if (status == speech_status::done && !words_.isEmpty()) {
    finish();
  }
}

void VoiceSheetModel::onError(const SpeechError& error) {
  // An error that is not permanent puts the problem back to None, which can make active() true
  // again.
  setProblem(error.permanent ? Problem::Failed : Problem::None);
}

void VoiceSheetModel::finish() {
  if (finished_) {
    return;
  }
  // Set before stop(), so a "done" status that follows the stop cannot ask to close a second time.
  finished_ = true;
  if (recognizer_) {
    runDetached(recognizer_->stop(), "voice search stop");
  }
  // Words of blanks alone pass the callers' isEmpty() checks but trim to nothing here, so the
  // sheet closes with a null value.
  const QString words = words_.trimmed();
  Q_EMIT closeRequested(words.isEmpty() ? QVariant() : QVariant(words));
}

void VoiceSheetModel::setListening(bool listening) {
  if (listening == listening_) {
    return;
  }
  // active() depends on both listening_ and problem_, so it is compared before and after the
  // change. With problem_ at Failed, going from false to true emits listeningChanged but not
  // activeChanged.
  const bool wasActive = active();
  listening_ = listening;
  Q_EMIT listeningChanged();
  if (active() != wasActive) {
    Q_EMIT activeChanged();
  }
}

void VoiceSheetModel::setProblem(Problem problem) {
  if (problem == problem_) {
    return;
  }
  const bool wasActive = active();
  problem_ = problem;
  Q_EMIT problemChanged();
  if (active() != wasActive) {
    Q_EMIT activeChanged();
  }
}

}  // namespace zelvo
