#pragma once

#include <QString>
#include <QTemporaryDir>

#include "core/providers/providers.h"
#include "support/data_container.h"

namespace zelvo::testing {

// Makes the container's player engines real libmpv engines that play sound into libmpv's null
// output, with their disk cache in `cacheFolder`: probing the machine's sound devices can take
// longer than a test waits.
void useSilentMpvEngines(Providers& providers, const QString& cacheFolder);

// A container wired as the program wires it, preferences included, whose engines are silent
// libmpv engines with a disk cache of their own.
class SilentMpvContainer : public DataContainer {
 public:
  SilentMpvContainer() {
    usePreferences();
    useSilentMpvEngines(providers, cacheFolder_.path());
  }

 private:
  QTemporaryDir cacheFolder_;
};

}  // namespace zelvo::testing
