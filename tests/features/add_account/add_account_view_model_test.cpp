/*
 * Tests the add-account view model without a screen, over real repositories, settings and router
 * in a temporary folder and against a local HTTP server. The usual path is to open a form, fill
 * it, run its test or connect task to the end, and then look at the stored accounts, the router,
 * the settings and the files on disk. The model is attached to the fixture's providers after its
 * edit id is set, and syncs that a connect starts are waited for before the fixture goes. Login
 * answers come from a list a test can change, and further suites make single steps fail, such as
 * saving a secret or the settings.
 */
#include "features/add_account/add_account_view_model.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QThreadPool>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/core/http_response_stream.h"
#include "data/credentials/credential_store.h"
#include "data/credentials/secret_store.h"
#include "data/providers/core_providers.h"
#include "data/repositories/repository_providers.h"
#include "data/repositories/sync_controller.h"
#include "data/session/session.h"
#include "data/session/session_providers.h"
#include "data/settings/app_settings_controller.h"
#include "data/settings/stored_settings.h"
#include "shared/l10n/l10n_providers.h"
#include "shared/l10n/system_locale.h"
#include "shared/routing/router.h"
#include "shared/routing/routes.h"
#include "shared/widgets/snacks/snack_host.h"
#include "support/data_container.h"
#include "support/file_contents.h"
#include "support/fixed_system_locale.h"
#include "support/http_test_server.h"
#include "support/wait_for.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo {
namespace {

using testing::Interruption;
using testing::Response;

// The limit comes as the text "2"; the edit tests below expect it stored as the number 2.
const QByteArray kActive =
    R"({"user_info":{"auth":1,"status":"Active","max_connections":"2"},"server_info":{}})";
const QByteArray kRefused = R"({"user_info":{"auth":0}})";
// Two channels in one group, so a finished sync leaves one category row and two channel rows, the
// counts rowsOf() is checked against.
const QByteArray kPlaylist =
    "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://127.0.0.1/1.ts\n"
    "#EXTINF:-1 group-title=\"News\",Two\nhttp://127.0.0.1/2.ts\n";
// An unusual string, so that finding it in database bytes, a message or a route means the password
// got there and not that it matched by chance.
const QString kPassword = u"pw-Zq81-unique"_s;

using EnglishSystem = zelvo::testing::FixedSystemLocale;

// A secret store that keeps nothing: every write fails as a locked keyring would.
class RefusingSecretStore final : public SecretStore {
 public:
  QCoro::Task<std::optional<QString>> read(QString) override { co_return std::nullopt; }
  QCoro::Task<> write(QString, QString) override {
    // The co_return after the throw cannot be reached, but it makes this function a coroutine. The
    // error is then kept in the task and comes out where the task is awaited; without it the throw
    // would leave the call itself.
    throw std::runtime_error("keyring locked");
    co_return;
  }
  QCoro::Task<> remove(QString) override { co_return; }
};

// The view-model over the real services of a fresh support folder, with a local server that
// answers the Xtream login (each answer in turn, the last one from then on), a playlist and a
// guide; catalogue requests get empty lists.
class AddAccountViewModelTest : public ::testing::Test {
 protected:
  AddAccountViewModelTest() {
    container.usePreferences();
    // The tests compare English sentences, so the locale is fixed before a model is attached and
    // does not depend on the machine.
    container.providers.override(systemLocaleProvider,
                                 std::shared_ptr<SystemLocale>(std::make_shared<EnglishSystem>()));
    server.route(u"/player_api.php"_s, [this](const testing::Request& request) {
      // A request to player_api.php without an action is the login; one with an action asks for
      // catalogue data.
      if (request.queryItem(u"action"_s).isEmpty()) {
        // With {A, B} the first login takes A out and gets it, and each later one gets B, which
        // stays in the list. The list must hold at least one answer, since first() needs an
        // element.
        return Response{.body = loginAnswers.size() > 1 ? loginAnswers.takeFirst()
                                                        : loginAnswers.first()};
      }
      return Response{.body = "[]"};
    });
    server.route(u"/list.m3u"_s, Response{.body = kPlaylist});
    server.route(u"/guide.xml"_s, Response{.body = "<?xml version=\"1.0\"?><tv></tv>"});
  }

  void TearDown() override {
    // The form goes first, so that it takes no further part while the syncs finish. The server and
    // the database they use are members of the fixture and still alive during this wait.
    model.reset();
    ASSERT_TRUE(testing::waitUntil(
        [this] { return providers().get(syncControllerProvider).inFlight().isEmpty(); }));
  }

