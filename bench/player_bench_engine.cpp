/*
 * Builds the application's engine, checks that it really runs over libmpv, and connects it to a
 * bare window whose callback feeds framePresented().
 */
#include "bench/player_bench_engine.h"

#include <mpv/client.h>

#include <stdexcept>

namespace zelvo::bench {

std::unique_ptr<MpvEngine> makeMpvEngine(const PlayerEngineFactory& factory) {
  // The application's default: decoding on the graphics card allowed.
  std::unique_ptr<PlayerEngine> engine = factory(true);
  auto* mpvEngine = dynamic_cast<MpvEngine*>(engine.get());
  if (mpvEngine == nullptr || mpvEngine->handle() == nullptr) {
    throw std::runtime_error("the factory made no engine over libmpv");
  }
  // Until this line a throw still frees the engine; from here the raw pointer owns it up to the
  // return.
  engine.release();
  mpv_set_property_string(mpvEngine->handle(), "ao", kBenchAudioOutput);
  return std::unique_ptr<MpvEngine>(mpvEngine);
}

EngineInBareWindowPlayer::EngineInBareWindowPlayer(QSize size, const PlayerEngineFactory& factory) {
  std::unique_ptr<MpvEngine> engine = makeMpvEngine(factory);
  window_ = std::make_unique<BareMpvWindow>(size, [this](QRgb middle) { framePresented(middle); });
  window_->attach(engine->handle());
  engine->enableVideo("libmpv");
  engine_ = std::move(engine);
}

EngineInBareWindowPlayer::~EngineInBareWindowPlayer() {
  // Detaching comes while both objects are alive; the members then go in reverse order of
  // declaration, the window before the engine.
  window_->detach();
}

void EngineInBareWindowPlayer::open(const QString& address, bool live) {
  engine_->open(address, {}, live);
}

}  // namespace zelvo::bench
