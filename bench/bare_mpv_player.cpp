/*
 * Plays a stream through a bare libmpv handle. The constructor sets the options, starts the handle
 * and only then ties it to a window that draws its video; open() sends a load command, and the
 * destructor cuts those ties before it destroys the handle. Wakeups come from libmpv's threads, so
 * they only queue drain() for the thread of drains_, and the atomic drainQueued_ keeps at most one
 * drain waiting.
 */
#include "bench/bare_mpv_player.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "features/player/engine/mpv_engine.h"

namespace zelvo::bench {
namespace {

// The application engine's options as they stand once its video view is attached and it plays
// (see enableMpvVideo): video to the render API, decoding on the graphics card where there is
// one, playing at once.
const char* playingValue(std::string_view name, const char* value) {
  static constexpr auto kPlaying = std::to_array<std::pair<std::string_view, const char*>>(
      {{"vid", "auto"}, {"pause", "no"}, {"vo", "libmpv"}});
  const auto* playing =
      std::ranges::find(kPlaying, name, &std::pair<std::string_view, const char*>::first);
  // A listed name wins over the engine's value: "pause" gives "no" whatever was passed in, while
  // an unlisted name keeps its own value.
  return playing == kPlaying.end() ? value : playing->second;
}

}  // namespace

BareMpvPlayer::BareMpvPlayer(QSize size, const QString& cacheFolder) : handle_(mpv_create()) {
  if (handle_ == nullptr) {
    throw std::runtime_error("libmpv made no player handle");
  }
  for (const auto& [name, value] : zelvo::mpvHandleOptions()) {
    mpv_set_option_string(handle_, name, playingValue(name, value));
  }
  // Set after the loop, so these three replace engine options of the same name.
  mpv_set_option_string(handle_, "hwdec", "auto");
  mpv_set_option_string(handle_, "ao", kBenchAudioOutput);
  mpv_set_option_string(handle_, "cache-dir", cacheFolder.toUtf8().constData());
  // A constructor that throws gets no destructor call, so the handle is destroyed here first.
  if (mpv_initialize(handle_) < 0) {
    mpv_terminate_destroy(handle_);
    throw std::runtime_error("libmpv did not start");
  }
  mpv_set_wakeup_callback(
      handle_, [](void* player) { static_cast<BareMpvPlayer*>(player)->queueDrain(); }, this);
  window_ = std::make_unique<BareMpvWindow>(size, [this](QRgb middle) { framePresented(middle); });
  window_->attach(handle_);
}

BareMpvPlayer::~BareMpvPlayer() {
  window_->detach();
  mpv_set_wakeup_callback(handle_, nullptr, nullptr);
  mpv_terminate_destroy(handle_);
}

void BareMpvPlayer::open(const QString& address, bool) {
  const QByteArray text = address.toUtf8();
  const char* command[] = {"loadfile", text.constData(), "replace", nullptr};
  mpv_command(handle_, command);
}

// Runs on libmpv's threads.
void BareMpvPlayer::queueDrain() {
  if (!drainQueued_.exchange(true)) {
    QMetaObject::invokeMethod(
        &drains_, [this] { drain(); }, Qt::QueuedConnection);
  }
}

void BareMpvPlayer::drain() {
  // Lowered before reading: an event that arrives during the loop can then queue another drain.
  // Lowered afterwards, its wakeup could be lost.
  drainQueued_.store(false);
  while (mpv_wait_event(handle_, 0)->event_id != MPV_EVENT_NONE) {
  }
}

}  // namespace zelvo::bench
