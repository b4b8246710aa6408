/*
 * Takes four PIN digits one at a time and acts on the fourth, either checking them or, in the
 * setting modes, asking for them again and storing them. Typing is refused from submission until
 * the check, the save or the shake has ended, so the digits under way cannot change. Work that
 * waits holds a QPointer to the model and shares of the services, and looks at the pointer after
 * each wait, since the view may have gone. Success and cancelling both end in finish(), which
 * reports once.
 */
#include "features/parental/pin_entry_model.h"

#include <QColor>
#include <QVariantMap>
#include <utility>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "core/failure/failure.h"
#include "core/time/time_providers.h"
#include "data/credentials/file_secret_store.h"
#include "data/repositories/account_repository.h"
#include "data/repositories/parental_service.h"
#include "data/repositories/repository_providers.h"
#include "data/session/session_providers.h"
#include "features/common/log_categories.h"
#include "shared/l10n/app_locale.h"
#include "shared/l10n/app_localizations.h"
#include "shared/platform/haptics.h"
#include "shared/widgets/overlays/overlay_stack.h"
#include "shared/widgets/snacks/snack_host.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

constexpr int kPinLength = 4;
const QColor kSavedIconColor(0x5B, 0xD6, 0x9B);

// Whole seconds left, rounded up: 30 right as a block starts, 1 in its last second.
int secondsLeft(std::chrono::milliseconds span) {
  // Adding 999 before the whole division rounds up: 29001 ms gives 30, 29000 ms gives 29, and 0
  // stays 0.
  return int((span.count() + 999) / 1000);
}

}  // namespace

PinMode pinModeOf(const QString& name) {
  if (name == u"create") {
    return PinMode::create;
  }
  if (name == u"change") {
    return PinMode::change;
  }
  return PinMode::verify;
}

PinEntryModel::PinEntryModel(QObject* parent) : ViewModel(parent) {}

PinEntryModel::~PinEntryModel() = default;

QString PinEntryModel::modeName() const {
  switch (mode_) {
    case PinMode::create:
      return u"create"_s;
    case PinMode::change:
      return u"change"_s;
    case PinMode::verify:
      break;
  }
  return u"verify"_s;
}

// The names are compared as modes, so an unknown name set while in verify mode signals nothing. A
// real change needs both signals: modeChanged() covers the mode and the reset offer, changed() the
// title. Digits already entered are kept.
void PinEntryModel::setModeName(const QString& name) {
  const PinMode mode = pinModeOf(name);
  if (mode == mode_) {
    return;
  }
  mode_ = mode;
  Q_EMIT modeChanged();
  Q_EMIT changed();
}

QString PinEntryModel::title() const {
  if (!l10n()) {
    return {};
  }
  // A kept first pass means the second is being asked for, whatever the mode, so this comes before
  // the mode's own title.
  if (first_) {
    return l10n()->enterPinAgain();
  }
  switch (mode_) {
    case PinMode::create:
      return l10n()->createPin();
    case PinMode::change:
      return l10n()->enterNewPin();
    case PinMode::verify:
      break;
  }
  return l10n()->enterPin();
}

QString PinEntryModel::message() const {
  if (!l10n()) {
    return {};
  }
  // The countdown hides message_ without clearing it, so an earlier failure's message shows again
  // when the block ends, until the next digit is typed.
  if (blocked_ && parental_) {
    return l10n()->pinTooManyTries(secondsLeft(parental_->blockedFor()));
  }
  switch (message_) {
    case Message::wrongPin:
      return l10n()->wrongPin();
    case Message::mismatch:
      return l10n()->pinsDidNotMatch();
    case Message::secretsFileUnusable:
      return l10n()->passwordsFileCannotBeUsed(unusableFile_);
    case Message::none:
      break;
  }
  return {};
}

void PinEntryModel::onAttached(Providers& providers) {
  parental_ = providers.share(parentalProvider);
  accounts_ = providers.share(accountRepositoryProvider);
  activeAccount_ = providers.share(activeAccountProvider);
  scheduler_ = providers.share(schedulerProvider);
  haptics_ = providers.share(hapticsProvider);
  overlays_ = providers.share(overlayStackProvider);
  snacks_ = providers.share(snackHostProvider);
  followLanguage(providers);
  // Needs parental_ and scheduler_ from above. A block that is already running when this entry
  // opens is shown from the start.
  followBlock();
}

void PinEntryModel::onLanguageChanged() {
  Q_EMIT changed();
}

