#pragma once

#include <QString>
#include <optional>

#include "core/providers/providers.h"
#include "qcoro/qcorotask.h"

namespace zelvo {

// Where the search screen's microphone leads: asks the user for a spoken search and completes
// with the recognised text (trimmed, never empty), or with none when nothing was recognised or
// the user gave up. The search screen is its one caller.
class VoiceSearch {
 public:
  virtual ~VoiceSearch() = default;

  virtual QCoro::Task<std::optional<QString>> showVoiceSearch() = 0;
};

// The program's voice search; until one is built, one that hears nothing.
extern const Provider<VoiceSearch> voiceSearchProvider;

}  // namespace zelvo
