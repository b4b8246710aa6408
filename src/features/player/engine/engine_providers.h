#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "core/providers/providers.h"
#include "features/player/engine/mpv_library.h"
#include "features/player/engine/player_engine.h"

namespace zelvo {

// Makes a new engine; takes AppSettings.hardwareDecoding as read when the engine is made.
using PlayerEngineFactory = std::function<std::unique_ptr<PlayerEngine>(bool hardwareDecoding)>;
// Rewrites every stream address right before it is opened.
using StreamUrlRewriter = std::function<QString(const QString& address)>;

// libmpv, loaded once by its file name on first use.
extern const Provider<MpvLibrary> mpvLibraryProvider;
// The default makes MpvEngines over mpvLibraryProvider and the container's scheduler, with the
// disk cache in a folder of the user's data that only the user can read.
extern const Provider<PlayerEngineFactory> playerEngineFactoryProvider;
// The default leaves addresses as they are.
extern const Provider<StreamUrlRewriter> streamUrlRewriterProvider;

}  // namespace zelvo
