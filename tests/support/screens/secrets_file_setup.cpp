#include "support/screens/secrets_file_setup.h"

#include <QDir>
#include <memory>

#include "data/credentials/file_secret_store.h"
#include "data/db/tables.h"
#include "data/providers/core_providers.h"
#include "support/container_data.h"
#include "support/file_contents.h"
#include "support/screen_stage.h"
#include "support/screens/stage_data.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {

QByteArray damagedSecretsFileContents() {
  // What a whole file would begin with.
  return QByteArray(R"({"account.fiber.credentials":"{\"type\":\"xtream\",\"serverUrl)").left(60);
}

QString prepareDamagedSecretsFile(ScreenStage& stage) {
  const QString support = giveStageItsOwnFolders(stage);
  Providers& providers = stage.providers();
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