// The fourth digit submits by itself. A full entry takes no more digits, so after a store failure,
// which leaves all four in place, one has to be deleted and typed again to submit once more.
void PinEntryModel::type(int digit) {
  if (busy_ || blocked_ || entered_.size() >= kPinLength || digit < 0 || digit > 9) {
    return;
  }
  haptics_->selectionClick();
  entered_.append(QChar(u'0' + digit));
  message_ = Message::none;
  Q_EMIT changed();
  if (entered_.size() == kPinLength) {
    submit();
  }
}

// Works during a block too, unlike typing; only a running submission holds it back.
void PinEntryModel::deleteDigit() {
  if (busy_ || entered_.isEmpty()) {
    return;
  }
  entered_.chop(1);
  Q_EMIT changed();
}

// A digit counts as handled even when type() ignores it, as while busy. Digits are recognised by
// the text and not by the key code, so only the characters 0 to 9 match.
bool PinEntryModel::keyPressed(int key, const QString& text, bool autoRepeat) {
  if (autoRepeat) {
    return false;
  }
  if (text.size() == 1 && text.front() >= u'0' && text.front() <= u'9') {
    type(text.front().unicode() - u'0');
    return true;
  }
  if (key == Qt::Key_Backspace) {
    deleteDigit();
    return true;
  }
  return false;
}

void PinEntryModel::cancel() {
  finish(false);
}

void PinEntryModel::forgot() {
  runDetached(resetWithPassword(), "PIN reset");
}

QString PinEntryModel::resetError(const QString& entered) {
  if (!parental_ || !l10n() || !resetPassword_) {
    return {};
  }
  if (parental_->acceptsResetPassword(entered, *resetPassword_)) {
    return {};
  }
  // A wrong try may have just started a block, so the block is read again before choosing between
  // the countdown and the mismatch message.
  followBlock();
  if (blocked_) {
    return l10n()->pinTooManyTries(secondsLeft(parental_->blockedFor()));
  }
  return l10n()->passwordMismatch();
}

// Reads the active account's password, lets the dialog check the typed one through resetError(),
// and removes the PIN only after a confirmed close. The model may be destroyed during each of the
// three waits.
QCoro::Task<> PinEntryModel::resetWithPassword() {
  if (!attached() || resetDialog_ == nullptr) {
    co_return;
  }
  const QPointer<PinEntryModel> self(this);
  const std::shared_ptr<ParentalService> parental = parental_;
  const std::shared_ptr<SnackHost> snacks = snacks_;
  const std::optional<Account> account = activeAccount_->value();
  std::optional<QString> password;
  if (account) {
    try {
      auto reading = accounts_->credentials(account->id);
      const std::optional<AccountCredentials> credentials = co_await std::move(reading);
      if (credentials) {
        // Only Xtream credentials supply a password here; with other credentials, or without an
        // account, the dialog is told that there is none.
        if (const auto* xtream = credentials->as<XtreamCredentials>()) {
          password = xtream->password();
        }
      }
    } catch (const ZelvoFailure& failure) {
      if (self) {
        self->tellStoreFailure(failure);  // the credentials cannot be read: no dialog
      }
      co_return;
    }
  }
  if (!self) {
    co_return;
  }
  resetPassword_ = password;
  const QVariantMap properties{{u"accountName"_s, account ? account->name : QString()},
                               {u"hasPassword"_s, password.has_value()},
                               {u"entry"_s, QVariant::fromValue(static_cast<QObject*>(this))}};
  auto dialog = showZvDialog(*overlays_, resetDialog_, properties);
  const QVariant confirmed = co_await std::move(dialog);
  if (!self) {
    co_return;
  }
  // The password is kept in the model only while the dialog is open, as resetError() compares with
  // it.
  self->resetPassword_.reset();
  // Only a real boolean true confirms; a dialog closed without a value, or with one of another
  // type, leaves the PIN on.
  if (confirmed.typeId() != QMetaType::Bool || !confirmed.toBool()) {
    co_return;
  }
  bool removed = true;
  try {
    auto removing = parental->removePin();
    co_await std::move(removing);
  } catch (const ZelvoFailure& failure) {
    logStepFailed("removing the PIN", failure);
    removed = false;  // the PIN stays, and so does the entry
  }
  // Cancelling during the removal has already reported the end, so no snack follows, though the
  // removal itself is not undone.
  if (!self || self->finished_) {
    co_return;
  }
  if (!removed) {
    snacks->showZvSnack(ZvIcons::alert, self->l10n()->pinProtectionNotOff(),
                        {.tone = SnackTone::error});
    co_return;
  }
  snacks->showZvSnack(ZvIcons::unlock, self->l10n()->pinProtectionOff(), {});
  self->finish(true);
}

