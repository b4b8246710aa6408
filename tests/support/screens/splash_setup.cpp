#include "support/screens/splash_setup.h"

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

// The stage's data folder, removed with the screen.
class StageDataFolder : public QObject {
 public:
  QString filePath(const QString& name) const { return folder_.filePath(name); }

 private:
  QTemporaryDir folder_;
};

}  // namespace

QVariantMap prepareSplashScreen(ScreenStage& stage) {
  const auto& folder = stage.make<StageDataFolder>();
  QDir().mkpath(folder.filePath(u"support"_s));
  stage.providers().override(platformFoldersProvider,
                             std::make_shared<PlatformFolders>(PlatformFolders{
                                 .applicationSupport = folder.filePath(u"support"_s),
                                 .temporary = folder.filePath(u"temporary"_s),
                             }));
  stage.providers().override(secretStoreProvider,
                             std::shared_ptr<SecretStore>(std::make_shared<MemorySecretStore>()));
  return {};
}

}  // namespace zelvo::testing
