#include "support/screens/stage_data.h"

#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <memory>

#include "data/credentials/memory_secret_store.h"
#include "data/providers/core_providers.h"
#include "support/screen_stage.h"

using namespace Qt::Literals::StringLiterals;

namespace zelvo::testing {
namespace {

// The stage's data folder, removed with the stage.
class StageDataFolder : public QObject {
 public:
  QTemporaryDir folder;
};

}  // namespace

QString giveStageItsOwnData(ScreenStage& stage) {
  const auto& data = stage.make<StageDataFolder>();
  const QString support = data.folder.filePath(u"support"_s);
  QDir().mkpath(support);
  stage.providers().override(platformFoldersProvider,
                             std::make_shared<PlatformFolders>(PlatformFolders{
                                 .applicationSupport = support,
                                 .temporary = data.folder.filePath(u"temporary"_s),
                             }));
  stage.providers().override(secretStoreProvider,
                             std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
  return support;
}

}  // namespace zelvo::testing
