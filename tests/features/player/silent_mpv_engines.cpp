/*
 * Replaces the player engine factory with one that builds real `MpvEngine` objects on the null
 * audio output, all using the same library and scheduler.
 */
#include "silent_mpv_engines.h"

#include <memory>

#include "core/time/time_providers.h"
#include "features/player/engine/engine_providers.h"
#include "features/player/engine/mpv_engine.h"

namespace zelvo::testing {

void useSilentMpvEngines(Providers& providers, const QString& cacheFolder) {
  // Both are shared once and captured by value, so the library behind `*library` lives at least as
  // long as the factory.
  const std::shared_ptr<MpvLibrary> library = providers.share(mpvLibraryProvider);
  const std::shared_ptr<Scheduler> scheduler = providers.share(schedulerProvider);
  providers.override(
      playerEngineFactoryProvider,
      std::make_shared<PlayerEngineFactory>([library, scheduler, cacheFolder](bool hardwareDecoding)
                                                -> std::unique_ptr<PlayerEngine> {
        return std::make_unique<MpvEngine>(*library, scheduler,
                                           MpvEngineOptions{.hardwareDecoding = hardwareDecoding,
                                                            .cacheFolder = cacheFolder,
                                                            .audioOutput = "null"});
      }));
}

}  // namespace zelvo::testing
