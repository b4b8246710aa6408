#include "features/player/engine/engine_providers.h"

#include <QDir>
#include <QFile>

#include "core/time/time_providers.h"
#include "data/providers/core_providers.h"
#include "features/player/engine/mpv_engine.h"

namespace zelvo {
namespace {

// libmpv's disk cache, beside the user's data and readable by the user alone: it holds what the
// streams sent. Not in the shared temporary folder, where another user could make the folder first.
QString playerCacheFolder(const PlatformFolders& folders) {
  const QString folder = QDir(folders.applicationSupport).filePath(QStringLiteral("player_cache"));
  QDir().mkpath(folders.applicationSupport);
  QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder;
}

}  // namespace

const Provider<MpvLibrary> mpvLibraryProvider{[](Providers&) {
  return std::make_shared<MpvLibrary>(
      MpvLibrary::load(QString::fromLatin1(MpvLibrary::kDefaultName)));
}};

const Provider<PlayerEngineFactory> playerEngineFactoryProvider{[](Providers& providers) {
  const std::shared_ptr<MpvLibrary> library = providers.share(mpvLibraryProvider);
  const std::shared_ptr<Scheduler> scheduler = providers.share(schedulerProvider);
  const QString cacheFolder = playerCacheFolder(providers.get(platformFoldersProvider));
  return std::make_shared<PlayerEngineFactory>(
      [library, scheduler, cacheFolder](bool hardwareDecoding) -> std::unique_ptr<PlayerEngine> {
        return std::make_unique<MpvEngine>(
            *library, scheduler,
            MpvEngineOptions{.hardwareDecoding = hardwareDecoding, .cacheFolder = cacheFolder});
      });
}};

const Provider<StreamUrlRewriter> streamUrlRewriterProvider{[](Providers&) {
  return std::make_shared<StreamUrlRewriter>([](const QString& address) { return address; });
}};

}  // namespace zelvo