  Providers& providers() { return container.providers; }
  Router& router() { return providers().get(appRouterProvider); }
  AccountRepository& accounts() { return providers().get(accountRepositoryProvider); }
  QString origin() const { return u"http://127.0.0.1:%1"_s.arg(server.url().port()); }

  // Creates a new form and replaces the one before it; the new model exists before the old one is
  // destroyed. The edit id is set before attach(), so the form knows from the start whether it
  // adds or edits. An empty id means adding.
  AddAccountViewModel& open(const QString& editId = {}) {
    model = std::make_unique<AddAccountViewModel>();
    model->setEditId(editId);
    model->attach(providers());
    testRuns = 0;
    // A test starts from an empty panel state.
    QObject::connect(model.get(), &AddAccountViewModel::testChanged, model.get(),
                     [this] { testRuns += model->shownTest() ? 0 : 1; });
    return *model;
  }

  void fillXtream(const QString& password = kPassword) {
    model->setServer(origin());
    model->setUsername(u"viewer"_s);
    model->setPassword(password);
  }

  // Runs Connect to its end.
  void connect() { testing::waitFor(model->connectTask()); }
  void test() { testing::waitFor(model->testTask()); }

  QList<Account> stored() { return testing::waitFor(accounts().all()); }

  // Reads the database file and those beside it whose names begin the same way. SQLite can hold
  // recent writes in a separate "-wal" file, so searching the main file alone could miss them.
  QByteArray databaseBytes() const {
    QByteArray bytes;
    const QDir folder(container.supportFolder());
    for (const QString& name : folder.entryList({u"zelvo.sqlite*"_s}, QDir::Files)) {
      QFile file(folder.filePath(name));
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      bytes += file.readAll();
    }
    return bytes;
  }

