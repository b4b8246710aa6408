#include "support/screens/secrets_file_setup.h"

#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

#include "data/credentials/file_secret_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "support/container_data.h"
#include "support/file_contents.h"
#include "support/screen_stage.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// The stage's data folder, removed with the stage.
class SecretsDataFolder : public QObject {
 public:
  QTemporaryDir folder;
};

}  // namespace

QByteArray damagedSecretsFileContents() {
  // What a whole file would begin with.
  return QByteArray(R"({"account.fiber.credentials":"{\"type\":\"xtream\",\"serverUrl)").left(60);
}

QString prepareDamagedSecretsFile(ScreenStage& stage) {
  const QTemporaryDir& data = stage.make<SecretsDataFolder>().folder;
  const QString support = data.filePath(u"support"_s);
  QDir().mkpath(support);
  Providers& providers = stage.providers();
  providers.override(platformFoldersProvider, std::make_shared<PlatformFolders>(PlatformFolders{
                                                  .applicationSupport = support,
                                                  .temporary = data.filePath(u"temporary"_s),
                                              }));
  const QString file = QDir(support).filePath(u"credentials.json"_s);
  writeFileContents(file, damagedSecretsFileContents());
  providers.override(secretStoreProvider,
                     std::shared_ptr<SecretStore>(std::make_shared<FileSecretStore>(file)));
  writeRows(providers, [](db::Writer& writer) {
    writer.insert<db::AccountsTable>({.id = u"fiber"_s,
                                      .name = u"Home Fiber"_s,
                                      .kind = AccountKind::xtream,
                                      .createdAt = QDateTime::fromSecsSinceEpoch(0)});
  });
  activateAccount(providers, u"fiber"_s);
  return file;
}

QVariantMap preparePinOverDamagedSecrets(ScreenStage& stage) {
  prepareDamagedSecretsFile(stage);
  return {{u"mode"_s, u"verify"_s}};
}

QVariantMap prepareSettingsOverDamagedSecrets(ScreenStage& stage) {
  prepareDamagedSecretsFile(stage);
  return {};
}

}  // namespace zelvo::testing
