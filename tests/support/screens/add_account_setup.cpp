/*
 * Prepares the add-account form in its various states: empty, filled in, testing, refused, passed,
 * or with an unsuitable file. AddAccountWorld replaces the stage's folders and secrets and serves
 * a login, a playlist and a guide from a local server. That happens before the screen exists, so
 * work on the form itself is handed to onceLoaded(), which keeps it until the view-model is there.
 * Answers that differ from the defaults are set before that step runs, because the step may start
 * the connection test.
 */
#include "support/screens/add_account_setup.h"

#include <QFile>
#include <QQuickItem>
#include <QUrl>
#include <memory>
#include <stdexcept>

#include "core/async/observable.h"
#include "data/core/http_response_stream.h"
#include "data/credentials/memory_secret_store.h"
#include "data/credentials/secret_place.h"
#include "data/providers/core_providers.h"
#include "features/add_account/add_account_view_model.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

const QByteArray AddAccountWorld::kActiveLogin =
    R"({"user_info":{"auth":1,"status":"Active","max_connections":"2"},"server_info":{}})";
const QByteArray AddAccountWorld::kRefusedLogin = R"({"user_info":{"auth":0}})";
const QByteArray AddAccountWorld::kPlaylist =
    "#EXTM3U\n#EXTINF:-1 group-title=\"News\",One\nhttp://127.0.0.1/1.ts\n"
    "#EXTINF:-1 group-title=\"News\",Two\nhttp://127.0.0.1/2.ts\n";

AddAccountWorld::AddAccountWorld(ScreenStage& stage) : stage_(stage) {}

AddAccountWorld& AddAccountWorld::prepare(ScreenStage& stage, AddAccountSecrets secrets) {
  AddAccountWorld& world = stage.make<AddAccountWorld>(stage);
  giveStageItsOwnFolders(stage);
  // A store or place that the caller left null gets a default here, independently of the other, so
  // a case can change what the form is told without changing where secrets go.
  stage.providers().override(secretStoreProvider, secrets.store
                                                      ? std::move(secrets.store)
                                                      : std::make_shared<MemorySecretStore>());
  stage.providers().override(secretPlaceProvider,
                             secrets.place ? std::move(secrets.place)
                                           : std::make_shared<Observable<SecretPlace>>(SecretPlace{
                                                 .kind = SecretPlace::Kind::secureStorage}));
  world.answerLogin(kActiveLogin);
  world.server.route(u"/list.m3u"_s, Response{.body = kPlaylist});
  world.server.route(u"/guide.xml"_s, Response{.body = "<?xml version=\"1.0\"?><tv></tv>"});
  return world;
}

QString AddAccountWorld::origin() const {
  // Without a trailing slash, callers can append a path that starts with one: origin() +
  // "/list.m3u" has a single slash between port and path.
  return u"http://127.0.0.1:%1"_s.arg(server.url().port());
}

void AddAccountWorld::holdLogin() {
  server.route(u"/player_api.php"_s,
               Response{.body = kActiveLogin, .interruption = Interruption::stallBeforeHeaders()});
}

void AddAccountWorld::answerLogin(const QByteArray& body) {
  server.route(u"/player_api.php"_s, Response{.body = body});
}

// The first try is queued as well, because the stage has no root item yet while a screen is being
// prepared. The world holds one step at a time, so call this again only after the earlier step has
// run.
void AddAccountWorld::onceLoaded(std::function<void(AddAccountViewModel&)> step) {
  step_ = std::move(step);
  QMetaObject::invokeMethod(
      this, [this] { tryStep(); }, Qt::QueuedConnection);
}

// Opening for writing empties the file, so another call replaces the earlier file under the same
// path. `size` should be at least the playlist's length, as a smaller one cuts the text short. The
// file lies in `picked_`, a temporary folder that goes with the world.
QString AddAccountWorld::playlistFile(qint64 size) const {
  const QString path = picked_.filePath(u"picked.m3u"_s);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(kPlaylist) != kPlaylist.size() ||
      !file.resize(size)) {
    throw std::runtime_error("the picked file cannot be written");
  }
  return path;
}

