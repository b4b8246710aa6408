#pragma once

#include <QtQml/qqmlregistration.h>

#include <QFuture>
#include <QList>
#include <QPromise>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <memory>
#include <optional>

#include "core/async/job_stream.h"
#include "data/credentials/secret_place.h"
#include "data/db/rows.h"
#include "data/repositories/connection_tester.h"
#include "features/add_account/account_form.h"
#include "features/add_account/connection_test_panel_model.h"
#include "qcoro/qcorotask.h"
#include "shared/screens/view_model.h"

namespace zelvo {

class AccountRepository;
class AppSettingsController;
class PlaylistFiles;
class Router;
class Session;
class SnackHost;
class SyncController;
template <typename T>
class Observable;

namespace db {
template <typename Result>
class WatchedQuery;
}

// The add and edit account screen's state and actions: the form of the chosen source, its marks,
// the connection test shown in the panel, and Connect, which tests (or reuses a passed test of
// exactly these credentials), saves the account, starts its first sync, makes it the active one
// and opens its setup screen in place of the whole stack. With `editId` set the form edits that
// account instead. When a step after the account was added fails, Connect again updates that
// account instead of adding another.
//
// A playlist file the user picks is copied into the playlists folder at once; a copy that no
// saved account ends up using (a later pick replaced it, or the screen was left without saving)
// is deleted, and so is the copy an edit replaced.
class AddAccountViewModel : public ViewModel {
  Q_OBJECT
  QML_ELEMENT
  // The id of the account to edit; empty when adding. Set before the view-model is attached.
  Q_PROPERTY(QString editId READ editId WRITE setEditId NOTIFY editIdChanged)
  Q_PROPERTY(bool editing READ editing NOTIFY editIdChanged)
  // A SourceMode as a number: 0 Xtream, 1 M3U address, 2 M3U file.
  Q_PROPERTY(int mode READ mode WRITE setMode NOTIFY formChanged)
  Q_PROPERTY(QString name READ name WRITE setName NOTIFY formChanged)
  Q_PROPERTY(QString server READ server WRITE setServer NOTIFY formChanged)
  Q_PROPERTY(QString username READ username WRITE setUsername NOTIFY formChanged)
  Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY formChanged)
  Q_PROPERTY(QString xtreamGuide READ xtreamGuide WRITE setXtreamGuide NOTIFY formChanged)
  Q_PROPERTY(QString playlistName READ playlistName WRITE setPlaylistName NOTIFY formChanged)
  Q_PROPERTY(QString playlistUrl READ playlistUrl WRITE setPlaylistUrl NOTIFY formChanged)
  Q_PROPERTY(QString playlistGuide READ playlistGuide WRITE setPlaylistGuide NOTIFY formChanged)
  // The imported copy of the chosen file and the file's own name; empty while none is chosen.
  Q_PROPERTY(QString filePath READ filePath NOTIFY formChanged)
  Q_PROPERTY(QString fileName READ fileName NOTIFY formChanged)
  Q_PROPERTY(bool guideCardOpen READ guideCardOpen WRITE setGuideCardOpen NOTIFY formChanged)
  Q_PROPERTY(
      bool saveAsProfile READ saveAsProfile WRITE setSaveAsProfile NOTIFY saveAsProfileChanged)
  // The text under each marked field by key ("server", "user", "pass", "epg", "url", "m3uEpg",
  // "file"); a key with an empty text marks its field without a text.
  Q_PROPERTY(QVariantMap errors READ errors NOTIFY errorsChanged)
  // The shown test failed because the server refused the user name or password.
  Q_PROPERTY(bool credentialsRejected READ credentialsRejected NOTIFY testChanged)
  Q_PROPERTY(bool connecting READ connecting NOTIFY connectingChanged)
  // Whether the secret store has found out where passwords are saved; until then the save row
  // says nothing of it.
  Q_PROPERTY(bool secretPlaceKnown READ secretPlaceKnown NOTIFY secretPlaceChanged)
  // Passwords are saved as plain text in the program's own file, not in the encrypted secure
  // storage: the save switch says so.
  Q_PROPERTY(bool secretsInFile READ secretsInFile NOTIFY secretPlaceChanged)
  // How many accounts are saved; -1 until they are read.
  Q_PROPERTY(int savedAccounts READ savedAccounts NOTIFY savedAccountsChanged)
  Q_PROPERTY(zelvo::ConnectionTestPanelModel* panel READ panel CONSTANT)

 public:
  explicit AddAccountViewModel(QObject* parent = nullptr);
  ~AddAccountViewModel() override;

  QString editId() const { return editId_; }
  void setEditId(const QString& id);
  bool editing() const { return !editId_.isEmpty(); }
  int mode() const { return int(form_.mode); }
  Q_INVOKABLE void setMode(int mode);
  QString name() const { return form_.name; }
  void setName(const QString& text) { setText(&AccountForm::name, text); }
  QString server() const { return form_.server; }
  void setServer(const QString& text) { setText(&AccountForm::server, text); }
  QString username() const { return form_.username; }
  void setUsername(const QString& text) { setText(&AccountForm::username, text); }
  QString password() const { return form_.password; }
  void setPassword(const QString& text) { setText(&AccountForm::password, text); }
  QString xtreamGuide() const { return form_.xtreamGuide; }
  void setXtreamGuide(const QString& text) { setText(&AccountForm::xtreamGuide, text); }
  QString playlistName() const { return form_.playlistName; }
  void setPlaylistName(const QString& text) { setText(&AccountForm::playlistName, text); }
  QString playlistUrl() const { return form_.playlistUrl; }
  void setPlaylistUrl(const QString& text) { setText(&AccountForm::playlistUrl, text); }
  QString playlistGuide() const { return form_.playlistGuide; }
  void setPlaylistGuide(const QString& text) { setText(&AccountForm::playlistGuide, text); }
  QString filePath() const { return form_.filePath.value_or(QString()); }
  QString fileName() const { return form_.fileName.value_or(QString()); }
  bool guideCardOpen() const { return form_.guideCardOpen; }
  void setGuideCardOpen(bool open);
  bool saveAsProfile() const { return saveAsProfile_; }
  void setSaveAsProfile(bool save);
  QVariantMap errors() const;
  bool credentialsRejected() const;
  bool connecting() const { return connecting_; }
  bool secretPlaceKnown() const;
  bool secretsInFile() const;
  int savedAccounts() const { return savedAccounts_; }
  ConnectionTestPanelModel* panel() { return &panel_; }

