#pragma once

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQmlComponent>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

#include "core/time/scheduler.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AccountRepository;
class Haptics;
class OverlayStack;
class ParentalService;
class SnackHost;
class ZelvoFailure;
struct Account;
template <typename T>
class Observable;

// How a PIN entry runs: checking the stored PIN, or setting a first or a new one (the same four
// digits twice).
enum class PinMode { verify, create, change };

// The mode a "/pin" location names; verify for a missing or unknown name.
PinMode pinModeOf(const QString& name);

// The four-digit PIN entry: digits from the keypad or the keyboard, submitted on the fourth;
// in verify mode checked by the parental service, in create and change mode asked twice and then
// stored. A wrong PIN shakes the red dots and knocks; the parental service counts the misses and
// blocks entry after five in a row, for every entry of the program, while this view counts the
// block down each second. "Forgot PIN?" turns the PIN off with the active account's password,
// whose wrong tries count as misses too. The view tells its owner once through done(): true when
// the PIN was verified, stored or turned off, false when the user cancelled; work that ends after
// the view has gone reports nothing.
class PinEntryModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // "verify", "create" or "change"; any other name runs as verify.
  Q_PROPERTY(QString mode READ modeName WRITE setModeName NOTIFY modeChanged)
  Q_PROPERTY(QString title READ title NOTIFY changed)
  Q_PROPERTY(int enteredCount READ enteredCount NOTIFY changed)
  // What the message line shows: the countdown while blocked, else the last failure's message.
  Q_PROPERTY(QString message READ message NOTIFY changed)
  // Between a failure and the end of its shake: the dots turn red.
  Q_PROPERTY(bool failing READ failing NOTIFY changed)
  Q_PROPERTY(bool blocked READ blocked NOTIFY changed)
  Q_PROPERTY(bool canDelete READ canDelete NOTIFY changed)
  Q_PROPERTY(bool offersReset READ offersReset NOTIFY modeChanged)
  // The reset dialog: given `accountName`, `hasPassword` and `entry` (this model), it closes with
  // true once entry.resetError() accepted the typed password.
  Q_PROPERTY(QQmlComponent* resetDialog MEMBER resetDialog_ NOTIFY resetDialogChanged)

 public:
  // How long the fail state lasts (the shake), and the pause before the second pass.
  static constexpr std::chrono::milliseconds kShake{420};
  static constexpr std::chrono::milliseconds kSecondPassPause{160};

  explicit PinEntryModel(QObject* parent = nullptr);
  ~PinEntryModel() override;

  QString modeName() const;
  void setModeName(const QString& name);
  PinMode mode() const { return mode_; }
  QString title() const;
  int enteredCount() const { return int(entered_.size()); }
  QString message() const;
  bool failing() const { return failing_; }
  bool blocked() const { return blocked_; }
  bool canDelete() const { return !busy_ && !entered_.isEmpty(); }
  bool offersReset() const { return mode_ == PinMode::verify; }

  // A digit from the keypad: ignored while busy, blocked, or with four digits in.
  Q_INVOKABLE void type(int digit);
  Q_INVOKABLE void deleteDigit();
  // A key press: a digit of any row types it, Backspace deletes; the rest, and repeats, are
  // passed on (false).
  Q_INVOKABLE bool keyPressed(int key, const QString& text, bool autoRepeat);
  Q_INVOKABLE void cancel();
  Q_INVOKABLE void forgot();
  // The reset dialog's check of a typed password: empty when it is the account's password
  // (exactly), else the error to show.
  Q_INVOKABLE QString resetError(const QString& entered);

  // "Forgot PIN?", awaitable: the dialog, then turning the PIN off.
  QCoro::Task<> resetWithPassword();

 Q_SIGNALS:
  void modeChanged();
  void changed();
  void resetDialogChanged();
  // A failure: the view shakes the dots for kShake.
  void shake();
  void done(bool ok);

 protected:
  void onAttached(Providers& providers) override;
  void onLanguageChanged() override;

 private:
  enum class Message { none, wrongPin, mismatch, secretsFileUnusable };

  void submit();
  QCoro::Task<> verify(QString digits);
  QCoro::Task<> save(QString digits);
  void fail(Message message);
  void finishFailing();
  void followBlock();
  void finish(bool ok);
  void setBusy(bool busy);
  // A failure of the secret store that keeps the PIN and the passwords: a secrets file that cannot
  // be used is named in the message line.
  void tellStoreFailure(const ZelvoFailure& failure);

  std::shared_ptr<ParentalService> parental_;
  std::shared_ptr<AccountRepository> accounts_;
  std::shared_ptr<Observable<std::optional<Account>>> activeAccount_;
  std::shared_ptr<Scheduler> scheduler_;
  std::shared_ptr<Haptics> haptics_;
  std::shared_ptr<OverlayStack> overlays_;
  std::shared_ptr<SnackHost> snacks_;
  PinMode mode_ = PinMode::verify;
  QString entered_;
  std::optional<QString> first_;
  Message message_ = Message::none;
  bool busy_ = false;
  bool failing_ = false;
  bool blocked_ = false;
  bool finished_ = false;
  // The account password the reset dialog compares with; none without one.
  std::optional<QString> resetPassword_;
  // The secrets file that the last failure came from, for its message.
  QString unusableFile_;
  TimerHandle pause_;
  TimerHandle shakeEnd_;
  TimerHandle ticker_;
  QQmlComponent* resetDialog_ = nullptr;
};

}  // namespace zelvo