  // Replaces a file of the same name, since opening for writing truncates it. The file is closed
  // on return, so the bytes are written out before the path is used.
  QString writeFile(const QString& name, const QByteArray& bytes) const {
    const QString path = QDir(container.temporaryFolder()).filePath(name);
    QDir().mkpath(container.temporaryFolder());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Counts the rows of one account in the order accounts, categories, channels; {1, 1, 2} is one
  // account with one category and two channels. The accounts table is searched by its own id, the
  // other two by account_id.
  std::vector<qint64> rowsOf(const QString& id) {
    return testing::waitFor(providers().get(databaseProvider).read([id](db::Reader& reader) {
      std::vector<qint64> counts;
      for (const char* table : {"accounts", "categories", "channels"}) {
        const std::string column = std::string_view(table) == "accounts" ? "id" : "account_id";
        counts.push_back(reader.queryInt(
            "SELECT COUNT(*) FROM " + std::string(table) + " WHERE " + column + " = ?", {id}));
      }
      return counts;
    }));
  }

  // Members are destroyed from last to first: the model goes before the server, and the container
  // with its providers goes at the very end.
  testing::DataContainer container;
  testing::HttpTestServer server;
  QList<QByteArray> loginAnswers{kActive};
  int testRuns = 0;
  std::unique_ptr<AddAccountViewModel> model;
};

TEST_F(AddAccountViewModelTest, AnXtreamAccountWithoutANameIsNamedAfterItsHostAndOpensItsSetup) {
  open();
  fillXtream();
  connect();

  const QList<Account> all = stored();
  ASSERT_EQ(all.size(), 1);
  const Account& account = all.first();
  // Without a typed name the host and port of the server address serve as one.
  EXPECT_EQ(account.name, u"127.0.0.1:%1"_s.arg(server.url().port()));
  EXPECT_EQ(account.kind, AccountKind::xtream);
  EXPECT_EQ(account.status, AccountStatus::active);
  // As the first account stored it becomes the default and gets sort order 0.
  EXPECT_TRUE(account.isDefault);
  EXPECT_EQ(account.sortOrder, 0);
  EXPECT_EQ(router().location(), u"/accounts/setup/"_s + account.id);
  EXPECT_EQ(providers().get(appSettingsProvider).settings().activeAccountId(), account.id);
  EXPECT_FALSE(model->connecting());
  // Guards the next check: a search through no bytes at all would find no password either.
  EXPECT_FALSE(databaseBytes().isEmpty());
  EXPECT_FALSE(databaseBytes().contains(kPassword.toUtf8()));
  EXPECT_FALSE(router().location().contains(kPassword));
}

TEST_F(AddAccountViewModelTest, AnXtreamPlaylistAddressBecomesAnXtreamAccountOfItsServer) {
  open();
  model->setMode(int(SourceMode::m3u));
  // The address carries a user name and password for get.php, so it is stored as a login to that
  // server. The server address kept is the origin, without path or query.
  model->setPlaylistUrl(origin() + u"/get.php?username=u&password=p&type=m3u_plus"_s);
  connect();

  const QList<Account> all = stored();
  ASSERT_EQ(all.size(), 1);
  EXPECT_EQ(all.first().kind, AccountKind::xtream);
  const auto credentials = testing::waitFor(accounts().credentials(all.first().id));
  ASSERT_TRUE(credentials && credentials->is<XtreamCredentials>());
  EXPECT_EQ(credentials->as<XtreamCredentials>()->serverUrl(), origin());
  EXPECT_EQ(credentials->as<XtreamCredentials>()->username(), u"u"_s);
}

TEST_F(AddAccountViewModelTest, RefusedCredentialsMarkTheFieldsAndSaveNothing) {
  loginAnswers = {kRefused};
  open();
  QStringList sheets;
  QObject::connect(model.get(), &AddAccountViewModel::connectFailed,
                   [&](const QString& description) { sheets << description; });
  fillXtream();
  connect();

  EXPECT_TRUE(model->credentialsRejected());
  // Both keys are present, so both fields are marked, but the user's text is empty: the one hint
  // stands at the password.
  EXPECT_EQ(model->errors(),
            (QVariantMap{{u"user"_s, QString()}, {u"pass"_s, u"Passwords are case-sensitive"_s}}));
  EXPECT_TRUE(model->panel()->shown());
  // A refusal is told at the fields, so the failure signal must not be emitted as well.
  EXPECT_TRUE(sheets.isEmpty());
  EXPECT_FALSE(model->connecting());
  EXPECT_TRUE(stored().isEmpty());

  // The marks stay until the next validation; the callout goes with the panel.
  model->closeTest();
  EXPECT_FALSE(model->credentialsRejected());
  EXPECT_EQ(model->errors().size(), 2);
  // The form is in Xtream mode already, and choosing that mode again still clears both marks.
  model->setMode(int(SourceMode::xtream));
  EXPECT_TRUE(model->errors().isEmpty());
}

TEST_F(AddAccountViewModelTest, OtherFailuresOfAConnectOfferTheFailureSheetWithoutThePassword) {
  open();
  QStringList sheets;
  QObject::connect(
      model.get(), &AddAccountViewModel::connectFailed,
      [&](const QString& description, const QString& detail) { sheets << description << detail; });
  // No server listens on this port, so the failure is one of the connection and says nothing about
  // the credentials.
  model->setServer(u"http://127.0.0.1:%1"_s.arg(testing::HttpTestServer::closedPort()));
  model->setUsername(u"viewer"_s);
  model->setPassword(kPassword);
  connect();

  // One emission adds two entries, the description and the detail. Two entries thus mean the
  // signal came exactly once.
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_FALSE(sheets.join(u' ').contains(kPassword));
  EXPECT_FALSE(model->credentialsRejected());
  EXPECT_FALSE(model->connecting());
  EXPECT_TRUE(stored().isEmpty());
}

// A change made between a passed test and Connect. `testRuns` is 1 when Connect takes over the
// earlier test and 2 when it has to run its own.
struct ReuseCase {
  const char* name;
  std::function<void(AddAccountViewModel&)> change;
  int testRuns;
};

TEST_F(AddAccountViewModelTest, ConnectReusesOnlyAPassedTestOfTheSameCredentials) {
  const ReuseCase cases[] = {
      {"nothing changed", [](AddAccountViewModel&) {}, 1},
      {"the name changed", [](AddAccountViewModel& form) { form.setName(u"Den"_s); }, 1},
      {"the password changed", [](AddAccountViewModel& form) { form.setPassword(u"other"_s); }, 2},
      {"the guide changed",
       [this](AddAccountViewModel& form) { form.setXtreamGuide(origin() + u"/guide.xml"_s); }, 2},
  };
  for (const ReuseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round ended on a setup page. Without going back first, the location check at
    // the end could pass on that old page.
    router().go(u"/accounts/add"_s);
    open();
    // The test run counts 1. A new name is no part of what was tested, so Connect leaves it at 1;
    // a new password or guide address makes it 2. The server accepts "other" as well, so that
    // connect also reaches the setup.
    fillXtream();
    test();
    ASSERT_TRUE(model->shownTest() && model->shownTest()->done);
    c.change(*model);
    connect();
    EXPECT_EQ(testRuns, c.testRuns);
    EXPECT_TRUE(router().location().startsWith(u"/accounts/setup/"_s));
  }
}

TEST_F(AddAccountViewModelTest, AFailedTestIsRunAgainByConnect) {
  // The test takes the expired answer out of the list, and the login made by Connect gets the
  // active one. Had the failed test been reused, no account would be stored.
  loginAnswers = {R"({"user_info":{"auth":1,"status":"Expired"}})", kActive};
  open();
  fillXtream();
  test();
  ASSERT_TRUE(model->shownTest() && model->shownTest()->failure);
  connect();
  EXPECT_EQ(testRuns, 2);
  EXPECT_EQ(stored().size(), 1);
}

TEST_F(AddAccountViewModelTest, ClosingThePanelEndsAWaitingConnectWithoutSaving) {
  // Replaces the login route with one that holds back its answer, so the connect stays in the
  // middle of its test.
  server.route(u"/player_api.php"_s,
               Response{.body = kActive, .interruption = Interruption::stallBeforeHeaders()});
  open();
  fillXtream();
  auto connecting = model->connectTask();
  // Waits until the request has reached the server; closing earlier could end the connect before
  // there was anything to wait for.
  ASSERT_TRUE(testing::waitUntil([this] { return !server.requests().isEmpty(); }));
  EXPECT_TRUE(model->connecting());
  model->closeTest();
  // The stalled answer has not been released yet, so the task can end here only because closing
  // the panel ended it.
  testing::waitFor(std::move(connecting));

  EXPECT_FALSE(model->connecting());
  EXPECT_FALSE(model->panel()->shown());
  EXPECT_TRUE(stored().isEmpty());

  // The closed test still runs to its end: let it read its answer before the fixture goes (a
  // later test's round trip ends after the earlier answer is read).
  server.route(u"/player_api.php"_s, Response{.body = kActive});
  server.releaseStalls();
  testing::waitFor(model->testTask());
  EXPECT_TRUE(model->panel()->finished());
}

TEST_F(AddAccountViewModelTest, AnAccountNotSavedAsProfileIsGoneAfterTheNextLaunch) {
  open();
  model->setSaveAsProfile(false);
  model->setMode(int(SourceMode::m3u));
  model->setPlaylistUrl(origin() + u"/list.m3u"_s);
  connect();
  // The rows are counted below, so the sync that fills categories and channels has to be over.
  ASSERT_TRUE(testing::waitUntil(
      [this] { return providers().get(syncControllerProvider).inFlight().isEmpty(); }));

  const QList<Account> all = stored();
  ASSERT_EQ(all.size(), 1);
  const QString id = all.first().id;
  EXPECT_EQ(all.first().kind, AccountKind::m3u);
  // Leaving out the profile does not keep the account from being stored; it is listed as
  // temporary, and that list decides what the next launch removes.
  EXPECT_EQ(providers().get(appSettingsProvider).settings().temporaryAccountIds(), QStringList{id});
  EXPECT_EQ(rowsOf(id), (std::vector<qint64>{1, 1, 2}));

  // Asks for the launch target as a start of the app would. That removes the temporary account
  // with its categories and channels, and the secret goes too.
  testing::waitFor(providers().get(sessionProvider).launchTarget());
  EXPECT_EQ(rowsOf(id), (std::vector<qint64>{0, 0, 0}));
  EXPECT_FALSE(testing::waitFor(accounts().credentials(id)).has_value());
}

TEST_F(AddAccountViewModelTest, AnEditUpdatesTheAccountAndNeverMarksItTemporary) {
  const Account account = testing::waitFor(accounts().create(
      XtreamCredentials(origin(), u"viewer"_s, u"old"_s), AccountKind::xtream, u"Den"_s));
  open(account.id);
  // The stored values arrive after attach(), so changes made earlier could be overwritten by them.
  ASSERT_TRUE(testing::waitUntil([this] { return model->username() == u"viewer"_s; }));
  EXPECT_EQ(model->name(), u"Den"_s);
  EXPECT_EQ(model->server(), origin());
  EXPECT_EQ(model->password(), u"old"_s);

  // On a new account this would mark it temporary. In an edit it must have no effect, or the next
  // launch would remove a profile the user had saved.
  model->setSaveAsProfile(false);
  model->setName(u"Living room"_s);
  model->setPassword(kPassword);
  connect();

  const QList<Account> all = stored();
  ASSERT_EQ(all.size(), 1);
  EXPECT_EQ(all.first().name, u"Living room"_s);
  EXPECT_EQ(all.first().status, AccountStatus::active);
  EXPECT_EQ(
      testing::waitFor(accounts().credentials(account.id))->as<XtreamCredentials>()->password(),
      kPassword);
  EXPECT_TRUE(providers().get(appSettingsProvider).settings().temporaryAccountIds().isEmpty());
  EXPECT_EQ(router().location(), u"/accounts/setup/"_s + account.id);
}

// A move from one kind of source to another, with the kind, status and connection limit expected
// afterwards. A playlist has no limit, so it is expected empty there.
struct SourceChangeCase {
  const char* name;
  AccountKind before;
  SourceMode after;
  AccountKind kind;
  AccountStatus status;
  std::optional<qint64> maxConnections;
};

// An edit that moves an account to another kind of source stores that kind, and the status of the
// new source: the login's for Xtream, unknown for a playlist, whose sync never writes one. An
// expired Xtream account made a playlist must not stay expired for good.
TEST_F(AddAccountViewModelTest, AnEditToAnotherKindOfSourceStoresItsKindAndStatus) {
  const SourceChangeCase cases[] = {
      {"xtream to address", AccountKind::xtream, SourceMode::m3u, AccountKind::m3u,
       AccountStatus::unknown, std::nullopt},
      {"xtream to file", AccountKind::xtream, SourceMode::file, AccountKind::file,
       AccountStatus::unknown, std::nullopt},
      {"address to xtream", AccountKind::m3u, SourceMode::xtream, AccountKind::xtream,
       AccountStatus::active, 2},
  };
  // Three days before the container's clock, so the Xtream accounts made here begin as expired.
  const QDateTime expiry = container.time.clock().now().addDays(-3);
  for (const SourceChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Account before = testing::waitFor(
        c.before == AccountKind::xtream
            ? accounts().create(
                  XtreamCredentials(origin(), u"viewer"_s, u"old"_s), AccountKind::xtream, u"Den"_s,
                  XtreamAccountInfo{
                      .status = u"Expired"_s, .expiresAt = expiry, .maxConnections = 1})
            : accounts().create(PlaylistCredentials(origin() + u"/list.m3u"_s), AccountKind::m3u,
                                u"Den"_s));
    ASSERT_EQ(before.status,
              c.before == AccountKind::xtream ? AccountStatus::expired : AccountStatus::unknown);
    open(before.id);
    // An Xtream account fills the form's name and a playlist its playlist name, so either one
    // shows that loading is done.
    ASSERT_TRUE(testing::waitUntil(
        [this] { return model->name() == u"Den"_s || model->playlistName() == u"Den"_s; }));
    model->setMode(int(c.after));
    if (c.after == SourceMode::xtream) {
      fillXtream();
    } else if (c.after == SourceMode::m3u) {
      model->setPlaylistUrl(origin() + u"/list.m3u"_s);
    } else {
      testing::waitFor(model->pickFileTask(writeFile(u"pack.m3u"_s, kPlaylist)));
    }
    connect();

    // Looks the account up by id, since each round adds another account and a count would say
    // little.
    const std::optional<Account> after = testing::waitFor(accounts().byId(before.id));
    ASSERT_TRUE(after.has_value());
    EXPECT_EQ(after->kind, c.kind);
    EXPECT_EQ(after->status, c.status);
    // The expiry of three days ago must be gone in each case: a playlist has none, and the login
    // answer used here gives none. For a move to Xtream the limit of 2 comes from that answer.
    EXPECT_EQ(after->expiresAt, std::nullopt);
    EXPECT_EQ(after->maxConnections, c.maxConnections);
    EXPECT_EQ(router().location(), Routes::accountSetup(before.id));
  }
}

// Connect leaves the profiles and the form behind: the setup is the only page, whether the form
// was pushed to add an account or to edit one.
TEST_F(AddAccountViewModelTest, ConnectReplacesTheWholeStackWithTheSetup) {
  const Account edited = testing::waitFor(accounts().create(
      XtreamCredentials(origin(), u"viewer"_s, kPassword), AccountKind::xtream, u"Den"_s));
  // The empty id is the round that adds an account, the other one edits the account stored above.
  for (const QString& editId : {QString(), edited.id}) {
    SCOPED_TRACE(editId.isEmpty() ? "adding" : "editing");
    router().go(u"/accounts"_s);
    // Leaves two pages on the stack, the profiles with the form above them. A connect that
    // replaced the top page alone would end with two entries and still be able to pop.
    router().push(editId.isEmpty() ? u"/accounts/add"_s : Routes::editAccount(editId));
    open(editId);
    ASSERT_TRUE(testing::waitUntil([this] { return model->savedAccounts() > 0; }));
    if (editId.isEmpty()) {
      fillXtream();
    } else {
      // In an edit the fields fill themselves from the stored credentials, so the test enters
      // nothing.
      ASSERT_TRUE(testing::waitUntil([this] { return model->username() == u"viewer"_s; }));
    }
    connect();

    ASSERT_TRUE(router().location().startsWith(u"/accounts/setup/"_s));
    ASSERT_EQ(router().entries().size(), 1);
    EXPECT_FALSE(router().canPop());
    if (!editId.isEmpty()) {
      EXPECT_EQ(router().location(), Routes::accountSetup(editId));
    }
  }
}

TEST_F(AddAccountViewModelTest, AFailedSaveEndsConnectingWithASnackAndLeavesNoAccount) {
  // Put in place before the form is opened, so the login succeeds and saving the secret is the
  // step that fails.
  providers().override(credentialStoreProvider,
                       std::make_shared<CredentialStore>(std::make_shared<RefusingSecretStore>()));
  router().go(u"/accounts/add"_s);
  open();
  fillXtream();
  connect();

  EXPECT_FALSE(model->connecting());
  // Fatal, because the next line reads the message through this pointer.
  ASSERT_NE(providers().get(snackHostProvider).current(), nullptr);
  EXPECT_EQ(providers().get(snackHostProvider).current()->message(),
            u"Something went wrong. Please try again."_s);
  // An account whose secret could not be written must not stay in the list, where it would have no
  // credentials to connect with.
  EXPECT_TRUE(stored().isEmpty());
  EXPECT_EQ(router().location(), u"/accounts/add"_s);
}

TEST_F(AddAccountViewModelTest, PickedCopiesThatNoAccountKeepsAreDeleted) {
  const QString first = writeFile(u"Travel Pack.M3U8"_s, kPlaylist);
  const QString second = writeFile(u"other.m3u"_s, kPlaylist);
  open();
  model->setMode(int(SourceMode::file));
  // File mode with no file picked stops at validation and marks the file entry.
  connect();
  EXPECT_EQ(model->errors().value(u"file"_s), u"Required"_s);

  testing::waitFor(model->pickFileTask(first));
  const QString firstCopy = model->filePath();
  EXPECT_TRUE(QFile::exists(firstCopy));
  // The copy's name ends in ".m3u" although the picked file ends in ".M3U8"; the form still shows
  // the picked name, and the playlist name is that name without its ending.
  EXPECT_TRUE(firstCopy.endsWith(u".m3u"_s));
  EXPECT_EQ(model->fileName(), u"Travel Pack.M3U8"_s);
  EXPECT_EQ(model->playlistName(), u"Travel Pack"_s);
  EXPECT_FALSE(model->errors().contains(u"file"_s));

  testing::waitFor(model->pickFileTask(second));
  const QString secondCopy = model->filePath();
  EXPECT_EQ(model->playlistName(), u"Travel Pack"_s);  // a typed name stays
  // The old copy is deleted in the background, so its absence is polled for and not checked at
  // once.
  EXPECT_TRUE(testing::waitUntil([&] { return !QFile::exists(firstCopy); }));
  EXPECT_TRUE(QFile::exists(secondCopy));

  model.reset();  // leaving without saving
  EXPECT_TRUE(testing::waitUntil([&] { return !QFile::exists(secondCopy); }));
  EXPECT_TRUE(QFile::exists(second));  // the user's own file is never touched
}

// A picked file that is no playlist, or too large to be read whole, is not kept: the file button
// says why, and no copy of it is left.
TEST_F(AddAccountViewModelTest, APickedFileThatIsNoPlaylistIsRefusedOnTheFileButton) {
  // A size of 0 leaves the file as written. A larger one stretches it after its start, so the file
  // beyond the limit begins as a valid playlist and can be refused for its size alone.
  const struct {
    const char* name;
    QByteArray start;
    qint64 size;  // the file's size: its start, then a hole
    QString mark;
  } cases[] = {
      {"a web page", "<!DOCTYPE html><html></html>\n", 0, u"This isn’t a valid M3U playlist."_s},
      {"a binary file", QByteArray("\x1a\x45\xdf\xa3\0\0\0\x01", 8), 0,
       u"This isn’t a valid M3U playlist."_s},
      {"an empty file", {}, 0, u"This isn’t a valid M3U playlist."_s},
      {"a playlist beyond the cap", kPlaylist, HttpClientOptions().maxBodyBytes + 1,
       u"This file is too large to be an M3U playlist."_s},
  };
  open();
  model->setMode(int(SourceMode::m3u));
  const QDir copies(QDir(container.supportFolder()).filePath(u"playlists"_s));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same name is used each round; writing truncates the file, so the size of an earlier
    // round does not carry over.
    const QString path = writeFile(u"picked.m3u"_s, c.start);
    if (c.size > 0) {
      // Growing a file this way needs no data to be written by the test, which keeps a file beyond
      // the limit cheap to make.
      ASSERT_TRUE(QFile::resize(path, c.size));
    }
    testing::waitFor(model->pickFileTask(path));
    EXPECT_EQ(model->errors().value(u"file"_s), c.mark);
    EXPECT_EQ(model->filePath(), QString());
    // A refused pick leaves the form in the mode it was in. A pick that is taken moves it to the
    // file mode, which the next test relies on when it connects without choosing a mode.
    EXPECT_EQ(model->mode(), int(SourceMode::m3u));
    QThreadPool::globalInstance()->waitForDone();  // where copies are deleted
    EXPECT_TRUE(copies.entryList(QDir::Files).isEmpty())
        << copies.entryList().join(u' ').toStdString();
  }

