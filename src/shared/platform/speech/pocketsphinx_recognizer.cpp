#include "shared/platform/speech/pocketsphinx_recognizer.h"

#include <QFuture>
#include <QMetaObject>
#include <QPromise>
#include <stdexcept>

#include "core/async/detached_task.h"
#include "core/logging/exception_text.h"
#include "qcoro/qcorofuture.h"
#include "shared/platform/log_categories.h"
#include "shared/platform/speech/speech_grammar.h"

namespace zelvo {

// What runs on the recogniser's thread: the decoder, loaded once, and the capture of the current
// listening. It reports to the recogniser by posting to it on the UI thread.
class PocketsphinxRecognizer::Worker final : public QObject {
 public:
  Worker(SphinxModel model, PocketsphinxRecognizer* owner)
      : model_(std::move(model)), owner_(owner) {}

  // Loads the decoder if it is not yet and listens with the grammar of the phrases from now on;
  // false when the model cannot be loaded or no phrase can be said. The same phrases as last time
  // keep the grammar in use.
  bool prepare(const QStringList& phrases) {
    if (!decoder_) {
      decoder_ = SphinxDecoder::load(model_);
      phrases_.reset();
    }
    if (!decoder_) {
      return false;
    }
    if (phrases_ == phrases) {
      return !grammar_.jsgf.isEmpty();
    }
    phrases_ = phrases;
    grammar_ =
        speechGrammar(phrases, [this](const QString& word) { return decoder_->pronounces(word); });
    return !grammar_.jsgf.isEmpty() && decoder_->useGrammar(grammar_.jsgf);
  }

  // Starts an utterance on a new capture of the input; false before a grammar is in use.
  bool start(int listening, const AudioInput& input) {
    capture_.reset();
    if (!decoder_ || grammar_.jsgf.isEmpty()) {
      return false;
    }
    decoder_->begin();
    speaking_ = false;
    words_.clear();
    capture_ = input.open();
    capture_->start({
        .samples = [this, listening](const QByteArray& samples) { hear(listening, samples); },
        .ended =
            [this, listening] {
              post([listening](PocketsphinxRecognizer& owner) { owner.audioEnded(listening); });
            },
        .failed =
            [this, listening](const QString& reason) {
              post([listening, reason](PocketsphinxRecognizer& owner) {
                owner.captureFailed(listening, reason);
              });
            },
    });
    return true;
  }

  // Stops the capture and ends the utterance, giving its words as written.
  QString finish() {
    capture_.reset();
    return decoder_ ? grammar_.writtenOf(decoder_->end()) : QString();
  }

  void abort() {
    capture_.reset();
    if (decoder_) {
      decoder_->abandon();
    }
  }

 private:
  void hear(int listening, const QByteArray& samples) {
    decoder_->feed(samples);
    const bool speaking = decoder_->inSpeech();
    if (speaking != speaking_) {
      speaking_ = speaking;
      post([listening, speaking](PocketsphinxRecognizer& owner) {
        owner.heardSpeech(listening, speaking);
      });
    }
    const QString words = decoder_->words();
    if (words != words_) {
      words_ = words;
      post([listening, words](PocketsphinxRecognizer& owner) {
        owner.heardWords(listening, words);
      });
    }
  }

  // The recogniser stops this thread before it goes, so it is there for every report.
  void post(std::function<void(PocketsphinxRecognizer&)> report) const {
    PocketsphinxRecognizer* owner = owner_;
    QMetaObject::invokeMethod(
        owner, [owner, report] { report(*owner); }, Qt::QueuedConnection);
  }

