#pragma once

#include <QString>

#include "core/providers/providers.h"

namespace zelvo::testing {

// Makes the container's player engines real libmpv engines that play sound into libmpv's null
// output, with their disk cache in `cacheFolder`: probing the machine's sound devices can take
// longer than a test waits.
void useSilentMpvEngines(Providers& providers, const QString& cacheFolder);

}  // namespace zelvo::testing