// Busy is set first and stays set on every path, until the pause, the check, the save or the shake
// clears it. The digits are copied because entered_ is cleared later.
void PinEntryModel::submit() {
  setBusy(true);
  const QString digits = entered_;
  if (mode_ == PinMode::verify) {
    runDetached(verify(digits), "PIN check");
    return;
  }
  if (!first_) {
    // The first pass is stored and the dots emptied before setBusy() signals, so the view sees the
    // new title and the empty dots together.
    pause_ = scheduler_->singleShot(kSecondPassPause, [this, digits] {
      first_ = digits;
      entered_.clear();
      setBusy(false);
    });
    return;
  }
  if (digits == *first_) {
    runDetached(save(digits), "PIN save");
    return;
  }
  // Both passes start over: 1234 followed by 1243 forgets 1234, and the next four digits count as
  // a first pass again.
  first_.reset();
  fail(Message::mismatch);
}

QCoro::Task<> PinEntryModel::verify(QString digits) {
  const QPointer<PinEntryModel> self(this);
  const std::shared_ptr<ParentalService> parental = parental_;
  bool right = false;
  try {
    auto checking = parental->verify(std::move(digits));
    right = co_await std::move(checking);
  } catch (const ZelvoFailure& failure) {
    if (self) {
      self->setBusy(false);  // the digits stay
      self->tellStoreFailure(failure);
    }
    co_return;
  }
  if (!self) {
    co_return;
  }
  if (right) {
    // Still busy while done() is handled, so no digit gets in meanwhile. The handler may delete
    // this model, hence the second look at self.
    self->finish(true);  // the owner may close the view at once
    if (self) {
      self->setBusy(false);
    }
    co_return;
  }
  // The block is read before the failure is shown, so a miss that starts one brings up the
  // countdown at once and not the wrong PIN message.
  self->followBlock();
  self->fail(Message::wrongPin);
}

QCoro::Task<> PinEntryModel::save(QString digits) {
  const QPointer<PinEntryModel> self(this);
  const std::shared_ptr<ParentalService> parental = parental_;
  const std::shared_ptr<SnackHost> snacks = snacks_;
  try {
    auto saving = parental->setPin(std::move(digits));
    co_await std::move(saving);
  } catch (const ZelvoFailure& failure) {
    logStepFailed("saving the PIN", failure);
    if (self) {
      self->setBusy(false);
    }
    co_return;
  }
  if (!self) {
    co_return;
  }
  snacks->showZvSnack(ZvIcons::check, self->l10n()->pinSaved(), {.iconColor = kSavedIconColor});
  self->finish(true);  // the owner may close the view at once
  if (self) {
    self->setBusy(false);
  }
}

// Expects busy_ to be set already: it does not set it, and finishFailing() clears it after kShake,
// so the red digits stay untouched for those 420 ms.
void PinEntryModel::fail(Message message) {
  haptics_->heavyImpact();
  message_ = message;
  failing_ = true;
  Q_EMIT changed();
  Q_EMIT shake();
  shakeEnd_ = scheduler_->singleShot(kShake, [this] { finishFailing(); });
}

void PinEntryModel::finishFailing() {
  failing_ = false;
  entered_.clear();
  setBusy(false);
}

// Reads the time left and sets a timer to call itself again while blocked. With 29400 ms left the
// view shows 30 and the timer runs 400 ms, to the moment 29 is due. With exactly 29000 ms left the
// remainder is 0, so it waits a full second instead of firing at once.
void PinEntryModel::followBlock() {
  using std::chrono::milliseconds;
  const milliseconds left = parental_->blockedFor();
  blocked_ = left > milliseconds(0);
  // Again when the countdown's whole second changes, the last time as the block ends.
  const milliseconds toNextSecond = left % std::chrono::seconds(1);
  ticker_ = blocked_ ? scheduler_->singleShot(
                           toNextSecond > milliseconds(0) ? toNextSecond : std::chrono::seconds(1),
                           [this] { followBlock(); })
                     : TimerHandle();
  Q_EMIT changed();
}

void PinEntryModel::finish(bool ok) {
  if (finished_) {
    return;
  }
  // Set before the signal, so a handler that calls cancel() cannot make done() fire twice.
  finished_ = true;
  Q_EMIT done(ok);
}

void PinEntryModel::tellStoreFailure(const ZelvoFailure& failure) {
  const std::optional<QString> file = unusableSecretFileOf(failure);
  if (!file) {
    return;  // without a message
  }
  unusableFile_ = *file;
  message_ = Message::secretsFileUnusable;
  Q_EMIT changed();
}

// Signals even when the value stays the same; callers change other fields first and rely on this
// one signal to show them all.
void PinEntryModel::setBusy(bool busy) {
  busy_ = busy;
  Q_EMIT changed();
}

}  // namespace zelvo
