#pragma once

#include <memory>

#include "core/providers/providers.h"

namespace zelvo {

// The device's touch feedback: a light click for a chosen key, a heavy knock for a refusal. The
// desktop has none, so the program's own does nothing; tests put a recording one in its place.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void selectionClick() = 0;
  virtual void heavyImpact() = 0;
};

// Feedback where the platform offers none.
class NoHaptics final : public Haptics {
 public:
  void selectionClick() override {}
  void heavyImpact() override {}
};

inline const Provider<Haptics> hapticsProvider{
    [](Providers&) -> std::shared_ptr<Haptics> { return std::make_shared<NoHaptics>(); }};

}  // namespace zelvo
