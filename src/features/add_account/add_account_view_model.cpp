/*
 * Holds the state of the account form and runs its work: edits replace the whole form value, a
 * check turns it into marks or a collected account, and a test streams its states into the panel.
 * One test runs at a time; its promise in `run_` is what a waiting connect resumes on. The
 * coroutines can outlive the screen, so they take services into locals and look at a QPointer
 * before they use the view-model again after a wait. An imported playlist copy belongs to
 * `importedCopy_` until stored credentials use it, then `storedFile_` remembers it.
 */
#include "features/add_account/add_account_view_model.h"

#include <qcoro/qcorofuture.h>

#include <QFileInfo>
#include <QPointer>
#include <exception>
#include <utility>
#include <variant>

#include "core/async/detached_task.h"
#include "core/async/observable.h"
#include "core/logging/exception_text.h"
#include "core/time/time_providers.h"
#include "data/core/ids.h"
#include "data/credentials/file_secret_store.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session.h"
#include "data/session/session_providers.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/settings_providers.h"
#include "data/sources/playlist/playlist_files.h"
#include "features/common/log_categories.h"
#include "shared/format/failure_text.h"
#include "shared/l10n/app_localizations.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"
#include "shared/widgets/snacks/snack_host.h"

namespace zelvo {

using namespace Qt::Literals::StringLiterals;

namespace {

// What the tasks left to run on by themselves are, for the log.
constexpr char kDeleteCopy[] = "playlist copy clean-up";

// No failure counts as not refused, so a running or passed test can be asked too.
bool refusedCredentials(const std::optional<ZelvoFailure>& failure) {
  return failure && failure->is<InvalidCredentialsFailure>();
}

// Deletes an imported copy; holds the files service until it is done, so it may outlive the screen.
QCoro::Task<> deleteCopy(std::shared_ptr<PlaylistFiles> files, QString path) {
  // Nothing thrown leaves this task, so callers can let it run on without handling an error.
  try {
    auto removing = files->remove(std::move(path));
    co_await std::move(removing);
  } catch (...) {
    // A copy that cannot be deleted now is left for the next clean-up of the folder.
    qCInfo(screensLog).noquote() << u"an imported playlist stays until the next clean-up:"
                                 << exceptionText(std::current_exception());
  }
}

// Lists the account among those removed at the next launch exactly when `temporary`. A listed
// account is saved in the list again, since an earlier save of the list may have failed.
QCoro::Task<> markTemporary(std::shared_ptr<AppSettingsController> settings, QString id,
                            bool temporary) {
  // An account that stays and is not listed needs no settings write.
  if (!temporary && !settings->settings().temporaryAccountIds().contains(id)) {
    co_return;
  }
  // Works on the settings handed to the callback, not on those read above. Removing before
  // appending keeps the id in the list once: [a, b] stays [a, b] for a temporary b and becomes [a]
  // for a permanent one.
  auto marking = settings->update([id, temporary](const AppSettings& current) {
    QStringList ids = current.temporaryAccountIds();
    ids.removeAll(id);
    if (temporary) {
      ids.append(id);
    }
    return current.copyWith({.temporaryAccountIds = ids});
  });
  co_await std::move(marking);
}

}  // namespace

AddAccountViewModel::AddAccountViewModel(QObject* parent) : ViewModel(parent) {}

// Settling the run releases a connect that still waits for its test. The deletion keeps its own
// reference to the files service, so it can finish after the members are gone.
AddAccountViewModel::~AddAccountViewModel() {
  dropTest();
  discardImportedCopy();
}

// Sets the id without loading anything: the account is read in `onAttached`, so an id set later
// does not refill the form.
void AddAccountViewModel::setEditId(const QString& id) {
  if (editId_ == id) {
    return;
  }
  editId_ = id;
  Q_EMIT editIdChanged();
}

// The services come first because the later steps use them: the count reads `accounts_`, the
// secret place watch uses `snacks_`, and the edit load needs the repository and the snacks.
void AddAccountViewModel::onAttached(Providers& providers) {
  tester_ = providers.share(connectionTesterProvider);
  accountRepository_ = providers.share(accountRepositoryProvider);
  settings_ = providers.share(appSettingsProvider);
  sync_ = providers.share(syncControllerProvider);
  session_ = providers.share(sessionProvider);
  router_ = providers.share(appRouterProvider);
  playlistFiles_ = providers.share(playlistFilesProvider);
  snacks_ = providers.share(snackHostProvider);
  accounts_ = providers.share(accountsProvider);
  panel_.paceOn(providers.share(schedulerProvider));
  followLanguage(providers);
  const auto countAccounts = [this] {
    const int count = accounts_->value() ? int(accounts_->value()->size()) : -1;
    if (count != savedAccounts_) {
      savedAccounts_ = count;
      Q_EMIT savedAccountsChanged();
    }
  };
  QObject::connect(accounts_.get(), &ObservableBase::changed, this, countAccounts);
  // Counts once by hand, since a list that is already there when the signal is connected would not
  // announce itself.
  countAccounts();
  followSecretPlace(providers);
  if (editing()) {
    runDetached(loadForEdit(editId_), "account form load");  // the form fills in once read
  }
}

void AddAccountViewModel::followSecretPlace(Providers& providers) {
  // The secret store asks the secure storage whether it answers now, so the place is known before
  // the form is filled in; the save row waits for it.
  providers.get(secretStoreProvider).prepare();
  // `told` starts as true when the place is already a refusal, so only a refusal that comes up
  // later is announced. From false, the first refusal shows the snack and sets `told`; a second
  // one finds it true and stays quiet.
  secretPlace_ = providers.share(secretPlaceProvider);
  const auto refusal = [](const SecretPlace& place) {
    return place.kind == SecretPlace::Kind::fileAfterRefusal;
  };
  secretPlace_->watch(this, [this, refusal, told = refusal(secretPlace_->value())](
                                const SecretPlace& place) mutable {
    Q_EMIT secretPlaceChanged();
    if (refusal(place) && !std::exchange(told, true) && l10n()) {
      snacks_->showZvSnack(ZvIcons::shield,
                           l10n()->keyringRefusedPasswordKeptInFile(place.filePath), {});
    }
  });
}

bool AddAccountViewModel::secretPlaceKnown() const {
  return secretPlace_ && secretPlace_->value().kind != SecretPlace::Kind::unknown;
}

// Also false before the place is known, so read it together with `secretPlaceKnown`.
bool AddAccountViewModel::secretsInFile() const {
  return secretPlace_ && secretPlace_->value().inFile();
}

// The marks stay the same, but `errors` builds their texts from the current language on each read,
// so the view has to read them again.
void AddAccountViewModel::onLanguageChanged() {
  Q_EMIT errorsChanged();
}

// The one place that assigns `form_`. An equal form emits nothing, so a field writing back the
// text it was just given causes no further change; a different one announces the form properties
// with a single signal.
void AddAccountViewModel::updateForm(AccountForm form) {
  if (form == form_) {
    return;
  }
  form_ = std::move(form);
  Q_EMIT formChanged();
}

void AddAccountViewModel::setMode(int mode) {
  // Relies on xtream being the lowest mode and file the highest: -1 or 3 leaves the form and its
  // marks alone.
  if (mode < int(SourceMode::xtream) || mode > int(SourceMode::file)) {
    return;
  }
  AccountForm next = form_;
  next.mode = SourceMode(mode);
  updateForm(std::move(next));
  // The marks belong to the check of the source just left. The texts typed for that source stay in
  // the form.
  setMarks({});
}

// Serves the text setters through a pointer to the field. Marks are left as they are until the
// next check, even when the marked text changes.
void AddAccountViewModel::setText(QString AccountForm::*field, const QString& text) {
  AccountForm next = form_;
  next.*field = text;
  updateForm(std::move(next));
}

void AddAccountViewModel::setGuideCardOpen(bool open) {
  AccountForm next = form_;
  next.guideCardOpen = open;
  updateForm(std::move(next));
}

void AddAccountViewModel::toggleGuideCard() {
  setGuideCardOpen(!form_.guideCardOpen);
}

void AddAccountViewModel::setSaveAsProfile(bool save) {
  if (saveAsProfile_ == save) {
    return;
  }
  saveAsProfile_ = save;
  Q_EMIT saveAsProfileChanged();
}

// Without a language the key is still there with an empty text, so the field keeps its mark.
QVariantMap AddAccountViewModel::errors() const {
  QVariantMap texts;
  for (auto mark = marks_.cbegin(); mark != marks_.cend(); ++mark) {
    texts.insert(mark.key(), l10n() ? markText(mark.value(), *l10n()) : QString());
  }
  return texts;
}

// Follows the shown test rather than the marks, so it turns false as soon as a new test starts or
// the panel closes.
bool AddAccountViewModel::credentialsRejected() const {
  return test_ && refusedCredentials(test_->failure);
}

void AddAccountViewModel::setMarks(FieldMarks marks) {
  if (marks == marks_) {
    return;
  }
  marks_ = std::move(marks);
  Q_EMIT errorsChanged();
}

void AddAccountViewModel::setConnecting(bool connecting) {
  if (connecting_ == connecting) {
    return;
  }
  connecting_ = connecting;
  Q_EMIT connectingChanged();
}

// Replaces the marks whether or not the form is accepted, so those from an earlier check or a
// refused sign-in do not linger.
std::optional<CollectedAccount> AddAccountViewModel::collect() {
  FormCheck check = collectAccount(form_);
  setMarks(check.marks);
  return std::move(check.account);
}

// Dropping the old test settles its run with none, so a connect waiting for that one ends without
// saving. The future is taken before listening because settling clears `run_`.
QFuture<AddAccountViewModel::TestOutcome> AddAccountViewModel::runTest(
    const AccountCredentials& credentials) {
  dropTest();
  run_ = std::make_shared<QPromise<TestOutcome>>();
  run_->start();
  QFuture<TestOutcome> outcome = run_->future();
  test_.reset();
  // Kept beside the test so that `reusable` can tell whether the form still holds what was tested.
  testedCredentials_ = credentials;
  Q_EMIT testChanged();
  // Credentials that are not Xtream ones must be playlist ones: the other branch dereferences the
  // cast without a check.
  if (const auto* xtream = credentials.as<XtreamCredentials>()) {
    stream_.emplace(tester_->testXtream(*xtream));
  } else {
    stream_.emplace(tester_->testPlaylist(*credentials.as<PlaylistCredentials>()));
  }
  // A stream that ends without a finished state settles the run with none. After a finished state
  // the run is already settled, and the end does nothing more.
  stream_->listen(this, {.onEvent = [this](const ConnectionTest& test) { onTestState(test); },
                         .onDone = [this] { settleRun(std::nullopt); }});
  return outcome;
}

void AddAccountViewModel::onTestState(const ConnectionTest& test) {
  test_ = test;
  panel_.show(test);
  // Adds to the marks already there instead of replacing them. Both fields are marked, as the
  // refusal concerns the pair.
  if (refusedCredentials(test.failure)) {
    FieldMarks marks = marks_;
    marks.insert(u"user"_s, FieldMark::marked);
    marks.insert(u"pass"_s, FieldMark::caseSensitive);
    setMarks(std::move(marks));
  }
  Q_EMIT testChanged();
  // Settles last, when the test, the panel and the marks already show the result.
  if (test.done) {
    settleRun(test);
  }
}

void AddAccountViewModel::settleRun(TestOutcome outcome) {
  if (!run_) {
    return;
  }
  // Emptying `run_` before finishing makes a further call return at the check above, so a promise
  // gets one result and is finished once.
  const std::shared_ptr<QPromise<TestOutcome>> run = std::exchange(run_, nullptr);
  run->addResult(std::move(outcome));
  run->finish();
}

// Cancels the stream before settling, so the run ends with none. The shown test and the panel are
// left as they are; `runTest` and `closeTest` reset them.
void AddAccountViewModel::dropTest() {
  if (stream_) {
    stream_->cancel();
    stream_.reset();
  }
  settleRun(std::nullopt);
}

// Forgetting the test also means that the next Connect has to test again, even with unchanged
// credentials.
void AddAccountViewModel::closeTest() {
  dropTest();
  test_.reset();
  testedCredentials_.reset();
  panel_.clear();
  Q_EMIT testChanged();
}

// Compares credentials only, not the account's name: renaming after a passed test keeps it usable,
// while a changed password calls for a new one.
bool AddAccountViewModel::reusable(const AccountCredentials& credentials) const {
  return test_ && test_->done && !test_->failure &&
         sameCredentials(testedCredentials_, credentials);
}

void AddAccountViewModel::test() {
  runDetached(testTask(), "connection test");
}

QCoro::Task<> AddAccountViewModel::testTask() {
  const std::optional<CollectedAccount> collected = collect();
  if (!collected) {
    co_return;
  }
  const QFuture<TestOutcome> outcome = runTest(collected->credentials);
  co_await outcome;
}

void AddAccountViewModel::connect() {
  // Should it break unexpectedly, the form is usable again and says that something went wrong.
  runDetached(connectTask(), "account connect", [self = QPointer<AddAccountViewModel>(this)] {
    // The task can break after the screen has gone; then there is no form to free and nobody to
    // tell.
    if (self) {
      self->setConnecting(false);
      self->showFailureSnack();
    }
  });
}

QCoro::Task<> AddAccountViewModel::connectTask() {
  std::optional<CollectedAccount> collected = collect();
  // The form is checked before `connecting_` is, so a second press during a connect refreshes the
  // marks but starts nothing.
  if (!collected || connecting_) {
    co_return;
  }
  const QPointer<AddAccountViewModel> self(this);
  setConnecting(true);
  // A copy, so closing the panel during the save does not take away the result that the steps
  // below use.
  TestOutcome test = test_;
  if (!reusable(collected->credentials)) {
    const QFuture<TestOutcome> outcome = runTest(collected->credentials);
    test = co_await outcome;
    if (!self) {
      co_return;
    }
  }
  if (!test || !test->done || test->failure) {
    // No result means the test was closed or replaced, which ends quietly. Refused credentials
    // already show as marks on the form. Other failures are sent to the view.
    if (test && test->failure && !refusedCredentials(test->failure) && l10n()) {
      Q_EMIT connectFailed(describeFailure(*l10n(), *test->failure),
                           failureDetail(*test->failure).value_or(QString()));
    }
    setConnecting(false);
    co_return;
  }

  // From here on the account is being stored; the services stay with this coroutine should the
  // screen go meanwhile.
  const std::optional<QString> copy = std::exchange(importedCopy_, std::nullopt);
  // With `importedCopy_` emptied above, neither leaving the screen nor a new pick deletes the file
  // while the save may be storing it.
  const std::optional<QString> replaced = storedFile_;
  const PlaylistCredentials* playlist = collected->credentials.as<PlaylistCredentials>();
  // Stays empty for an Xtream login, so an account switched away from a file counts as using none.
  const std::optional<QString> used = playlist ? playlist->filePath() : std::nullopt;
  const std::shared_ptr<PlaylistFiles> files = playlistFiles_;
  const std::shared_ptr<SyncController> sync = sync_;
  const std::shared_ptr<Session> session = session_;
  // Starts from the account an earlier Connect added. It is shared so that what the save noted
  // before throwing can still be read here.
  const auto progress = std::make_shared<SaveProgress>(SaveProgress{.created = created_});
  std::optional<Account> account;
  try {
    auto saving = save(*collected, *test, progress);
    account = co_await std::move(saving);
  } catch (...) {
    // Told below, once the files are settled: a save that failed halfway may have stored some.
    qCInfo(screensLog).noquote() << u"the account could not be saved:"
                                 << exceptionText(std::current_exception());
  }
  if (progress->credentialsStored) {
    // The account uses `used` now: the copy it held before and a copy it never took go.
    for (const std::optional<QString>& unused : {copy, replaced}) {
      // With a new copy A, an old file B and A in use, only B is deleted. If the account is now an
      // Xtream login, both go.
      if (unused && unused != used) {
        runDetached(deleteCopy(files, *unused), kDeleteCopy);
      }
    }
  } else if (copy && !self) {
    // Nothing was stored and no screen is left to try again with the copy. With the screen still
    // open it returns to `importedCopy_` below for the next Connect.
    runDetached(deleteCopy(files, *copy), kDeleteCopy);
  }
  if (self) {
    created_ = progress->created;
    if (progress->credentialsStored) {
      // A later Connect on this screen compares against this file and deletes it once another
      // takes its place.
      storedFile_ = used;
    } else {
      importedCopy_ = copy;
    }
  }

  bool connected = account.has_value();
  if (connected) {
    // Runs even when the screen has gone: a stored account is still synced and selected, and only
    // the navigation is left out. The sync goes on by itself, while the selection is awaited
    // because the setup screen opens after it.
    try {
      runDetached(
          sync->start(*account, test->snapshot ? std::optional(*test->snapshot) : std::nullopt),
          "first sync of a new account");
      auto selecting = session->select(account->id);
      co_await std::move(selecting);
    } catch (...) {
      qCInfo(screensLog).noquote()
          << u"the new account could not be opened:" << exceptionText(std::current_exception());
      connected = false;
    }
  }
  if (!self) {
    co_return;
  }
  if (!connected) {
    setConnecting(false);
    showFailureSnack();
    co_return;
  }
  router_->go(Routes::accountSetup(account->id));
  setConnecting(false);
}

QCoro::Task<Account> AddAccountViewModel::save(CollectedAccount collected, ConnectionTest test,
                                               std::shared_ptr<SaveProgress> progress) {
  // An edit returns here, so the save switch and the list of temporary accounts play no part in
  // it.
  if (editing()) {
    auto updating = update(editId_, std::move(collected), test.info, progress);
    const Account account = co_await std::move(updating);
    co_return account;
  }
  // Members are read before the first wait and kept in locals, as the view-model may be gone when
  // the coroutine resumes.
  const std::shared_ptr<AccountRepository> accounts = accountRepository_;
  const std::shared_ptr<AppSettingsController> settings = settings_;
  const bool temporary = !saveAsProfile_;
  const AccountKind kind = accountKindOf(collected.credentials);
  std::optional<Account> account;
  // After a failed Connect that added an Xtream account, a retry with Xtream updates it; a retry
  // with a playlist removes it and adds a new one.
  if (progress->created && progress->created->kind == kind) {
    auto updating = update(progress->created->id, std::move(collected), test.info, progress);
    account = co_await std::move(updating);
  } else {
    if (progress->created) {
      // The account added for another kind of source goes, so that its kind is never wrong.
      auto removing = accounts->remove(progress->created->id);
      co_await std::move(removing);
      // Cleared as soon as the removal is through: should the creation below fail, the next
      // Connect adds an account instead of updating one that no longer exists.
      progress->created.reset();
    }
    auto creating = accounts->create(collected.credentials, kind, collected.displayName, test.info);
    account = co_await std::move(creating);
    // Noted before the marking below, which can still throw: the caller then knows that the
    // account and its credentials are stored.
    progress->created = account;
    progress->credentialsStored = true;
  }
  // Also runs after an update, since the save switch may have changed between two tries: a listed
  // account that is now to stay is taken off the list.
  auto marking = markTemporary(settings, account->id, temporary);
  co_await std::move(marking);
  co_return *account;
}

QCoro::Task<Account> AddAccountViewModel::update(QString id, CollectedAccount collected,
                                                 std::optional<XtreamAccountInfo> info,
                                                 std::shared_ptr<SaveProgress> progress) {
  const std::shared_ptr<AccountRepository> accounts = accountRepository_;
  auto renaming = accounts->rename(id, collected.displayName);
  co_await std::move(renaming);
  auto updating = accounts->updateCredentials(id, collected.credentials);
  co_await std::move(updating);
  // Set between the steps on purpose: a failure before this point keeps the old playlist file, one
  // after it means the new file is in use.
  progress->credentialsStored = true;
  // The source may be of another kind now: its kind and status replace the old ones.
  auto updatingSource = accounts->updateSource(id, accountKindOf(collected.credentials), info);
  co_await std::move(updatingSource);
  // Reads the account back so that the caller gets what is stored, not what was sent.
  auto reading = accounts->byId(id);
  const std::optional<Account> account = co_await std::move(reading);
  if (!account) {
    // An account that disappeared meanwhile ends the save like any other failure; `connectTask`
    // catches it.
    throw ZelvoFailure(UnknownFailure{.error = nullptr, .errorText = u"account gone"_s});
  }
  co_return *account;
}

void AddAccountViewModel::showFailureSnack() {
  if (l10n()) {
    snacks_->showZvSnack(ZvIcons::alert, l10n()->somethingWentWrong(), {.tone = SnackTone::error});
  }
}

// An address that is not a local file gives an empty path, which the task ignores.
void AddAccountViewModel::pickFile(const QUrl& file) {
  runDetached(pickFileTask(file.toLocalFile()), "playlist file import");
}

QCoro::Task<> AddAccountViewModel::pickFileTask(QString path) {
  if (path.isEmpty()) {
    co_return;
  }
  const QPointer<AddAccountViewModel> self(this);
  const std::shared_ptr<PlaylistFiles> files = playlistFiles_;
  PlaylistImport imported;
  try {
    auto importing = files->importFile(path, newId());
    imported = co_await std::move(importing);
  } catch (...) {
    qCInfo(screensLog).noquote() << u"the playlist file could not be imported:"
                                 << exceptionText(std::current_exception());
    if (self) {
      showFailureSnack();
    }
    co_return;
  }
  // A refused file leaves the form and an earlier picked copy as they were; only the file mark
  // changes.
  if (const auto* refusal = std::get_if<PlaylistRefusal>(&imported)) {
    if (self) {
      FieldMarks marks = marks_;
      marks.insert(u"file"_s, *refusal == PlaylistRefusal::tooLarge ? FieldMark::tooLarge
                                                                    : FieldMark::notAPlaylist);
      setMarks(std::move(marks));
    }
    co_return;
  }
  const QString copy = std::get<QString>(std::move(imported));
  // The destructor has already run and could not know of this copy, so it is deleted here.
  if (!self) {
    runDetached(deleteCopy(files, copy), kDeleteCopy);
    co_return;
  }
  // The earlier copy goes only now that the new import has worked. The file of an edited account
  // is in `storedFile_` and stays until a save replaces it.
  discardImportedCopy();
  importedCopy_ = copy;
  const QString fileName = QFileInfo(path).fileName();
  AccountForm next = form_;
  next.mode = SourceMode::file;
  next.filePath = copy;
  next.fileName = fileName;
  // A name that was typed is kept; only an empty one is taken from the file.
  if (next.playlistName.isEmpty()) {
    next.playlistName = playlistNameOfFile(fileName);
  }
  updateForm(std::move(next));
  FieldMarks marks = marks_;
  // Takes away the file mark alone, so marks on other fields outlast the pick.
  marks.remove(u"file"_s);
  setMarks(std::move(marks));
}

void AddAccountViewModel::discardImportedCopy() {
  // Emptying the member first makes a second call do nothing. The service is missing when the
  // view-model was never attached.
  if (const std::optional<QString> copy = std::exchange(importedCopy_, std::nullopt);
      copy && playlistFiles_) {
    runDetached(deleteCopy(playlistFiles_, *copy), kDeleteCopy);
  }
}

QCoro::Task<> AddAccountViewModel::loadForEdit(QString id) {
  const QPointer<AddAccountViewModel> self(this);
  const std::shared_ptr<AccountRepository> accounts = accountRepository_;
  std::optional<Account> account;
  std::optional<AccountCredentials> credentials;
  // The secrets file that the credentials could not be read from: the form shows the account
  // without them, so that they can be entered again.
  std::optional<QString> unusableFile;
  bool failed = false;
  try {
    auto reading = accounts->byId(id);
    account = co_await std::move(reading);
    auto readingCredentials = accounts->credentials(id);
    credentials = co_await std::move(readingCredentials);
  } catch (const ZelvoFailure& failure) {
    // `account` tells which read failed. Once it is set, the credentials were at fault, and an
    // unusable secrets file still lets the form open; a failure of the account read itself, or one
    // of another kind, gives up.
    unusableFile = account ? unusableSecretFileOf(failure) : std::nullopt;
    failed = !unusableFile;
  } catch (...) {
    qCWarning(screensLog).noquote()
        << u"the account to edit could not be read:" << exceptionText(std::current_exception());
    failed = true;
  }
  if (!self) {
    co_return;
  }
  if (failed) {
    showFailureSnack();
    co_return;
  }
  // The read worked but found no such account: the form stays as it is, without a message.
  if (!account) {
    co_return;
  }
  AccountForm form = formOfAccount(*account, credentials);
  // Remembered so that `connectTask` can delete the file once the edit has stored other
  // credentials.
  storedFile_ = form.filePath;
  updateForm(std::move(form));
  if (unusableFile && l10n()) {
    snacks_->showZvSnack(ZvIcons::alert, l10n()->passwordsFileCannotBeUsed(*unusableFile),
                         {.tone = SnackTone::error});
  }
}

void AddAccountViewModel::back() {
  // A list not read yet counts as -1 and so leads to the welcome screen, as an empty one does.
  router_->back(savedAccounts_ > 0 ? u"/accounts"_s : u"/welcome"_s);
}

}  // namespace zelvo
