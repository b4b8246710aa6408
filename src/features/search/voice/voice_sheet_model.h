#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QString>
#include <QVariant>
#include <memory>

#include "qcoro/qcorotask.h"
#include "shared/platform/speech/speech_recognizer.h"
#include "shared/screens/view_model.h"

namespace zelvo {

// The voice search sheet's state: it initialises the process's recogniser as soon as the sheet
// is made, listens in the locale of the interface's language (else the system's), follows the
// recogniser's words, statuses and errors, and asks its view to close the sheet once, with the
// words trimmed or with nothing. Whatever closes the sheet, the recogniser is cancelled when the
// view-model goes with it; reports that come later change nothing.
//
//   VoiceSheetModel { id: model; onCloseRequested: value => ZvOverlays.pop(sheet, value) }
//   ZvButton { label: L10n.tapToStop; onTap: model.finish() }
class VoiceSheetModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The words of the latest result.
  Q_PROPERTY(QString words READ words NOTIFY wordsChanged)
  // The words between quotation marks, or "…" while there are none.
  Q_PROPERTY(QString wordsLine READ wordsLine NOTIFY wordsChanged)
  Q_PROPERTY(Problem problem READ problem NOTIFY problemChanged)
  // The display name of the locale listened in; empty when none was found.
  Q_PROPERTY(QString localeName READ localeName NOTIFY localeNameChanged)
  // Whether the recogniser reports that it is listening.
  Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)
  // Whether the emblem moves: listening without a problem.
  Q_PROPERTY(bool active READ active NOTIFY activeChanged)

 public:
  // What the sheet shows in place of the words.
  enum class Problem {
    None,
    // Recognition is not available here: microphoneAccessNeeded.
    NotAvailable,
    // A permanent recognition error: voiceSearchUnavailable.
    Failed,
  };
  Q_ENUM(Problem)

  explicit VoiceSheetModel(QObject* parent = nullptr);
  ~VoiceSheetModel() override;

  const QString& words() const { return words_; }
  QString wordsLine() const;
  Problem problem() const { return problem_; }
  const QString& localeName() const { return localeName_; }
  bool listening() const { return listening_; }
  bool active() const { return listening_ && problem_ == Problem::None; }

  // Stops the recogniser and closes the sheet with the words; only the first call does anything.
  Q_INVOKABLE void finish();

 Q_SIGNALS:
  void wordsChanged();
  void problemChanged();
  void localeNameChanged();
  void listeningChanged();
  void activeChanged();
  // The view closes the sheet with `value`: the trimmed words, or null.
  void closeRequested(const QVariant& value);

 protected:
  void onAttached(Providers& providers) override;

 private:
  QCoro::Task<> start(QString languageCode);
  void onResult(const SpeechResult& result);
  void onStatus(const QString& status);
  void onError(const SpeechError& error);
  void setListening(bool listening);
  void setProblem(Problem problem);

  // What the recogniser's handlers and the start reach the view-model through: null once it is
  // gone. Not a QPointer, whose shared count the QML engine may free before the recogniser, which
  // outlives both, lets its handlers go.
  std::shared_ptr<VoiceSheetModel*> self_ = std::make_shared<VoiceSheetModel*>(this);
  std::shared_ptr<SpeechRecognizer> recognizer_;
  QString words_;
  Problem problem_ = Problem::None;
  QString localeName_;
  bool listening_ = false;
  bool finished_ = false;
};

}  // namespace zelvo