  // A playlist picked then is taken, and the mark goes.
  testing::waitFor(model->pickFileTask(writeFile(u"picked.m3u"_s, kPlaylist)));
  EXPECT_FALSE(model->errors().contains(u"file"_s));
  // The copy is compared byte for byte with the picked file.
  EXPECT_EQ(testing::readFileContents(model->filePath()), kPlaylist);
}

TEST_F(AddAccountViewModelTest, AnEditThatReplacesTheFileDeletesTheOldCopyAndKeepsTheNew) {
  open();
  testing::waitFor(model->pickFileTask(writeFile(u"old.m3u"_s, kPlaylist)));
  const QString oldCopy = model->filePath();
  connect();
  ASSERT_EQ(stored().size(), 1);
  const QString id = stored().first().id;
  EXPECT_TRUE(QFile::exists(oldCopy));
  // Lets the sync that reads the old copy end before an edit replaces that file.
  ASSERT_TRUE(testing::waitUntil(
      [this] { return providers().get(syncControllerProvider).inFlight().isEmpty(); }));

  open(id);
  // The edit shows the path stored with the account, so equality here means the credentials have
  // been loaded.
  ASSERT_TRUE(testing::waitUntil([&] { return model->filePath() == oldCopy; }));
  EXPECT_EQ(model->fileName(), QFileInfo(oldCopy).fileName());
  testing::waitFor(model->pickFileTask(writeFile(u"new.m3u"_s, kPlaylist)));
  const QString newCopy = model->filePath();
  connect();
  // Closing the form deletes copies that no account uses. After the save that is the old copy,
  // while the new one now belongs to the account.
  model.reset();

  EXPECT_EQ(testing::waitFor(accounts().credentials(id))->as<PlaylistCredentials>()->filePath(),
            newCopy);
  EXPECT_TRUE(testing::waitUntil([&] { return !QFile::exists(oldCopy); }));
  EXPECT_TRUE(QFile::exists(newCopy));
}

// A first connect that fails late and the retry after it. `kind` is what the one account must have
// in the end, so it follows `retried` and not `first`.
struct RetryCase {
  const char* name;
  SourceMode first;
  bool saveAsProfile;
  // The source of the form when Connect is pressed again.
  SourceMode retried;
  AccountKind kind;
};

// Connect fails after the account was added: the settings cannot be saved, so marking the account
// temporary or making it the active one fails. Connect again reuses that account.
class ConnectRetryTest : public AddAccountViewModelTest,
                         public ::testing::WithParamInterface<RetryCase> {
 protected:
  // Chooses the mode first and then fills the fields of that source. For a file it waits until the
  // copy has been made.
  void fill(SourceMode mode) {
    model->setMode(int(mode));
    if (mode == SourceMode::xtream) {
      fillXtream();
    } else if (mode == SourceMode::m3u) {
      model->setPlaylistUrl(origin() + u"/list.m3u"_s);
    } else {
      testing::waitFor(model->pickFileTask(writeFile(u"pack.m3u"_s, kPlaylist)));
    }
  }

  // A folder where the preferences file goes makes every save of the settings fail.
  void breakSettingsSaves(bool broken) {
    if (broken) {
      // A folder of that name stands where the file would have to be written. It has to be removed
      // again before the retry, or the second save fails in the same way.
      ASSERT_TRUE(QDir().mkpath(preferencesFile()));
    } else {
      ASSERT_TRUE(QDir(preferencesFile()).removeRecursively());
    }
  }

  QString preferencesFile() const {
    return QDir(container.supportFolder()).filePath(u"preferences.json"_s);
  }

  // Opens the preferences anew from the folder, so the checks see what was saved and not what the
  // running settings hold in memory.
  AppSettings savedSettings() {
    return readSettings(*testing::waitFor(openPreferences(container.supportFolder())));
  }
};

TEST_P(ConnectRetryTest, ConnectAgainUpdatesTheAccountItAddedBefore) {
  const RetryCase& c = GetParam();
  router().go(u"/accounts/add"_s);
  open();
  fill(c.first);
  model->setSaveAsProfile(c.saveAsProfile);
  // Broken after the form is filled, so the failure falls into the connect, once the account
  // itself has been stored.
  breakSettingsSaves(true);
  connect();

  EXPECT_FALSE(model->connecting());
  ASSERT_NE(providers().get(snackHostProvider).current(), nullptr);
  EXPECT_EQ(providers().get(snackHostProvider).current()->message(),
            u"Something went wrong. Please try again."_s);
  // The account stays although the connect failed. The form has to remember it, or the retry would
  // add a second one.
  EXPECT_EQ(stored().size(), 1);
  EXPECT_EQ(router().location(), u"/accounts/add"_s);

  breakSettingsSaves(false);
  // With the same source the form is left as it was, as when the user simply presses Connect
  // again.
  if (c.retried != c.first) {
    fill(c.retried);
  }
  connect();

  const QList<Account> all = stored();
  // Still one account: the retry updated the earlier one, even when its kind changed from Xtream
  // to a playlist.
  ASSERT_EQ(all.size(), 1);
  const Account& account = all.first();
  EXPECT_EQ(account.kind, c.kind);
  EXPECT_EQ(router().location(), u"/accounts/setup/"_s + account.id);
  const AppSettings saved = savedSettings();
  EXPECT_EQ(saved.activeAccountId(), account.id);
  EXPECT_EQ(saved.temporaryAccountIds(), c.saveAsProfile ? QStringList() : QStringList{account.id});
  const auto credentials = testing::waitFor(accounts().credentials(account.id));
  ASSERT_TRUE(credentials.has_value());
  // Null for Xtream credentials, so the check of the copied file is skipped for that case.
  if (const auto* playlist = credentials->as<PlaylistCredentials>(); playlist) {
    model.reset();  // the screen goes, and the copy the account uses stays
    QThreadPool::globalInstance()->waitForDone();  // where copies are deleted
    const std::optional<QString> file = playlist->filePath();
    // A playlist from an address has no file, and one from a picked file must have it, still on
    // disk after the form is gone.
    EXPECT_EQ(file.has_value(), c.kind == AccountKind::file);
    EXPECT_TRUE(!file || QFile::exists(*file));
  }
}

// With saveAsProfile true there is no temporary mark to store, so making the account active is the
// step that fails; with false the temporary mark is to be saved as well. The third case also
// changes the source between the two attempts.
INSTANTIATE_TEST_SUITE_P(
    AfterAFailedStep, ConnectRetryTest,
    ::testing::Values(RetryCase{"TheSelectionFailed", SourceMode::xtream, true, SourceMode::xtream,
                                AccountKind::xtream},
                      RetryCase{"MarkingAFileAccountTemporaryFailed", SourceMode::file, false,
                                SourceMode::file, AccountKind::file},
                      RetryCase{"TheSourceChangedBeforeTheRetry", SourceMode::xtream, true,
                                SourceMode::m3u, AccountKind::m3u}),
    [](const ::testing::TestParamInfo<RetryCase>& param) { return std::string(param.param.name); });

// Whether there is a page below the form and whether an account exists, with the page that going
// back must lead to.
struct BackCase {
  const char* name;
  bool pushed;
  bool accountExists;
  QString location;
};

TEST_F(AddAccountViewModelTest, BackReturnsToThePreviousPageElseToProfilesOrWelcome) {
  // The order matters: accounts stay stored from one round to the next, so the case without an
  // account has to come first.
  const BackCase cases[] = {
      {"no page, no account", false, false, u"/welcome"_s},
      {"no page, an account", false, true, u"/accounts"_s},
      {"a page to return to", true, true, u"/accounts"_s},
  };
  for (const BackCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The second round creates the account and the third finds it there, so the expected count
    // stays at 1.
    if (c.accountExists && stored().isEmpty()) {
      testing::waitFor(accounts().create(XtreamCredentials(origin(), u"u"_s, u"p"_s),
                                         AccountKind::xtream, u"A"_s));
    }
    router().go(c.pushed ? u"/accounts"_s : u"/accounts/add"_s);
    if (c.pushed) {
      router().push(u"/accounts/add"_s);
    }
    open();
    const int saved = c.accountExists ? 1 : 0;
    // Where back() leads without a page below depends on whether profiles exist, so the form must
    // have the right count before it is called.
    ASSERT_TRUE(testing::waitUntil([&] { return model->savedAccounts() == saved; }));
    model->back();
    EXPECT_EQ(router().location(), c.location);
    // One page is left in each case: the pushed form is popped, and a form that stood alone is
    // replaced instead of being kept underneath.
    EXPECT_EQ(router().canPop(), false);
  }
}

}  // namespace
}  // namespace zelvo