  SphinxModel model_;
  PocketsphinxRecognizer* owner_;
  std::unique_ptr<SphinxDecoder> decoder_;
  std::optional<QStringList> phrases_;
  SpeechGrammar grammar_;
  std::unique_ptr<AudioCapture> capture_;
  bool speaking_ = false;
  QString words_;
};

namespace {

// Runs `job` on the worker's thread and gives its result on the caller's.
template <typename Job>
auto onThreadOf(QObject* worker, Job job) -> QFuture<decltype(job())> {
  using Result = decltype(job());
  auto promise = std::make_shared<QPromise<Result>>();
  QFuture<Result> future = promise->future();
  promise->start();
  QMetaObject::invokeMethod(
      worker,
      [promise, job = std::move(job)]() mutable {
        if constexpr (std::is_void_v<Result>) {
          job();
        } else {
          promise->addResult(job());
        }
        promise->finish();
      },
      Qt::QueuedConnection);
  return future;
}

}  // namespace

PocketsphinxRecognizer::PocketsphinxRecognizer(SphinxModel model, std::shared_ptr<AudioInput> input,
                                               std::shared_ptr<SpeechPhrases> phrases,
                                               std::shared_ptr<Scheduler> scheduler)
    : model_(std::move(model)),
      input_(std::move(input)),
      phrases_(std::move(phrases)),
      scheduler_(std::move(scheduler)),
      worker_(new Worker(model_, this)) {
  thread_.setObjectName(QStringLiteral("speech recognition"));
  worker_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
  thread_.start();
}

PocketsphinxRecognizer::~PocketsphinxRecognizer() {
  thread_.quit();
  thread_.wait();
}

SpeechLocale PocketsphinxRecognizer::locale() const {
  return {.id = model_.localeId, .name = model_.localeName};
}

QCoro::Task<bool> PocketsphinxRecognizer::initialize(ErrorHandler onError, StatusHandler onStatus) {
  onError_ = std::move(onError);
  onStatus_ = std::move(onStatus);
  if (!model_.installed() || !input_->available()) {
    co_return false;
  }
  QStringList phrases;
  try {
    phrases = co_await phrases_->phrases();
  } catch (...) {
    // Without the catalogue's names the grammar holds the kind words alone.
    qCInfo(voiceLog).noquote() << u"the grammar holds the kind words alone:"
                               << exceptionText(std::current_exception());
  }
  // Futures are named before they are awaited: GCC 12 mishandles temporaries around co_await.
  const QFuture<bool> prepared =
      onThreadOf(worker_, [worker = worker_, phrases] { return worker->prepare(phrases); });
  const bool ready = co_await prepared;
  co_return ready;
}

QCoro::Task<QList<SpeechLocale>> PocketsphinxRecognizer::locales() {
  co_return QList<SpeechLocale>{locale()};
}

QCoro::Task<std::optional<SpeechLocale>> PocketsphinxRecognizer::systemLocale() {
  co_return locale();
}

QCoro::Task<> PocketsphinxRecognizer::listen(std::optional<QString>, ListenOptions options,
                                             ResultHandler onResult) {
  if (active_) {
    co_await cancel();
  }
  const int listening = ++listening_;
  onResult_ = std::move(onResult);
  options_ = options;
  // Active from the start, so that a capture that fails at once is reported.
  active_ = true;
  const std::shared_ptr<AudioInput> input = input_;
  const QFuture<bool> starting = onThreadOf(
      worker_, [worker = worker_, listening, input] { return worker->start(listening, *input); });
  const bool started = co_await starting;
  if (listening != listening_) {
    co_return;
  }
  if (!started) {
    active_ = false;
    throw std::runtime_error("speech recognition has no grammar to listen with");
  }
  if (options_.listenFor) {
    limit_ = scheduler_->singleShot(*options_.listenFor, [this] { endListening(); });
  }
  report(speech_status::listening);
}

QCoro::Task<> PocketsphinxRecognizer::stop() {
  endListening();
  co_return;
}

QCoro::Task<> PocketsphinxRecognizer::cancel() {
  ++listening_;
  if (!active_) {
    co_return;
  }
  active_ = false;
  pause_ = {};
  limit_ = {};
  QMetaObject::invokeMethod(
      worker_, [worker = worker_] { worker->abort(); }, Qt::QueuedConnection);
  report(speech_status::notListening);
  report(speech_status::done);
}

void PocketsphinxRecognizer::heardSpeech(int listening, bool speaking) {
  if (listening != listening_ || !active_) {
    return;
  }
  if (speaking) {
    pause_ = {};
  } else {
    pause_ = scheduler_->singleShot(options_.pauseFor, [this] { endListening(); });
  }
}

void PocketsphinxRecognizer::heardWords(int listening, const QString& words) {
  if (listening == listening_ && active_ && options_.partialResults && onResult_) {
    onResult_({.words = words, .final = false});
  }
}

void PocketsphinxRecognizer::audioEnded(int listening) {
  if (listening == listening_ && active_ && !pause_.isActive()) {
    heardSpeech(listening, false);
  }
}

void PocketsphinxRecognizer::captureFailed(int listening, const QString& reason) {
  if (listening != listening_ || !active_) {
    return;
  }
  ++listening_;
  active_ = false;
  pause_ = {};
  limit_ = {};
  QMetaObject::invokeMethod(
      worker_, [worker = worker_] { worker->abort(); }, Qt::QueuedConnection);
  if (onError_) {
    onError_({.message = reason, .permanent = true});
  }
  // No "done": what was heard before the failure is no search.
  report(speech_status::notListening);
}

void PocketsphinxRecognizer::endListening() {
  if (!active_) {
    return;
  }
  active_ = false;
  pause_ = {};
  limit_ = {};
  report(speech_status::notListening);
  runDetached(finish(listening_), "final speech result");
}

QCoro::Task<> PocketsphinxRecognizer::finish(int listening) {
  const QFuture<QString> finishing =
      onThreadOf(worker_, [worker = worker_] { return worker->finish(); });
  const QString words = co_await finishing;
  if (listening != listening_) {
    co_return;
  }
  if (onResult_) {
    onResult_({.words = words, .final = true});
  }
  report(speech_status::done);
}

void PocketsphinxRecognizer::report(const QString& status) const {
  if (onStatus_) {
    onStatus_(status);
  }
}

}  // namespace zelvo