// Looks for the view-model under the root item and, if it is missing or not yet attached, queues
// itself again. Going through the event loop between tries lets the loading proceed, where a plain
// loop would block it. With `this` as the context, Qt drops a queued try once the world is gone.
void AddAccountWorld::tryStep() {
  AddAccountViewModel* model =
      stage_.root() ? stage_.root()->findChild<AddAccountViewModel*>() : nullptr;
  if (!model || !model->attached()) {
    QMetaObject::invokeMethod(
        this, [this] { tryStep(); }, Qt::QueuedConnection);
    return;
  }
  // `step_` is emptied before the step is called, so a step may itself register a following one
  // through onceLoaded() without having it wiped afterwards.
  std::exchange(step_, nullptr)(*model);
}

namespace {

// An Xtream form filled in for the world's server.
void fillXtream(AddAccountWorld& world, AddAccountViewModel& model, const QString& password) {
  model.setName(u"Living Room"_s);
  model.setServer(world.origin());
  model.setUsername(u"viewer"_s);
  model.setPassword(password);
}

}  // namespace

QVariantMap prepareAddAccount(ScreenStage& stage) {
  AddAccountWorld::prepare(stage);
  return {};
}

QVariantMap prepareAddAccountPlaylist(ScreenStage& stage) {
  AddAccountWorld& world = AddAccountWorld::prepare(stage);
  world.onceLoaded([&world](AddAccountViewModel& model) {
    model.setMode(int(SourceMode::m3u));
    model.setPlaylistName(u"Travel Pack"_s);
    model.setPlaylistUrl(world.origin() + u"/list.m3u"_s);
  });
  return {};
}

QVariantMap prepareAddAccountTesting(ScreenStage& stage) {
  AddAccountWorld& world = AddAccountWorld::prepare(stage);
  // Replaces the answer that prepare() set, before the queued step starts the test.
  world.holdLogin();
  world.onceLoaded([&world](AddAccountViewModel& model) {
    fillXtream(world, model, u"secret"_s);
    model.test();
  });
  return {};
}

QVariantMap prepareAddAccountWrongPassword(ScreenStage& stage) {
  AddAccountWorld& world = AddAccountWorld::prepare(stage);
  world.answerLogin(AddAccountWorld::kRefusedLogin);
  world.onceLoaded([&world](AddAccountViewModel& model) {
    fillXtream(world, model, u"wrong"_s);
    model.test();
  });
  return {};
}

QVariantMap prepareAddAccountPassed(ScreenStage& stage) {
  AddAccountWorld& world = AddAccountWorld::prepare(stage);
  world.onceLoaded([&world](AddAccountViewModel& model) {
    fillXtream(world, model, u"secret"_s);
    model.setXtreamGuide(world.origin() + u"/guide.xml"_s);
    model.setGuideCardOpen(true);
    model.test();
  });
  return {};
}

QVariantMap prepareAddAccountFileTooLarge(ScreenStage& stage) {
  AddAccountWorld& world = AddAccountWorld::prepare(stage);
  world.onceLoaded([&world](AddAccountViewModel& model) {
    model.setMode(int(SourceMode::file));
    // One byte more than the HTTP client's default body limit, the smallest size that exceeds it.
    model.pickFile(QUrl::fromLocalFile(world.playlistFile(HttpClientOptions().maxBodyBytes + 1)));
  });
  return {};
}

QVariantMap prepareAddAccountSecretsInFile(ScreenStage& stage) {
  // `store` is left null and so becomes the one in memory: the path is what the form is told, and
  // this setup writes nothing there.
  AddAccountWorld::prepare(
      stage, {.place = std::make_shared<Observable<SecretPlace>>(
                  SecretPlace{.kind = SecretPlace::Kind::file,
                              .filePath = u"/home/viewer/.local/share/zelvo/credentials.json"_s})});
  return {};
}

}  // namespace zelvo::testing