  // The form as a value, and the shown test (none while the panel is closed).
  const AccountForm& form() const { return form_; }
  const std::optional<ConnectionTest>& shownTest() const { return test_; }

  // Validates the form and tests its credentials; a running test is replaced.
  Q_INVOKABLE void test();
  // Validates, tests unless a passed test of the same credentials is shown, saves and moves on.
  Q_INVOKABLE void connect();
  // Closes the panel; a connect waiting for its test ends without saving.
  Q_INVOKABLE void closeTest();
  // Imports the chosen file (a local file address) and switches to file mode; a file that is no
  // playlist, or too large for one, is not taken, and the file button says why.
  Q_INVOKABLE void pickFile(const QUrl& file);
  Q_INVOKABLE void toggleGuideCard();
  // Back to the previous page; without one to the profiles, or to the welcome screen when no
  // account exists.
  Q_INVOKABLE void back();

  // Each step of a connect as a task, for tests that wait for it to end.
  QCoro::Task<> connectTask();
  QCoro::Task<> testTask();
  QCoro::Task<> pickFileTask(QString path);

 Q_SIGNALS:
  void editIdChanged();
  void formChanged();
  void saveAsProfileChanged();
  void errorsChanged();
  void testChanged();
  void connectingChanged();
  void savedAccountsChanged();
  void secretPlaceChanged();
  // A connect's test failed for another reason than refused credentials: the view offers Edit
  // details and Retry. `detail` is the failure's technical detail, empty when it has none.
  void connectFailed(const QString& description, const QString& detail);

 protected:
  void onAttached(Providers& providers) override;

 private:
  // One test run's result: the first finished state, or none when the run ends or is replaced
  // before it finishes.
  using TestOutcome = std::optional<ConnectionTest>;

  void updateForm(AccountForm form);
  void setText(QString AccountForm::*field, const QString& text);
  void setMarks(FieldMarks marks);
  void setConnecting(bool connecting);
  void onLanguageChanged() override;
  // Follows where secrets are saved; a secure storage that refuses one while the screen is open
  // (as Connect saves the account) is told in a snack, once.
  void followSecretPlace(Providers& providers);
  std::optional<CollectedAccount> collect();
  // Starts a test of the credentials in place of the shown one; completes as TestOutcome says.
  QFuture<TestOutcome> runTest(const AccountCredentials& credentials);
  void onTestState(const ConnectionTest& test);
  // Stops listening to the running test and settles a connect waiting for it with none.
  void dropTest();
  void settleRun(TestOutcome outcome);
  bool reusable(const AccountCredentials& credentials) const;
  // What a save has done so far, read also when a later step of it failed.
  struct SaveProgress {
    // The account this screen added, while it exists.
    std::optional<Account> created;
    // The account holds the collected credentials, and with them their playlist file.
    bool credentialsStored = false;
  };
  // Adds the account, or updates the edited one or the one an earlier Connect of this screen
  // added, as the collected form says; gives the stored account.
  QCoro::Task<Account> save(CollectedAccount collected, ConnectionTest test,
                            std::shared_ptr<SaveProgress> progress);
  // Gives a stored account the collected name and credentials, their kind and the status that
  // goes with them (the Xtream login's, else unknown); gives the account as stored then.
  QCoro::Task<Account> update(QString id, CollectedAccount collected,
                              std::optional<XtreamAccountInfo> info,
                              std::shared_ptr<SaveProgress> progress);
  QCoro::Task<> loadForEdit(QString id);
  void showFailureSnack();
  // The imported copy that no saved account uses yet goes.
  void discardImportedCopy();

  QString editId_;
  AccountForm form_;
  bool saveAsProfile_ = true;
  FieldMarks marks_;
  bool connecting_ = false;
  int savedAccounts_ = -1;
  std::optional<ConnectionTest> test_;
  std::optional<AccountCredentials> testedCredentials_;
  std::optional<JobStream<ConnectionTest>> stream_;
  std::shared_ptr<QPromise<TestOutcome>> run_;
  // The copy of a picked file that this screen imported and no account uses yet.
  std::optional<QString> importedCopy_;
  // The file of the edited account as stored, to delete once an edit replaces it.
  std::optional<QString> storedFile_;
  // The account an earlier Connect added before a later step of it failed: Connect again updates
  // it instead of adding another.
  std::optional<Account> created_;
  ConnectionTestPanelModel panel_;

  std::shared_ptr<ConnectionTester> tester_;
  std::shared_ptr<AccountRepository> accountRepository_;
  std::shared_ptr<AppSettingsController> settings_;
  std::shared_ptr<SyncController> sync_;
  std::shared_ptr<Session> session_;
  std::shared_ptr<Router> router_;
  std::shared_ptr<PlaylistFiles> playlistFiles_;
  std::shared_ptr<SnackHost> snacks_;
  std::shared_ptr<db::WatchedQuery<QList<Account>>> accounts_;
  std::shared_ptr<Observable<SecretPlace>> secretPlace_;
};

}  // namespace zelvo
